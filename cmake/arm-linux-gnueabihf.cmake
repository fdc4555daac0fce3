# Cross build for 32-bit ARM with Debian's armhf cross compilers and the
# multiarch (:armhf) libraries: the nearest Debian has to a phone's armeabi-v7a
# (the same 32-bit ARMv7 code; Debian passes floats in registers, Android's ABI
# does not). Used by hand; see docs/android.md.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR arm)
set(CMAKE_C_COMPILER arm-linux-gnueabihf-gcc)
set(CMAKE_CXX_COMPILER arm-linux-gnueabihf-g++)
set(CMAKE_LIBRARY_ARCHITECTURE arm-linux-gnueabihf)
set(CMAKE_CROSSCOMPILING_EMULATOR qemu-arm-static)
# Only armhf libraries and package files; headers-only packages live in the shared folders.
set(ENV{PKG_CONFIG_LIBDIR} /usr/lib/arm-linux-gnueabihf/pkgconfig:/usr/share/pkgconfig)
set(CMAKE_IGNORE_PATH /usr/lib/x86_64-linux-gnu /usr/lib/x86_64-linux-gnu/cmake
                      /usr/lib/aarch64-linux-gnu /usr/lib/aarch64-linux-gnu/cmake)
