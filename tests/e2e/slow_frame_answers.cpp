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
extern "C" const char* wl_proxy_get_class(wl_proxy* proxy);

extern "C" void wl_proxy_destroy(wl_proxy* proxy) {
    using Destroy = void (*)(wl_proxy*);
    static const auto destroy = reinterpret_cast<Destroy>(dlsym(RTLD_NEXT, "wl_proxy_destroy"));
    if (syscall(SYS_gettid) != getpid() && std::strcmp(wl_proxy_get_class(proxy), "wl_callback") == 0) {
        std::this_thread::sleep_for(std::chrono::milliseconds(15));
    }
    destroy(proxy);
}
