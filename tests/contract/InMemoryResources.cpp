// The in-memory backend's resources are what a test puts in them: here, the bytes the other
// backends embed in the program.
#include "vcl/backends/headless/HeadlessBackend.h"

#include <fstream>
#include <sstream>

namespace {

const bool embedded = [] {
    std::ifstream file(CONTRACT_RESOURCE, std::ios::binary);
    std::ostringstream bytes;
    bytes << file.rdbuf();
    headless::Resources()["CONTRACT"] = bytes.str();
    return true;
}();

} // namespace
