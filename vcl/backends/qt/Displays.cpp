#include "Displays.h"

#include <QGuiApplication>

#include <algorithm>
#include <cstdlib>
#include <string_view>

namespace {

std::string variable(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr ? value : "";
}

DisplayServer waylandDisplay() {
    const std::string name = variable("WAYLAND_DISPLAY");
    return {DisplayServer::Kind::Wayland, name.empty() ? "wayland-0" : name};
}

std::string described(const DisplayServer& display) {
    return std::string(display.kind == DisplayServer::Kind::Wayland ? "Wayland" : "X") + " «" +
           display.name + "»";
}

} // namespace

std::optional<DisplayServer> ToolkitDisplay() {
    const QString platform = QGuiApplication::platformName();
    if (platform.startsWith(QLatin1String("wayland"))) {
        return waylandDisplay();
    }
    if (platform == QLatin1String("xcb")) {
        return DisplayServer{DisplayServer::Kind::X, variable("DISPLAY")};
    }
    return std::nullopt;
}

DisplayChoice ChooseDisplays() {
    DisplayChoice choice;
    const std::string x = variable("DISPLAY");
    const std::string platforms = variable("QT_QPA_PLATFORM");
    if (!platforms.empty()) {
        // A list such as "wayland;xcb", each entry maybe with options after a colon.
        std::string_view rest = platforms;
        while (!rest.empty()) {
            const std::string_view entry = rest.substr(0, rest.find(';'));
            rest.remove_prefix(std::min(rest.size(), entry.size() + 1));
            const std::string_view platform = entry.substr(0, entry.find(':'));
            if (platform.starts_with("wayland")) {
                choice.displays.push_back(waylandDisplay());
            } else if (platform == "xcb") {
                choice.xAskedFor = true;
                if (!x.empty()) {
                    choice.displays.push_back({DisplayServer::Kind::X, x});
                }
            } else if (!platform.empty()) {
                choice.needsDisplay = false; // offscreen, vnc and the like
            }
        }
        return choice;
    }
    if (!variable("WAYLAND_DISPLAY").empty() || variable("XDG_SESSION_TYPE") == "wayland") {
        choice.displays.push_back(waylandDisplay());
    }
    if (!x.empty()) {
        choice.displays.push_back({DisplayServer::Kind::X, x});
    }
    return choice;
}

std::string NoDisplayMessage(const DisplayChoice& choice) {
    if (!choice.needsDisplay || !choice.displays.empty()) {
        return "";
    }
    return choice.xAskedFor
               ? "Не удалось открыть окно: не задан дисплей X (переменная DISPLAY пуста)"
               : "Не удалось открыть окно: не задан дисплей (переменные DISPLAY и WAYLAND_DISPLAY "
                 "пусты)";
}

std::string LostDisplaysMessage(const DisplayChoice& choice) {
    const auto& displays = choice.displays;
    if (displays.empty()) {
        return "Не удалось открыть окно";
    }
    if (displays.size() == 1) {
        return "Не удалось открыть окно: нет связи с дисплеем " + described(displays[0]);
    }
    std::string message =
        "Не удалось открыть окно: нет связи ни с дисплеем " + described(displays[0]);
    for (std::size_t i = 1; i < displays.size(); ++i) {
        message += ", ни с дисплеем " + described(displays[i]);
    }
    return message;
}
