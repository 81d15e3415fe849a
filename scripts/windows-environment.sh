# Where the Windows toolchain lives; sourced by the Windows scripts and the test command.
FRW_WINDOWS_CACHE=${FRW_WINDOWS_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/ferrowline-windows}
# Named after what decides its contents, so that a change of versions or options builds anew.
FRW_WINDOWS_PREFIX=$FRW_WINDOWS_CACHE/qt-5.15.8-mingw-w64-1
export FRW_WINDOWS_CACHE FRW_WINDOWS_PREFIX
