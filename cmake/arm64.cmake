# Builds for 64-bit Arm Linux against Debian's arm64 libraries (tools/arm64/packages.txt), whose tests run under
# qemu. What the build itself runs, such as the atlas packer, stays native.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR aarch64)
set(CMAKE_LIBRARY_ARCHITECTURE aarch64-linux-gnu)
set(CMAKE_CXX_COMPILER clang++-19)
set(CMAKE_CXX_COMPILER_TARGET aarch64-linux-gnu)
# CMake's check of the compiler links before cmake/toolchain.cmake names the linker.
set(CMAKE_EXE_LINKER_FLAGS_INIT -fuse-ld=lld-19)
get_filename_component(CMAKE_CROSSCOMPILING_EMULATOR ${CMAKE_CURRENT_LIST_DIR}/../tools/arm64/emulate ABSOLUTE)
set(ENV{PKG_CONFIG_LIBDIR} /usr/lib/aarch64-linux-gnu/pkgconfig:/usr/share/pkgconfig)
