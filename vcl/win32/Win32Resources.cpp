#include "vcl/PropertyValue.h"
#include "vcl/Resources.h"

#include <windows.h>

std::string LoadResource(const std::string& name) {
    const std::wstring wide(name.begin(), name.end());
    HMODULE module = GetModuleHandleW(nullptr);
    HRSRC resource = FindResourceW(module, wide.c_str(), MAKEINTRESOURCEW(10)); // RT_RCDATA
    HGLOBAL loaded = resource != nullptr ? ::LoadResource(module, resource) : nullptr;
    const void* data = loaded != nullptr ? LockResource(loaded) : nullptr;
    if (data == nullptr) {
        throw EReadError(u"В программе нет ресурса «" + UnicodeString::FromUtf8(name) + u"»");
    }
    return std::string(static_cast<const char*>(data), SizeofResource(module, resource));
}
