#!/usr/bin/env python3
"""Sets the Windows build under Wine beside the Linux build, on the same machine, in the same X
server, both windows at the report's size: start of the process to the map's first complete frame,
and the frame intervals (p50, p99) on the map and on Switches, with the ratios Windows / Linux.
Prints a Markdown table for docs/performance.md.

    windows_comparison.py LINUX_BUILD WINDOWS_BUILD

Both builds hold bench_page_timings (scripts/build.sh and scripts/windows.sh make them); the
Windows one runs in a Wine prefix of its own, with the cross-built Qt on its library path.
"""

import argparse
import os
import re
import subprocess
import sys
import tempfile
from pathlib import Path

from performance_report import Display, figures_of, run, start_up

sys.path.insert(0, str(Path(__file__).resolve().parents[2] / "tests" / "windows"))
import wine  # noqa: E402  the tests' Wine set-up, shared

RUNS = 3
SECONDS = 5
# Larger than the benchmarks' 1920 x 1080 window by the frame and caption Wine keeps around the
# Windows build's, so that both builds draw the same client area.
SCREEN = (1936, 1120)
FIGURES = [
    ("Start of the process to the map's first complete frame", "startup.program.first_frame_at", "ms"),
    ("Map, frame interval p50", "overview.interval.p50", "ms"),
    ("Map, frame interval p99", "overview.interval.p99", "ms"),
    ("Switches, frame interval p50", "switches.interval.p50", "ms"),
    ("Switches, frame interval p99", "switches.interval.p99", "ms"),
]


def wine_program(folder, program):
    """An executable that runs the Windows program under Wine, in a prefix of its own, with the
    cross-built Qt."""
    environment = {**wine.ENVIRONMENT, **wine.qt_environment(), "WINEPREFIX": f"{folder}/prefix"}
    wrapper = Path(folder) / "under-wine"
    exports = "".join(f"export {name}='{value}'\n" for name, value in environment.items())
    wrapper.write_text(f"#!/bin/sh\n{exports}exec {wine.WINE} '{program}' \"$@\"\n")
    wrapper.chmod(0o755)
    subprocess.run([wine.WINE, "wineboot", "--init"], env=dict(os.environ, **environment, DISPLAY=""),
                   capture_output=True, check=True)
    return wrapper


def measure(program, env):
    """The figures, and the window's size, samples and renderer as the program saw them."""
    startup, _ = start_up(program, "startup", env, RUNS)
    output = run([program, "pages", str(SECONDS), "switches", "overview"], env)
    display = re.search(r"^\d+x\d+, .*$", output, re.M).group(0)
    return {**startup, **figures_of(output)}, display


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("linux_build", type=Path)
    parser.add_argument("windows_build", type=Path)
    arguments = parser.parse_args()
    timings = Path("benchmarks") / "pages" / "bench_page_timings"
    with tempfile.TemporaryDirectory(prefix="frw-wine-") as folder, Display(*SCREEN) as display:
        windows = wine_program(folder, arguments.windows_build / timings.with_suffix(".exe"))
        linux_figures, linux_display = measure(arguments.linux_build / timings, display.env)
        windows_figures, windows_display = measure(windows, display.env)
    print(f"| Figure (median of {RUNS} starts; {SECONDS} s per page) | Linux | Windows under Wine | Windows / Linux |")
    print("|---|---:|---:|---:|")
    for title, key, unit in FIGURES:
        linux, windows = linux_figures[key], windows_figures[key]
        print(f"| {title} | {linux:.1f} {unit} | {windows:.1f} {unit} | {windows / linux:.2f} |")
    print(f"\nLinux: {linux_display}.  \nWindows under Wine: {windows_display}.  \n"
          f"Load average when it ended: {os.getloadavg()[0]:.1f} on {os.cpu_count()} cores.")


if __name__ == "__main__":
    sys.exit(main())
