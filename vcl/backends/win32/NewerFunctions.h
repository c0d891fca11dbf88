#pragma once

// A function of user32.dll that only newer systems have, as its pointer type, or nullptr where the
// system lacks it. The one place the backend looks such functions up: a test program links its own
// NewerUser32Function, which reports some of them missing, to walk the paths of older systems.
void* NewerUser32Function(const char* name);

template <class Function> Function NewerUser32(const char* name) {
    return reinterpret_cast<Function>(NewerUser32Function(name));
}
