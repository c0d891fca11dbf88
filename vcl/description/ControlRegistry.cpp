/*
 * Maps the class names a description may use to functions that construct the controls. The lookup
 * is a linear search with an exact, case-sensitive comparison.
 */
#include "ControlRegistry.h"

#include "vcl/StdCtrls.h"

namespace {

// Gives every class a factory of the same signature, so that one table can hold them all.
template <class T> TControl* create(TComponent* owner) {
    return new T(owner);
}

struct Entry {
    const char* className;
    TControl* (*factory)(TComponent*);
};

// A class becomes usable in descriptions by getting a row here.
constexpr Entry registry[] = {
    {"TLabel", create<TLabel>},
    {"TEdit", create<TEdit>},
    {"TButton", create<TButton>},
};

} // namespace

TControl* CreateControl(const std::string& className, TComponent* owner) {
    for (const auto& entry : registry) {
        if (className == entry.className) {
            return entry.factory(owner);
        }
    }
    return nullptr;
}
