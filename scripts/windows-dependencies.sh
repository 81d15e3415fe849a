#!/usr/bin/env bash
# Installs the Debian 12 packages the Windows build needs: the MinGW-w64 cross compiler, Wine to run
# and test the program, NSIS for the installer, and a deb-src entry so that the toolchain script can
# fetch Debian's own Qt sources. Idempotent, like install-dependencies.sh.
set -euo pipefail

packages=(g++-mingw-w64-x86-64-posix mingw-w64-tools dpkg-dev wine wine64 nsis zip unzip
    libspdlog-dev libfmt-dev nlohmann-json3-dev python3 xvfb xauth xdotool imagemagick)

sudo=()
((EUID == 0)) || sudo=(sudo)

sources=/etc/apt/sources.list.d/debian-src.sources
if [[ ! -e $sources ]]; then
    echo "Adding Debian source entries: $sources"
    "${sudo[@]}" tee "$sources" >/dev/null <<'SOURCES'
Types: deb-src
URIs: http://deb.debian.org/debian
Suites: bookworm bookworm-updates
Components: main
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg

Types: deb-src
URIs: http://deb.debian.org/debian-security
Suites: bookworm-security
Components: main
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg
SOURCES
    "${sudo[@]}" apt-get update -qq
fi

exec bash "$(dirname "$0")/install-packages.sh" "${packages[@]}"
