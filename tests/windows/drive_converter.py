"""Drives the real Windows program under Wine in its own virtual X server, as a person would:
keys typed one at a time with xdotool, text pasted through the X clipboard, the mouse. The window is
read back through the system's window API by inspect.exe, as assistive tools read it."""
import os
import re
import signal
import subprocess
import sys
import tempfile
import unittest

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tools"))
from xdisplay import Display, wait_for  # noqa: E402

PROGRAM, INSPECT = sys.argv[1:3]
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
                                             os.path.join(HERE, "..", "..", "vcl", "win32", "ControlIds.h"))


class Window:
    """One reading of the program's windows."""

    def __init__(self, text):
        self.windows = []
        for line in text.splitlines():
            fields = line.split("\t")
            if fields[0] == "window":
                x, y = map(int, fields[2].split(","))
                self.windows.append({"class": fields[1], "origin": (x, y), "title": fields[3],
                                     "taskbar": fields[4] == "taskbar", "controls": []})
            elif fields[0] == "control" and self.windows:
                self.windows[-1]["controls"].append({
                    "class": fields[1], "id": int(fields[2]), "rect": tuple(map(int, fields[3].split(","))),
                    "focused": fields[4] == "focused", "text": fields[5] if len(fields) > 5 else ""})

    def main(self):
        return next((w for w in self.windows if w["class"] == "TForm"), None)

    def control(self, control_id):
        return next(c for c in self.main()["controls"] if c["id"] == control_id)

    def text(self, control_id):
        return self.control(control_id)["text"]

    def result_line(self):
        return next(c["text"] for c in self.main()["controls"] if c["rect"] == (48, 184, 321, 57))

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


class Program:
    def __init__(self, display):
        self.display = display
        self.process = subprocess.Popen([WINE_RUN, PROGRAM], env=display.env, stdout=subprocess.DEVNULL,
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

    def read(self):
        # Into a file, not a pipe: processes Wine starts may live on holding a pipe open.
        with tempfile.TemporaryFile() as output:
            subprocess.run([WINE_RUN, INSPECT], env=self.display.env, stdout=output, stderr=subprocess.DEVNULL,
                           timeout=30)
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
        # xclip serves the selection from the background until the X server goes.
        subprocess.run(["xclip", "-selection", "clipboard"], input=text.encode(), env=self.display.env, check=True)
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


class WindowsProgramUnderWine(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.display = Display()

    @classmethod
    def tearDownClass(cls):
        cls.display.close()

    def start(self):
        program = Program(self.display)
        self.addCleanup(program.stop)
        return program

    def test_a_person_using_the_program(self):
        program = self.start()
        window = program.read()
        with self.subTest("layout"):
            self.assertEqual(window.main()["title"], "Конвертер")
            self.assertTrue(window.main()["taskbar"], "the main form has a taskbar button of its own")
            expected = {EDIT1: ("Edit", (208, 93, 161, 21), ""), EDIT2: ("Edit", (208, 133, 121, 21), ""),
                        BUTTON1: ("Button", (48, 272, 75, 25), "Пересчет"),
                        BUTTON2: ("Button", (294, 272, 75, 25), "Завершить")}
            for control_id, (kind, rect, text) in expected.items():
                control = window.control(control_id)
                self.assertEqual((control["class"], control["rect"], control["text"]), (kind, rect, text))
            captions = {c["text"]: c["rect"] for c in window.main()["controls"] if c["class"] == "Static"}
            for text, (left, top, width) in {"Введите цену в долларах, курс и щелкните по кнопке персчет": (48, 32, 322),
                                             "Цена ($)": (48, 96, 43), "Курс (руб/$)": (48, 136, 63)}.items():
                self.assertEqual(captions[text][:2], (left, top))
                self.assertAlmostEqual(captions[text][2], width, delta=width // 10 + 2)
                self.assertLessEqual(captions[text][0] + captions[text][2], 390)

        with self.subTest("typing is filtered"):
            # Keys are handled in the order typed: a digit typed last shows the keys before it are done.
            def text_becomes(expected, what):
                wait_for(lambda: program.read().text(EDIT1) == expected, what, 10)

            for typed, expected in [("12a3", "123"), ("-,. +", "123"), ("цж", "123")]:
                program.type(typed + "4")
                text_becomes(expected + "4", f"{expected!r} after typing {typed!r}")
                program.key("BackSpace")
                text_becomes(expected, "backspace")
            program.key("ctrl+v", "Escape")
            program.type("5")
            text_becomes("1235", "ctrl+v and escape cancelled")

        with self.subTest("enter moves on and the conversion runs"):
            program.clear(EDIT1)
            wait_for(lambda: program.read().text(EDIT1) == "", "an empty price field")
            program.type("100")
            program.key("Return")
            wait_for(lambda: program.read().focused() == EDIT2, "the focus in the rate field")
            self.assertEqual(program.read().text(EDIT1), "100")
            program.type("73")
            program.key("Return")
            wait_for(lambda: program.read().focused() == BUTTON1, "the focus on the conversion button")
            self.assertEqual(program.read().text(EDIT2), "73")
            program.key("Return")
            wait_for(lambda: program.read().result_line() == "100$ = 7300 руб.", "the result line")

        with self.subTest("an empty field is asked for, then it has the focus"):
            program.clear(EDIT2)
            program.focus(BUTTON1)
            program.key("space")
            boxes = wait_for(lambda: program.read().boxes(), "the message box")
            self.assertEqual(boxes, [("Информация", "Надо ввести цену и курс")])
            program.key("Return")
            wait_for(lambda: not program.read().boxes(), "the box to close")
            wait_for(lambda: program.read().focused() == EDIT2, "the focus in the rate field")
            self.assertEqual(program.read().result_line(), "100$ = 7300 руб.")

        with self.subTest("pasted text that is not a number"):
            program.type("73")
            wait_for(lambda: program.read().text(EDIT2) == "73", "the rate typed again")
            program.clear(EDIT1)
            wait_for(lambda: program.read().text(EDIT1) == "", "an empty price field")
            program.paste("12abc")
            wait_for(lambda: program.read().text(EDIT1) == "12abc", "the pasted text")
            program.click(BUTTON1)
            boxes = wait_for(lambda: program.read().boxes(), "the error box")
            self.assertEqual(boxes, [("Конвертер", "Значение «12abc» не является числом")])
            program.key("Return")
            wait_for(lambda: not program.read().boxes(), "the error box to close")
            self.assertEqual(program.read().result_line(), "100$ = 7300 руб.")

        with self.subTest("the exit button"):
            program.click(BUTTON2)
            self.assertEqual(program.exit_code(), 0)

    def test_the_close_command_ends_the_program(self):
        program = self.start()
        program.type("5")
        program.key("alt+F4")
        self.assertEqual(program.exit_code(), 0)


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1], verbosity=2)
