"""The Windows driver of the scenario (tests/tools/scenario.py): the real Windows program under Wine,
started in a virtual X server of the tests' own, read back through the system's window API by
inspect.exe (as assistive tools read it), driven with xdotool, and seen on the screen through the X
server. A control is called by its name in the window's description (CONVERTER_WINDOW_FACTS)."""
import os
import re
import signal
import subprocess
import sys
import tempfile
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "tools"))
from scenario import LABELS, PRICE, RESULT_LINE, WINDOW  # noqa: E402
from x_input import XInput  # noqa: E402
from xdisplay import Display, wait_for  # noqa: E402

WINE_RUN = os.path.join(HERE, "wine-run")


def control_ids():
    """The ids the program gives its controls, by name: the backend's first id, plus each control's
    place in the window's tab order."""
    with open(os.path.join(HERE, "..", "..", "vcl", "backends", "win32", "ControlIds.h"), encoding="utf-8") as file:
        first = int(re.search(r"firstControlId = (\d+);", file.read()).group(1))
    return {name: first + place for place, name in enumerate(WINDOW.tab_order())}


IDS = control_ids()
NAMES = {control_id: name for name, control_id in IDS.items()}
CAPTIONS = {WINDOW.text(label) for label in LABELS if label != RESULT_LINE}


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

    def control(self, name):
        """The control called name in the window's description: by its id, or a label by its text (the
        result line: the one label that is no caption)."""
        controls = self.main()["controls"]
        if name in IDS:
            return next(c for c in controls if c["id"] == IDS[name])
        labels = [c for c in controls if c["class"] == "Static"]
        if name == RESULT_LINE:
            return next(c for c in labels if c["text"] not in CAPTIONS)
        return next(c for c in labels if c["text"] == WINDOW.text(name))

    def captions(self):
        """The labels that show a text, by their text."""
        return {c["text"]: c for c in self.main()["controls"] if c["class"] == "Static" and c["text"]}

    def text(self, name):
        return self.control(name)["text"]

    def result_line(self):
        return self.text(RESULT_LINE)

    def focused(self):
        """The name of the control with the focus, None when none of the window's has it."""
        return next((NAMES.get(c["id"]) for w in self.windows for c in w["controls"] if c["focused"]), None)

    def message_boxes(self):
        return [w for w in self.windows if w["class"] == "#32770"]

    def boxes(self):
        """Message boxes: (title, text)."""
        found = []
        for w in self.message_boxes():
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


class Program(XInput):
    """The program started under Wine; env may name another Wine prefix (WINEPREFIX); arguments go on
    its command line."""

    delay = 40

    def __init__(self, display, program, inspect, env=None, arguments=()):
        self.display = display
        self.inspect = inspect
        self.env = dict(display.env, **(env or {}))
        self.process = subprocess.Popen([WINE_RUN, program, *arguments], env=self.env, stdout=subprocess.DEVNULL,
                                        stderr=subprocess.DEVNULL, start_new_session=True)
        window = wait_for(lambda: (w := self.read()).main() and w, "the window", 60)
        try:
            wait_for(lambda: self.focused() == PRICE, "the focus in the price field", 10)
        except AssertionError:
            # Without a window manager, Wine now and then leaves a new window inactive; a person
            # clicks its title bar, and the window gives the focus back to its first control.
            x, y = window.main()["origin"]
            self.click_at(x + 150, y - 10)
            wait_for(lambda: self.focused() == PRICE, "the focus in the price field after a click", 10)

    def read(self, *options):
        # Into a file, not a pipe: processes Wine starts may live on holding a pipe open.
        with tempfile.TemporaryFile() as output:
            subprocess.run([WINE_RUN, self.inspect, *options], env=self.env, stdout=output,
                           stderr=subprocess.DEVNULL, timeout=30)
            output.seek(0)
            return Window(output.read().decode())

    # What the window API reads, each a reading of its own.
    def title(self):
        return self.read().main()["title"]

    def label_texts(self):
        return [c["text"] for c in self.read().main()["controls"] if c["class"] == "Static"]

    def accessible_name(self, name):
        return self.read().control(name)["accessible"][1]

    def text(self, name):
        return self.read().text(name)

    def result_line(self):
        return self.read().result_line()

    def focused(self):
        return self.read().focused()

    def rectangle(self, name):
        """(x, y, width, height) in the window's client area."""
        return self.read().control(name)["rect"]

    def rectangle_on_screen(self, name):
        window = self.read()
        x0, y0 = window.main()["origin"]
        x, y, w, h = window.control(name)["rect"]
        return x0 + x, y0 + y, w, h

    def client_size(self):
        return self.read().main()["client"]

    def boxes(self):
        return self.read().boxes()

    def box_buttons(self):
        return [c["text"] for w in self.read().message_boxes() for c in w["controls"] if c["class"] == "Button"]

    def box_on_screen(self):
        """The first open box's frame and its OK button's, on the screen; None while there is none."""
        box = next(iter(self.read().message_boxes()), None)
        if box is None:
            return None
        ok = next(c for c in box["controls"] if c["class"] == "Button")
        x0, y0 = box["origin"]
        x, y, w, h = ok["rect"]
        return box["frame"], (x0 + x, y0 + y, w, h)

    def request_close(self):
        """The system's close command, Alt+F4."""
        self.key("alt+F4")

    def exit_code(self):
        return self.process.wait(timeout=30)

    def stop(self):
        if self.process.poll() is None:
            os.killpg(self.process.pid, signal.SIGKILL)  # the wrapper and the program under it
            self.process.wait()


class OnOwnDisplay(unittest.TestCase):
    """Tests that share one virtual X server of their own, of the size screen, and drive the program
    PROGRAM on it, read by INSPECT (the paths the test was given)."""

    screen = "1024x768"
    program, inspect = None, None

    @classmethod
    def setUpClass(cls):
        cls.display = Display(cls.screen)

    @classmethod
    def tearDownClass(cls):
        cls.display.close()

    def start(self, arguments=()):
        """The program started under Wine, ended when the test ends."""
        started = Program(self.display, self.program, self.inspect, arguments=arguments)
        self.addCleanup(started.stop)
        return started
