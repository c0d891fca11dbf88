#include "RunningMark.h"

#include <windows.h>

void HoldRunningMark(const std::string& id) {
    // The id is ASCII (a reverse domain name).
    std::wstring name = L"Local\\";
    name.append(id.begin(), id.end());
    name += L".running";
    // Never closed: held for as long as the process lives.
    CreateMutexW(nullptr, FALSE, name.c_str());
}
