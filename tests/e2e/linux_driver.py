"""The Linux driver of the scenario (tests/tools/scenario.py): the real program started as a user
starts it, in an X server of the test's own, typed at and clicked with xdotool and read back through
the accessibility bus (AT-SPI) as a screen reader reads it; and the program's standard error, kept
while it runs and shown with any failure of the test that started it (a sanitizer's report, a
toolkit warning, the program's own last-resort message).

The tests are run as SCRIPT PROGRAM [ARGUMENTS...], with the program's launcher id in
CONVERTER_APP_ID and what the program's reader made of its window in CONVERTER_WINDOW_FACTS (the
build sets them), under tests/tools/own-session and with Debian's python3, which has pyatspi."""
import os
import subprocess
import sys
import unittest

from program_stderr import ProgramTest

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tools"))
from scenario import FIELD_CAPTIONS, LABELS, PRICE, RESULT_LINE, WINDOW  # noqa: E402
from x_input import XInput  # noqa: E402
from xdisplay import Display, copy_to_clipboard, wait_for  # noqa: E402
from xlib import request_close  # noqa: E402

import pyatspi  # noqa: E402

PROGRAM = os.path.abspath(sys.argv[1])
APP_ID = os.environ["CONVERTER_APP_ID"]
ROLES = {"TEdit": pyatspi.ROLE_TEXT, "TButton": pyatspi.ROLE_PUSH_BUTTON, "TLabel": pyatspi.ROLE_LABEL}
BOXES = (pyatspi.ROLE_DIALOG, pyatspi.ROLE_ALERT)


def descendants(accessible):
    for i in range(accessible.childCount):
        child = accessible.getChildAtIndex(i)
        if child is not None:
            yield child
            yield from descendants(child)


def focused(accessible):
    return accessible.getState().contains(pyatspi.STATE_FOCUSED)


def spoken_name(name):
    """What a screen reader calls the control called name: a field by its caption, the rest by their text."""
    return WINDOW.text(FIELD_CAPTIONS.get(name, name))


def rectangle(accessible, coordinates=pyatspi.WINDOW_COORDS):
    extents = accessible.queryComponent().getExtents(coordinates)
    return extents.x, extents.y, extents.width, extents.height


def x_session(environment):
    """environment as an X session has it: these tests mean X, even where the desktop session around
    them is Wayland (WAYLAND_DISPLAY would take the window there)."""
    env = dict(environment, QT_QPA_PLATFORM="xcb")
    env.pop("WAYLAND_DISPLAY", None)
    return env


class Program(XInput):
    """The converter, started as a user starts it, seen through the accessibility bus; stderr is the
    file its standard error goes to. Keys and the clipboard go to the X server of $DISPLAY."""

    env = None  # xdotool and xclip use the test's own environment, whose DISPLAY is the test's
    delay = 30

    def __init__(self, stderr, locale="C.UTF-8", arguments=(), environment=None):
        env = x_session(dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", LANG=locale, LC_ALL=locale))
        env.update(environment or {})
        self.launch([PROGRAM, *arguments], env, stderr)
        self.window_id = int(wait_for(lambda: self.visible_windows()[0], "the X window"))
        subprocess.run(["xdotool", "windowfocus", "--sync", str(self.window_id)], check=True)
        wait_for(lambda: self.focused() == PRICE, "the focus in the price field")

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
        return next((w for w in descendants(app) if w.name == WINDOW.caption and w.getRole() == pyatspi.ROLE_FRAME),
                    None)

    # What a screen reader reads.
    def control(self, name):
        """The accessible of the control called name in the window's description."""
        found = [a for a in descendants(self.window) if a.getRole() == ROLES[WINDOW[name]["class"]]]
        if name == RESULT_LINE:  # the one label that is no caption
            captions = {WINDOW.text(label) for label in LABELS if label != RESULT_LINE}
            return next(a for a in found if a.name not in captions)
        return next(a for a in found if a.name == spoken_name(name))

    def labels(self):
        return [a for a in descendants(self.window) if a.getRole() == pyatspi.ROLE_LABEL]

    def title(self):
        return self.window.name

    def label_texts(self):
        return [a.name for a in self.labels()]

    def accessible_name(self, name):
        return self.control(name).name

    def text(self, name):
        text = self.control(name).queryText()
        return text.getText(0, text.characterCount)

    def result_line(self):
        return self.control(RESULT_LINE).name

    def focused(self):
        """The name of the control with the focus, None when none of the window's has it."""
        accessible = next((a for a in descendants(self.window) if focused(a)), None)
        if accessible is None:
            return None
        return next((name for name in WINDOW.tab_order()
                     if accessible.getRole() == ROLES[WINDOW[name]["class"]] and accessible.name == spoken_name(name)),
                    None)

    def rectangle(self, name):
        """(x, y, width, height) in the window's client area."""
        return rectangle(self.control(name))

    def rectangle_on_screen(self, name):
        return rectangle(self.control(name), pyatspi.DESKTOP_COORDS)

    def client_size(self):
        return rectangle(self.window, pyatspi.DESKTOP_COORDS)[2:]

    def open_boxes(self):
        return [w for w in descendants(self.application()) if w.getRole() in BOXES]

    def boxes(self):
        """Open message boxes: (title, text)."""
        found = []
        for window in self.open_boxes():
            texts = [a.name for a in descendants(window) if a.getRole() == pyatspi.ROLE_LABEL and a.name]
            found.append((window.name, texts[-1] if texts else ""))
        return found

    def box_buttons(self):
        return [a.name for w in self.open_boxes() for a in descendants(w) if a.getRole() == pyatspi.ROLE_PUSH_BUTTON]

    def box_on_screen(self):
        """The first open box's frame and its OK button's, on the screen, once it has its size; else None."""
        box = next(iter(self.open_boxes()), None)
        if box is None or rectangle(box, pyatspi.DESKTOP_COORDS)[2] == 0:
            return None
        ok = next(a for a in descendants(box) if a.getRole() == pyatspi.ROLE_PUSH_BUTTON)
        return rectangle(box, pyatspi.DESKTOP_COORDS), rectangle(ok, pyatspi.DESKTOP_COORDS)

    def popup_menu(self):
        app = self.application()
        return next((a for a in (app.getChildAtIndex(i) for i in range(app.childCount))
                     if a is not None and a.getRole() == pyatspi.ROLE_POPUP_MENU), None)

    # What a person does, besides keys and clicks.
    def put_on_clipboard(self, text):
        copy_to_clipboard(text.encode())

    def open_context_menu(self, name):
        """Opens the control's context menu with the mouse; the names of its items."""
        self.click(name, button=3)
        menu = wait_for(self.popup_menu, "the context menu on the accessibility bus")
        return [a.name for a in descendants(menu) if a.getRole() == pyatspi.ROLE_MENU_ITEM]

    def choose_from_context_menu(self, item):
        x, y, width, height = rectangle(next(a for a in descendants(self.popup_menu()) if a.name == item),
                                        pyatspi.DESKTOP_COORDS)
        self.click_at(x + width // 2, y + height // 2)

    def context_menu_open(self):
        return self.popup_menu() is not None

    def request_close(self):
        """The window manager's close request, as the window's close button sends it."""
        request_close(self.window_id)

    def exit_code(self):
        # An orderly end under the sanitizers, which look for leaks first, can take seconds on a
        # loaded machine.
        return self.process.wait(timeout=30)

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
