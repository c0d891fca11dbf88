#pragma once

struct wl_display;

// The toolkit's own connection to the Wayland compositor, once the toolkit has started: null when
// its platform is not Wayland.
wl_display* ToolkitWaylandConnection();

// Whether that connection has broken for good: the compositor went away or ended it. Callable
// from any thread, while the toolkit keeps the connection.
bool ConnectionBroken(wl_display* connection);
