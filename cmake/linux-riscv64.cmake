# 64-bit RISC-V Linux (riscv64), cross-built with Debian's g++-riscv64-linux-gnu; tests under
# qemu-riscv64.
set(CMAKE_SYSTEM_PROCESSOR riscv64)
include(${CMAKE_CURRENT_LIST_DIR}/linux-cross.cmake)
