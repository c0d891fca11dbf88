"""The real Windows program under Wine as the driven tests meet it: started in a virtual X server of
the tests' own, read back through the system's window API by inspect.exe (as assistive tools read
it), driven with xdotool, and seen on the screen through the X server."""
import os
import re
import signal
import subprocess
import tempfile
import unittest

from xdisplay import Display, copy_to_clipboard, wait_for

HERE = os.path.dirname(os.path.abspath(__file__))
WINE_RUN = os.path.join(HERE, "wine-run")


def control_ids(description, header):
    """The ids the program gives its controls: the backend's first id, plus each control's place
    in the tab order of the window description."""
    with open(header, encoding="utf-8") as file:
        first = int(re.search(r"firstControlId = (\d+);", file.read()).group(1))
    with open(description, encoding="utf-8") as file:
        text = file.read()
    orders = {name: int(order) for name, order in
              re.findall(r"^\s*T\w+ (\w+) \{[^}]*?TabOrder = (\d+)", text, re.MULTILINE)}
    return [first + orders[name] for name in ("Edit1", "Edit2", "Button1", "Button2")]


EDIT1, EDIT2, BUTTON1, BUTTON2 = control_ids(os.path.join(HERE, "..", "..", "converter", "Unit1.window"),
                                             os.path.join(HERE, "..", "..", "vcl", "backends", "win32", "ControlIds.h"))


def pair(field):
    return tuple(map(int, field.split(",")))


class Window:
    """One reading of the program's windows."""

    def __init__(self, text):
        self.windows = []
        for line in text.splitlines():
            fields = line.split("\t")
            if fields[0] == "window":
                self.windows.append({"class": fields[1], "origin": pair(fields[2]), "title": fields[3],
                                     "taskbar": fields[4] == "taskbar", "client": pair(fields[5]),
                                     "frame": pair(fields[6]), "controls": []})
            elif fields[0] == "control" and self.windows:
                self.windows[-1]["controls"].append({
                    "class": fields[1], "id": int(fields[2]), "rect": pair(fields[3]),
                    "focused": fields[4] == "focused", "text": fields[5] if len(fields) > 5 else ""})
            elif fields[0] == "accessible" and self.windows and self.windows[-1]["controls"]:
                self.windows[-1]["controls"][-1]["accessible"] = (int(fields[2]), fields[3])
            elif fields[0] == "font" and self.windows and self.windows[-1]["controls"]:
                self.windows[-1]["controls"][-1]["font"] = {
                    "face": fields[1], "cell": int(fields[2]), "requested": int(fields[3]),
                    "advance": None if fields[4] == "-" else int(fields[4]),
                    "ink": None if fields[5] == "-" else pair(fields[5]), "handle": int(fields[6])}

    def main(self):
        return next((w for w in self.windows if w["class"] == "TForm"), None)

    def control(self, control_id):
        return next(c for c in self.main()["controls"] if c["id"] == control_id)

    def captions(self):
        """The labels that show a text, by their text."""
        return {c["text"]: c for c in self.main()["controls"] if c["class"] == "Static" and c["text"]}

    def text(self, control_id):
        return self.control(control_id)["text"]

    def result_line(self, box=(48, 184, 321, 57)):
        return next(c["text"] for c in self.main()["controls"] if c["rect"] == box)

    def focused(self):
        return next((c["id"] for w in self.windows for c in w["controls"] if c["focused"]), None)

    def boxes(self):
        """Message boxes: (title, text)."""
        found = []
        for w in self.windows:
            if w["class"] == "#32770":
                texts = [c["text"] for c in w["controls"] if c["class"] == "Static" and c["text"]]
                found.append((w["title"], texts[-1] if texts else ""))
        return found


class Screen:
    """What the X server shows: the root window's pixels as (r, g, b)."""

    def __init__(self, display):
        ppm = subprocess.run(["import", "-silent", "-window", "root", "-depth", "8", "ppm:-"], env=display.env,
                             stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, check=True).stdout
        fields, offset = [], 0
        while len(fields) < 4:  # P6, width, height, maximum; then one whitespace byte
            while ppm[offset:offset + 1].isspace():
                offset += 1
            start = offset
            while not ppm[offset:offset + 1].isspace():
                offset += 1
            fields.append(ppm[start:offset])
        self.width, self.height = int(fields[1]), int(fields[2])
        self.pixels = ppm[offset + 1:]

    def pixel(self, x, y):
        at = 3 * (y * self.width + x)
        return tuple(self.pixels[at:at + 3])

    def ink(self, left, top, right, bottom):
        """The bounds (left, top, right, bottom; right and bottom exclusive) of what differs from the
        commonest colour in the area, or None."""
        area = [(x, y, self.pixel(x, y)) for y in range(top, bottom) for x in range(left, right)]
        colours = {}
        for _, _, colour in area:
            colours[colour] = colours.get(colour, 0) + 1
        paper = max(colours, key=colours.get)
        marked = [(x, y) for x, y, colour in area if colour != paper]
        if not marked:
            return None
        xs, ys = [x for x, _ in marked], [y for _, y in marked]
        return min(xs), min(ys), max(xs) + 1, max(ys) + 1


class Program:
    """The program started under Wine; env may name another Wine prefix (WINEPREFIX)."""

    def __init__(self, display, program, inspect, env=None):
        self.display = display
        self.inspect = inspect
        self.env = dict(display.env, **(env or {}))
        self.process = subprocess.Popen([WINE_RUN, program], env=self.env, stdout=subprocess.DEVNULL,
                                        stderr=subprocess.DEVNULL, start_new_session=True)
        window = wait_for(lambda: (w := self.read()).main() and w, "the window", 60)
        try:
            wait_for(lambda: self.read().focused() == EDIT1, "the focus in the price field", 10)
        except AssertionError:
            # Without a window manager, Wine now and then leaves a new window inactive; a person
            # clicks its title bar, and the window gives the focus back to its first control.
            x, y = window.main()["origin"]
            self.xdotool("mousemove", str(x + 150), str(y - 10), "click", "1")
            wait_for(lambda: self.read().focused() == EDIT1, "the focus in the price field after a click", 10)

    def read(self, *options):
        # Into a file, not a pipe: processes Wine starts may live on holding a pipe open.
        with tempfile.TemporaryFile() as output:
            subprocess.run([WINE_RUN, self.inspect, *options], env=self.env, stdout=output,
                           stderr=subprocess.DEVNULL, timeout=30)
            output.seek(0)
            return Window(output.read().decode())

    def xdotool(self, *args):
        subprocess.run(["xdotool", *args], env=self.display.env, check=True)

    def type(self, text):
        self.xdotool("type", "--delay", "40", "--", text)

    def key(self, *keys):
        for key in keys:
            self.xdotool("key", "--delay", "40", key)

    def paste(self, text):
        copy_to_clipboard(text.encode(), self.display.env)
        self.key("shift+Insert")

    def click(self, control_id):
        window = self.read()
        x0, y0 = window.main()["origin"]
        x, y, w, h = window.control(control_id)["rect"]
        self.xdotool("mousemove", str(x0 + x + w // 2), str(y0 + y + h // 2), "click", "1")

    def focus(self, control_id):
        """Tabs round to a control, as a person would, one Tab at a time."""
        for _ in range(5):
            before = self.read().focused()
            if before == control_id:
                return
            self.key("Tab")
            wait_for(lambda: self.read().focused() != before, "the focus to move on Tab", 10)
        raise AssertionError(f"could not tab to {control_id}")

    def clear(self, control_id):
        self.focus(control_id)
        if self.read().text(control_id):
            self.focus(BUTTON2)
            self.focus(control_id)  # reached by Tab, the text is selected
            self.key("BackSpace")

    def exit_code(self):
        return self.process.wait(timeout=30)

    def stop(self):
        if self.process.poll() is None:
            os.killpg(self.process.pid, signal.SIGKILL)  # the wrapper and the program under it
            self.process.wait()


class OnOwnDisplay(unittest.TestCase):
    """Tests that share one virtual X server of their own, of the size screen, and drive the program
    on it."""

    screen = "1024x768"

    @classmethod
    def setUpClass(cls):
        cls.display = Display(cls.screen)

    @classmethod
    def tearDownClass(cls):
        cls.display.close()

    def start(self, program, inspect):
        """The program started under Wine, ended when the test ends."""
        started = Program(self.display, program, inspect)
        self.addCleanup(started.stop)
        return started
