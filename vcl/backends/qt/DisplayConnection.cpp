#include "DisplayConnection.h"

#include "Displays.h"

#include <QGuiApplication>
#include <qpa/qplatformnativeinterface.h>

#include <dlfcn.h>
#include <optional>

namespace {

// The client library of the platform the toolkit runs on is the one its platform plugin loaded;
// the program takes its error query from there instead of linking both libraries itself, which
// would load the other platform's library too and lengthen every symbol look-up while starting.
template <class Function> Function* loadedFunction(const char* library, const char* name) {
    void* handle = dlopen(library, RTLD_LAZY | RTLD_NOLOAD);
    if (handle == nullptr) {
        return nullptr;
    }
    // The toolkit keeps its plugin, and with it this library, loaded while it runs.
    void* function = dlsym(handle, name);
    dlclose(handle);
    return reinterpret_cast<Function*>(function);
}

} // namespace

DisplayConnection DisplayConnection::OfTheToolkit() {
    DisplayConnection connection;
    const std::optional<DisplayServer> display = ToolkitDisplay();
    if (!display) {
        return connection;
    }
    if (display->kind == DisplayServer::Kind::X) {
        if (const auto* x = qApp->nativeInterface<QNativeInterface::QX11Application>()) {
            connection.xHasError_ =
                loadedFunction<int(xcb_connection_t*)>("libxcb.so.1", "xcb_connection_has_error");
            if (connection.xHasError_ != nullptr) {
                connection.x_ = x->connection();
            }
        }
    } else {
        // Qt 6.4 names its Wayland connection only through the platform's native interface.
        QPlatformNativeInterface* native = QGuiApplication::platformNativeInterface();
        connection.waylandError_ =
            loadedFunction<int(wl_display*)>("libwayland-client.so.0", "wl_display_get_error");
        if (native != nullptr && connection.waylandError_ != nullptr) {
            connection.wayland_ =
                static_cast<wl_display*>(native->nativeResourceForIntegration("wl_display"));
        }
    }
    return connection;
}

bool DisplayConnection::Broken() const {
    return (x_ != nullptr && xHasError_(x_) != 0) ||
           (wayland_ != nullptr && waylandError_(wayland_) != 0);
}
