"""Hostile text pasted into the price field of the real Windows program under Wine: each row's box
appears, fits a 1280x800 screen with its OK button on it, says (as the window API reads it) the
message with the pasted value shown safely, and after OK the result line is still the last good
one."""
import os
import sys
import unittest

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tools"))
from hostile_pastes import HOSTILE_PASTES, SCREEN, inside  # noqa: E402
from xdisplay import copy_to_clipboard, wait_for  # noqa: E402
from wine_program import BUTTON1, EDIT1, OnOwnDisplay  # noqa: E402

PROGRAM, INSPECT = sys.argv[1:3]


class HostilePastesUnderWine(OnOwnDisplay):
    screen = "%dx%d" % SCREEN

    def test_each_box_fits_the_screen_says_the_shown_message_and_keeps_the_line(self):
        program = self.start(PROGRAM, INSPECT)
        program.type("100")
        program.key("Return")
        program.type("73")
        program.key("Return", "Return")
        wait_for(lambda: program.read().result_line() == "100$ = 7300 руб.", "the first result line")
        for what, pasted, message, on_windows in HOSTILE_PASTES:
            with self.subTest(what):
                program.clear(EDIT1)
                wait_for(lambda: program.read().text(EDIT1) == "", "an empty price field")
                copy_to_clipboard(pasted, self.display.env)
                program.key("shift+Insert")
                if on_windows != ("Информация", "Надо ввести цену и курс"):  # else nothing arrives
                    wait_for(lambda: program.read().text(EDIT1) != "", "the pasted text")
                program.click(BUTTON1)
                window = wait_for(lambda: (w := program.read()).boxes() and w, "the error box")
                try:
                    box = next(w for w in window.windows if w["class"] == "#32770")
                    ok = next(c for c in box["controls"] if c["class"] == "Button")
                    x0, y0 = box["origin"]
                    x, y, w, h = ok["rect"]
                    ok_on_screen = (x0 + x, y0 + y, w, h)
                    print(f"{what}: box {box['frame'][2]}x{box['frame'][3]} at {box['frame'][0]},{box['frame'][1]}; "
                          f"OK at {ok_on_screen}", file=sys.stderr)
                    self.assertTrue(inside(box["frame"], (0, 0) + SCREEN), f"the box {box['frame']} on the screen")
                    self.assertTrue(inside(ok_on_screen, box["frame"]), "the OK button in the box")
                    self.assertEqual(window.boxes(), [on_windows or ("Конвертер", message)])
                finally:
                    program.key("Return")
                    wait_for(lambda: not program.read().boxes(), "the box to close")
                self.assertEqual(program.read().result_line(), "100$ = 7300 руб.")


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1], verbosity=2)
