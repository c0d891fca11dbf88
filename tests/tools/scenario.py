"""The real program's typical use and its error paths, written once, as a person meets them: the
steps and what each must show. One driver per platform runs them in one vocabulary (type, key,
paste, click, focus, clear; focused, text, result_line, rectangle, boxes, box_buttons,
box_on_screen, request_close, exit_code, stop): tests/e2e/linux_driver.py through the accessibility
bus and X input, on X11 and on Wayland; tests/windows/wine_driver.py through inspect.exe under Wine.

A platform's test class mixes Scenario in, names its system and gives start(**options), which
starts the program and returns its driver. What a platform cannot check is said here, in CANNOT,
and nowhere else."""
from expected import INCOMPLETE_INPUT, TEXTS, TITLE, TYPICAL_PRICE, TYPICAL_RATE, TYPICAL_RESULT, Window, filled
from expected import result_line
from xdisplay import wait_for

WINDOW = Window()
PRICE, RATE, CONVERT, EXIT, RESULT_LINE = "Edit1", "Edit2", "Button1", "Button2", "Label4"
# The label that names each field, as a screen reader reads the field.
FIELD_CAPTIONS = {PRICE: "Label2", RATE: "Label3"}
LABELS = [control["name"] for control in WINDOW.controls if control["class"] == "TLabel"]
INFORMATION = (TEXTS["informationTitle"], INCOMPLETE_INPUT)

# What each platform's driver cannot do, and why: the cases that need it are skipped there, saying so.
OTHER_ALPHABETS = ("xdotool types only what the X server's keyboard layout has, which has no Cyrillic "
                   "(the window tests type them)")
CANNOT = {
    "x11": {"type other alphabets": OTHER_ALPHABETS},
    "wayland": {
        "type other alphabets": OTHER_ALPHABETS,
        "click": "a Wayland client is not told where its window is on the screen, so no point of the "
                 "compositor's window is known to be a control's",
        "paste": "the X clipboard does not reach the compositor's clients: weston here has no X bridge",
        "close": "only the compositor asks a window to close, and nothing makes it ask",
        "screen reader": "Orca listens on X11 (tests/e2e/screen_reader_test.py)",
    },
    "windows": {
        # Seen under Wine; the scenario still expects it cancelled wherever the key filter decides.
        "cancel ctrl+a": "Wine's edit selects all when Ctrl+A goes down, before the character reaches the key filter",
        "context menu": "inspect.exe reads windows, and the edit's menu is the system's",
        "locale": "Wine takes its locale from the prefix, made once for every test",
        "screen reader": "no screen reader runs under Wine; what one is told is read by inspect.exe",
    },
}

# The typical use from the keyboard: what a person types or presses, then what the window shows
# afterwards (the control with the focus, and a field's text or the result line where it changed).
TYPICAL_USE = [
    ("type", TYPICAL_PRICE, {"focus": PRICE, PRICE: TYPICAL_PRICE}),
    ("key", "Return", {"focus": RATE, PRICE: TYPICAL_PRICE}),
    ("type", TYPICAL_RATE, {"focus": RATE, RATE: TYPICAL_RATE}),
    ("key", "Return", {"focus": CONVERT, RATE: TYPICAL_RATE}),
    ("key", "Return", {"focus": CONVERT, "result": TYPICAL_RESULT, PRICE: TYPICAL_PRICE, RATE: TYPICAL_RATE}),
]
# Typed one after another into the price field: what is typed, and what the field then holds.
REFUSED_TYPING = [("1a2", "12"), ("-+., e", "12"), ("-,. +", "12"), ("3", "123"), ("цж", "123")]
# The toolkit's own options, which the program must not take.
TOOLKIT_ARGUMENTS = ["-reverse", "-platform", "offscreen", "-style", "windows", "--unknown", "-qwindowgeometry",
                     "10x10+500+500"]
# The edit's context menu, the toolkit's, in Russian.
CONTEXT_MENU = ["Отменить действие", "Повторить действие", "Вырезать", "Копировать", "Вставить", "Удалить",
                "Выделить всё"]
# A fraction in each locale's way, and its conversion at the typical rate.
FRACTIONS = [("ru_RU.UTF-8", "0,5", "36,5"), ("en_US.UTF-8", "0.5", "36.5")]


def client_size_holding_the_captions(program):
    """The client area the program's window must have: the description's, widened where a caption that
    sizes itself to its text runs past it (its font is wider than the one the window was laid out in),
    by the margin the window leaves right of its fixed controls."""
    width, height = WINDOW.client_size
    captions_right = max(x + w for x, _, w, _ in (program.rectangle(c["name"]) for c in WINDOW.controls
                                                 if c.get("autoSize")))
    if captions_right > width:
        width = captions_right + width - max(c["left"] + c["width"] for c in WINDOW.controls if not c.get("autoSize"))
    return width, height


def reading_order(system):
    """The labels in the order the system's assistive tools meet them: the description's, except that
    Windows names an edit after the static just before it in window order, so each field's caption
    comes first there, in the tab order."""
    if system != "windows":
        return LABELS
    captions = [FIELD_CAPTIONS[name] for name in WINDOW.tab_order() if name in FIELD_CAPTIONS]
    return captions + [name for name in LABELS if name not in captions]


def shows(program, what, expected):
    """Whether the window shows expected as what: "focus", "result", or a field's name."""
    if what == "focus":
        return program.focused() == expected
    if what == "result":
        return program.result_line() == expected
    return program.text(what) == expected


class Scenario:
    """What every scenario's test class shares: its platform (system, a key of CANNOT, which the
    platform's class sets) and the steps."""

    def requires(self, need):
        """Skips what follows (the test, or the subtest it is in) where this platform cannot do need."""
        if need in CANNOT[self.system]:
            self.skipTest(f"{need} on {self.system}: {CANNOT[self.system][need]}")

    def follow(self, program, steps):
        """Does each step, as a person would who waits to see what it did before the next one."""
        for how, what, expected in steps:
            getattr(program, how)(what)
            for shown, value in expected.items():
                wait_for(lambda: shows(program, shown, value), f"{shown} {value!r} after {how} {what!r}")

    def press(self, program, name, how="click"):
        """Presses a button: "click" with the mouse (from the keyboard where the platform has no
        mouse), or with a key ("space", "Return") once the button has the focus."""
        if how == "click" and "click" not in CANNOT[self.system]:
            program.click(name)
            return
        program.focus(name)
        program.key("space" if how == "click" else how)

    def assert_asked_for_the_price_and_rate(self, program, missing, line):
        """The box that asks for both fields is open: OK closes it, and the field missing has the focus."""
        self.assertEqual(wait_for(program.boxes, "the message box"), [INFORMATION])
        self.assertEqual(program.box_buttons(), [TEXTS["okButton"]])
        program.key("Return")
        wait_for(lambda: not program.boxes(), "the box to close")
        wait_for(lambda: program.focused() == missing, f"the focus in {missing}")
        self.assertEqual(program.result_line(), line)


class ConverterScenario(Scenario):
    """The typical use and its error paths."""

    def test_a_screen_reader_reads_every_control_by_its_caption(self):
        program = self.start()
        self.assertEqual(program.title(), WINDOW.caption)
        self.assertEqual(program.label_texts(), [WINDOW.text(name) for name in reading_order(self.system)])
        for field, label in FIELD_CAPTIONS.items():
            self.assertEqual(program.accessible_name(field), WINDOW.text(label))
            self.assertEqual(program.text(field), "")
        for button in (CONVERT, EXIT):
            self.assertEqual(program.accessible_name(button), WINDOW.text(button))
        self.assertEqual(program.focused(), PRICE)

    def test_the_window_is_laid_out_as_its_description_says(self):
        program = self.start()
        self.assertEqual(program.client_size(), client_size_holding_the_captions(program))
        for control in WINDOW.controls:
            name = control["name"]
            with self.subTest(name):
                shown = program.rectangle(name)
                if not control.get("autoSize"):
                    self.assertEqual(shown, WINDOW.rectangle(name))
                    continue
                # A caption sizes itself to its text: where it was put, about as wide as designed.
                self.assertEqual(shown[:2], (control["left"], control["top"]))
                width = control["width"]
                self.assertAlmostEqual(shown[2], width, delta=width // 10 + 2)
                self.assertLessEqual(shown[0] + shown[2], program.client_size()[0])

    def test_the_typical_use_step_by_step(self):
        program = self.start()
        self.follow(program, TYPICAL_USE)
        self.assertEqual(program.accessible_name(RESULT_LINE), TYPICAL_RESULT)

    def test_tab_walks_the_tab_order_and_enter_moves_as_far(self):
        program = self.start()
        order = WINDOW.tab_order()
        for name in order[1:] + order[:1]:
            program.key("Tab")
            wait_for(lambda: program.focused() == name, f"the focus on {name} after Tab")
        # Enter from each field goes where Tab goes: the focus a keyboard user sees either way.
        self.follow(program, [("key", "Return", {"focus": order[1]}), ("key", "Return", {"focus": order[2]})])

    def test_typing_that_is_refused(self):
        program = self.start()
        for typed, expected in REFUSED_TYPING:
            with self.subTest(typed=typed):
                if not typed.isascii():
                    self.requires("type other alphabets")
                # Keys are handled in the order typed: a digit typed last shows the keys before it are done.
                program.type(typed + "0")
                wait_for(lambda: program.text(PRICE) == expected + "0", f"{expected!r} after typing {typed!r}")
                program.key("BackSpace")
                wait_for(lambda: program.text(PRICE) == expected, "the digit taken back")
        if "paste" not in CANNOT[self.system]:
            program.paste("99")  # Shift+Insert is a paste; Ctrl+V is refused
            wait_for(lambda: program.text(PRICE) == expected + "99", "the pasted digits")
            program.key("BackSpace", "BackSpace")
            wait_for(lambda: program.text(PRICE) == expected, "the pasted digits taken back")
        # Ctrl+V and Escape are cancelled, and so is Ctrl+A: Backspace takes one character.
        for keys, left in [(("ctrl+v", "Escape"), expected[:-1]), (("ctrl+a",), expected[:-2])]:
            with self.subTest(keys=keys):
                if "ctrl+a" in keys:
                    self.requires("cancel ctrl+a")
                program.key(*keys, "BackSpace")
                wait_for(lambda: program.text(PRICE) == left, f"backspace after {' '.join(keys)}")
        self.assertEqual(program.focused(), PRICE)

    def test_an_empty_field_is_asked_for_and_then_has_the_focus(self):
        program = self.start()
        # Pressed with the mouse, Space and Enter: each time the box, then the field missing.
        for typed, how, missing in [("", "click", PRICE), ("5", "space", RATE)]:
            with self.subTest(how=how):
                if how == "click":
                    self.requires("click")
                if typed:
                    program.type(typed)
                self.press(program, CONVERT, how)
                self.assert_asked_for_the_price_and_rate(program, missing, "")
        # After a conversion, the field emptied is asked for and the line stays.
        program.clear(PRICE)
        self.follow(program, TYPICAL_USE)
        program.clear(RATE)
        self.press(program, CONVERT, "Return")
        self.assert_asked_for_the_price_and_rate(program, RATE, TYPICAL_RESULT)

    def test_pasted_text_that_is_not_a_number_or_too_large_shows_an_error_and_keeps_the_line(self):
        self.requires("paste")
        program = self.start()
        self.follow(program, TYPICAL_USE)
        for pasted, message in [("12abc", filled("notANumber", text="12abc")), ("1e39", TEXTS["outOfRange"])]:
            with self.subTest(pasted=pasted):
                program.clear(PRICE)
                program.paste(pasted)
                wait_for(lambda: program.text(PRICE) == pasted, "the pasted text")
                self.press(program, CONVERT)
                self.assertEqual(wait_for(program.boxes, "the error box"), [(TITLE, message)])
                program.key("Return")
                wait_for(lambda: not program.boxes(), "the error box to close")
                self.assertEqual(program.result_line(), TYPICAL_RESULT)

    def test_pasted_fractions_follow_the_users_locale(self):
        self.requires("paste")
        self.requires("locale")
        for locale, fraction, amount in FRACTIONS:
            with self.subTest(locale=locale):
                program = self.start(locale=locale)
                program.paste(fraction)
                wait_for(lambda: program.text(PRICE) == fraction, "the pasted fraction")
                program.key("Return")
                program.type(TYPICAL_RATE)
                program.key("Return", "Return")
                line = result_line(fraction, amount)
                wait_for(lambda: program.result_line() == line, f"the result line {line!r}")
                program.stop()

    def test_pasting_from_the_context_menu(self):
        self.requires("paste")
        self.requires("context menu")
        program = self.start()
        program.put_on_clipboard("42")
        # A screen reader can read the menu while it is open.
        self.assertEqual(program.open_context_menu(PRICE), CONTEXT_MENU)
        # Chosen with the mouse: a Cyrillic accelerator letter is not on the virtual keyboard.
        program.choose_from_context_menu("Вставить")
        wait_for(lambda: program.text(PRICE) == "42", "the text pasted from the menu")
        wait_for(lambda: not program.context_menu_open(), "the menu to close")

    def test_the_exit_button_ends_the_program_with_exit_code_0(self):
        for how in ("click", "space"):
            with self.subTest(how=how):
                if how == "click":
                    self.requires("click")
                program = self.start()
                program.type("12")
                self.press(program, EXIT, how)
                self.assertEqual(program.exit_code(), 0)

    def test_the_systems_close_request_ends_the_program_with_exit_code_0(self):
        self.requires("close")
        program = self.start()
        program.type("5")
        program.request_close()
        self.assertEqual(program.exit_code(), 0)

    def test_the_toolkits_command_line_options_change_nothing(self):
        program = self.start(arguments=TOOLKIT_ARGUMENTS)
        self.assertEqual(program.rectangle(PRICE), WINDOW.rectangle(PRICE))
        self.assertLess(program.rectangle(FIELD_CAPTIONS[PRICE])[0], program.rectangle(PRICE)[0])  # not mirrored
        self.assertEqual(program.client_size(), client_size_holding_the_captions(program))
        program.type("2")
        program.key("Return")
        program.type("3")
        program.key("Return", "Return")
        wait_for(lambda: program.result_line() == result_line("2", "6"), "the result line")
        self.press(program, EXIT)
        self.assertEqual(program.exit_code(), 0)
