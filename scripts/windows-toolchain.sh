#!/usr/bin/env bash
# Builds the Windows x86-64 toolchain the demonstrator needs, from Debian 12's own sources: libwebp
# and exactly the Qt 5.15.8 modules the scenes import, cross-compiled with MinGW-w64 into a cache
# folder outside the checkout. A module already built with the same version and options is checked
# and reused. Prints the install folder on its last line.
#   --check        builds nothing: exits 0 when every module is there, else 1 naming the first missing
#   FRW_JOBS       parallel compile jobs (default 10)
#   FRW_WINDOWS_CACHE  cache folder (default ${XDG_CACHE_HOME:-$HOME/.cache}/ferrowline-windows)
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/windows-environment.sh

jobs=${FRW_JOBS:-10}
# The machine is shared: compiling yields to interactive work.
renice -n 10 -p $$ >/dev/null
toolchain_file=$PWD/cmake/WindowsToolchain.cmake

# module, Debian source package, pinned version, a file that proves the module is installed
modules=(
    "qtbase qtbase-opensource-src 5.15.8+dfsg-11+deb12u3 bin/Qt5Core.dll"
    "qtdeclarative qtdeclarative-opensource-src 5.15.8+dfsg-3 bin/Qt5Quick.dll"
    "qtquickcontrols2 qtquickcontrols2-opensource-src 5.15.8+dfsg-2 bin/Qt5QuickControls2.dll"
    "qtgraphicaleffects qtgraphicaleffects-opensource-src 5.15.8-2 qml/QtGraphicalEffects/qtgraphicaleffectsplugin.dll"
    "qtquickcontrols qtquickcontrols-opensource-src 5.15.8-2 qml/QtQuick/Extras/qtquickextrasplugin.dll"
    "qtcharts qtcharts-opensource-src 5.15.8-2 bin/Qt5Charts.dll"
    "libwebp libwebp 1.2.4-0.2+deb12u1 lib/libwebp.a"
)

# Debian's qtbase leaves out the non-free tablet header and SQLite; no scene needs either.
qtbase_options=(-xplatform win32-g++ -device-option CROSS_COMPILE=x86_64-w64-mingw32-
    -opensource -confirm-license -release -opengl desktop -nomake examples -nomake tests
    -no-dbus -no-icu -qt-zlib -qt-libpng -qt-libjpeg -qt-pcre -qt-freetype -qt-harfbuzz
    -no-openssl -no-feature-tabletevent -no-sql-sqlite -no-sql-odbc)
# No HLSL compiler here, so no Direct3D 12 scene graph.
qtdeclarative_options=(-no-feature-d3d12)

current_module=""
current_log=""
trap '[[ -n $current_module ]] && echo "windows toolchain: $current_module failed; log: $current_log" >&2' ERR

format_seconds() { printf '%dm%02ds' $(($1 / 60)) $(($1 % 60)); }

fetch_source() {
    local package=$1 version=$2 folder
    folder=$(find "$FRW_WINDOWS_CACHE/sources" -maxdepth 1 -type d -name "${package}-*" | head -n 1)
    if [[ -z $folder || ! -e $FRW_WINDOWS_CACHE/sources/${package}_${version}.dsc ]]; then
        (cd "$FRW_WINDOWS_CACHE/sources" && rm -rf "${package}-"* &&
            apt-get source -qq "$package=$version" >&2)
        folder=$(find "$FRW_WINDOWS_CACHE/sources" -maxdepth 1 -type d -name "${package}-*" | head -n 1)
    fi
    echo "$folder"
}

build_qtbase() {
    "$1/configure" -prefix "$FRW_WINDOWS_PREFIX" "${qtbase_options[@]}"
    make -j"$jobs"
    make install
}

build_libwebp() {
    cmake -S "$1" -B . -G Ninja -DCMAKE_TOOLCHAIN_FILE="$toolchain_file" \
        -DFRW_WINDOWS_PREFIX="$FRW_WINDOWS_PREFIX" -DCMAKE_INSTALL_PREFIX="$FRW_WINDOWS_PREFIX" \
        -DCMAKE_BUILD_TYPE=Release -DBUILD_SHARED_LIBS=OFF -DWEBP_BUILD_ANIM_UTILS=OFF \
        -DWEBP_BUILD_CWEBP=OFF -DWEBP_BUILD_DWEBP=OFF -DWEBP_BUILD_GIF2WEBP=OFF \
        -DWEBP_BUILD_IMG2WEBP=OFF -DWEBP_BUILD_VWEBP=OFF -DWEBP_BUILD_WEBPINFO=OFF \
        -DWEBP_BUILD_WEBPMUX=OFF -DWEBP_BUILD_EXTRAS=OFF
    cmake --build . -j"$jobs"
    cmake --install .
}

build_qt_module() {
    local source=$1 name=$2 options_name="${2}_options[@]"
    "$FRW_WINDOWS_PREFIX/bin/qmake" "$source" -- ${!options_name+"${!options_name}"}
    make -j"$jobs"
    make install
}

# The licences travel with the packages: Debian's account of each source, and Qt's licence texts.
collect_licences() {
    local name=$1 source=$2
    mkdir -p "$FRW_WINDOWS_PREFIX/licences"
    cp "$source/debian/copyright" "$FRW_WINDOWS_PREFIX/licences/$name-copyright.txt"
    if [[ $name == qtbase ]]; then
        for text in "$source"/LICENSE.{LGPL3,GPL2,GPL3,GPL3-EXCEPT}; do
            cp "$text" "$FRW_WINDOWS_PREFIX/licences/Qt-$(basename "$text").txt"
        done
    fi
}

is_built() {
    local name=$1 version=$2 proof=$3 stamp=$FRW_WINDOWS_PREFIX/stamps/$1
    [[ -e $stamp && $(<"$stamp") == "$version" && -e $FRW_WINDOWS_PREFIX/$proof ]]
}

if [[ ${1:-} == --check ]]; then
    for entry in "${modules[@]}"; do
        read -r name package version proof <<<"$entry"
        if ! is_built "$name" "$version" "$proof"; then
            echo "$name $version is not built in $FRW_WINDOWS_PREFIX"
            exit 1
        fi
    done
    exit 0
fi

mkdir -p "$FRW_WINDOWS_CACHE"/{sources,build,logs} "$FRW_WINDOWS_PREFIX/stamps"
count=${#modules[@]}
index=0
toolchain_start=$SECONDS
for entry in "${modules[@]}"; do
    read -r name package version proof <<<"$entry"
    index=$((index + 1))
    if is_built "$name" "$version" "$proof"; then
        echo "[$index/$count] $name $version: already built"
        collect_licences "$name" "$(fetch_source "$package" "$version")"
        continue
    fi
    current_module=$name
    current_log=$FRW_WINDOWS_CACHE/logs/$name.log
    echo "[$index/$count] $name $version: building (log: $current_log)"
    start=$SECONDS
    source_folder=$(fetch_source "$package" "$version" 2>"$current_log")
    rm -rf "$FRW_WINDOWS_CACHE/build/$name"
    mkdir -p "$FRW_WINDOWS_CACHE/build/$name"
    case $name in
        qtbase) builder=build_qtbase ;;
        libwebp) builder=build_libwebp ;;
        *) builder=build_qt_module ;;
    esac
    (cd "$FRW_WINDOWS_CACHE/build/$name" && "$builder" "$source_folder" "$name") \
        >>"$current_log" 2>&1
    if [[ ! -e $FRW_WINDOWS_PREFIX/$proof ]]; then
        echo "windows toolchain: $name built but $proof is missing; log: $current_log" >&2
        exit 1
    fi
    collect_licences "$name" "$source_folder"
    echo "$version" >"$FRW_WINDOWS_PREFIX/stamps/$name"
    echo "[$index/$count] $name: done in $(format_seconds $((SECONDS - start)))"
    current_module=""
done
echo "windows toolchain ready in $(format_seconds $((SECONDS - toolchain_start))): $FRW_WINDOWS_PREFIX"
