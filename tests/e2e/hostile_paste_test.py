"""Hostile text pasted into the price field of the real program: each row's box appears, fits a
1280x800 screen with its OK button on it, says what a screen reader reads as the message with the
pasted value shown safely, and after OK the result line is still the last good one
(tests/e2e/harness.py)."""
import sys

from harness import CONVERT, PRICE, RESULT, TYPICAL_USE, OnOwnDisplay, descendants, main, wait_for
from hostile_pastes import HOSTILE_PASTES, SCREEN, inside

import pyatspi


def extents(accessible):
    e = accessible.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    return e.x, e.y, e.width, e.height


class HostilePastes(OnOwnDisplay):
    screen = "%dx%d" % SCREEN

    def error_box(self, program):
        app = program.application()
        return next((w for w in descendants(app) if w.getRole() in (pyatspi.ROLE_DIALOG, pyatspi.ROLE_ALERT)), None)

    def test_each_box_fits_the_screen_says_the_shown_message_and_keeps_the_line(self):
        program = self.start()
        program.follow(TYPICAL_USE)
        for what, pasted, message, _ in HOSTILE_PASTES:
            with self.subTest(what):
                program.click_at(program.field(PRICE))
                program.key("End", "shift+Home", "Delete")
                wait_for(lambda: program.text_of(PRICE) == "", "an empty price field")
                program.copy_to_clipboard(pasted)
                program.key("shift+Insert")
                wait_for(lambda: program.text_of(PRICE) != "", "the pasted text")
                program.click_at(program.button(CONVERT))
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
                self.assertEqual(program.result_line(), RESULT)


if __name__ == "__main__":
    main()
