"""Drives the real Windows program under Wine in its own virtual X server, as a person would:
keys typed one at a time with xdotool, text pasted through the X clipboard, the mouse. The window is
read back through the system's window API by inspect.exe, as assistive tools read it."""
import os
import sys
import unittest

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tools"))
from xdisplay import wait_for  # noqa: E402
from wine_program import BUTTON1, BUTTON2, EDIT1, EDIT2, OnOwnDisplay  # noqa: E402

PROGRAM, INSPECT = sys.argv[1:3]


class WindowsProgramUnderWine(OnOwnDisplay):
    def test_a_person_using_the_program(self):
        program = self.start(PROGRAM, INSPECT)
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

        with self.subTest("what a screen reader is told"):
            # The system's accessibility names an edit after the static just before it in window
            # order, a button by its text.
            text = 42  # ROLE_SYSTEM_TEXT
            for control_id, caption in {EDIT1: "Цена ($)", EDIT2: "Курс (руб/$)"}.items():
                self.assertEqual(window.control(control_id).get("accessible"), (text, caption))
            for control_id, caption in {BUTTON1: "Пересчет", BUTTON2: "Завершить"}.items():
                self.assertEqual(window.control(control_id)["accessible"][1], caption)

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
            line = next(c for c in program.read().main()["controls"] if c["rect"] == (48, 184, 321, 57))
            self.assertEqual(line["accessible"][1], "100$ = 7300 руб.")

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
        program = self.start(PROGRAM, INSPECT)
        program.type("5")
        program.key("alt+F4")
        self.assertEqual(program.exit_code(), 0)


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1], verbosity=2)
