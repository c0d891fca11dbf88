"""An accessibility bus of the test's own. The bus launcher that the session bus starts keeps its
socket in the user's runtime folder, under one name when it knows no display: sessions run side by
side (tests of another build, another checkout) would take over each other's bus and remove it
when they end. Each session that calls private_accessibility_bus() before anything uses the bus
gets a runtime folder of its own, which goes when the session does."""
import atexit
import os
import shutil
import tempfile

from gi.repository import Gio, GLib


def private_accessibility_bus():
    runtime = tempfile.mkdtemp(prefix="a11y-runtime-")  # made 0700, as a runtime folder must be
    atexit.register(shutil.rmtree, runtime, ignore_errors=True)
    os.environ["XDG_RUNTIME_DIR"] = runtime
    session = Gio.bus_get_sync(Gio.BusType.SESSION, None)
    session.call_sync("org.freedesktop.DBus", "/org/freedesktop/DBus", "org.freedesktop.DBus",
                      "UpdateActivationEnvironment", GLib.Variant("(a{ss})", ({"XDG_RUNTIME_DIR": runtime},)),
                      None, Gio.DBusCallFlags.NONE, -1, None)
