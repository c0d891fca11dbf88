#pragma once

#include <optional>
#include <string>
#include <vector>

struct DisplayServer {
    enum class Kind { Wayland, X } kind;
    std::string name; // $WAYLAND_DISPLAY (or the compositor's default socket), $DISPLAY
};

// The display the toolkit runs on, as it tells by its platform's name, once the application
// exists; none on a platform without one, such as offscreen. The one answer to "is this Wayland"
// for every file of this backend.
std::optional<DisplayServer> ToolkitDisplay();

// The displays the toolkit is going to try when it starts, in its order, as the environment
// chooses them: a Wayland compositor where the session is Wayland (or one is asked for), then the
// X server. The toolkit cannot be asked before it exists, and cannot name what it tried once it
// has given up: only for naming, in messages, the display that could not be opened.

struct DisplayChoice {
    bool needsDisplay = true;            // false for platforms such as offscreen
    std::vector<DisplayServer> displays; // in the order they are tried; an X one only with a name
    bool xAskedFor = false;              // the X platform is asked for by name
};

DisplayChoice ChooseDisplays();

// What the user is told, in Russian, when none of the displays can be used: "" when there is one
// to try; else why none is tried at all.
std::string NoDisplayMessage(const DisplayChoice& choice);
// ...and when none of those tried could be opened.
std::string LostDisplaysMessage(const DisplayChoice& choice);
