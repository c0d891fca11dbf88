"""The real program as a person meets it: started in a virtual X server of its own, typed at one key
at a time with xdotool, pasted into through the X clipboard, clicked with the mouse, and read back
through the accessibility bus (AT-SPI), as a screen reader reads it.

Run under dbus-run-session, with Debian's python3 (which has pyatspi)."""
import ctypes
import ctypes.util
import os
import subprocess
import sys
import unittest

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tools"))
from xdisplay import Display, wait_for  # noqa: E402

import pyatspi

PROGRAM = sys.argv[1]


def request_close(window_id):
    """Sends the window manager's delete request (WM_DELETE_WINDOW), as a window's close button does."""
    xlib = ctypes.CDLL(ctypes.util.find_library("X11"))
    xlib.XOpenDisplay.restype = ctypes.c_void_p
    xlib.XOpenDisplay.argtypes = [ctypes.c_char_p]
    xlib.XInternAtom.restype = ctypes.c_ulong
    xlib.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]

    class ClientMessage(ctypes.Structure):
        _fields_ = [("type", ctypes.c_int), ("serial", ctypes.c_ulong), ("send_event", ctypes.c_int),
                    ("display", ctypes.c_void_p), ("window", ctypes.c_ulong), ("message_type", ctypes.c_ulong),
                    ("format", ctypes.c_int), ("data", ctypes.c_long * 5)]

    class Event(ctypes.Union):
        _fields_ = [("xclient", ClientMessage), ("pad", ctypes.c_long * 24)]

    xlib.XSendEvent.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_long, ctypes.POINTER(Event)]
    xlib.XFlush.argtypes = [ctypes.c_void_p]
    xlib.XCloseDisplay.argtypes = [ctypes.c_void_p]
    display = xlib.XOpenDisplay(None)
    event = Event()
    event.xclient.type = 33  # ClientMessage
    event.xclient.window = window_id
    event.xclient.message_type = xlib.XInternAtom(display, b"WM_PROTOCOLS", 0)
    event.xclient.format = 32
    event.xclient.data[0] = xlib.XInternAtom(display, b"WM_DELETE_WINDOW", 0)
    xlib.XSendEvent(display, window_id, 0, 0, ctypes.byref(event))
    xlib.XFlush(display)
    xlib.XCloseDisplay(display)


def descendants(accessible):
    for i in range(accessible.childCount):
        child = accessible.getChildAtIndex(i)
        if child is not None:
            yield child
            yield from descendants(child)


def focused(accessible):
    return accessible.getState().contains(pyatspi.STATE_FOCUSED)


class Program:
    """The converter, started as a user starts it, seen through the accessibility bus."""

    def __init__(self, locale="C.UTF-8", arguments=(), environment=None):
        # These tests mean X: an X client in the test's own X server, even where the desktop
        # session around them is Wayland (WAYLAND_DISPLAY would take the window there).
        env = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", LANG=locale, LC_ALL=locale,
                   QT_QPA_PLATFORM="xcb")
        env.update(environment or {})
        env.pop("WAYLAND_DISPLAY", None)
        self.process = subprocess.Popen([PROGRAM, *arguments], env=env, stdout=subprocess.DEVNULL,
                                        stderr=subprocess.DEVNULL)
        self.window = wait_for(self.find_window, "the window on the accessibility bus")
        self.window_id = int(wait_for(lambda: self.visible_windows()[0], "the X window"))
        subprocess.run(["xdotool", "windowfocus", "--sync", str(self.window_id)], check=True)
        wait_for(lambda: focused(self.field("Цена ($)")), "the focus in the price field")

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

    # What a person does.
    def type(self, text):
        subprocess.run(["xdotool", "type", "--delay", "30", "--", text], check=True)

    def key(self, *keys):
        for key in keys:
            subprocess.run(["xdotool", "key", "--delay", "30", key], check=True)

    def click_at(self, accessible, button=1):
        extents = accessible.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
        subprocess.run(["xdotool", "mousemove", str(extents.x + extents.width // 2),
                        str(extents.y + extents.height // 2), "click", str(button)], check=True)

    def copy_to_clipboard(self, text):
        # xclip serves the selection from the background until the X server goes.
        subprocess.run(["xclip", "-selection", "clipboard"], input=text.encode(), check=True)

    def exit_code(self):
        return self.process.wait(timeout=15)

    def stop(self):
        if self.process.poll() is None:
            self.process.kill()
            self.process.wait()


class EndToEnd(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.display = Display()
        os.environ["DISPLAY"] = cls.display.name  # for xdotool, xclip and the program
        pyatspi.Registry.getDesktop(0)  # the registry is up before the program looks for it

    @classmethod
    def tearDownClass(cls):
        cls.display.close()

    def start(self, **options):
        program = Program(**options)
        self.addCleanup(program.stop)
        return program

    def convert_by_keyboard(self, program, price, rate):
        program.type(price)
        program.key("Return")
        program.type(rate)
        program.key("Return")
        program.key("Return")

    def test_a_screen_reader_reads_every_control_by_its_caption(self):
        program = self.start()
        self.assertEqual(program.window.name, "Конвертер")
        captions = [a.name for a in program.labels()]
        self.assertEqual(captions, ["Введите цену в долларах, курс и щелкните по кнопке персчет", "Цена ($)",
                                    "Курс (руб/$)", ""])
        self.assertEqual(program.text_of("Цена ($)"), "")
        self.assertEqual(program.text_of("Курс (руб/$)"), "")
        for caption in ("Пересчет", "Завершить"):
            self.assertEqual(program.button(caption).name, caption)
        self.assertEqual(program.focus_name(), "Цена ($)")

    def test_the_typical_use_step_by_step(self):
        program = self.start()
        program.type("100")
        self.assertEqual(wait_for(lambda: program.text_of("Цена ($)"), "the price"), "100")
        program.key("Return")
        wait_for(lambda: program.focus_name() == "Курс (руб/$)", "the focus in the rate field")
        program.type("73")
        program.key("Return")
        wait_for(lambda: program.focus_name() == "Пересчет", "the focus on the conversion button")
        program.key("Return")
        wait_for(lambda: program.result_line() == "100$ = 7300 руб.", "the result line")
        self.assertEqual(program.text_of("Курс (руб/$)"), "73")

    def test_typing_that_is_refused(self):
        program = self.start()
        # Letters of other alphabets are not on the virtual keyboard; the window tests type them.
        for typed, expected in [("1a2", "12"), ("-+., e", "12"), ("3", "123")]:
            program.type(typed)
            wait_for(lambda: program.text_of("Цена ($)") == expected, f"{expected!r} after typing {typed!r}")
        program.copy_to_clipboard("99")
        program.key("ctrl+v", "Escape", "ctrl+a", "BackSpace")
        wait_for(lambda: program.text_of("Цена ($)") == "12", "backspace after refused keys")
        self.assertEqual(program.focus_name(), "Цена ($)")

    def test_an_empty_field_is_asked_for_and_then_has_the_focus(self):
        program = self.start()
        for price, expected_focus in [("", "Цена ($)"), ("5", "Курс (руб/$)")]:
            if price:
                program.type(price)
            program.click_at(program.button("Пересчет"))
            boxes = wait_for(program.boxes, "the message box")
            self.assertEqual(boxes, [("Информация", "Надо ввести цену и курс")])
            self.assertEqual([b.name for b in program.box_buttons()], ["OK"])
            program.key("Return")
            wait_for(lambda: not program.boxes(), "the box to close")
            wait_for(lambda: program.focus_name() == expected_focus, f"the focus in {expected_focus}")
            self.assertEqual(program.result_line(), "")

    def test_pasted_fractions_follow_the_users_locale(self):
        for locale, fraction, line in [("ru_RU.UTF-8", "0,5", "0,5$ = 36,5 руб."),
                                       ("en_US.UTF-8", "0.5", "0.5$ = 36.5 руб.")]:
            with self.subTest(locale=locale):
                program = self.start(locale=locale)
                program.copy_to_clipboard(fraction)
                program.key("shift+Insert")
                wait_for(lambda: program.text_of("Цена ($)") == fraction, "the pasted fraction")
                program.key("Return")
                program.type("73")
                program.key("Return", "Return")
                wait_for(lambda: program.result_line() == line, f"the result line {line!r}")
                program.stop()

    def test_pasting_from_the_context_menu(self):
        program = self.start()
        program.copy_to_clipboard("42")
        program.click_at(program.field("Цена ($)"), button=3)
        # The menu is the toolkit's, in Russian, and a screen reader can read it while it is open.
        menu = wait_for(program.popup_menu, "the context menu on the accessibility bus")
        items = [a.name for a in descendants(menu) if a.getRole() == pyatspi.ROLE_MENU_ITEM]
        self.assertEqual(items, ["Отменить действие", "Повторить действие", "Вырезать", "Копировать", "Вставить",
                                 "Удалить", "Выделить всё"])
        # Chosen with the mouse: a Cyrillic accelerator letter is not on the virtual keyboard.
        program.click_at(next(a for a in descendants(menu) if a.name == "Вставить"))
        wait_for(lambda: program.text_of("Цена ($)") == "42", "the text pasted from the menu")
        wait_for(lambda: program.popup_menu() is None, "the menu to close")

    def test_pasted_text_that_is_not_a_number_or_too_large_shows_an_error_and_keeps_the_line(self):
        program = self.start()
        self.convert_by_keyboard(program, "100", "73")
        wait_for(lambda: program.result_line() == "100$ = 7300 руб.", "the first result line")
        for pasted, message in [("12abc", "Значение «12abc» не является числом"),
                                ("1e39", "Число вне допустимого диапазона")]:
            program.click_at(program.field("Цена ($)"))
            program.key("ctrl+a", "BackSpace")  # Ctrl+A is cancelled: select by keyboard instead
            program.key("End", "shift+Home", "Delete")
            wait_for(lambda: program.text_of("Цена ($)") == "", "an empty price field")
            program.copy_to_clipboard(pasted)
            program.key("shift+Insert")
            wait_for(lambda: program.text_of("Цена ($)") == pasted, "the pasted text")
            program.click_at(program.button("Пересчет"))
            boxes = wait_for(program.boxes, "the error box")
            self.assertEqual(boxes, [("Конвертер", message)])
            program.key("Return")
            wait_for(lambda: not program.boxes(), "the error box to close")
            self.assertEqual(program.result_line(), "100$ = 7300 руб.")

    def test_the_exit_button_ends_the_program_with_exit_code_0(self):
        program = self.start()
        program.type("12")
        program.click_at(program.button("Завершить"))
        self.assertEqual(program.exit_code(), 0)

    def test_the_windows_close_button_ends_the_program_with_exit_code_0(self):
        program = self.start()
        request_close(program.window_id)
        self.assertEqual(program.exit_code(), 0)

    def test_command_line_arguments_change_nothing(self):
        program = self.start(arguments=["-reverse", "-platform", "offscreen", "-style", "windows", "--help",
                                        "-qwindowgeometry", "10x10+500+500"])
        price = program.field("Цена ($)").queryComponent().getExtents(pyatspi.WINDOW_COORDS)
        caption = next(a for a in program.labels() if a.name == "Цена ($)").queryComponent().getExtents(
            pyatspi.WINDOW_COORDS)
        self.assertEqual((price.x, price.y, price.width, price.height), (208, 93, 161, 21))
        self.assertLess(caption.x, price.x)  # not mirrored
        frame = program.window.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
        self.assertEqual((frame.width, frame.height), (390, 344))
        self.convert_by_keyboard(program, "2", "3")
        wait_for(lambda: program.result_line() == "2$ = 6 руб.", "the result line")
        program.click_at(program.button("Завершить"))
        self.assertEqual(program.exit_code(), 0)


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1], verbosity=2)
