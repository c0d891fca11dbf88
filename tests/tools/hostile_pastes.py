"""Hostile text pasted into the price field, and the one scenario that pastes it, run by the driver of
each platform: each row's box appears, fits a 1280x800 screen with its OK button on it, says the
message with the pasted value shown safely, and after OK the result line is still the last good one.

A row: what is pasted (bytes, as the clipboard carries them), the message the error box must say,
and where Windows says another (its clipboard ends text at a NUL, its single-line edit takes only
the first line of what is pasted, so that nothing at all arrives of 32767 newlines), that one:
(title, message)."""
import sys

from expected import INCOMPLETE_INPUT, TEXTS, TITLE, TYPICAL_RESULT, filled
from scenario import CONVERT, PRICE, TYPICAL_USE, Scenario
from xdisplay import wait_for

SCREEN = (1280, 800)
PROSE = ("Цена указана без учёта доставки и налогов. " * 100)[:4000]
FSI, PDI = "\u2068", "\u2069"
NOTHING_ARRIVES = (TEXTS["informationTitle"], INCOMPLETE_INPUT)


def not_a_number(shown):
    return filled("notANumber", text=shown)


HOSTILE_PASTES = [
    ("60 lines", "\n".join(["строка"] * 60).encode(),
     not_a_number(f"{FSI}строка␊строка␊строка…рока␊строка{PDI}"), (TITLE, not_a_number("строка"))),
    ("4000 characters", PROSE.encode(), not_a_number(f"{FSI}Цена указана без учё… налогов. Ц{PDI}"), None),
    ("32767 digits", b"1" * 32767, filled("valueOutOfRange", text=f"{FSI}{'1' * 20}…{'1' * 11}{PDI}"), None),
    ("32767 newlines", b"\n" * 32767, not_a_number(f"{FSI}{'␊' * 20}…{'␊' * 11}{PDI}"), NOTHING_ARRIVES),
    ("U+202E inside", "1\u202e23".encode(), not_a_number(f"{FSI}1\ufffd23{PDI}"), None),
    ("NUL inside", b"a\x002", not_a_number(f"{FSI}a␀2{PDI}"), (TITLE, not_a_number("a"))),
    ("invalid UTF-8", b"1\xff2", not_a_number(f"{FSI}1\ufffd2{PDI}"), None),
    ("zero-width space", "1\u200b2".encode(), not_a_number(f"{FSI}1\u200b2{PDI}"), None),
    ("combining marks", "1\u0301\u0302".encode(), not_a_number(f"{FSI}1\u0301\u0302{PDI}"), None),
    ("an emoji", "5\U0001F4B5".encode(), not_a_number(f"{FSI}5\U0001F4B5{PDI}"), None),
    ("fullwidth digits", "１２３".encode(), not_a_number(f"{FSI}１２３{PDI}"), None),
]


def inside(inner, outer):
    """Whether the rectangle inner (x, y, width, height) lies within outer."""
    x, y, w, h = inner
    ox, oy, ow, oh = outer
    return ox <= x and oy <= y and x + w <= ox + ow and y + h <= oy + oh


class HostilePasteScenario(Scenario):
    """Mixed into a platform's test class, as Scenario is; its display is of the size SCREEN."""

    screen = "%dx%d" % SCREEN

    def test_each_box_fits_the_screen_says_the_shown_message_and_keeps_the_line(self):
        self.requires("paste")
        program = self.start()
        self.follow(program, TYPICAL_USE)
        for what, pasted, message, on_windows in HOSTILE_PASTES:
            with self.subTest(what):
                shown = on_windows if self.system == "windows" and on_windows else (TITLE, message)
                program.clear(PRICE)
                program.paste(pasted)
                if shown != NOTHING_ARRIVES or self.system != "windows":
                    wait_for(lambda: program.text(PRICE) != "", "the pasted text")
                self.press(program, CONVERT)
                frame, ok = wait_for(program.box_on_screen, "the error box and its size")
                try:
                    print(f"{what}: box {frame[2]}x{frame[3]} at {frame[0]},{frame[1]}; OK at {ok}", file=sys.stderr)
                    self.assertTrue(inside(frame, (0, 0) + SCREEN), f"the box {frame} on the screen")
                    self.assertTrue(inside(ok, frame), "the OK button in the box")
                    self.assertEqual(program.boxes(), [shown])
                finally:
                    program.key("Return")
                    wait_for(lambda: not program.boxes(), "the box to close")
                self.assertEqual(program.result_line(), TYPICAL_RESULT)
