"""The real program's window as the X server and the accessibility bus see it: its size and every
control's place at twice the scale (the toolkit's scale factor, and the desktop's Xft.dpi of 192),
every caption whole at each scale from 1 to 2.5, the class it is known by, and the icon it gives the
window manager.

These tests mean X: the program runs as an X client in an X server of the test's own (WAYLAND_DISPLAY
is unset). See tests/e2e/linux_driver.py."""
import math
import os
import struct
import zlib

from linux_driver import APP_ID, ROLES, WINDOW, Display, ProgramOnBus, descendants, main, spoken_name
from xlib import XConnection

import pyatspi

ICONS = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "app", "icons")

# Every control whose rectangle the window description fixes, at 96 dpi, and the captions, whose
# height is the form's text height and whose width is their text's.
FIXED = [(ROLES[c["class"]], spoken_name(c["name"]), WINDOW.rectangle(c["name"])) for c in WINDOW.controls
         if not c.get("autoSize")]
CAPTIONS = [(c["text"], c["left"], c["top"]) for c in WINDOW.controls if c.get("autoSize")]
WIDTH, HEIGHT = WINDOW.client_size
TEXT_HEIGHT = WINDOW.text_height


class Screenshot:
    """A window's pixels, as the X server holds them."""

    def __init__(self, connection, window_id):
        self.width, self.height, self.pixel = connection.pixels(window_id)

    def drawn(self, around, margin):
        """The smallest rectangle (x, y, w, h) that holds every pixel that differs from the window's
        background within around, widened by margin on every side."""
        background = self.pixel(1, 1)
        x, y, w, h = around
        xs, ys = [], []
        for row in range(max(0, y - margin), min(self.height, y + h + margin)):
            for column in range(max(0, x - margin), min(self.width, x + w + margin)):
                if self.pixel(column, row) != background:
                    xs.append(column)
                    ys.append(row)
        return (min(xs), min(ys), max(xs) - min(xs) + 1, max(ys) - min(ys) + 1) if xs else None


def png_pixels(path):
    """(side, [premultiplied (a, r, g, b)]) of a square, 8-bit RGBA, non-interlaced PNG."""
    with open(path, "rb") as file:
        data = file.read()
    chunks, at = {}, 8
    while at < len(data):
        length, kind = struct.unpack(">I4s", data[at:at + 8])
        chunks[kind] = chunks.get(kind, b"") + data[at + 8:at + 8 + length]
        at += 12 + length
    width, height, depth, colour, _, _, interlace = struct.unpack(">IIBBBBB", chunks[b"IHDR"])
    assert (depth, colour, interlace, width) == (8, 6, 0, height), f"{path}: not a square 8-bit RGBA PNG"
    raw, stride, rows, previous = zlib.decompress(chunks[b"IDAT"]), width * 4, [], bytearray(width * 4)
    for y in range(height):
        kind, line = raw[y * (stride + 1)], bytearray(raw[y * (stride + 1) + 1:(y + 1) * (stride + 1)])
        for i in range(stride):
            left = line[i - 4] if i >= 4 else 0
            up, corner = previous[i], previous[i - 4] if i >= 4 else 0
            if kind == 1:
                line[i] = (line[i] + left) & 255
            elif kind == 2:
                line[i] = (line[i] + up) & 255
            elif kind == 3:
                line[i] = (line[i] + (left + up) // 2) & 255
            elif kind == 4:
                p = left + up - corner
                pa, pb, pc = abs(p - left), abs(p - up), abs(p - corner)
                line[i] = (line[i] + (left if pa <= pb and pa <= pc else up if pb <= pc else corner)) & 255
        rows.append(line)
        previous = line
    return width, [(a, r * a // 255, g * a // 255, b * a // 255)
                   for line in rows for r, g, b, a in (line[i:i + 4] for i in range(0, stride, 4))]


class WindowOnX(ProgramOnBus):
    @classmethod
    def setUpClass(cls):
        pyatspi.Registry.getDesktop(0)  # the registry is up before the program looks for it

    def start_on_own_display(self, resources=None, size="1024x768", **environment):
        display = Display(size)
        self.addCleanup(display.close)
        os.environ["DISPLAY"] = display.name  # for xdotool, Xlib and the program
        self.x = XConnection()
        self.addCleanup(self.x.close)
        if resources:
            self.x.set_resources(resources)
        return self.start(environment=environment)

    def test_at_twice_the_scale_the_window_and_every_control_are_twice_their_size(self):
        for how, resources, environment in [("QT_SCALE_FACTOR=2", None, {"QT_SCALE_FACTOR": "2"}),
                                            ("Xft.dpi: 192", "Xft.dpi:\t192\n", {})]:
            with self.subTest(how):
                program = self.start_on_own_display(resources, **environment)
                self.assertEqual(self.x.geometry(program.window_id)[2:], (2 * WIDTH, 2 * HEIGHT), how)
                # What the X server shows: each edit's and button's frame, exactly where it belongs.
                shot = Screenshot(self.x, program.window_id)
                for role, name, (x, y, w, h) in FIXED:
                    if role != pyatspi.ROLE_LABEL:
                        self.assertEqual(shot.drawn((2 * x, 2 * y, 2 * w, 2 * h), margin=8),
                                         (2 * x, 2 * y, 2 * w, 2 * h), f"{name} ({how})")
                # What a screen reader is told: the same rectangles, in the unit the toolkit reports
                # on the bus (Qt 6.4 gives device-independent pixels, later versions the screen's).
                frame = program.window.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
                unit = frame.width / WIDTH
                self.assertIn(unit, (1, 2), how)
                self.assertEqual((frame.width, frame.height), (WIDTH * unit, HEIGHT * unit), how)

                def on_bus(accessible):
                    box = accessible.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
                    return ((box.x - frame.x) * 2 / unit, (box.y - frame.y) * 2 / unit, box.width * 2 / unit,
                            box.height * 2 / unit)

                for role, name, (x, y, w, h) in FIXED:
                    control = next(a for a in descendants(program.window) if a.getRole() == role and a.name == name)
                    self.assertEqual(on_bus(control), (2 * x, 2 * y, 2 * w, 2 * h), f"{name or 'Label4'} ({how})")
                # The captions: one text height tall, and all their ink inside them on the screen.
                for name, x, y in CAPTIONS:
                    box = on_bus(next(a for a in program.labels() if a.name == name))
                    self.assertEqual(box[:2] + box[3:], (2 * x, 2 * y, 2 * TEXT_HEIGHT), f"{name} ({how})")
                    ink = shot.drawn(tuple(int(v) for v in box), margin=6)
                    self.assertTrue(box[0] <= ink[0] and ink[0] + ink[2] <= box[0] + box[2] and
                                    box[1] <= ink[1] and ink[1] + ink[3] <= box[1] + box[3], f"{name}: ink {ink}")
                self.x.request_close(program.window_id)
                self.assertEqual(program.exit_code(), 0)

    def test_at_every_scale_each_caption_is_whole_inside_its_rectangle_and_the_window(self):
        for scale in (1, 1.25, 1.5, 1.75, 2, 2.5):
            with self.subTest(scale=scale):
                program = self.start_on_own_display(size="2560x1920", QT_SCALE_FACTOR=str(scale))
                width, height = self.x.geometry(program.window_id)[2:]
                # The toolkit rounds half a pixel up.
                self.assertEqual((width, height), (math.floor(WIDTH * scale + 0.5), math.floor(HEIGHT * scale + 0.5)))
                shot = Screenshot(self.x, program.window_id)
                frame = program.window.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
                unit = frame.width / WIDTH  # device-independent pixels on the bus, or the screen's
                for name, x, y in CAPTIONS:
                    box = next(a for a in program.labels() if a.name == name).queryComponent().getExtents(
                        pyatspi.DESKTOP_COORDS)
                    # The caption's rectangle in the screen's pixels: the whole pixels it covers.
                    left, top = (box.x - frame.x) * scale / unit, (box.y - frame.y) * scale / unit
                    right, bottom = left + box.width * scale / unit, top + box.height * scale / unit
                    self.assertAlmostEqual(left, x * scale, delta=1, msg=name)
                    self.assertAlmostEqual(top, y * scale, delta=1, msg=name)
                    inside = (int(left), int(top), math.ceil(right) - int(left), math.ceil(bottom) - int(top))
                    ink = shot.drawn(inside, margin=round(6 * scale))
                    self.assertIsNotNone(ink, name)
                    self.assertTrue(inside[0] <= ink[0] and ink[0] + ink[2] <= inside[0] + inside[2] and
                                    inside[1] <= ink[1] and ink[1] + ink[3] <= inside[1] + inside[3],
                                    f"{name} at {scale}: ink {ink} outside {inside}")
                    self.assertLessEqual(inside[0] + inside[2], width, f"{name} at {scale}")
                self.x.request_close(program.window_id)
                self.assertEqual(program.exit_code(), 0)

    def test_in_an_x_session_it_is_an_x_client_known_by_the_launcher_entrys_id(self):
        # No platform named, as on a user's X desktop: the program finds the X server by itself.
        program = self.start_on_own_display(QT_QPA_PLATFORM="", XDG_SESSION_TYPE="x11")
        self.assertEqual(self.x.window_class(program.window_id), (APP_ID, APP_ID))

    def test_the_window_manager_gets_the_programs_icon_in_the_sizes_it_draws_a_window_at(self):
        program = self.start_on_own_display()
        values = self.x.cardinals(program.window_id, "_NET_WM_ICON")
        icons = {}
        while values:
            width, height = values[0], values[1]
            pixels = values[2:2 + width * height]
            values = values[2 + width * height:]
            icons[(width, height)] = [((p >> 24) & 255, (p >> 16) & 255, (p >> 8) & 255, p & 255) for p in pixels]
        self.assertEqual(sorted(icons), [(s, s) for s in (16, 24, 32, 48)])
        for size in (16, 24, 32, 48):
            side, expected = png_pixels(os.path.join(ICONS, f"converter-{size}.png"))
            shown = [(a, r * a // 255, g * a // 255, b * a // 255) for a, r, g, b in icons[(side, side)]]
            # Premultiplied on the way: a channel may differ by one where the pixel is translucent.
            worst = max(max(abs(x - y) for x, y in zip(p, q)) for p, q in zip(shown, expected))
            self.assertLessEqual(worst, 2, f"the {size} px icon")


if __name__ == "__main__":
    main()
