# Cross-compiling the Windows program with MinGW-w64 for the processor that the including toolchain
# file names in CMAKE_SYSTEM_PROCESSOR and toolchain_prefix (Debian's g++-mingw-w64-*).
set(CMAKE_SYSTEM_NAME Windows)

find_program(CMAKE_CXX_COMPILER NAMES ${toolchain_prefix}-g++-posix ${toolchain_prefix}-g++ REQUIRED)
find_program(CMAKE_C_COMPILER NAMES ${toolchain_prefix}-gcc-posix ${toolchain_prefix}-gcc REQUIRED)
find_program(CMAKE_RC_COMPILER NAMES ${toolchain_prefix}-windres REQUIRED)

set(CMAKE_FIND_ROOT_PATH /usr/${toolchain_prefix})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# Tests run under Wine, each in a Wine session of its own, in a prefix of its own copied from the
# one that the test windows_wine_prefix makes in this build tree for each run (of architecture
# CONVERTER_WINE_ARCH, which the including file names).
set(wine_tests ${CMAKE_CURRENT_LIST_DIR}/../tests/windows)
set(CONVERTER_WINE_SESSION ${wine_tests}/wine-session ${CMAKE_BINARY_DIR}/wine)
set(CMAKE_CROSSCOMPILING_EMULATOR ${CONVERTER_WINE_SESSION} ${wine_tests}/wine-run)
