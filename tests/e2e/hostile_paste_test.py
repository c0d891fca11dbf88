"""Hostile text pasted into the price field of the real program: each row's box appears, fits a
1280x800 screen with its OK button on it, says what a screen reader reads as the message with the
pasted value shown safely, and after OK the result line is still the last good one.

Run under dbus-run-session, with Debian's python3 (which has pyatspi)."""
import os
import subprocess
import sys
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tools"))
from e2e_test import Program, descendants  # noqa: E402
from hostile_pastes import HOSTILE_PASTES, SCREEN, inside  # noqa: E402
from xdisplay import Display, wait_for  # noqa: E402

import pyatspi

def extents(accessible):
    e = accessible.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    return e.x, e.y, e.width, e.height


class HostilePastes(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.display = Display("%dx%d" % SCREEN)
        os.environ["DISPLAY"] = cls.display.name  # for xdotool, xclip and the program
        pyatspi.Registry.getDesktop(0)

    @classmethod
    def tearDownClass(cls):
        cls.display.close()

    def error_box(self, program):
        app = program.application()
        return next((w for w in descendants(app) if w.getRole() in (pyatspi.ROLE_DIALOG, pyatspi.ROLE_ALERT)), None)

    def test_each_box_fits_the_screen_says_the_shown_message_and_keeps_the_line(self):
        program = Program()
        self.addCleanup(program.stop)
        program.type("100")
        program.key("Return")
        program.type("73")
        program.key("Return", "Return")
        wait_for(lambda: program.result_line() == "100$ = 7300 руб.", "the first result line")
        for what, pasted, message, _ in HOSTILE_PASTES:
            with self.subTest(what):
                program.click_at(program.field("Цена ($)"))
                program.key("End", "shift+Home", "Delete")
                wait_for(lambda: program.text_of("Цена ($)") == "", "an empty price field")
                subprocess.run(["xclip", "-selection", "clipboard"], input=pasted, check=True)
                program.key("shift+Insert")
                wait_for(lambda: program.text_of("Цена ($)") != "", "the pasted text")
                program.click_at(program.button("Пересчет"))
                box = wait_for(lambda: self.error_box(program), "the error box")
                frame = wait_for(lambda: e if (e := extents(box))[2] > 0 else None, "the box's size")
                try:
                    ok = next(a for a in descendants(box) if a.getRole() == pyatspi.ROLE_PUSH_BUTTON)
                    print(f"{what}: box {frame[2]}x{frame[3]} at {frame[0]},{frame[1]}; OK at {extents(ok)}",
                          file=sys.stderr)
                    self.assertTrue(inside(frame, (0, 0) + SCREEN), f"the box {frame} on the screen")
                    self.assertTrue(inside(extents(ok), frame), "the OK button in the box")
                    self.assertEqual(program.boxes(), [("Конвертер", message)])
                finally:
                    program.key("Return")
                    wait_for(lambda: not program.boxes(), "the box to close")
                self.assertEqual(program.result_line(), "100$ = 7300 руб.")


if __name__ == "__main__":
    sys.argv[1:] = sys.argv[1:2]
    unittest.main(argv=sys.argv[:1], verbosity=2)
