// Starts programs in turn, round after round, on the X display it is given (so that a change in the
// machine's load falls on all of them alike), and watches the X server: for each start the time
// from the process's start to its first window of a real size being mapped, and to that window's
// first paint (the first damage drawn into it), then the program's resident memory once the window
// is shown, and the processor time it used until it was stopped, shortly after (its start, then an
// idle moment: a figure the machine's load moves far less than the times). Windows of any kind
// count, managed or not, as Wine may map its windows either way. One line per measured start:
// program_index mapped_ms painted_ms rss_kib cpu_ms, the index counting from 0 in the order the
// programs are given. Warm-up rounds come first and print nothing.
//
//   startup_probe ROUNDS WARMUP program [arguments...] [-- program [arguments...]]...
#include <X11/Xlib.h>
#include <X11/extensions/Xdamage.h>

#include <poll.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fcntl.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

// The exit code of a child that could not run the program it was given.
constexpr int cannotStart = 127;
constexpr int smallestWindow = 64; // smaller mapped windows are helpers, not the program's window

[[noreturn]] void fail(const char* call) {
    std::fprintf(stderr, "startup_probe: %s: %s\n", call, std::strerror(errno));
    std::exit(1);
}

double millisecondsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

long residentKib(pid_t pid) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("VmRSS:", 0) == 0) {
            return std::stol(line.substr(6));
        }
    }
    return -1;
}

// Waits for the next X event, at most timeoutMs; false on timeout.
bool nextEvent(Display* display, XEvent& event, int timeoutMs) {
    const auto deadline = Clock::now() + std::chrono::milliseconds(timeoutMs);
    while (XPending(display) == 0) {
        const int left = static_cast<int>(
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count());
        if (left <= 0) {
            return false;
        }
        pollfd fd{ConnectionNumber(display), POLLIN, 0};
        if (poll(&fd, 1, left) < 0 && errno != EINTR) {
            fail("poll");
        }
    }
    XNextEvent(display, &event);
    return true;
}

struct Run {
    double mapped = -1;
    double painted = -1;
    long rss = -1;
    double cpu = -1;
};

// A program the probe started. Only ever signals the process id that fork returned (never 0 or a
// negative id, which would signal a whole group), and only while that child is not yet collected.
class Child {
public:
    explicit Child(char* const* command) {
        pid_ = fork();
        if (pid_ < 0) {
            fail("fork");
        }
        if (pid_ == 0) {
            const int quiet = open("/dev/null", O_RDWR);
            if (quiet < 0 || dup2(quiet, STDIN_FILENO) < 0 || dup2(quiet, STDOUT_FILENO) < 0 ||
                dup2(quiet, STDERR_FILENO) < 0) {
                _exit(cannotStart);
            }
            execvp(command[0], command);
            _exit(cannotStart);
        }
    }
    Child(const Child&) = delete;
    Child& operator=(const Child&) = delete;
    ~Child() { stop(); }

    pid_t pid() const { return pid_; }
    // The processor time, user and system, that it used in all its threads, once collected.
    double cpuMilliseconds() const {
        const auto ms = [](const timeval& time) {
            return time.tv_sec * 1000.0 + time.tv_usec / 1000.0;
        };
        return ms(usage_.ru_utime) + ms(usage_.ru_stime);
    }

    // Whether it has ended by itself; collects it if so.
    bool ended() { return collected_ || collect(WNOHANG); }

    // Ends it unless it has ended, collects it and gives its wait status.
    int stop() {
        if (!ended()) {
            if (kill(pid_, SIGTERM) != 0) {
                fail("kill");
            }
            collect(0);
        }
        return status_;
    }

private:
    bool collect(int options) {
        pid_t done = 0;
        while ((done = wait4(pid_, &status_, options, &usage_)) < 0 && errno == EINTR) {
        }
        if (done < 0) {
            fail("wait4");
        }
        collected_ = done == pid_;
        return collected_;
    }

    pid_t pid_ = -1;
    bool collected_ = false;
    int status_ = 0;
    rusage usage_{};
};

Run measure(Display* display, int damageEvent, const std::vector<char*>& command) {
    Run run;
    XSync(display, False);
    while (XPending(display) != 0) { // nothing left over from the previous run
        XEvent stale;
        XNextEvent(display, &stale);
    }
    const auto start = Clock::now();
    Child child(command.data());
    Window shown = 0;
    XEvent event;
    const auto deadline = start + std::chrono::seconds(30);
    while (run.painted < 0 && Clock::now() < deadline) {
        if (!nextEvent(display, event, 50)) {
            if (child.ended()) {
                break;
            }
            continue;
        }
        if (event.type == CreateNotify) {
            // Watched from its creation, so that no paint is missed.
            XDamageCreate(display, event.xcreatewindow.window, XDamageReportNonEmpty);
        } else if (event.type == MapNotify && shown == 0) {
            XWindowAttributes attributes{};
            if (XGetWindowAttributes(display, event.xmap.window, &attributes) != 0 &&
                attributes.width >= smallestWindow && attributes.height >= smallestWindow) {
                shown = event.xmap.window;
                run.mapped = millisecondsSince(start);
            }
        } else if (event.type == damageEvent + XDamageNotify) {
            const auto& damage = reinterpret_cast<const XDamageNotifyEvent&>(event);
            if (shown != 0 && damage.drawable == shown) {
                run.painted = millisecondsSince(start);
            }
        }
    }
    if (run.painted >= 0) {
        // Let the window settle (the rest of its first frame), then read what it holds.
        while (nextEvent(display, event, 300)) {
        }
        run.rss = residentKib(child.pid());
    }
    const int status = child.stop();
    run.cpu = child.cpuMilliseconds();
    if (WIFEXITED(status) && WEXITSTATUS(status) == cannotStart) {
        std::fprintf(stderr, "startup_probe: could not start %s\n", command[0]);
        std::exit(1);
    }
    return run;
}

// Windows come and go while they are watched (the toolkit makes short-lived helpers): an error
// about one that is gone already is no reason to stop.
int ignoreErrors(Display*, XErrorEvent*) {
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 4) {
        std::fprintf(stderr, "usage: startup_probe ROUNDS WARMUP program [arguments...] "
                             "[-- program [arguments...]]...\n");
        return 2;
    }
    const int rounds = std::atoi(argv[1]);
    const int warmup = std::atoi(argv[2]);
    if (rounds < 1 || warmup < 0) {
        std::fprintf(stderr, "startup_probe: ROUNDS must be at least 1 and WARMUP at least 0\n");
        return 2;
    }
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
            std::fprintf(stderr, "startup_probe: an empty program\n");
            return 2;
        }
        command.push_back(nullptr);
    }
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr) {
        std::fprintf(stderr, "startup_probe: no X display\n");
        return 1;
    }
    XSetErrorHandler(ignoreErrors);
    int damageEvent = 0;
    int damageError = 0;
    if (!XDamageQueryExtension(display, &damageEvent, &damageError)) {
        std::fprintf(stderr, "startup_probe: the X server has no DAMAGE extension\n");
        return 1;
    }
    XSelectInput(display, DefaultRootWindow(display), SubstructureNotifyMask);
    for (int round = 0; round < warmup + rounds; ++round) {
        for (std::size_t index = 0; index < programs.size(); ++index) {
            const Run run = measure(display, damageEvent, programs[index]);
            if (run.painted < 0) {
                std::fprintf(stderr, "startup_probe: %s showed no window\n", programs[index][0]);
                return 1;
            }
            if (round >= warmup) {
                std::printf("%zu %.2f %.2f %ld %.1f\n", index, run.mapped, run.painted, run.rss,
                            run.cpu);
                std::fflush(stdout);
            }
        }
    }
    XCloseDisplay(display);
    return 0;
}
