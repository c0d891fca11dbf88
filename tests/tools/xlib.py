"""The tests' one binding of Xlib: what they read from the X server itself (a window's geometry, class,
properties and pixels), the server's resources (as xrdb sets them), and the window manager's close
request, as a window's close button sends it."""
import ctypes
import ctypes.util

_xlib = ctypes.CDLL(ctypes.util.find_library("X11"))
_xlib.XOpenDisplay.restype = ctypes.c_void_p
_xlib.XOpenDisplay.argtypes = [ctypes.c_char_p]
_xlib.XCloseDisplay.argtypes = [ctypes.c_void_p]
_xlib.XDefaultRootWindow.restype = ctypes.c_ulong
_xlib.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
_xlib.XInternAtom.restype = ctypes.c_ulong
_xlib.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
_xlib.XFree.argtypes = [ctypes.c_void_p]
_xlib.XSync.argtypes = [ctypes.c_void_p, ctypes.c_int]
_xlib.XFlush.argtypes = [ctypes.c_void_p]
_xlib.XGetSelectionOwner.restype = ctypes.c_ulong
_xlib.XGetSelectionOwner.argtypes = [ctypes.c_void_p, ctypes.c_ulong]


class _WindowAttributes(ctypes.Structure):
    _fields_ = [("x", ctypes.c_int), ("y", ctypes.c_int), ("width", ctypes.c_int), ("height", ctypes.c_int),
                ("rest", ctypes.c_long * 32)]


class _ClassHint(ctypes.Structure):
    _fields_ = [("res_name", ctypes.c_char_p), ("res_class", ctypes.c_char_p)]


class _Image(ctypes.Structure):
    _fields_ = [("width", ctypes.c_int), ("height", ctypes.c_int), ("xoffset", ctypes.c_int),
                ("format", ctypes.c_int), ("data", ctypes.c_void_p), ("byte_order", ctypes.c_int),
                ("bitmap_unit", ctypes.c_int), ("bitmap_bit_order", ctypes.c_int), ("bitmap_pad", ctypes.c_int),
                ("depth", ctypes.c_int), ("bytes_per_line", ctypes.c_int), ("bits_per_pixel", ctypes.c_int)]


_xlib.XGetWindowAttributes.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.POINTER(_WindowAttributes)]
_xlib.XTranslateCoordinates.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_ulong, ctypes.c_int, ctypes.c_int,
                                        ctypes.POINTER(ctypes.c_int), ctypes.POINTER(ctypes.c_int),
                                        ctypes.POINTER(ctypes.c_ulong)]
_xlib.XGetClassHint.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.POINTER(_ClassHint)]
_xlib.XGetWindowProperty.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_ulong, ctypes.c_long, ctypes.c_long,
                                     ctypes.c_int, ctypes.c_ulong, ctypes.POINTER(ctypes.c_ulong),
                                     ctypes.POINTER(ctypes.c_int), ctypes.POINTER(ctypes.c_ulong),
                                     ctypes.POINTER(ctypes.c_ulong), ctypes.POINTER(ctypes.c_void_p)]
_xlib.XChangeProperty.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_ulong, ctypes.c_ulong, ctypes.c_int,
                                  ctypes.c_int, ctypes.c_char_p, ctypes.c_int]
_xlib.XGetImage.restype = ctypes.POINTER(_Image)
_xlib.XGetImage.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_int, ctypes.c_uint, ctypes.c_uint,
                            ctypes.c_ulong, ctypes.c_int]
_xlib.XDestroyImage.argtypes = [ctypes.POINTER(_Image)]


class _ClientMessage(ctypes.Structure):
    _fields_ = [("type", ctypes.c_int), ("serial", ctypes.c_ulong), ("send_event", ctypes.c_int),
                ("display", ctypes.c_void_p), ("window", ctypes.c_ulong), ("message_type", ctypes.c_ulong),
                ("format", ctypes.c_int), ("data", ctypes.c_long * 5)]


class _Event(ctypes.Union):
    _fields_ = [("xclient", _ClientMessage), ("pad", ctypes.c_long * 24)]


_xlib.XSendEvent.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_long, ctypes.POINTER(_Event)]

_XA_STRING, _XA_RESOURCE_MANAGER, _ANY_TYPE, _REPLACE, _Z_PIXMAP, _ALL_PLANES = 31, 23, 0, 0, 2, 0xFFFFFFFF
_CLIENT_MESSAGE = 33


class XConnection:
    """A connection to the X server of $DISPLAY. While one is open the server keeps its resources:
    an X server resets, and forgets them, when its last client goes."""

    def __init__(self, name=None):
        self.display = _xlib.XOpenDisplay(name.encode() if name else None)
        if not self.display:
            raise RuntimeError("no X display")

    def close(self):
        _xlib.XCloseDisplay(self.display)

    def set_resources(self, text):
        """Sets the server's resource database as `xrdb -load` does: lines "name:\tvalue", the form xrdb
        writes and programs read (Xft.dpi and the like)."""
        data = text.encode()
        _xlib.XChangeProperty(self.display, _xlib.XDefaultRootWindow(self.display), _XA_RESOURCE_MANAGER,
                              _XA_STRING, 8, _REPLACE, data, len(data))
        _xlib.XSync(self.display, 0)

    def selection_owner(self, selection):
        """The window that holds the selection (b"CLIPBOARD", b"PRIMARY"), 0 when none does."""
        return _xlib.XGetSelectionOwner(self.display, _xlib.XInternAtom(self.display, selection, 0))

    def request_close(self, window):
        """Sends the window manager's delete request (WM_DELETE_WINDOW), as a window's close button does."""
        event = _Event()
        event.xclient.type = _CLIENT_MESSAGE
        event.xclient.window = window
        event.xclient.message_type = _xlib.XInternAtom(self.display, b"WM_PROTOCOLS", 0)
        event.xclient.format = 32
        event.xclient.data[0] = _xlib.XInternAtom(self.display, b"WM_DELETE_WINDOW", 0)
        _xlib.XSendEvent(self.display, window, 0, 0, ctypes.byref(event))
        _xlib.XFlush(self.display)

    def geometry(self, window):
        """(x, y, width, height) of the window, its place relative to the screen."""
        attributes = _WindowAttributes()
        if not _xlib.XGetWindowAttributes(self.display, window, ctypes.byref(attributes)):
            raise RuntimeError(f"no window {window}")
        x, y, child = ctypes.c_int(), ctypes.c_int(), ctypes.c_ulong()
        _xlib.XTranslateCoordinates(self.display, window, _xlib.XDefaultRootWindow(self.display), 0, 0,
                                    ctypes.byref(x), ctypes.byref(y), ctypes.byref(child))
        return x.value, y.value, attributes.width, attributes.height

    def window_class(self, window):
        """WM_CLASS: (instance, class)."""
        hint = _ClassHint()
        if not _xlib.XGetClassHint(self.display, window, ctypes.byref(hint)):
            return None
        return hint.res_name.decode(), hint.res_class.decode()

    def cardinals(self, window, name):
        """A 32-bit property's values (such as _NET_WM_ICON)."""
        atom = _xlib.XInternAtom(self.display, name.encode(), 0)
        kind, form, count, after = ctypes.c_ulong(), ctypes.c_int(), ctypes.c_ulong(), ctypes.c_ulong()
        data = ctypes.c_void_p()
        if _xlib.XGetWindowProperty(self.display, window, atom, 0, 1 << 24, 0, _ANY_TYPE, ctypes.byref(kind),
                                    ctypes.byref(form), ctypes.byref(count), ctypes.byref(after),
                                    ctypes.byref(data)) != 0 or form.value != 32:
            return []
        # Xlib hands 32-bit items over as longs.
        values = [v & 0xFFFFFFFF for v in ctypes.cast(data, ctypes.POINTER(ctypes.c_long))[:count.value]]
        _xlib.XFree(data)
        return values

    def pixels(self, window):
        """The window's pixels as the server holds them: (width, height, pixel(x, y) -> (r, g, b))."""
        width, height = self.geometry(window)[2:]
        image = _xlib.XGetImage(self.display, window, 0, 0, width, height, _ALL_PLANES, _Z_PIXMAP)
        if not image or image.contents.bits_per_pixel != 32:
            raise RuntimeError("no 32-bit image of the window")
        stride = image.contents.bytes_per_line
        data = ctypes.string_at(image.contents.data, stride * height)
        _xlib.XDestroyImage(image)

        def pixel(x, y):
            i = y * stride + x * 4
            return data[i + 2], data[i + 1], data[i]  # stored as B, G, R, unused

        return width, height, pixel


def request_close(window):
    """The close request for window, over a connection of its own to the X server of $DISPLAY."""
    connection = XConnection()
    try:
        connection.request_close(window)
    finally:
        connection.close()
