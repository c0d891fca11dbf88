#include "DisplayConnection.h"

#include <QGuiApplication>
#include <qpa/qplatformnativeinterface.h>

#include <wayland-client.h>
#include <xcb/xcb.h>

DisplayConnection DisplayConnection::OfTheToolkit() {
    DisplayConnection connection;
    if (const auto* x = qApp->nativeInterface<QNativeInterface::QX11Application>()) {
        connection.x_ = x->connection();
    } else if (QGuiApplication::platformName().startsWith(QLatin1String("wayland"))) {
        // Qt 6.4 names its Wayland connection only through the platform's native interface.
        if (QPlatformNativeInterface* native = QGuiApplication::platformNativeInterface()) {
            connection.wayland_ =
                static_cast<wl_display*>(native->nativeResourceForIntegration("wl_display"));
        }
    }
    return connection;
}

bool DisplayConnection::Broken() const {
    return (x_ != nullptr && xcb_connection_has_error(x_) != 0) ||
           (wayland_ != nullptr && wl_display_get_error(wayland_) != 0);
}
