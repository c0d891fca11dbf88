/*
 * Finds the wl_display that Qt uses and asks libwayland whether it has failed.
 */
#include "WaylandConnection.h"

#include <QGuiApplication>
#include <qpa/qplatformnativeinterface.h>

#include <wayland-client.h>

wl_display* ToolkitWaylandConnection() {
    if (!QGuiApplication::platformName().startsWith(QLatin1String("wayland"))) {
        return nullptr;
    }
    // Qt 6.4 names its connection only through the platform's native interface.
    QPlatformNativeInterface* native = QGuiApplication::platformNativeInterface();
    return native != nullptr
               ? static_cast<wl_display*>(native->nativeResourceForIntegration("wl_display"))
               : nullptr;
}

bool ConnectionBroken(wl_display* connection) {
    // A display error in libwayland is fatal and stays set, so a nonzero answer is final; the
    // connection must not be null here.
    return wl_display_get_error(connection) != 0;
}
