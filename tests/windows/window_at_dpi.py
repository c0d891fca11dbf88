"""The real Windows program under Wine at a given screen DPI, read back from the window system: the
client area and every fixed control at the table's size times DPI/96, every control in the window's
font as the system realised it (Tahoma, cell height 13 at 96 dpi; its height scaled and rounded
toward zero), and every caption sized to its text's ink, with nothing of the ink cut off on the
screen, inside the caption and inside the client area.

    window_at_dpi.py PROGRAM INSPECT DPI [SCREENSHOT.png] [--windows VERSION --map MAP]

With SCREENSHOT, the window is also saved after a conversion, as a person sees it. With --windows,
Wine says it is that version of Windows (vista, win7, ...), and the program's linker map MAP shows
it is the build that walks the paths of systems older than Windows 10 (tests/windows/OlderSystems.cpp)."""
import argparse
import os
import subprocess
import sys
import tempfile
import unittest

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tools"))
from expected import TYPICAL_PRICE, TYPICAL_RATE, TYPICAL_RESULT  # noqa: E402
from scenario import CONVERT, RATE, RESULT_LINE, WINDOW  # noqa: E402
from xdisplay import Display, wait_for  # noqa: E402
from wine_driver import WINE_RUN, Program, Screen  # noqa: E402

ARGUMENTS = argparse.ArgumentParser()
for name in ("program", "inspect"):
    ARGUMENTS.add_argument(name)
ARGUMENTS.add_argument("dpi", type=int)
ARGUMENTS.add_argument("screenshot", nargs="?")
ARGUMENTS.add_argument("--windows")
ARGUMENTS.add_argument("--map")
ARGUMENTS = ARGUMENTS.parse_args()
PROGRAM, INSPECT, DPI, SCREENSHOT = ARGUMENTS.program, ARGUMENTS.inspect, ARGUMENTS.dpi, ARGUMENTS.screenshot
WINDOWS = ARGUMENTS.windows
# What Wine's ver command says each version is.
VERSION_NUMBERS = {"vista": "6.0", "win7": "6.1", "win8": "6.2", "win81": "6.3"}

# The window's description: each caption's text, place and designed width, and every fixed control's
# rectangle (the result line's too), at 96 dpi.
CAPTIONS = {c["text"]: (c["left"], c["top"], c["width"]) for c in WINDOW.controls if c.get("autoSize")}
FIXED = {c["name"]: WINDOW.rectangle(c["name"]) for c in WINDOW.controls if not c.get("autoSize")}
CLIENT_WIDTH, CLIENT_HEIGHT = WINDOW.client_size


def scaled(value):
    """As the system scales a length given at 96 dpi (MulDiv rounds half away from zero)."""
    return (abs(value) * DPI + 48) // 96 * (1 if value >= 0 else -1)


def font_height(value):
    """A font's height given at 96 dpi, as the program scales it: rounded toward zero."""
    return abs(value) * DPI // 96 * (1 if value >= 0 else -1)


class WindowAtDpi(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        # A screen as many inches wide and high at every DPI, so that the window fits at 240 dpi.
        cls.display = Display(f"{1024 * DPI // 96}x{768 * DPI // 96}")
        # The screen's pixels per inch and the version of Windows are settings of the Wine prefix,
        # which is this test's own.
        cls.environment = {"WINE_LOGPIXELS": str(DPI)}
        if WINDOWS:
            cls.environment["WINE_WINDOWS_VERSION"] = WINDOWS
        cls.program = Program(cls.display, PROGRAM, INSPECT, cls.environment)
        cls.window = cls.program.read("--fonts")

    @classmethod
    def tearDownClass(cls):
        cls.program.stop()
        cls.display.close()

    @unittest.skipUnless(WINDOWS, "the system Wine says it is by default")
    def test_an_older_system_without_the_functions_of_windows_10(self):
        with tempfile.TemporaryFile() as output:  # not a pipe: Wine's processes may hold it open
            subprocess.run([WINE_RUN, "cmd", "/c", "ver"], env=dict(self.display.env, **self.environment),
                           stdout=output, stderr=subprocess.DEVNULL, timeout=60, check=True)
            output.seek(0)
            self.assertIn(f"Windows {VERSION_NUMBERS[WINDOWS]}.", output.read().decode(errors="replace"))
        # The program the test was given looks the newer functions up through the test's own lookup,
        # which reports them missing, and not through the backend's.
        with open(ARGUMENTS.map, encoding="utf-8", errors="replace") as linker_map:
            loaded = linker_map.read().split("Linker script and memory map")[1]
        self.assertIn("OlderSystems.cpp.obj", loaded)
        self.assertNotIn("NewerFunctions.cpp.obj", loaded)

    def test_client_area_and_fixed_controls_scale_with_the_dpi(self):
        main = self.window.main()
        # A caption that the font makes wider than the window was laid out for widens the window to
        # hold it, with the margin the window leaves right of its fixed controls.
        captions_right = max(c["rect"][0] + c["rect"][2] for c in self.window.captions().values())
        width = scaled(CLIENT_WIDTH)
        if captions_right > width:
            margin = CLIENT_WIDTH - max(left + w for left, _, w, _ in FIXED.values())
            width = scaled(round((captions_right + scaled(margin)) * 96 / DPI))
        self.assertEqual(main["client"], (width, scaled(CLIENT_HEIGHT)))
        for name, rect in FIXED.items():
            self.assertEqual(self.window.control(name)["rect"], tuple(map(scaled, rect)), name)
        result = [c for c in main["controls"] if c["class"] == "Static" and not c["text"]]
        self.assertEqual([c["rect"] for c in result], [tuple(map(scaled, FIXED[RESULT_LINE]))])

    def test_every_control_has_the_window_font(self):
        cells, handles = set(), set()
        for control in self.window.main()["controls"]:
            font = control["font"]
            self.assertEqual((font["face"], font["requested"]), ("Tahoma", font_height(-11)), control)
            cells.add(font["cell"])
            handles.add(font["handle"])
        self.assertEqual(len(cells), 1, "one font for all the controls")
        self.assertEqual(len(handles), 1, "one font object, shared by all the controls")
        if DPI == 96:
            self.assertEqual(cells, {13}, "Tahoma's cell at 8 points is the window's text height")

    def test_captions_fit_their_ink_and_the_window(self):
        captions = self.window.captions()
        client_width, client_height = self.window.main()["client"]
        self.assertEqual(set(captions), set(CAPTIONS))
        for text, (left, top, width) in CAPTIONS.items():
            with self.subTest(text):
                caption = captions[text]
                x, y, w, h = caption["rect"]
                ink_left, ink_top, ink_right, ink_bottom = caption["font"]["ink"]
                self.assertEqual((x, y), (scaled(left), scaled(top)))
                self.assertTrue(0 <= ink_left and 0 <= ink_top and ink_right <= w and ink_bottom <= h,
                                f"ink {caption['font']['ink']} outside {w}x{h}")
                self.assertTrue(x + w <= client_width and y + h <= client_height,
                                f"{caption['rect']} outside the client area {client_width}x{client_height}")
                # As the system measures the line, or as far as its ink reaches; more only by the
                # rounding up of a length kept at 96 dpi, and at 96 dpi exactly that.
                needed_width = max(caption["font"]["advance"], ink_right)
                needed_height = max(caption["font"]["cell"], ink_bottom)
                slack = 0 if DPI == 96 else scaled(1)
                self.assertTrue(needed_width <= w <= needed_width + slack, f"{w} wide for {needed_width}")
                self.assertTrue(needed_height <= h <= needed_height + slack, f"{h} tall for {needed_height}")
                if DPI == 96:
                    self.assertEqual(h, 13, "the window's text height")
                self.assertAlmostEqual(w, scaled(width), delta=scaled(width) // 10 + 2)

    def test_the_screen_shows_each_caption_whole(self):
        screen = Screen(self.display)
        x0, y0 = self.window.main()["origin"]
        client_width, client_height = self.window.main()["client"]
        margin = scaled(6)  # the form's bare background all round each caption
        for text, caption in self.window.captions().items():
            with self.subTest(text):
                x, y, w, h = caption["rect"]
                ink_left, ink_top, ink_right, ink_bottom = caption["font"]["ink"]
                seen = screen.ink(x0 + max(0, x - margin), y0 + max(0, y - margin),
                                  x0 + min(client_width, x + w + margin), y0 + min(client_height, y + h + margin))
                self.assertEqual(seen, (x0 + x + ink_left, y0 + y + ink_top, x0 + x + ink_right, y0 + y + ink_bottom))

    @unittest.skipUnless(DPI == 96, "moved from 96 dpi")
    def test_z_moved_to_another_dpi_the_window_rescales_and_only_then_makes_fonts_again(self):
        def fonts(window):
            return {c["rect"]: c["font"]["handle"] for c in window.main()["controls"]}

        before = self.program.read("--fonts")
        same = self.program.read("--dpi", "96")
        self.assertEqual(fonts(same), fonts(before), "the same DPI: the same places and fonts")
        doubled = self.program.read("--dpi", "192")
        for name, rect in FIXED.items():
            self.assertEqual(doubled.control(name)["rect"], tuple(2 * v for v in rect), name)
        requested = {c["font"]["requested"] for c in doubled.main()["controls"]}
        handles = set(fonts(doubled).values())
        self.assertEqual(requested, {-22})
        self.assertEqual(len(handles), 1, "one font for all the controls")
        self.assertTrue(handles.isdisjoint(fonts(before).values()), "a font made for the new DPI")
        for text, caption in doubled.captions().items():
            x, y, w, h = caption["rect"]
            self.assertLessEqual(caption["font"]["ink"][2], w, text)
            self.assertLessEqual(caption["font"]["ink"][3], h, text)

    @unittest.skipUnless(SCREENSHOT, "no screenshot asked for")
    def test_z_screenshot_after_a_conversion(self):
        program = self.program
        program.type(TYPICAL_PRICE)
        program.key("Return")
        wait_for(lambda: program.focused() == RATE, "the focus in the rate field")
        program.type(TYPICAL_RATE)
        program.key("Return")
        wait_for(lambda: program.focused() == CONVERT, "the focus on the conversion button")
        program.key("Return")
        wait_for(lambda: program.result_line() == TYPICAL_RESULT, "the result line")
        x, y, w, h = program.read().main()["frame"]
        subprocess.run(["import", "-silent", "-window", "root", "-crop", f"{w}x{h}+{x}+{y}", "+repage",
                        os.path.abspath(SCREENSHOT)], env=self.display.env, check=True)


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1], verbosity=2)
