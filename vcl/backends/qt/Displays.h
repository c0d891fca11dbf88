#pragma once

#include <string>
#include <vector>

// The displays the toolkit is going to try when it starts, in its order, as the environment
// chooses them: a Wayland compositor where the session is Wayland (or one is asked for), then the
// X server. Only for naming, in messages, the display that could not be opened.
struct DisplayServer {
    enum class Kind { Wayland, X } kind;
    std::string name; // $WAYLAND_DISPLAY (or the compositor's default socket), $DISPLAY
};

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
