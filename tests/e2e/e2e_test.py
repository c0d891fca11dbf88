"""The real program as a person meets it: started in a virtual X server of its own, typed at one key
at a time with xdotool, pasted into through the X clipboard, clicked with the mouse, and read back
through the accessibility bus (AT-SPI), as a screen reader reads it (tests/e2e/harness.py)."""
from harness import CONVERT, EXIT, PRICE, RATE, RESULT, TYPICAL_USE, OnOwnDisplay, descendants, main, wait_for
from xlib import request_close

import pyatspi


class EndToEnd(OnOwnDisplay):
    def test_a_screen_reader_reads_every_control_by_its_caption(self):
        program = self.start()
        self.assertEqual(program.window.name, "Конвертер")
        captions = [a.name for a in program.labels()]
        self.assertEqual(captions, ["Введите цену в долларах, курс и щелкните по кнопке персчет", PRICE,
                                    RATE, ""])
        self.assertEqual(program.text_of(PRICE), "")
        self.assertEqual(program.text_of(RATE), "")
        for caption in (CONVERT, EXIT):
            self.assertEqual(program.button(caption).name, caption)
        self.assertEqual(program.focus_name(), PRICE)

    def test_the_typical_use_step_by_step(self):
        self.start().follow(TYPICAL_USE)

    def test_typing_that_is_refused(self):
        program = self.start()
        # Letters of other alphabets are not on the virtual keyboard; the window tests type them.
        for typed, expected in [("1a2", "12"), ("-+., e", "12"), ("3", "123")]:
            program.type(typed)
            wait_for(lambda: program.text_of(PRICE) == expected, f"{expected!r} after typing {typed!r}")
        program.copy_to_clipboard("99")
        program.key("ctrl+v", "Escape", "ctrl+a", "BackSpace")
        wait_for(lambda: program.text_of(PRICE) == "12", "backspace after refused keys")
        self.assertEqual(program.focus_name(), PRICE)

    def test_an_empty_field_is_asked_for_and_then_has_the_focus(self):
        program = self.start()
        for price, expected_focus in [("", PRICE), ("5", RATE)]:
            if price:
                program.type(price)
            program.click_at(program.button(CONVERT))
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
                wait_for(lambda: program.text_of(PRICE) == fraction, "the pasted fraction")
                program.key("Return")
                program.type("73")
                program.key("Return", "Return")
                wait_for(lambda: program.result_line() == line, f"the result line {line!r}")
                program.stop()

    def test_pasting_from_the_context_menu(self):
        program = self.start()
        program.copy_to_clipboard("42")
        program.click_at(program.field(PRICE), button=3)
        # The menu is the toolkit's, in Russian, and a screen reader can read it while it is open.
        menu = wait_for(program.popup_menu, "the context menu on the accessibility bus")
        items = [a.name for a in descendants(menu) if a.getRole() == pyatspi.ROLE_MENU_ITEM]
        self.assertEqual(items, ["Отменить действие", "Повторить действие", "Вырезать", "Копировать", "Вставить",
                                 "Удалить", "Выделить всё"])
        # Chosen with the mouse: a Cyrillic accelerator letter is not on the virtual keyboard.
        program.click_at(next(a for a in descendants(menu) if a.name == "Вставить"))
        wait_for(lambda: program.text_of(PRICE) == "42", "the text pasted from the menu")
        wait_for(lambda: program.popup_menu() is None, "the menu to close")

    def test_pasted_text_that_is_not_a_number_or_too_large_shows_an_error_and_keeps_the_line(self):
        program = self.start()
        program.follow(TYPICAL_USE)
        for pasted, message in [("12abc", "Значение «12abc» не является числом"),
                                ("1e39", "Число вне допустимого диапазона")]:
            program.click_at(program.field(PRICE))
            program.key("ctrl+a", "BackSpace")  # Ctrl+A is cancelled: select by keyboard instead
            program.key("End", "shift+Home", "Delete")
            wait_for(lambda: program.text_of(PRICE) == "", "an empty price field")
            program.copy_to_clipboard(pasted)
            program.key("shift+Insert")
            wait_for(lambda: program.text_of(PRICE) == pasted, "the pasted text")
            program.click_at(program.button(CONVERT))
            boxes = wait_for(program.boxes, "the error box")
            self.assertEqual(boxes, [("Конвертер", message)])
            program.key("Return")
            wait_for(lambda: not program.boxes(), "the error box to close")
            self.assertEqual(program.result_line(), RESULT)

    def test_the_exit_button_ends_the_program_with_exit_code_0(self):
        program = self.start()
        program.type("12")
        program.click_at(program.button(EXIT))
        self.assertEqual(program.exit_code(), 0)

    def test_the_windows_close_button_ends_the_program_with_exit_code_0(self):
        program = self.start()
        request_close(program.window_id)
        self.assertEqual(program.exit_code(), 0)

    def test_command_line_arguments_change_nothing(self):
        program = self.start(arguments=["-reverse", "-platform", "offscreen", "-style", "windows", "--unknown",
                                        "-qwindowgeometry", "10x10+500+500"])
        price = program.field(PRICE).queryComponent().getExtents(pyatspi.WINDOW_COORDS)
        caption = next(a for a in program.labels() if a.name == PRICE).queryComponent().getExtents(
            pyatspi.WINDOW_COORDS)
        self.assertEqual((price.x, price.y, price.width, price.height), (208, 93, 161, 21))
        self.assertLess(caption.x, price.x)  # not mirrored
        frame = program.window.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
        self.assertEqual((frame.width, frame.height), (390, 344))
        program.type("2")
        program.key("Return")
        program.type("3")
        program.key("Return", "Return")
        wait_for(lambda: program.result_line() == "2$ = 6 руб.", "the result line")
        program.click_at(program.button(EXIT))
        self.assertEqual(program.exit_code(), 0)


if __name__ == "__main__":
    main()
