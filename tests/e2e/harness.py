"""What the end-to-end tests share: the real program started as a user starts it, in an X server of
the test's own, typed at with xdotool and read back through the accessibility bus (AT-SPI) as a
screen reader reads it; the typical use as one table of steps; and the program's standard error,
kept while it runs and shown with any failure of the test that started it (a sanitizer's report,
a toolkit warning, the program's own last-resort message).

The tests are run as SCRIPT PROGRAM [ARGUMENTS...], with the program's launcher id in
CONVERTER_APP_ID (the build sets both), under tests/tools/own-session and with Debian's python3,
which has pyatspi."""
import os
import subprocess
import sys
import unittest

from program_stderr import ProgramTest

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tools"))
from xdisplay import Display, copy_to_clipboard, wait_for  # noqa: E402

import pyatspi  # noqa: E402

PROGRAM = os.path.abspath(sys.argv[1])
APP_ID = os.environ["CONVERTER_APP_ID"]

PRICE, RATE, CONVERT, EXIT = "Цена ($)", "Курс (руб/$)", "Пересчет", "Завершить"
RESULT = "100$ = 7300 руб."

# The typical use from the keyboard: what a person types or presses, then what the window shows
# afterwards (the control with the focus, and a field's text or the result line where it changed).
TYPICAL_USE = [
    ("type", "100", {"focus": PRICE, PRICE: "100"}),
    ("key", "Return", {"focus": RATE}),
    ("type", "73", {"focus": RATE, RATE: "73"}),
    ("key", "Return", {"focus": CONVERT}),
    ("key", "Return", {"focus": CONVERT, "result": RESULT, PRICE: "100", RATE: "73"}),
]


def descendants(accessible):
    for i in range(accessible.childCount):
        child = accessible.getChildAtIndex(i)
        if child is not None:
            yield child
            yield from descendants(child)


def focused(accessible):
    return accessible.getState().contains(pyatspi.STATE_FOCUSED)


def x_session(environment):
    """environment as an X session has it: these tests mean X, even where the desktop session around
    them is Wayland (WAYLAND_DISPLAY would take the window there)."""
    env = dict(environment, QT_QPA_PLATFORM="xcb")
    env.pop("WAYLAND_DISPLAY", None)
    return env


class Program:
    """The converter, started as a user starts it, seen through the accessibility bus; stderr is the
    file its standard error goes to."""

    def __init__(self, stderr, locale="C.UTF-8", arguments=(), environment=None):
        env = x_session(dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", LANG=locale, LC_ALL=locale))
        env.update(environment or {})
        self.launch([PROGRAM, *arguments], env, stderr)
        self.window_id = int(wait_for(lambda: self.visible_windows()[0], "the X window"))
        subprocess.run(["xdotool", "windowfocus", "--sync", str(self.window_id)], check=True)
        wait_for(lambda: focused(self.field(PRICE)), "the focus in the price field")

    def launch(self, command, env, stderr):
        """Starts the program and waits for its window on the accessibility bus; a program that does
        not get there is ended."""
        self.process = subprocess.Popen(command, env=env, stdout=subprocess.DEVNULL, stderr=stderr)
        try:
            found = wait_for(lambda: self.process.poll() is not None or self.find_window(),
                             "the window on the accessibility bus")
        except BaseException:
            self.stop()
            raise
        if found is True:
            raise AssertionError(f"the program ended with exit code {self.process.returncode} before its window showed")
        self.window = found

    def visible_windows(self):
        return subprocess.run(["xdotool", "search", "--onlyvisible", "--pid", str(self.process.pid)],
                              capture_output=True, text=True).stdout.split()

    def application(self):
        for app in pyatspi.Registry.getDesktop(0):
            if app is not None and app.get_process_id() == self.process.pid:
                return app
        return None

    def find_window(self):
        app = self.application()
        if app is None:
            return None
        return next((w for w in descendants(app) if w.name == "Конвертер" and w.getRole() == pyatspi.ROLE_FRAME), None)

    # What a screen reader reads.
    def field(self, caption):
        return next(a for a in descendants(self.window) if a.getRole() == pyatspi.ROLE_TEXT and a.name == caption)

    def text_of(self, caption):
        text = self.field(caption).queryText()
        return text.getText(0, text.characterCount)

    def button(self, caption):
        return next(a for a in descendants(self.window) if a.getRole() == pyatspi.ROLE_PUSH_BUTTON and a.name == caption)

    def labels(self):
        return [a for a in descendants(self.window) if a.getRole() == pyatspi.ROLE_LABEL]

    def result_line(self):
        return next(a.name for a in self.labels() if a.queryComponent().getExtents(pyatspi.WINDOW_COORDS).y == 184)

    def focus_name(self):
        return next((a.name for a in descendants(self.window) if focused(a)), None)

    def boxes(self):
        """Open message boxes: (title, text)."""
        found = []
        for window in descendants(self.application()):
            if window.getRole() in (pyatspi.ROLE_DIALOG, pyatspi.ROLE_ALERT):
                texts = [a.name for a in descendants(window) if a.getRole() == pyatspi.ROLE_LABEL and a.name]
                found.append((window.name, texts[-1] if texts else ""))
        return found

    def popup_menu(self):
        app = self.application()
        return next((a for a in (app.getChildAtIndex(i) for i in range(app.childCount))
                     if a is not None and a.getRole() == pyatspi.ROLE_POPUP_MENU), None)

    def box_buttons(self):
        return [a for w in descendants(self.application()) if w.getRole() in (pyatspi.ROLE_DIALOG, pyatspi.ROLE_ALERT)
                for a in descendants(w) if a.getRole() == pyatspi.ROLE_PUSH_BUTTON]

    def shows(self, what, expected):
        """Whether the window shows expected as what: "focus", "result", or a field's caption."""
        if what == "focus":
            return self.focus_name() == expected
        if what == "result":
            return self.result_line() == expected
        return self.text_of(what) == expected

    # What a person does.
    def type(self, text):
        subprocess.run(["xdotool", "type", "--delay", "30", "--", text], check=True)

    def key(self, *keys):
        for key in keys:
            subprocess.run(["xdotool", "key", "--delay", "30", key], check=True)

    def follow(self, steps):
        """Does each step, as a person would who waits to see what it did before the next one."""
        for how, what, expected in steps:
            (self.type if how == "type" else self.key)(what)
            for shown, value in expected.items():
                wait_for(lambda: self.shows(shown, value), f"{shown} {value!r} after {how} {what!r}")

    def click_at(self, accessible, button=1):
        extents = accessible.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
        subprocess.run(["xdotool", "mousemove", str(extents.x + extents.width // 2),
                        str(extents.y + extents.height // 2), "click", str(button)], check=True)

    def copy_to_clipboard(self, text):
        copy_to_clipboard(text if isinstance(text, bytes) else text.encode())

    def exit_code(self):
        return self.process.wait(timeout=15)

    def stop(self):
        if self.process.poll() is None:
            self.process.kill()
            self.process.wait()


class ProgramOnBus(ProgramTest):
    def start(self, kind=Program, **options):
        """Starts the program (kind: Program or one made like it), ended when the test ends."""
        program = kind(stderr=self.stderr_file(), **options)
        self.addCleanup(program.stop)
        return program


class OnOwnDisplay(ProgramOnBus):
    """Tests that share one X server of their own and the accessibility registry."""

    screen = "1024x768"

    @classmethod
    def setUpClass(cls):
        cls.display = Display(cls.screen)
        os.environ["DISPLAY"] = cls.display.name  # for xdotool, xclip and the program
        pyatspi.Registry.getDesktop(0)  # the registry is up before the program looks for it

    @classmethod
    def tearDownClass(cls):
        cls.display.close()


def main(argv=None):
    """Runs the tests of the calling script; argv: the test names given after the program."""
    unittest.main(module="__main__", argv=[sys.argv[0], *(argv or [])], verbosity=2)
