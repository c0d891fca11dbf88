#include "NewerFunctions.h"

#include <windows.h>

void* NewerUser32Function(const char* name) {
    return reinterpret_cast<void*>(GetProcAddress(GetModuleHandleW(L"user32.dll"), name));
}
