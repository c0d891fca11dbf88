#pragma once

struct wl_display;
struct xcb_connection_t;

// The toolkit's own connection to its display (the X server or the Wayland compositor), once the
// toolkit has started: for telling whether it has broken for good, as when the server went away.
class DisplayConnection {
public:
    // None for a platform without a display, such as offscreen.
    static DisplayConnection OfTheToolkit();

    // From any thread, while the toolkit keeps the connection.
    bool Broken() const;

private:
    xcb_connection_t* x_ = nullptr;
    int (*xHasError_)(xcb_connection_t*) = nullptr;
    wl_display* wayland_ = nullptr;
    int (*waylandError_)(wl_display*) = nullptr;
};
