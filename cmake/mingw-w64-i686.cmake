# The 32-bit Windows program (x86), cross-built with Debian's g++-mingw-w64-i686. It is built for
# the compiler's default processor (i686, x87 floating point, no SSE2 required), so that it runs on
# every processor the 32-bit systems in the manifest ran on.
set(CMAKE_SYSTEM_PROCESSOR i686)
set(toolchain_prefix i686-w64-mingw32)
set(CONVERTER_WINE_ARCH win32)
include(${CMAKE_CURRENT_LIST_DIR}/mingw-w64.cmake)
