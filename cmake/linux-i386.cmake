# 32-bit x86 Linux (i386), cross-built with Debian's g++-i686-linux-gnu, whose floating point is the
# x87's (FLT_EVAL_METHOD 2); tests under qemu-i386.
set(CMAKE_SYSTEM_PROCESSOR i686)
set(qemu_processor i386)
include(${CMAKE_CURRENT_LIST_DIR}/linux-cross.cmake)
