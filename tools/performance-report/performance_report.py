#!/usr/bin/env python3
"""Measures the program in a virtual X server of its own, with Mesa's software renderer, and writes
the performance report: start-up, click to first frame, frame intervals and peak memory of every
page beside the pages' goals, the pace of the simulated pages, the native step benchmarks and,
unless --quick, the soak; each figure beside its limit, and notes.md from beside this script at
the end.

    performance_report.py BUILD_DIR OUTPUT [--quick]

BUILD_DIR holds the built benchmarks (build/ of scripts/build.sh); OUTPUT is the Markdown file.
"""

import argparse
import json
import os
import platform
import re
import statistics
import subprocess
import sys
import tempfile
import time
from pathlib import Path

WIDTH, HEIGHT = 1920, 1080
TICK_MS = 8.0

def report_pages():
    """The program's pages in the order of its list of pages, as the report names them: the map by
    what it shows, the slip-coaching selector as its two demonstrations."""
    listed = json.loads((Path(__file__).resolve().parents[2] / "resources" / "gui" / "navigation"
                         / "pages.json").read_text())["pages"]
    pages = []
    for page in listed:
        if page["id"] == "slip-coaching":
            pages += [(page["id"], f"{page['title']}, single"), (page["id"] + "-double", f"{page['title']}, double")]
        else:
            pages.append((page["id"], page.get("title", "Overview (map)")))
    return pages


PAGES = report_pages()
WHAT_RUNS = {"brake-curves": "a slider dragged, one report every 8 ms"}
SOAK_GOAL_MIB = 5.0
# What the figures cannot say by themselves, kept beside the script and appended to every report.
NOTES = Path(__file__).with_name("notes.md")
PAGE_MEMORY_GOAL_MIB = 60.0
PAGE_OPEN_GOAL_MS = 250.0
MAP_RETURN_GOAL_MS = 100.0


def picture_goals(f, refresh):
    """What each page adds to the program and how fast it opens, beside the goals for pictures
    decoded at the size they are drawn."""
    lines = [
        "## Pages against their goals",
        "",
        row("Page", "Memory the page adds at its peak", "Click to first complete frame", "Frame interval p99"),
        row("---", "---:", "---:", "---:"),
    ]
    for key, title in PAGES:
        goal = MAP_RETURN_GOAL_MS if key == "overview" else PAGE_OPEN_GOAL_MS
        lines.append(row(title, f"{f[key + '.peak_memory'] - f[key + '.base_memory']:.0f} MiB",
                         f"{f[key + '.click_to_frame']:.0f} ms (goal {goal:.0f})",
                         f"{f[key + '.interval.p99']:.1f} ms"))
    lines += [
        row("Goal", f"{PAGE_MEMORY_GOAL_MIB:.0f} MiB", "", f"{1.25 * refresh:.1f} ms"),
        "",
        "The memory a page adds is its peak less what was resident when it opened; the overview's "
        "row is the return to the map from Switches.",
        "",
    ]
    return lines


class Display:
    """An X server of our own, sized like the exhibit's screen."""

    def __enter__(self):
        reader, writer = os.pipe()
        self.server = subprocess.Popen(
            ["Xvfb", "-displayfd", str(writer), "-screen", "0", f"{WIDTH}x{HEIGHT}x24", "-nolisten", "tcp",
             "-dpi", "96"], pass_fds=(writer,), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        os.close(writer)
        with os.fdopen(reader) as numbers:
            display = ":" + numbers.readline().strip()
        self.runtime = tempfile.TemporaryDirectory(prefix="frw-report-")
        self.env = dict(os.environ, DISPLAY=display, QT_QPA_PLATFORM="xcb", LIBGL_ALWAYS_SOFTWARE="1",
                        QT_XCB_GL_INTEGRATION="xcb_glx", XDG_RUNTIME_DIR=self.runtime.name)
        self.env.pop("QT_QUICK_BACKEND", None)
        return self

    def __exit__(self, *exception):
        self.server.terminate()
        self.server.wait()
        self.runtime.cleanup()
        return False


def figures_of(output):
    return {name: float(value) for name, value in re.findall(r"^figure (\S+) (\S+)$", output, re.M)}


def run(command, env, timeout=900):
    result = subprocess.run(command, env=env, capture_output=True, text=True, timeout=timeout)
    if result.returncode != 0:
        sys.exit(f"{' '.join(map(str, command))} failed:\n{result.stdout}\n{result.stderr}")
    return result.stdout


def start_up(program, mode, env, runs):
    """ms from starting the process to the named frame, the median of several starts."""
    times = {}
    for _ in range(runs):
        started = time.monotonic_ns()
        output = run([program, mode, "1"], env)
        for name, value in figures_of(output).items():
            if name.endswith("_at"):
                times.setdefault(name, []).append((value - started) / 1e6)
    return {name: statistics.median(values) for name, values in times.items()}, output


def benchmark(program, arguments, env):
    output = run([program, "--benchmark_format=json", *arguments], env)
    return json.loads(output)["benchmarks"]


def median_of(benchmarks, prefix):
    for entry in benchmarks:
        if entry["name"].startswith(prefix) and entry.get("aggregate_name") == "median":
            return entry
    return next(entry for entry in benchmarks if entry["name"].startswith(prefix))


def in_ms(entry, field="real_time"):
    scale = {"ns": 1e-6, "us": 1e-3, "ms": 1.0, "s": 1e3}[entry["time_unit"]]
    return entry[field] * scale


def soak(program, env):
    output = run([program], dict(env, QT_QPA_PLATFORM="offscreen", QT_QUICK_BACKEND="software"), timeout=3600)
    resident = re.search(r"growth (-?[\d.]+) MiB per 1000 page changes\n", output)
    peaks = re.search(r"peak memory per \d+ page changes: ([\d.]+) MiB in the first stretch, ([\d.]+) MiB "
                      r"in the last, ([\d.]+) MiB at most; growth (-?[\d.]+)", output)
    left = re.search(r"(\d+) objects left behind", output)
    per_change = re.search(r"([\d.]+) ms per page change", output)
    return {"resident": float(resident.group(1)), "peak_first": float(peaks.group(1)),
            "peak_last": float(peaks.group(2)), "peak_max": float(peaks.group(3)),
            "peak_growth": float(peaks.group(4)), "objects": int(left.group(1)),
            "per_change": float(per_change.group(1))}


PACE_SIZES = [(1600, 900), (1920, 1080)]
PACE_SLOW_FRAME_MS = 40
PACE_GOAL = {"initial": "1.00 ± 0.03", "highest": "≥ 0.95"}


def measure_pace(build, env, quick):
    """bench_page_pace at every window size (only the exhibit's in a short run), its figures by size."""
    program = build / "benchmarks" / "pace" / "bench_page_pace"
    sizes = PACE_SIZES[-1:] if quick else PACE_SIZES
    options = ["1"] if quick else ["5", f"--slow-frames={PACE_SLOW_FRAME_MS}", "--holds"]
    return {size: figures_of(run([program, str(size[0]), str(size[1]), *options], env, timeout=1800))
            for size in sizes}


def pace_lines(pace):
    """The pace section: simulated time per real time and speed factor at each size, and what one
    frame's steps cost."""
    sizes = list(pace)
    largest = pace[sizes[-1]]
    # The pages bench_page_pace measures, found in its figures, in the report's order.
    pages = [(key, title) for key, title in PAGES if f"{key}.initial.pace" in largest]
    slow = any(key.endswith(".slow.pace") for key in largest)
    head = ["Page", "Speed"]
    for width, height in sizes:
        head.append(f"Pace {width}×{height}")
        if slow:
            head.append(f"{width}×{height}, frames {PACE_SLOW_FRAME_MS} ms slower")
    head.append("Goal")
    lines = ["", "## Pace", "",
             "Pace is the simulated time a page advances divided by the real time and by its speed factor: "
             "1.00 means the speed label tells the truth. Measured by `benchmarks/pace` (`bench_page_pace`) "
             "over a stretch of a run (a run that finishes ends the stretch), at the speed a page runs with "
             "once its description is closed and at its slider's highest"
             + (f", with frames as fast as the renderer draws them and with every frame made "
                f"{PACE_SLOW_FRAME_MS} ms slower by a load on the renderer" if slow else "") + ".",
             "", row(*head), row(*(["---", "---:"] + ["---:"] * (len(head) - 3) + ["---"]))]
    for key, title in pages:
        for speed in ("initial", "highest"):
            cells = [title, f"{largest[f'{key}.{speed}.speed']:g} x"]
            for size in sizes:
                cells.append(f"{pace[size][f'{key}.{speed}.pace']:.3f}")
                if slow:
                    cells.append(f"{pace[size][f'{key}.{speed}.slow.pace']:.3f}")
            cells.append(PACE_GOAL[speed])
            lines.append(row(*cells))
    width, height = sizes[-1]
    lines += ["", f"Steps at the highest speed, {width}×{height}: what one frame runs and what it costs, "
              "beside the frame interval. A frame's step work is its count of steps times one step's "
              "cost, timed over 200 steps run back to back as a firing runs them, just before the "
              "stretch.", "",
              row("Page", "Frames", "Frame interval p50 / p99", "Steps per frame p50 / p99",
                  "One step", "Step work per frame p50 / p99"),
              row("---", "---", "---:", "---:", "---:", "---:")]
    for key, title in pages:
        for suffix, frames in ((".highest", "as fast as drawn"),
                               (".highest.slow", f"{PACE_SLOW_FRAME_MS} ms slower")):
            f = {name[len(key + suffix) + 1:]: value for name, value in largest.items()
                 if name.startswith(key + suffix + ".")}
            if "pace" not in f:
                continue
            lines.append(row(title, frames, f"{f['interval.p50']:.1f} / {f['interval.p99']:.1f} ms",
                             f"{f['steps.p50']:.0f} / {f['steps.p99']:.0f}", f"{f['step_ms']:.3f} ms",
                             f"{f['work.p50']:.2f} / {f['work.p99']:.2f} ms"))
    holds = [(title, largest[f"{key}.hold"]) for key, title in pages if f"{key}.hold" in largest]
    if holds:
        lines += ["", "A finished run held on screen at the highest speed, from its last step to the next "
                  "run's first, in real seconds, to within a frame (stated: 3 s): "
                  + ", ".join(f"{title} {seconds:.2f} s" for title, seconds in holds) + "."]
    return lines


def row(*cells):
    return "| " + " | ".join(cells) + " |"


def write_report(path, facts, quick):
    """Writes the Markdown report of the measured facts to path."""
    f = facts["pages"]
    refresh = facts["refresh"]
    bare = facts["bare"]
    paused = [f"{title} {int(f[key + '.pauses'])}" for key, title in PAGES if f[key + '.pauses']]
    pauses = "; such pauses: " + ", ".join(paused) if paused else ""
    lines = [
        "# Performance",
        "",
        "Measured by `scripts/performance-report.sh`, which writes this file"
        + (" (short run: fewer seconds per page, no soak)" if quick else "") + ". "
        f"Window {WIDTH}×{HEIGHT} in Xvfb, drawn by Mesa's software renderer ({facts['renderer']}) "
        f"with the program's own surface format; {facts['machine']}. "
        "Every page is measured with its simulation at the highest speed its slider allows, "
        "since that is where a frame has the most to do.",
        "",
        "The limits: the display's refresh interval "
        f"({refresh:.1f} ms; Xvfb does not wait for it, so frames may come faster), the 8 ms tick "
        "that the simulated pages step by, and a bare Qt Quick window (one animated rectangle, same "
        "surface format) started and measured in the same run.",
        "",
        "## Start-up",
        "",
        row("Figure", "Value", "Limit"),
        row("---", "---:", "---"),
        row("Start of the process to the map's first complete frame",
            f"{facts['startup']:.0f} ms", f"bare window's first frame: {facts['bare_startup']:.0f} ms"),
        row("Start of the process to the program's first frame (the map still decoding)",
            f"{facts['startup_any']:.0f} ms", f"bare window's first frame: {facts['bare_startup']:.0f} ms"),
        "",
        f"Median of {facts['runs']} start{'s' if facts['runs'] > 1 else ''} each. A frame counts as "
        "complete once every picture and loader of the page has finished loading.",
        "",
        "## Pages",
        "",
        row("Page", "Click to first complete frame", "Frame interval p50", "p99", "max",
            "One frame's work p50 / p99", "Peak memory", "Before the page"),
        row("---", "---:", "---:", "---:", "---:", "---:", "---:", "---:"),
    ]
    for key, title in PAGES:
        label = title + (f" ({WHAT_RUNS[key]})" if key in WHAT_RUNS else "")
        lines.append(row(label, f"{f[key + '.click_to_frame']:.0f} ms", f"{f[key + '.interval.p50']:.1f} ms",
                         f"{f[key + '.interval.p99']:.1f} ms", f"{f[key + '.interval.max']:.1f} ms",
                         f"{f[key + '.work.p50']:.1f} / {f[key + '.work.p99']:.1f} ms",
                         f"{f[key + '.peak_memory']:.0f} MiB", f"{f[key + '.base_memory']:.0f} MiB"))
    lines += [
        row("Limit: bare window", "", f"{bare['bare.interval.p50']:.1f} ms", f"{bare['bare.interval.p99']:.1f} ms",
            f"{bare['bare.interval.max']:.1f} ms", f"{bare['bare.work.p50']:.1f} / {bare['bare.work.p99']:.1f} ms",
            "", ""),
        row("Limit: display refresh", "", f"{refresh:.1f} ms", f"{refresh:.1f} ms", f"{refresh:.1f} ms", "", "", ""),
        "",
        "The click is a pointer press and release on the page's button (\"Return to Map\" for the "
        "overview, \"Double Slip Coaching\" on the Slip Coaching page); the time runs to the first "
        "frame that shows the new page complete. Frame intervals leave out the pauses of more than "
        "250 ms in which nothing on the page changes and it asks for no frame (a finished run held "
        "on screen, units standing at a station)" + pauses + ". One frame's work runs from the start of its "
        "synchronisation to the swap. Peak memory is the process's highest resident size while the "
        "page was shown, counted afresh when it opened; the last column is what was resident then "
        "(the program without a page, or with the single demonstration for the double one).",
        "",
        *picture_goals(f, refresh),
        "## Simulation steps",
        "",
        row("Step", "Time", "Limit"),
        row("---", "---:", "---"),
    ]
    for name, entry in facts["steps"]:
        lines.append(row(name, f"{in_ms(entry) * 1000:.1f} µs", f"{TICK_MS:.0f} ms tick"))
    lines += [
        "",
        "Google Benchmark medians (`benchmarks/overview`, `benchmarks/speedlimits`); a whole "
        "speed-limits run is given per tick.",
    ]
    if facts.get("soak"):
        s = facts["soak"]
        lines += [
            "",
            "## Soak",
            "",
            row("Figure", "Value", "Goal"),
            row("---", "---:", "---"),
            row("Resident memory without a page, growth per 1000 page changes", f"{s['resident']:.2f} MiB",
                f"under {SOAK_GOAL_MIB:.0f} MiB"),
            row("Peak memory per 100 page changes: first, last, highest stretch",
                f"{s['peak_first']:.0f}, {s['peak_last']:.0f}, {s['peak_max']:.0f} MiB", "flat"),
            row("Objects left behind after 2000 page changes", str(s["objects"]), "none"),
            row("Time per page change (offscreen, software scene graph)", f"{s['per_change']:.0f} ms", ""),
            "",
            "`benchmarks/soak`: 2000 page changes through the page loader (every scenario and back), "
            "after 100 to warm up, every object followed from creation to deletion. The peak varies "
            "with how many pictures are still being decoded when the next page opens.",
        ]
    lines += pace_lines(facts["pace"])
    lines += ["", *NOTES.read_text().splitlines()]
    Path(path).write_text("\n".join(lines) + "\n")


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("build")
    parser.add_argument("output")
    parser.add_argument("--quick", action="store_true", help="fewer seconds per page, one start each, no soak")
    arguments = parser.parse_args()
    build = Path(arguments.build)
    timings = build / "benchmarks" / "pages" / "bench_page_timings"
    runs, seconds = (1, 2) if arguments.quick else (3, 5)

    load = os.getloadavg()[0]
    facts = {"machine": f"{os.cpu_count()} cores, {platform.processor() or platform.machine()}, load average "
                        f"{load:.1f} when the measuring began (the bare window's figures show what load there was)",
             "runs": runs}
    with Display() as display:
        bare, _ = start_up(timings, "bare", display.env, runs)
        program, output = start_up(timings, "startup", display.env, runs)
        facts["bare_startup"] = bare["startup.bare.first_frame_at"]
        facts["startup"] = program["startup.program.first_frame_at"]
        facts["startup_any"] = program["startup.program.any_frame_at"]
        facts["renderer"] = re.search(r"renderer (.+?), display refresh", output).group(1)
        facts["refresh"] = figures_of(output)["display.refresh_interval"]
        facts["bare"] = figures_of(run([timings, "bare", str(seconds)], display.env))
        facts["pages"] = figures_of(run([timings, "pages", str(seconds)], display.env))
        facts["pace"] = measure_pace(build, display.env, arguments.quick)

    env = dict(os.environ, QT_QPA_PLATFORM="offscreen")
    overview = benchmark(build / "benchmarks" / "overview" / "bm_overview",
                         ["--benchmark_filter=simulateStep"], env)
    limits = benchmark(build / "benchmarks" / "speedlimits" / "bm_speedlimits_simulate", [], env)
    steps = [(f"Overview, one 8 ms tick ({name})", median_of(overview, f"simulateStep/scenario:{i}"))
             for i, name in enumerate(("conventional", "single slip coaching", "double slip coaching"))]
    model = median_of(limits, "modelRun")
    per_tick = dict(model, real_time=model["real_time"] / model["ticks"])
    steps.append(("Speed Limits, one 8 ms tick (model, averaged over a whole run)", per_tick))
    facts["steps"] = steps

    if not arguments.quick:
        facts["soak"] = soak(build / "benchmarks" / "soak" / "soak_page_changes", os.environ)
    write_report(arguments.output, facts, arguments.quick)
    print(f"Wrote {arguments.output}.")


if __name__ == "__main__":
    main()
