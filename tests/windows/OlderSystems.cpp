// The backend's lookup of newer system functions as Windows Vista to 8.1 answer it: they have one
// DPI for all monitors, and neither GetDpiForWindow nor AdjustWindowRectExForDpi. Linked into a
// test build of the program in place of the backend's own lookup, so that the program under Wine,
// which has both, walks the paths it takes on those systems.
#include "vcl/backends/win32/NewerFunctions.h"

#include <windows.h>

#include <cstring>
#include <initializer_list>

void* NewerUser32Function(const char* name) {
    for (const char* missing : {"GetDpiForWindow", "AdjustWindowRectExForDpi"}) {
        if (std::strcmp(name, missing) == 0) {
            return nullptr;
        }
    }
    return reinterpret_cast<void*>(GetProcAddress(GetModuleHandleW(L"user32.dll"), name));
}
