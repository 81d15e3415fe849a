#!/usr/bin/env bash
# Installs every Debian 12 package that the build, the program, the tests and the content tools need.
# Idempotent: packages already present are left alone, and apt is asked nothing when all are there.
set -euo pipefail

packages=(
    # build
    build-essential cmake ninja-build pkg-config git python3
    qtbase5-dev qtbase5-dev-tools qtdeclarative5-dev qtdeclarative5-dev-tools
    qtquickcontrols2-5-dev libqt5charts5-dev libqt5svg5-dev qttools5-dev qttools5-dev-tools
    libspdlog-dev libfmt-dev nlohmann-json3-dev libbenchmark-dev libsystemd-dev libwebp-dev
    # run time: scene modules, image formats, fonts, software OpenGL
    qml-module-qtquick2 qml-module-qtquick-window2 qml-module-qtquick-controls2
    qml-module-qtquick-templates2 qml-module-qtquick-controls qml-module-qtquick-extras
    qml-module-qtquick-layouts qml-module-qtgraphicaleffects
    qml-module-qtcharts qml-module-qtqml-models2 qml-module-qtquick-dialogs
    qt5-image-formats-plugins libqt5svg5 fonts-liberation2 libgl1-mesa-dri
    # tests: Qt Quick Test, a virtual X server, input events, screenshots
    qml-module-qttest xvfb xauth xdotool x11-utils imagemagick openbox
    clang-14 libclang-rt-14-dev
    # tests: the German and Turkish locales, whose number formats the data must survive
    locales
    # checks: spelling
    codespell
)
# Generated from the locales package's sources; the program and the tests set LANG to them.
locales=(de_DE tr_TR)
# The map tool fetches its geodata with npm; a machine that already has Node.js brings its own npm.
command -v npm >/dev/null || packages+=(nodejs npm)

bash "$(dirname "$0")/install-packages.sh" "${packages[@]}"

sudo=()
((EUID == 0)) || sudo=(sudo)
for name in "${locales[@]}"; do
    locale -a | grep -qx "$name.utf8" || "${sudo[@]}" localedef -i "$name" -f UTF-8 "$name.UTF-8"
done
