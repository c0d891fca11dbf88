"""What the tests read from the X server itself (a window's geometry, class, properties and pixels),
the server's resources (as xrdb sets them), and the window manager's close request, as a window's
close button sends it: through python3-xlib, which speaks the X protocol itself."""
from Xlib import X, Xatom, display
from Xlib.protocol import event


class XConnection:
    """A connection to the X server of $DISPLAY (or name). While one is open the server keeps its
    resources: an X server resets, and forgets them, when its last client goes."""

    def __init__(self, name=None):
        self.display = display.Display(name)
        self.root = self.display.screen().root

    def close(self):
        # A round trip first, as Xlib's own XCloseDisplay makes: the server drops the requests of a
        # client that has gone before it read them, such as a close request sent just before.
        self.display.sync()
        self.display.close()

    def _window(self, window):
        return self.display.create_resource_object("window", window)

    def _atom(self, name):
        return self.display.intern_atom(name.decode() if isinstance(name, bytes) else name)

    def set_resources(self, text):
        """Sets the server's resource database as `xrdb -load` does: lines "name:\tvalue", the form xrdb
        writes and programs read (Xft.dpi and the like)."""
        self.root.change_property(Xatom.RESOURCE_MANAGER, Xatom.STRING, 8, text.encode())
        self.display.sync()

    def selection_owner(self, selection):
        """The id of the window that holds the selection ("CLIPBOARD", "PRIMARY"), 0 when none does."""
        owner = self.display.get_selection_owner(self._atom(selection))
        return owner if isinstance(owner, int) else owner.id

    def request_close(self, window):
        """Sends the window manager's delete request (WM_DELETE_WINDOW), as a window's close button does."""
        target = self._window(window)
        message = event.ClientMessage(window=target, client_type=self._atom("WM_PROTOCOLS"),
                                      data=(32, [self._atom("WM_DELETE_WINDOW"), X.CurrentTime, 0, 0, 0]))
        target.send_event(message, event_mask=0)
        self.display.sync()

    def geometry(self, window):
        """(x, y, width, height) of the window, its place relative to the screen."""
        target = self._window(window)
        size = target.get_geometry()
        place = self.root.translate_coords(target, 0, 0)
        return place.x, place.y, size.width, size.height

    def window_class(self, window):
        """WM_CLASS: (instance, class)."""
        return self._window(window).get_wm_class()

    def cardinals(self, window, name):
        """A 32-bit property's values (such as _NET_WM_ICON)."""
        found = self._window(window).get_full_property(self._atom(name), X.AnyPropertyType)
        if found is None or found.format != 32:
            return []
        return [value & 0xFFFFFFFF for value in found.value]

    def pixels(self, window):
        """The window's pixels as the server holds them: (width, height, pixel(x, y) -> (r, g, b))."""
        width, height = self.geometry(window)[2:]
        image = self._window(window).get_image(0, 0, width, height, X.ZPixmap, 0xFFFFFFFF)
        formats = {f.depth: f.bits_per_pixel for f in self.display.display.info.pixmap_formats}
        if formats.get(image.depth) != 32:
            raise RuntimeError("no 32-bit image of the window")
        visual = next(v for d in self.display.screen().allowed_depths if d.depth == image.depth
                      for v in d.visuals if v.visual_id == image.visual)
        order = "little" if self.display.display.info.image_byte_order == X.LSBFirst else "big"
        data, stride = image.data, len(image.data) // height
        masks = (visual.red_mask, visual.green_mask, visual.blue_mask)
        shifts = [(mask & -mask).bit_length() - 1 for mask in masks]

        def pixel(x, y):
            value = int.from_bytes(data[y * stride + x * 4:y * stride + x * 4 + 4], order)
            return tuple((value & mask) >> shift for mask, shift in zip(masks, shifts))

        return width, height, pixel


def request_close(window):
    """The close request for window, over a connection of its own to the X server of $DISPLAY."""
    connection = XConnection()
    try:
        connection.request_close(window)
    finally:
        connection.close()
