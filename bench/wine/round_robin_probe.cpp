// Starts programs in turn, round after round, on the X display it is given, and watches the X
// server: for each start the time from the process's start to its first window of a real size
// being mapped, and to that window's first paint (the first damage drawn into it), then the
// program's resident memory once the window is shown. Windows of any kind count, managed or not, as
// Wine may map its windows either way. One line per measured start: program_index mapped_ms
// painted_ms rss_kib. Warm-up rounds come first and print nothing.
//
//   round_robin_probe ROUNDS WARMUP program [arguments...] [-- program [arguments...]]...
#include <X11/Xlib.h>
#include <X11/extensions/Xdamage.h>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;
constexpr int smallestWindow = 64; // smaller mapped windows are helpers, not the program's window

double millisecondsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

long residentKib(pid_t pid) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    for (std::string line; std::getline(status, line);) {
        if (line.rfind("VmRSS:", 0) == 0) {
            return std::stol(line.substr(6));
        }
    }
    return -1;
}

// The next X event within timeoutMs, or false.
bool nextEvent(Display* display, XEvent& event, int timeoutMs) {
    const auto deadline = Clock::now() + std::chrono::milliseconds(timeoutMs);
    while (XPending(display) == 0) {
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
        if (left <= 0) {
            return false;
        }
        pollfd fd{ConnectionNumber(display), POLLIN, 0};
        poll(&fd, 1, static_cast<int>(left));
    }
    XNextEvent(display, &event);
    return true;
}

struct Start {
    double mapped = -1;
    double painted = -1;
    long rss = -1;
};

Start measure(Display* display, int damageEvent, const std::vector<char*>& command) {
    Start start;
    XSync(display, False);
    for (XEvent stale; XPending(display) != 0;) { // nothing left over from the start before
        XNextEvent(display, &stale);
    }
    const auto begin = Clock::now();
    const pid_t pid = fork();
    if (pid == 0) {
        const int quiet = open("/dev/null", O_RDWR);
        dup2(quiet, STDIN_FILENO);
        dup2(quiet, STDOUT_FILENO);
        dup2(quiet, STDERR_FILENO);
        execvp(command[0], command.data());
        _exit(127);
    }
    Window shown = 0;
    XEvent event;
    while (start.painted < 0 && nextEvent(display, event, 30000)) {
        if (event.type == CreateNotify) {
            // Watched from its creation, so that no paint is missed.
            XDamageCreate(display, event.xcreatewindow.window, XDamageReportNonEmpty);
        } else if (event.type == MapNotify && shown == 0) {
            XWindowAttributes attributes{};
            if (XGetWindowAttributes(display, event.xmap.window, &attributes) != 0 &&
                attributes.width >= smallestWindow && attributes.height >= smallestWindow) {
                shown = event.xmap.window;
                start.mapped = millisecondsSince(begin);
            }
        } else if (event.type == damageEvent + XDamageNotify) {
            const auto& damage = reinterpret_cast<const XDamageNotifyEvent&>(event);
            if (shown != 0 && damage.drawable == shown) {
                start.painted = millisecondsSince(begin);
            }
        }
    }
    if (start.painted >= 0) {
        while (nextEvent(display, event, 300)) { // the rest of the first frame
        }
        start.rss = residentKib(pid);
    }
    kill(pid, SIGTERM);
    waitpid(pid, nullptr, 0);
    return start;
}

// Windows come and go while they are watched: an error about one already gone is no reason to stop.
int ignoreErrors(Display*, XErrorEvent*) {
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 4) {
        std::fprintf(stderr, "usage: round_robin_probe ROUNDS WARMUP program [arguments...] "
                             "[-- program [arguments...]]...\n");
        return 2;
    }
    const int rounds = std::atoi(argv[1]);
    const int warmup = std::atoi(argv[2]);
    std::vector<std::vector<char*>> programs(1);
    for (int i = 3; i < argc; ++i) {
        if (std::strcmp(argv[i], "--") == 0) {
            programs.emplace_back();
        } else {
            programs.back().push_back(argv[i]);
        }
    }
    for (auto& command : programs) {
        if (command.empty()) {
            std::fprintf(stderr, "round_robin_probe: an empty program\n");
            return 2;
        }
        command.push_back(nullptr);
    }
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr) {
        std::fprintf(stderr, "round_robin_probe: no X display\n");
        return 1;
    }
    XSetErrorHandler(ignoreErrors);
    int damageEvent = 0;
    int damageError = 0;
    if (!XDamageQueryExtension(display, &damageEvent, &damageError)) {
        std::fprintf(stderr, "round_robin_probe: the X server has no DAMAGE extension\n");
        return 1;
    }
    XSelectInput(display, DefaultRootWindow(display), SubstructureNotifyMask);
    for (int round = 0; round < warmup + rounds; ++round) {
        for (std::size_t index = 0; index < programs.size(); ++index) {
            const Start start = measure(display, damageEvent, programs[index]);
            if (start.painted < 0) {
                std::fprintf(stderr, "round_robin_probe: %s showed no window\n", programs[index][0]);
                return 1;
            }
            if (round >= warmup) {
                std::printf("%zu %.2f %.2f %ld\n", index, start.mapped, start.painted, start.rss);
                std::fflush(stdout);
            }
        }
    }
    XCloseDisplay(display);
    return 0;
}
