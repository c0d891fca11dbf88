# Cross-building for another processor's Linux with Debian's g++-<triplet>, for the
# CMAKE_SYSTEM_PROCESSOR that the including file names. Where Debian's triplet or qemu's name for
# the processor differ from it, the including file sets toolchain_prefix or qemu_processor first.
# The tests run under qemu-user (Debian's qemu-user, or qemu-user-static), started directly with
# the target's libraries, never through a binfmt handler.
set(CMAKE_SYSTEM_NAME Linux)

if(NOT toolchain_prefix)
    set(toolchain_prefix ${CMAKE_SYSTEM_PROCESSOR}-linux-gnu)
endif()
if(NOT qemu_processor)
    set(qemu_processor ${CMAKE_SYSTEM_PROCESSOR})
endif()
find_program(CMAKE_CXX_COMPILER NAMES ${toolchain_prefix}-g++ REQUIRED)
find_program(CMAKE_C_COMPILER NAMES ${toolchain_prefix}-gcc REQUIRED)

set(target_root /usr/${toolchain_prefix})
set(CMAKE_FIND_ROOT_PATH ${target_root})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

find_program(qemu NAMES qemu-${qemu_processor}-static qemu-${qemu_processor} REQUIRED)
set(CMAKE_CROSSCOMPILING_EMULATOR ${qemu} -L ${target_root})
