// Preloaded into the program by the Wayland test: when a thread other than the main one frees a
// frame callback (the toolkit's thread that handles the compositor's answers to frames), it first
// waits a few milliseconds. A window that hides while a frame's answer is being handled then meets
// that thread mid-way most times, not once in hundreds of runs.
#include <dlfcn.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <thread>

struct wl_proxy;

namespace {

// The Wayland client library's own function: the library is the one the toolkit's platform
// plugin loaded (the program does not link it), so it is looked up there, not next in line.
template <class Function> Function* clientFunction(const char* name) {
    void* library = dlopen("libwayland-client.so.0", RTLD_LAZY | RTLD_NOLOAD);
    return library != nullptr ? reinterpret_cast<Function*>(dlsym(library, name)) : nullptr;
}

} // namespace

extern "C" void wl_proxy_destroy(wl_proxy* proxy) {
    static const auto destroy = clientFunction<void(wl_proxy*)>("wl_proxy_destroy");
    static const auto className = clientFunction<const char*(wl_proxy*)>("wl_proxy_get_class");
    if (syscall(SYS_gettid) != getpid() && std::strcmp(className(proxy), "wl_callback") == 0) {
        std::this_thread::sleep_for(std::chrono::milliseconds(15));
    }
    destroy(proxy);
}
