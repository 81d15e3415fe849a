#!/usr/bin/env python3
"""Measures the program in a virtual X server of its own, with Mesa's software renderer, and writes
the performance report: start-up, click to first frame, frame intervals and peak memory of every
page beside the pages' goals, the pace of the simulated pages, the native step benchmarks and,
unless --quick, the story pace of whole runs and the soak; each figure beside its limit, and notes.md from beside this script at
the end.

    performance_report.py BUILD_DIR OUTPUT [--quick] [--cores FIVE TWO]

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
# The software renderer's threads and the cores the measured process may use: an exhibit-class PC
# without a working graphics driver (four threads on five cores) and a two-core one. Without them
# the renderer takes every core of the machine that measures.
THREADS = (4, 2)
DEFAULT_CORES = ("0-4", "0-1")
# The map at its default speed before the program drew without multisampling and only the frames
# that show something, in cores busy (five cores, two cores).
MAP_CPU_BEFORE = {5: 3.4, 2: 1.8}
MAP_CPU_SECONDS = 10
WINDOW_MANAGER_CONFIG = Path(__file__).resolve().parents[2] / "tests" / "e2e" / "openbox-rc.xml"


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


def core_count(cores):
    """How many cores a taskset list such as "0-4" or "10,12-13" names."""
    count = 0
    for part in cores.split(","):
        first, _, last = part.partition("-")
        count += int(last or first) - int(first) + 1
    return count


def settings_of(cores):
    """(threads, core set, core count) per setting; the sets from --cores or FRW_REPORT_CORE_SETS,
    so that the report can measure beside someone else's pinned run."""
    if len(cores) != len(THREADS):
        sys.exit(f"--cores takes {len(THREADS)} core sets, one for {' and one for '.join(map(str, THREADS))} threads")
    settings = [(threads, cores, core_count(cores)) for threads, cores in zip(THREADS, cores)]
    for threads, cores, count in settings:
        if count not in MAP_CPU_BEFORE:
            sys.exit(f"{cores} holds {count} cores; the map's figure before is known for "
                     f"{' and '.join(map(str, MAP_CPU_BEFORE))}")
    return settings


def figures_of(output):
    return {name: float(value) for name, value in re.findall(r"^figure (\S+) (\S+)$", output, re.M)}


def pinned(command, env):
    """The command on the setting's cores, where the environment names them."""
    cores = env.get("FRW_REPORT_CORES")
    return ["taskset", "-c", cores, *map(str, command)] if cores else list(map(str, command))


def run(command, env, timeout=900):
    result = subprocess.run(pinned(command, env), env=env, capture_output=True, text=True, timeout=timeout)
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


def map_cpu(program, env, seconds):
    """Cores the program keeps busy on the map at its default speed, its introduction open as a
    visitor first finds it: processor time over real time, after the start-up has settled."""
    # The window manager of the tests, so that the program's window is maximised as on an exhibit.
    manager = subprocess.Popen(["openbox", "--sm-disable", "--config-file", str(WINDOW_MANAGER_CONFIG)],
                               env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    time.sleep(0.5)
    process = subprocess.Popen(pinned([program], env), env=env, stdout=subprocess.DEVNULL,
                               stderr=subprocess.DEVNULL)
    tick = os.sysconf("SC_CLK_TCK")

    def cpu_seconds():
        fields = Path(f"/proc/{process.pid}/stat").read_text().rsplit(")", 1)[1].split()
        return (int(fields[11]) + int(fields[12])) / tick

    try:
        time.sleep(5)
        before, started = cpu_seconds(), time.monotonic()
        time.sleep(seconds)
        return (cpu_seconds() - before) / (time.monotonic() - started)
    finally:
        process.terminate()
        process.wait()
        manager.terminate()
        manager.wait()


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
                  "run's first, in real seconds, to within a frame (stated: the result card's reading time, at "
                  "least 3 s): "
                  + ", ".join(f"{title} {seconds:.2f} s" for title, seconds in holds) + "."]
    return lines


STORY_SIZES = PACE_SIZES
# The manual speed whose narration the story pace is set against: the slip-coaching sliders' end.
STORY_MANUAL_SPEED = 10


def measure_story_pace(build, env):
    """bench_story_pace at Auto at every window size and at the manual speed at the largest."""
    program = build / "benchmarks" / "pace" / "bench_story_pace"
    facts = {size: figures_of(run([program, str(size[0]), str(size[1])], env, timeout=1800))
             for size in STORY_SIZES}
    width, height = STORY_SIZES[-1]
    facts["manual"] = figures_of(run([program, str(width), str(height), f"--manual={STORY_MANUAL_SPEED}"],
                                     env, timeout=1800))
    return facts


def story_lines(story):
    """The story-pace section: each page's whole run at Auto, its events, its narration and the
    label's pace."""
    sizes = STORY_SIZES
    pages = [(key, title) for key, title in PAGES if f"{key}.auto.run_s" in story[sizes[-1]]]
    sized = lambda name: [f"{width}×{height}" + name for width, height in sizes]
    lines = ["", "## Story pace", "",
             "Every page whose story can set its own speed, at \"Auto\" (`--story-pace`) from the start of a "
             "run at the page's default settings to its end, measured by `benchmarks/pace` "
             "(`bench_story_pace`): the real time of the whole run, the highest factor the page used at any "
             "time and within its event windows (from 3 simulated seconds before to 3 after each event it "
             "names), and the label's pace, the simulated time divided by the factor the label showed "
             "integrated over the real time.", "",
             row("Page", *sized(" whole run"), "Goal", "Highest factor", *sized(" around events"), "Goal",
                 *sized(" label pace"), "Goal"),
             row("---", *["---:"] * len(sizes), "---", "---:", *["---:"] * len(sizes), "---",
                 *["---:"] * len(sizes), "---")]
    for key, title in pages:
        largest = story[sizes[-1]]
        lines.append(row(title, *[f"{story[size][f'{key}.auto.run_s']:.1f} s" for size in sizes], "≤ 90 s",
                         f"{largest[f'{key}.auto.highest_factor']:.0f}×",
                         *[f"{story[size][f'{key}.auto.event_factor']:.2f}×" for size in sizes], "≤ 2×",
                         *[f"{story[size][f'{key}.auto.label_pace']:.3f}" for size in sizes], "1.00 ± 0.03"))
    manual = story["manual"]
    for key, title in pages:
        entries = sorted(int(name.split(".")[2][len("entry"):]) for name in story[sizes[-1]]
                         if name.startswith(f"{key}.auto.entry") and name.endswith(".reading_s"))
        if not entries:
            continue
        lines += ["", f"{title}: every narration entry's time on screen against its reading time (its words "
                  "at 200 a minute in the language that takes longer, at least 3 s); the last entry stays "
                  f"for the hold after the run. Beside it the same at the manual speed {STORY_MANUAL_SPEED}×.",
                  "", row("Entry", "Reading time", *sized(" at Auto"), f"{STORY_MANUAL_SPEED}×"),
                  row("---:", "---:", *["---:"] * len(sizes), "---:")]
        for entry in entries:
            name = f"entry{entry}"
            lines.append(row(str(entry), f"{story[sizes[-1]][f'{key}.auto.{name}.reading_s']:.1f} s",
                             *[f"{story[size][f'{key}.auto.{name}.on_screen_s']:.1f} s" for size in sizes],
                             f"{manual.get(f'{key}.manual{STORY_MANUAL_SPEED}.{name}.on_screen_s', float('nan')):.1f} s"))
    return lines


def row(*cells):
    return "| " + " | ".join(cells) + " |"


def goal_lines(settings):
    """Every goal of the exhibit-class settings beside its figure, each against the bare window of
    the same run and setting."""
    head = ["Goal"] + [f"{m['threads']} threads on {m['cores']} cores" for m in settings]
    lines = ["## Goals on an exhibit-class PC without a graphics card", "",
             "Each setting is a run of its own: the software renderer's thread count pinned with "
             "`LP_NUM_THREADS`, the measured processes pinned to a core set with `taskset`, the bare "
             "window measured in the same run with the same settings.", "",
             row(*head), row(*(["---"] + ["---:"] * len(settings)))]

    def line(title, cell):
        lines.append(row(title, *[cell(m) for m in settings]))

    def ratio(value, limit, factor):
        return f"{value:.0f} ms = {value / limit:.2f} × bare (goal ≤ {factor})"

    line("Start → complete map, against the bare window's first frame",
         lambda m: ratio(m["startup"], m["bare_startup"], 1.5))
    for key, title in PAGES:
        goal = "≤ 100 ms" if key == "overview" else "≤ 1.5 × bare first frame"
        line(f"{title}: click → complete ({goal})",
             lambda m, key=key: (f"{m['pages'][key + '.click_to_frame']:.0f} ms"
                                 + ("" if key == "overview" else
                                    f" = {m['pages'][key + '.click_to_frame'] / m['bare_startup']:.2f} × bare")))
    line("Overview (map): one frame's work p99, the frames 10 a second at most (goal ≤ 2 × bare's interval p99)",
         lambda m: (f"{m['pages']['overview.work.p99']:.1f} ms = "
                    f"{m['pages']['overview.work.p99'] / m['bare']['bare.interval.p99']:.2f} × bare"))
    for key, title in PAGES[1:]:
        line(f"{title}: frame interval p99 (goal ≤ 2 × bare)",
             lambda m, key=key: (f"{m['pages'][key + '.interval.p99']:.1f} ms = "
                                 f"{m['pages'][key + '.interval.p99'] / m['bare']['bare.interval.p99']:.2f} × bare"))
    for key, title in PAGES:
        line(f"{title}: memory it adds as the program runs (goal ≤ {PAGE_MEMORY_GOAL_MIB:.0f} MiB)",
             lambda m, key=key: f"{m['pages'][key + '.peak_memory'] - m['pages'][key + '.base_memory']:.0f} MiB")
    line("Cores busy on the map at its default speed (goal ≤ half of before)",
         lambda m: f"{m['map_cpu']:.2f} of {m['core_count']} (before {MAP_CPU_BEFORE[m['core_count']]:.1f})")
    line("Bare window: first frame, frame interval p50 / p99",
         lambda m: f"{m['bare_startup']:.0f} ms, {m['bare']['bare.interval.p50']:.1f} / {m['bare']['bare.interval.p99']:.1f} ms")
    lines += ["", "What a page adds is its peak while it is shown less what was resident just before its "
              "button was clicked, the page before it still shown: nothing collected or trimmed in "
              "between, as in the program. The map's rows are the return to it from Switches; its wagons move "
              "on ten times a second at most, so its frame interval is that refresh and its frame's work "
              "is what stands beside the bare window. The "
              "map's cores are read from the real program's processor time over "
              f"{MAP_CPU_SECONDS} s, its introduction open as a first visitor finds it.", ""]
    return lines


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
        f"with the program's own surface format ({facts['samples']}); {facts['machine']}. "
        f"The tables up to the goals are the run with {facts['settings'][0]['threads']} renderer threads "
        f"on cores {facts['settings'][0]['cores']}. "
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
        *goal_lines(facts["settings"]),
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
    if "story" in facts:
        lines += story_lines(facts["story"])
    lines += ["", *NOTES.read_text().splitlines()]
    Path(path).write_text("\n".join(lines) + "\n")


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("build")
    parser.add_argument("output")
    parser.add_argument("--quick", action="store_true", help="fewer seconds per page, one start each, no soak")
    parser.add_argument("--cores", nargs=len(THREADS), metavar=("FIVE", "TWO"),
                        default=os.environ.get("FRW_REPORT_CORE_SETS", " ".join(DEFAULT_CORES)).split(),
                        help="the core sets of the 4- and the 2-thread setting (default: "
                             f"{' '.join(DEFAULT_CORES)}, or FRW_REPORT_CORE_SETS)")
    arguments = parser.parse_args()
    settings = settings_of(arguments.cores)
    build = Path(arguments.build)
    timings = build / "benchmarks" / "pages" / "bench_page_timings"
    runs, seconds = (1, 2) if arguments.quick else (3, 5)

    load = os.getloadavg()[0]
    facts = {"machine": f"{os.cpu_count()} cores, {platform.processor() or platform.machine()}, load average "
                        f"{load:.1f} when the measuring began (the bare window's figures show what load there was)",
             "runs": runs}
    facts["settings"] = []
    with Display() as display:
        for threads, cores, count in settings:
            env = dict(display.env, LP_NUM_THREADS=str(threads), FRW_REPORT_CORES=cores)
            bare, _ = start_up(timings, "bare", env, runs)
            program, output = start_up(timings, "startup", env, runs)
            measured = {"threads": threads, "cores": cores, "core_count": count,
                        "bare_startup": bare["startup.bare.first_frame_at"],
                        "startup": program["startup.program.first_frame_at"],
                        "startup_any": program["startup.program.any_frame_at"],
                        "bare": figures_of(run([timings, "bare", str(seconds)], env)),
                        "pages": figures_of(run([timings, "pages", str(seconds)], env)),
                        "map_cpu": map_cpu(build / "ferrowline", env, MAP_CPU_SECONDS)}
            facts["settings"].append(measured)
            if len(facts["settings"]) == 1:
                facts["renderer"] = re.search(r"renderer (.+?), display refresh", output).group(1)
                facts["samples"] = re.search(r"\d+x\d+, (\d+ samples)", output).group(1)
                facts["refresh"] = figures_of(output)["display.refresh_interval"]
                facts["pace"] = measure_pace(build, env, arguments.quick)
                if not arguments.quick:
                    facts["story"] = measure_story_pace(build, env)
        first = facts["settings"][0]
        facts.update(bare_startup=first["bare_startup"], startup=first["startup"],
                     startup_any=first["startup_any"], bare=first["bare"], pages=first["pages"])

    # The native benchmarks and the soak on the first setting's cores as well, clear of other work.
    env = dict(os.environ, QT_QPA_PLATFORM="offscreen", FRW_REPORT_CORES=settings[0][1])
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
        facts["soak"] = soak(build / "benchmarks" / "soak" / "soak_page_changes", env)
    write_report(arguments.output, facts, arguments.quick)
    print(f"Wrote {arguments.output}.")


if __name__ == "__main__":
    main()
