# Cross-building for s390x Linux with Debian's g++-s390x-linux-gnu; the tests run under
# qemu-user (qemu-s390x-static, from Debian's qemu-user-static), started directly with the
# target's libraries, never through a binfmt handler.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR s390x)

set(toolchain_prefix s390x-linux-gnu)
find_program(CMAKE_CXX_COMPILER NAMES ${toolchain_prefix}-g++ REQUIRED)
find_program(CMAKE_C_COMPILER NAMES ${toolchain_prefix}-gcc REQUIRED)

set(target_root /usr/${toolchain_prefix})
set(CMAKE_FIND_ROOT_PATH ${target_root})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

find_program(qemu NAMES qemu-s390x-static qemu-s390x REQUIRED)
set(CMAKE_CROSSCOMPILING_EMULATOR ${qemu} -L ${target_root})
