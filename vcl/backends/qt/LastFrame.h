#pragma once

class QWidget;

// Before a top-level window hides: on a Wayland client of Qt before 6.5, waits (briefly, without
// taking user input) until the compositor has answered the window's last frame.
void LetTheLastFrameLand(QWidget* window);
