"""Drives the real demonstrator in a virtual X server of its own, with real input events."""

import json
import os
import queue
import re
import tempfile
import subprocess
import threading
import time
from pathlib import Path

REFERENCE_WIDTH = 1600
REFERENCE_HEIGHT = 900
# The window's title in English and in German.
WINDOW_TITLES = ("Ferrowline (FRW) \u2013 Slip Coaching and Virtual Coupling Demonstrator",
                 "Ferrowline (FRW) \u2013 Demonstrator für Abhängen während der Fahrt und virtuelles Kuppeln")
HERE = Path(__file__).resolve().parent
PROBLEM_LEVELS = ("[W]", "[E]", "[C]")

# Controls that several pages share, as (corner, dx, dy) for Session.at: "Go!" of the overview's
# introduction and of a scenario's description, a scenario page's "Show Info" and "Return to
# Map", the licences button and the language buttons.
GO = ("center", 0, 302)
SHOW_INFO = ("bottomright", 150, 93)
RETURN_TO_MAP = ("bottomright", 150, 43)
LICENCES = ("bottomleft", 60, 8)
LANGUAGE_BUTTONS = {"de": ("topright", 196, 36), "en": ("topright", 80, 36)}

# The simulation-speed slider of each page that has one: its handle at the speed the page starts
# with (5 on the overview, 1 elsewhere), and a point past the groove's fast end, where a drag from
# the handle ends at the highest speed.
SPEED_HANDLES = {
    "overview": (("topright", 385, 113), ("topright", 8, 113)),
    "slip-coaching": (("topright", 371, 152), ("topright", 40, 152)),
    "coupling": (("topright", 398, 433), ("topright", 40, 433)),
    "switches": (("topright", 398, 381), ("topright", 40, 381)),
}
# Speed Limits' slider ends beside the "Auto" and rewind buttons, and "Automatisch" leaves it
# shorter than "Auto": a click on its fast part that stays clear of the button in both languages.
SPEED_LIMITS_FAST_END = ("topright", 240, 152)
# Beside Speed Limits' description panel, where a click closes it.
LIMITS_BESIDE_THE_DESCRIPTION = ("left", 200, 0)

# The overview's scenario buttons, the buttons of its description box and its "Show Info".
OVERVIEW_SCENARIOS = {"conventional": ("topleft", 150, 43.5), "single": ("topleft", 150, 85.5),
                      "double": ("topleft", 150, 127.5)}
OVERVIEW_IN_DETAIL = ("left", 150, 83.5)
OVERVIEW_REFERENCE_LINE = ("left", 150, 125.5)
OVERVIEW_SHOW_INFO = ("bottomright", 156, 330)
# The Slip Coaching page's choice of demonstration.
SLIP_COACHING_DEMONSTRATIONS = {"single": ("topleft", 150, 128), "double": ("topleft", 150, 170)}
# The Switches page's technology buttons and its rewind button.
SWITCHES_TECHNOLOGIES = {"traditional": ("topleft", 135, 131), "smart": ("topleft", 135, 173),
                         "passive": ("topleft", 135, 215), "failsafe": ("topleft", 135, 257)}
SWITCHES_REWIND = ("topright", 50, 380)

# The program's pages in the list the program reads, the map first; the further scenarios are those
# with a button text.
PAGES = json.loads((HERE.parent.parent / "resources" / "gui" / "navigation" / "pages.json").read_text())["pages"]
SCENARIOS = [page for page in PAGES if "title" in page]
# The overview's "Further Scenarios" buttons by their text, as reference units from the page's
# bottom-right corner (margins included) to each button's centre: the last 59 up, each 42 above the next.
SCENARIO_BUTTONS = {page["title"]: (156, 59 + 42 * (len(SCENARIOS) - 1 - index))
                    for index, page in enumerate(SCENARIOS)}

# The view of the close-up on the top-down pages, in reference units from the bottom centre: its
# left and right edge, its top and bottom.
CLOSE_UP_VIEW = (-494, 494, 217, 93)


def differing_pixels(first, second):
    """How many pixels of two screenshots differ."""
    result = subprocess.run(["compare", "-metric", "AE", str(first), str(second), "null:"],
                            capture_output=True, text=True)
    return float(result.stderr.split()[0])


class Session:
    """One run of the program in a screen of the given size.

    Leaving the session ends the program (with "Esc" when it still runs, with the service manager's
    signal when it runs locked down) and fails on every
    warning, error or critical line of its log that was not announced with expect(). Variables in
    environment reach the program alone, not the X server and window manager beside it;
    window_manager names the window manager's configuration beside this file.
    """

    def __init__(self, width=REFERENCE_WIDTH, height=REFERENCE_HEIGHT, program=None, args=(),
                 wait_for_window=True, environment=None, window_manager="openbox-rc.xml"):
        self.width = width
        self.height = height
        self.program = program or os.environ["FRW_PROGRAM"]
        self.args = list(args)
        self.wait_for_window = wait_for_window
        self.environment = dict(environment or {})
        self.window_manager = window_manager
        self.log = []
        self.exit_code = None
        self._expected = []
        self._lines = queue.Queue()
        self._processes = []

    # -- life cycle -------------------------------------------------------------------------
    def __enter__(self):
        # The server picks a free display itself, so that tests can run side by side.
        reader, writer = os.pipe()
        xvfb = subprocess.Popen(["Xvfb", "-displayfd", str(writer), "-screen", "0",
                                 f"{self.width}x{self.height}x24", "-nolisten", "tcp", "-dpi", "96"],
                                pass_fds=(writer,), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        self._processes.append(xvfb)
        os.close(writer)
        with os.fdopen(reader) as numbers:
            self.display = ":" + numbers.readline().strip()
        self.env = dict(os.environ, DISPLAY=self.display, QT_QPA_PLATFORM="xcb",
                        LIBGL_ALWAYS_SOFTWARE="1", QT_XCB_GL_INTEGRATION="xcb_glx", LP_NUM_THREADS="2")
        self.env.pop("QT_QUICK_BACKEND", None)
        self._runtime = tempfile.TemporaryDirectory(prefix="frw-runtime-")
        self.env["XDG_RUNTIME_DIR"] = self._runtime.name
        # Without a session bus, the accessibility bridge has D-Bus fork a bus launcher while the
        # log preload allocates; under AddressSanitizer that child can deadlock and hang the start.
        self.env["DBUS_SESSION_BUS_ADDRESS"] = f"unix:path={self._runtime.name}/no-session-bus"
        self._wait(lambda: subprocess.run(["xdpyinfo"], env=self.env, capture_output=True).returncode == 0,
                   10, "the X server to start")
        self._spawn(["openbox", "--sm-disable", "--config-file", str(HERE / self.window_manager)])
        time.sleep(0.5)
        self._app = subprocess.Popen([self.program, *self.args], env=dict(self.env, **self.environment), stdout=subprocess.PIPE,
                                     stderr=subprocess.STDOUT, text=True, bufsize=1)
        threading.Thread(target=self._read_log, daemon=True).start()
        if self.wait_for_window:
            self.wait_for_log(r"^\[I\] Trains departing!$", 30)
            self._wait(lambda: self.window_geometry()[2:] == (self.width, self.height), 20,
                       "the maximised window")
            self.settle(2.0)
        return self

    def __exit__(self, kind, value, traceback):
        try:
            if self.running():
                # A locked-down window ends on a long press of Esc only; the service manager's
                # way ends it quicker.
                if "--kiosk" in self.args:
                    self._app.terminate()
                else:
                    self.key("Escape")
                self.wait_for_exit(20)
        finally:
            if self._app.poll() is None:
                self._app.kill()
            self._app.wait()
            for process in reversed(self._processes):
                process.terminate()
                process.wait()
            self._runtime.cleanup()
        if kind is None:
            self.assert_clean_log()
        return False

    def _spawn(self, command):
        process = subprocess.Popen(command, env=self.env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        self._processes.append(process)
        return process

    def _read_log(self):
        for line in self._app.stdout:
            line = line.rstrip("\r\n")
            self.log.append(line)
            self._lines.put(line)

    @staticmethod
    def _wait(condition, timeout, what):
        deadline = time.monotonic() + timeout
        while time.monotonic() < deadline:
            if condition():
                return
            time.sleep(0.1)
        raise AssertionError(f"Timed out waiting for {what}.")

    def running(self):
        return self._app.poll() is None

    def wait_for_exit(self, timeout=20):
        self.exit_code = self._app.wait(timeout)
        time.sleep(0.2)  # the log reader drains the last lines
        return self.exit_code

    def settle(self, seconds):
        """Lets the program run: animations advance and frames are drawn."""
        time.sleep(seconds)

    def eventually(self, condition, timeout=15, what="the condition"):
        """Polls condition() until it holds; on a loaded machine the first frames come late."""
        self._wait(condition, timeout, what)

    # -- log ----------------------------------------------------------------------------------
    def wait_for_log(self, pattern, timeout=20):
        """The first log line, old or new, that matches pattern."""
        regex = re.compile(pattern)
        deadline = time.monotonic() + timeout
        seen = 0
        while True:
            for line in self.log[seen:]:
                if regex.search(line):
                    return line
            seen = len(self.log)
            remaining = deadline - time.monotonic()
            if remaining <= 0 or (not self.running() and self._lines.empty()):
                raise AssertionError(f"No log line matched {pattern!r}. Log:\n" + "\n".join(self.log))
            try:
                self._lines.get(timeout=min(remaining, 0.2))
            except queue.Empty:
                pass

    def expect(self, pattern):
        """Announces a warning, error or critical line that the test provokes on purpose."""
        self._expected.append(re.compile(pattern))

    def problems(self):
        return [line for line in self.log if line.startswith(PROBLEM_LEVELS)
                and not any(regex.search(line) for regex in self._expected)]

    def assert_clean_log(self):
        problems = self.problems()
        if problems:
            raise AssertionError("Unexpected log lines:\n" + "\n".join(problems))

    # -- window and input -----------------------------------------------------------------
    def window_id(self):
        # Under a C locale the window's WM_NAME cannot hold the dash and xdotool's pattern reads
        # bytes, so any letter beyond ASCII matches whatever stands in its place.
        titles = "|".join(".*".join(re.escape(part) for part in re.split(r"[^\x00-\x7f]", title))
                          for title in WINDOW_TITLES)
        result = subprocess.run(["xdotool", "search", "--name", f"^({titles})$"],
                                env=self.env, capture_output=True, text=True)
        ids = result.stdout.split()
        return ids[-1] if ids else None

    def window_geometry(self):
        """(x, y, width, height) of the program's window on the screen, or four zeros."""
        window = self.window_id()
        if window is None:
            return (0, 0, 0, 0)
        info = subprocess.run(["xwininfo", "-id", window], env=self.env, capture_output=True,
                              text=True).stdout
        value = lambda name: int(re.search(name + r":\s+(-?\d+)", info).group(1))
        return (value("Absolute upper-left X"), value("Absolute upper-left Y"), value("Width"),
                value("Height"))

    @property
    def widget_scale(self):
        _, _, width, height = self.window_geometry()
        return min(width / REFERENCE_WIDTH, height / REFERENCE_HEIGHT)

    def at(self, corner, dx, dy):
        """Screen position of a point dx, dy reference units from a corner or edge of the window.

        corner is one of topleft, top, topright, left, center, right, bottomleft, bottom,
        bottomright; dx grows inwards from right edges and dy inwards from bottom edges.
        """
        x0, y0, width, height = self.window_geometry()
        scale = min(width / REFERENCE_WIDTH, height / REFERENCE_HEIGHT)
        horizontal = {"left": (0, 1), "right": (width, -1), "": (width / 2, 1)}
        vertical = {"top": (0, 1), "bottom": (height, -1), "": (height / 2, 1)}
        names = {"topleft": ("top", "left"), "top": ("top", ""), "topright": ("top", "right"),
                 "left": ("", "left"), "center": ("", ""), "right": ("", "right"),
                 "bottomleft": ("bottom", "left"), "bottom": ("bottom", ""),
                 "bottomright": ("bottom", "right")}
        v, h = names[corner]
        (xe, xs), (ye, ys) = horizontal[h], vertical[v]
        return round(x0 + xe + xs * dx * scale), round(y0 + ye + ys * dy * scale)

    def close_up_view(self):
        """The close-up's view on the screen: left, top, width and height in pixels."""
        left, right, top, bottom = CLOSE_UP_VIEW
        x1, y1 = self.at("bottom", left, top)
        x2, y2 = self.at("bottom", right, bottom)
        return x1, y1, x2 - x1, y2 - y1

    def _xdotool(self, *arguments):
        subprocess.run(["xdotool", *map(str, arguments)], env=self.env, check=True)

    def move(self, x, y):
        # "--sync" waits for the pointer to move, which it never does when it is already there.
        location = subprocess.run(["xdotool", "getmouselocation"], env=self.env, capture_output=True,
                                  text=True).stdout
        if f"x:{x} y:{y} " in location:
            return
        self._xdotool("mousemove", "--sync", x, y)

    def click(self, x, y, button=1, pause=0.3):
        self.move(x, y)
        self._xdotool("click", button)
        time.sleep(pause)

    def double_click(self, x, y, pause=0.3):
        self.move(x, y)
        self._xdotool("click", "--repeat", 2, "--delay", 80, 1)
        time.sleep(pause)

    def drag(self, x1, y1, x2, y2, steps=20, pause=0.3):
        self.move(x1, y1)
        self._xdotool("mousedown", 1)
        for step in range(1, steps + 1):
            self.move(round(x1 + (x2 - x1) * step / steps), round(y1 + (y2 - y1) * step / steps))
            time.sleep(0.01)
        self._xdotool("mouseup", 1)
        time.sleep(pause)

    def wheel(self, x, y, steps):
        """Turns the wheel: positive steps away from the user (up), negative towards."""
        self.move(x, y)
        for _ in range(abs(steps)):
            self._xdotool("click", 4 if steps > 0 else 5)
            time.sleep(0.15)

    def key(self, name, pause=0.3):
        window = self.window_id()
        if window is not None:
            self._xdotool("windowactivate", "--sync", window)
        self._xdotool("key", name)
        time.sleep(pause)

    def type_keys(self, *names):
        """Types the keys one after the other into whichever window has the keyboard, without
        bringing the program's window forward first (which would undo what a key did to it)."""
        self._xdotool("key", "--clearmodifiers", *names)

    def hold_key(self, name, seconds):
        window = self.window_id()
        if window is not None:
            self._xdotool("windowactivate", "--sync", window)
        self._xdotool("keydown", name)
        time.sleep(seconds)
        self._xdotool("keyup", name)

    def window_state(self):
        """The window manager's _NET_WM_STATE of the program's window."""
        return subprocess.run(["xprop", "-id", self.window_id(), "_NET_WM_STATE"], env=self.env,
                              capture_output=True, text=True).stdout

    def screenshot(self, name):
        """Saves the whole screen as <name>-<width>x<height>.png and returns its path."""
        folder = Path(os.environ.get("FRW_SCREENSHOTS", "screenshots"))
        folder.mkdir(parents=True, exist_ok=True)
        path = folder / f"{name}-{self.width}x{self.height}.png"
        subprocess.run(["import", "-window", "root", str(path)], env=self.env, check=True)
        return path

    # -- pages ----------------------------------------------------------------------------
    def dismiss_introduction(self):
        """Clicks "Go!" of the overview's introduction, shown on the first visit; elsewhere the
        click lands on the map, where a single click does nothing."""
        self.click(*self.at(*GO))

    def touch_to_start(self):
        """Taps the attract screen of an unattended exhibit away, which opens the introduction."""
        self.click(*self.at("center", 0, 0))
        self.wait_for_log(r"^\[I\] Touched the attract screen: showing the introduction\.$", 5)

    def speed_to_fastest(self, page, steps=20):
        """Drags the page's speed handle from where the page starts it past the groove's end."""
        handle, past_the_end = SPEED_HANDLES[page]
        self.drag(*self.at(*handle), *self.at(*past_the_end), steps=steps)

    def open_scenario(self, name, settle=1.5):
        """Clicks the overview's button for a further scenario and lets the page start."""
        self.dismiss_introduction()
        self.click(*self.at("bottomright", *SCENARIO_BUTTONS[name]))
        self.settle(settle)

    def return_to_map(self, settle=1.5):
        """Clicks the scenario page's "Return to Map" button."""
        self.click(*self.at(*RETURN_TO_MAP))
        self.settle(settle)
