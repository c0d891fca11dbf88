# 32-bit ARM Linux with hardware floating point (armhf), cross-built with Debian's
# g++-arm-linux-gnueabihf; tests under qemu-arm.
set(CMAKE_SYSTEM_PROCESSOR armv7l)
set(toolchain_prefix arm-linux-gnueabihf)
set(qemu_processor arm)
include(${CMAKE_CURRENT_LIST_DIR}/linux-cross.cmake)
