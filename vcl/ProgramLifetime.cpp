#include "ProgramLifetime.h"

#include "Application.h"

#include <utility>

namespace {

std::vector<std::string> startedWith;

class ApplicationOwner {
public:
    ApplicationOwner() = default;
    ApplicationOwner(const ApplicationOwner&) = delete;
    ApplicationOwner& operator=(const ApplicationOwner&) = delete;
    // Application is already nullptr while the destructors run.
    ~ApplicationOwner() { delete std::exchange(Application, nullptr); }
};

} // namespace

int RunProgram(int (*program)(), std::vector<std::string> arguments) {
    startedWith = std::move(arguments);
    const ApplicationOwner owner;
    return program();
}

const std::vector<std::string>& ProgramArguments() {
    return startedWith;
}
