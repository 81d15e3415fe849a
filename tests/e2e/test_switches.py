"""The Switches scenario in the real program: each technology run until its signal shows red, then
held for a screenshot with the units' brake-point trails.

Red is found in the minimap, where nothing but the lower lamps of the two signals is red; the
brake-point dots and the track signals are the red of the main view. A signal's red lamp is told
from the dots by its size and by the unlit lamp of its black housing above it. The switch time is set to its
longest, so that a changing switch shows red for 20 simulated seconds: 2 s of real time at 10 x,
a few polls of the minimap.
"""

import subprocess
import time
import unittest

from harness import GO, SWITCHES_REWIND, SWITCHES_TECHNOLOGIES, Session

SIZES = ((1600, 900), (1920, 1080))
LINE_END = 23484
ENTRY_SWITCH = 10716

# Reference units from the top-right corner: the row of the speed groove and the right end of the
# switch-time groove.
SPEED_Y = 381
SWITCH_TIME_END = (40, 238)


def speed_x(value):
    """Distance from the right edge of the speed handle's centre at a value."""
    return 1600 - (1199 + value / 100 * 301)


# The minimap, in reference units from the bottom centre: the strip that holds both signals, the
# left end and width of the track shape, the x of each signal and the height of the leader's line.
STRIP_TOP = 79
STRIP_BOTTOM = 25
SHAPE_LEFT = -432
SHAPE_WIDTH = 864
ENTRY_X = -38
EXIT_X = 46
LEADER_LINE = 58


def is_red(r, g, b):
    return r > 190 and g < 60 and b < 60


def is_dark(r, g, b):
    return max(r, g, b) < 70


def is_yellow(r, g, b):
    return r > 200 and g > 190 and b < 90


class Box:
    """The RGB pixels of a box of the screen (left, top, width, height), cut from a screenshot or,
    without one, grabbed from the screen alone: a poll writes and decodes no full-screen picture."""

    def __init__(self, s, box, path=None):
        self.left, self.top, self.width, self.height = box
        source = ["convert", str(path)] if path else ["import", "-window", "root"]
        self.rgb = subprocess.run([*source, "-crop", f"{self.width}x{self.height}+{self.left}+{self.top}",
                                   "-depth", "8", "rgb:-"], env=s.env, capture_output=True, check=True).stdout

    def pixels(self, part=None):
        """(x, y, rgb) of the box, or of a part (left, top, width, height) of it in screen
        coordinates; x and y count from the part's corner."""
        x, y, width, height = part or (self.left, self.top, self.width, self.height)
        for row in range(height):
            start = 3 * ((y - self.top + row) * self.width + x - self.left)
            for column in range(width):
                yield column, row, self.rgb[start + 3 * column:start + 3 * column + 3]


class SwitchesTest(unittest.TestCase):
    def minimap(self, s, path=None):
        """The strip of the minimap that holds both signals and the leader's line."""
        left, top = s.at("bottom", -480, STRIP_TOP)
        right, bottom = s.at("bottom", 480, STRIP_BOTTOM)
        return Box(s, (left, top, right - left, bottom - top), path)

    def red_signals(self, s, strip):
        """Which minimap signals show red: a set of "entry" and "exit"."""
        centre = s.at("bottom", 0, 0)[0]
        found = set()
        for x, _, rgb in strip.pixels():
            if is_red(*rgb):
                offset = (strip.left + x - centre) / s.widget_scale
                found.add("entry" if abs(offset - ENTRY_X) < 10 else "exit" if abs(offset - EXIT_X) < 10 else "?")
        return found

    def leader_front(self, s, strip):
        """The leader's front in metres: the right end of the rightmost marker on its line."""
        left, y = s.at("bottom", SHAPE_LEFT, LEADER_LINE)
        width = round(SHAPE_WIDTH * s.widget_scale)
        xs = [x for x, _, rgb in strip.pixels((left, y, width + 2, 1)) if is_yellow(*rgb)]
        return (max(xs) + 1) / width * LINE_END if xs else 0

    def red_on_map(self, s, path):
        """Red pixels of the track map: between the control panels and the close-up."""
        top = s.at("top", 0, 420)[1]
        bottom = s.at("bottom", 0, 225)[1]
        return sum(1 for _, _, rgb in Box(s, (0, top, s.width, bottom - top), path).pixels() if is_red(*rgb))

    def red_lamps(self, s, box):
        """Centres of the red signal lamps in a Box: round red patches of a lamp's size (14 reference
        units across; a brake-point dot is at most 8) with the unlit upper lamp above them."""
        red = {(x, y) for x, y, rgb in box.pixels() if is_red(*rgb)}
        dark = {(x, y) for x, y, rgb in box.pixels() if is_dark(*rgb)}
        lamps = []
        while red:
            patch = [red.pop()]
            for x, y in patch:
                for neighbour in ((x + 1, y), (x - 1, y), (x, y + 1), (x, y - 1)):
                    if neighbour in red:
                        red.remove(neighbour)
                        patch.append(neighbour)
            xs = [x for x, _ in patch]
            ys = [y for _, y in patch]
            width, height = max(xs) - min(xs) + 1, max(ys) - min(ys) + 1
            if min(width, height) < 11 * s.widget_scale or max(width, height) > 18 * s.widget_scale:
                continue
            cx, cy = (min(xs) + max(xs)) // 2, (min(ys) + max(ys)) // 2
            # The housing between the lamps and the middle of the upper lamp, 16 units above.
            above = [(cx, cy - round(d * s.widget_scale)) for d in (8, 14, 16, 18)]
            if all(point in dark for point in above):
                lamps.append((box.left + cx, box.top + cy))
        return lamps

    def set_speed(self, s, value):
        s.click(*s.at("topright", speed_x(value), SPEED_Y), pause=0.05)

    def hold_when(self, s, condition, speed, timeout=180):
        """Restarts the run at a speed and sets the speed to 0 once the minimap meets condition."""
        s.click(*s.at(*SWITCHES_REWIND), pause=0.05)
        self.set_speed(s, speed)
        deadline = time.monotonic() + timeout
        while time.monotonic() < deadline:
            if condition(self.minimap(s)):
                self.set_speed(s, 0)
                s.settle(0.5)
                return True
        self.set_speed(s, 0)
        return False

    def test_each_technology_mid_run(self):
        # What to wait for, and which signals show red then. Failsafe switches never show red:
        # its picture is taken once the leader is well past the separating switch.
        cases = (("traditional", "entry", {"entry"}), ("smart", "entry", {"entry"}),
                 ("passive", "exit", {"exit"}), ("failsafe", None, set()))
        for width, height in SIZES:
            with self.subTest(size=f"{width}x{height}"), Session(width, height) as s:
                s.open_scenario("Switches")
                s.screenshot("switches-description")
                s.click(*s.at(*GO))
                s.settle(0.5)
                self.assertEqual(self.red_signals(s, self.minimap(s, s.screenshot("switches-start"))), set())
                s.click(*s.at("topright", *SWITCH_TIME_END))
                for name, signal, red in cases:
                    with self.subTest(technology=name):
                        s.click(*s.at(*SWITCHES_TECHNOLOGIES[name]))
                        if signal:
                            condition = lambda strip: signal in self.red_signals(s, strip)
                        else:
                            condition = lambda strip: self.leader_front(s, strip) > ENTRY_SWITCH + 300
                        # A poll may come late in the red phase; a slower run catches it then.
                        for speed in (10, 5, 2):
                            self.assertTrue(self.hold_when(s, condition, speed), f"{name} at {speed} x")
                            path = s.screenshot(f"switches-{name}")
                            if self.red_signals(s, self.minimap(s, path)) == red:
                                break
                        self.assertEqual(self.red_signals(s, self.minimap(s, path)), red)
                        self.assertGreater(self.leader_front(s, self.minimap(s, path)), ENTRY_SWITCH)
                        # The trails of both units, and the red lamp of a changing switch.
                        self.assertGreater(self.red_on_map(s, path), 150 * s.widget_scale ** 2)
                        # The separating switch's red signal is what the close-up shows then, once
                        # its view has arrived. By the merging switch the strip itself is as close
                        # and the panel fades out; there the unit that has just passed covers
                        # part of the lamp, and the minimap above has told its red.
                        if signal != "exit":
                            s.settle(2)
                            path = s.screenshot(f"switches-{name}-close-up")
                            in_close_up = self.red_lamps(s, Box(s, s.close_up_view(), path))
                            self.assertEqual(len(in_close_up), 1 if signal else 0, in_close_up)


if __name__ == "__main__":
    unittest.main()
