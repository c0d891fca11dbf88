# s390x Linux, which is big-endian, cross-built with Debian's g++-s390x-linux-gnu; tests under
# qemu-s390x.
set(CMAKE_SYSTEM_PROCESSOR s390x)
include(${CMAKE_CURRENT_LIST_DIR}/linux-cross.cmake)
