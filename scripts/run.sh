#!/usr/bin/env bash
# Installs what is missing, builds, and starts the demonstrator. Without a display it runs the
# program for a few seconds in a virtual X server and saves a screenshot instead.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/build.sh
if [[ -n ${DISPLAY:-} || -n ${WAYLAND_DISPLAY:-} ]]; then
    exec build/ferrowline "$@"
fi

screenshot=$PWD/build/screenshots/run.png
mkdir -p "$(dirname "$screenshot")"
echo "No display found: starting the demonstrator in a virtual X server (1920x1080) for 15 s."
export XDG_RUNTIME_DIR=${XDG_RUNTIME_DIR:-$(mktemp -d)}
displays=$(mktemp)
Xvfb -displayfd 3 -screen 0 1920x1080x24 -nolisten tcp 3>"$displays" &
xvfb=$!
while [[ ! -s $displays ]]; do sleep 0.1; done
export DISPLAY=":$(cat "$displays")"
openbox --sm-disable --config-file tests/e2e/openbox-rc.xml 2>/dev/null &
window_manager=$!
trap 'kill "$window_manager" "$xvfb" 2>/dev/null || true; rm -f "$displays"' EXIT
sleep 1
build/ferrowline "$@" &
program=$!
sleep 15
import -window root "$screenshot"
xdotool key Escape || kill "$program"
wait "$program" || true
echo "Screenshot saved to $screenshot"
