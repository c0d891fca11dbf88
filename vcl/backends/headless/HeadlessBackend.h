#pragma once

// An in-memory backend: no toolkit, no display. Controls keep their state in plain objects, and a
// test acts on them as a user would, through the same path a toolkit takes into the class layer.
// What it implements and leaves out: README.md beside it.

#include "HeadlessElement.h"

#include "vcl/contract/Peers.h"

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace headless {

// The element that holds the focus, if any.
Element* FocusedElement();

// What a message box showed.
struct ShownBox {
    UnicodeString title;
    UnicodeString text;
    MessageIcon icon;
    std::vector<MessageButton> buttons;
    int escapeResult;
    Element* focusBefore;
};

// Message boxes answer with the queued results, in order; with none queued, as Escape does.
void AnswerNextBox(int result);
std::vector<ShownBox>& ShownBoxes();
// A callback run while a box is open, as a user would act on the window behind it.
void WhileBoxOpen(std::function<void()> action);

// The program's embedded resources.
std::map<std::string, std::string>& Resources();

// What the application peer was told and asked.
struct ApplicationState {
    bool initialized = false;
    ProgramIdentity identity;
    bool quitRequested = false;
    char16_t decimalSeparator = u'.';
};
ApplicationState& Application();

} // namespace headless
