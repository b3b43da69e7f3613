# Cross build for 64-bit ARM (the CPU of the phones the game is made for) with Debian's cross
# toolchain (crossbuild-essential-arm64) and the :arm64 -dev packages of the dependencies, which
# Debian's multiarch layout puts under /usr/lib/aarch64-linux-gnu beside the host's. Programs the
# build or CTest starts run under qemu's user-mode emulator; `-L /` lets it find the arm64 loader
# and libraries where multiarch installed them (with the cross toolchain's own sysroot instead,
# the first std::thread never starts).
#   cmake -S . -B build-arm64 -DCMAKE_TOOLCHAIN_FILE=cmake/toolchains/aarch64-linux-gnu.cmake
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR aarch64)
set(CMAKE_C_COMPILER aarch64-linux-gnu-gcc)
set(CMAKE_CXX_COMPILER aarch64-linux-gnu-g++)
set(CMAKE_LIBRARY_ARCHITECTURE aarch64-linux-gnu)
set(CMAKE_CROSSCOMPILING_EMULATOR qemu-aarch64-static -L /)

# pkg-config must read the arm64 .pc files only, never the host's.
set(ENV{PKG_CONFIG_LIBDIR} /usr/lib/aarch64-linux-gnu/pkgconfig:/usr/share/pkgconfig)
set(ENV{PKG_CONFIG_PATH} "")
