#include "WindowFixture.h"

#include "vcl/Resources.h"

#include <fstream>
#include <sstream>

namespace {

// The program's window reads the description embedded as a resource of the toolkit.
TEST(WindowDescription, TheEmbeddedDescriptionIsTheSourceFile) {
    std::ifstream file(CONVERTER_WINDOW_DESCRIPTION);
    std::stringstream source;
    source << file.rdbuf();
    ASSERT_FALSE(source.str().empty());
    EXPECT_EQ(LoadResource("TFORM1"), source.str());
}

} // namespace
