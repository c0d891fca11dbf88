# 64-bit little-endian POWER Linux (ppc64el), cross-built with Debian's g++-powerpc64le-linux-gnu;
# tests under qemu-ppc64le.
set(CMAKE_SYSTEM_PROCESSOR ppc64le)
set(toolchain_prefix powerpc64le-linux-gnu)
include(${CMAKE_CURRENT_LIST_DIR}/linux-cross.cmake)
