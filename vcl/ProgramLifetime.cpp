#include "ProgramLifetime.h"

#include "Application.h"

#include <utility>

namespace {

class ApplicationOwner {
public:
    ApplicationOwner() = default;
    ApplicationOwner(const ApplicationOwner&) = delete;
    ApplicationOwner& operator=(const ApplicationOwner&) = delete;
    ~ApplicationOwner() { delete std::exchange(Application, nullptr); }
};

} // namespace

int RunProgram(int (*program)()) {
    const ApplicationOwner owner;
    return program();
}
