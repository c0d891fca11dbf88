// What std::terminate calls, in place of the compiler runtime's own handler of the same name. That
// one names the exception's type in full, which brings the runtime's symbol demangler and the
// formatted printing it uses into the program: some 70 KB of a program of 330. This one says what
// the exception said, as that one does, and ends the program the same way. Only the Windows
// program, where the runtime is linked in statically, has it: a definition of the program's own is
// taken before the runtime's.
#include <cstdio>
#include <cstdlib>
#include <exception>

namespace __gnu_cxx {

void __verbose_terminate_handler() {
    static bool terminating = false;
    if (!terminating) { // not again if what() itself throws
        terminating = true;
        if (std::exception_ptr current = std::current_exception()) {
            try {
                std::rethrow_exception(current);
            } catch (const std::exception& exception) {
                std::fputs("terminate called after throwing an exception: ", stderr);
                std::fputs(exception.what(), stderr);
                std::fputs("\n", stderr);
            } catch (...) {
                std::fputs("terminate called after throwing an exception\n", stderr);
            }
        } else {
            std::fputs("terminate called without an active exception\n", stderr);
        }
    }
    std::abort();
}

} // namespace __gnu_cxx
