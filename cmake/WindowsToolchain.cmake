# Cross-compiles for Windows x86-64 with Debian's MinGW-w64 (posix threads, for std::thread and
# std::mutex) against the Qt that scripts/windows-toolchain.sh builds. FRW_WINDOWS_PREFIX is that
# script's install folder.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(CMAKE_C_COMPILER x86_64-w64-mingw32-gcc-posix)
set(CMAKE_CXX_COMPILER x86_64-w64-mingw32-g++-posix)
set(CMAKE_RC_COMPILER x86_64-w64-mingw32-windres)

if(NOT FRW_WINDOWS_PREFIX)
    if(DEFINED ENV{FRW_WINDOWS_PREFIX})
        set(FRW_WINDOWS_PREFIX "$ENV{FRW_WINDOWS_PREFIX}")
    else()
        message(FATAL_ERROR "FRW_WINDOWS_PREFIX is not set: run scripts/windows-toolchain.sh")
    endif()
endif()
# try_compile projects see only cache and listed variables.
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES FRW_WINDOWS_PREFIX)

set(CMAKE_FIND_ROOT_PATH "${FRW_WINDOWS_PREFIX}" /usr/x86_64-w64-mingw32)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# pkg-config (libwebp) answers for the Windows libraries only.
set(ENV{PKG_CONFIG_LIBDIR} "${FRW_WINDOWS_PREFIX}/lib/pkgconfig")
set(ENV{PKG_CONFIG_PATH} "")
