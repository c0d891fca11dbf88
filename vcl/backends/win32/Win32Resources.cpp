#include "Win32Peers.h"

#include <windows.h>

namespace {

// Resources are RCDATA in the program's own module.
class Resources final : public ResourcesPeer {
public:
    std::optional<std::string> Load(const std::string& name) const override {
        const std::wstring wide(name.begin(), name.end());
        HMODULE module = GetModuleHandleW(nullptr);
        HRSRC resource = FindResourceW(module, wide.c_str(), MAKEINTRESOURCEW(10)); // RT_RCDATA
        HGLOBAL loaded = resource != nullptr ? LoadResource(module, resource) : nullptr;
        const void* data = loaded != nullptr ? LockResource(loaded) : nullptr;
        if (data == nullptr) {
            return std::nullopt;
        }
        return std::string(static_cast<const char*>(data), SizeofResource(module, resource));
    }
};

} // namespace

ResourcesPeer& Win32Resources() {
    static Resources resources;
    return resources;
}
