"""The Coupling scenario in the real program: a whole run at speed 50, followed on the minimap.

Where the units are is read from the minimap's markers in screenshots: the rightmost blue pixel on
the MCTS leader's line is the MCTS leader's front, the rightmost yellow one on the VCTS line the
VCTS leader's front.
"""

import os
import subprocess
import tempfile
import time
import unittest

from harness import GO, SPEED_HANDLES, Session

SIZES = ((1600, 900), (1920, 1080))
LINE_END = 10032
STATION = 3990

# Where the speed handle stands at 50 x. Half speed leaves the mid-run moment a few seconds on
# screen even when the run loop fires fast.
SPEED_HALF = ("topright", 246, 433)

# Minimap, as reference units from the window's bottom centre: the track shape's left edge (its
# offset grows with the widget scale), its width, and the heights of the two leaders' lines.
SHAPE_LEFT = -480 + 48
SHAPE_WIDTH = 864
MCTS_LINE = 106.3
VCTS_LINE = 57.7


def is_blue(r, g, b):
    return r < 130 and g > 150 and b > 200


def is_yellow(r, g, b):
    return r > 200 and g > 190 and b < 90


class CouplingTest(unittest.TestCase):
    def grab(self, s):
        with tempfile.NamedTemporaryFile(suffix=".png") as shot:
            subprocess.run(["import", "-window", "root", shot.name], env=s.env, check=True)
            return self.fronts(s, shot.name)

    def fronts(self, s, path):
        """Fronts of the MCTS and VCTS leaders in metres, from the minimap in a screenshot."""
        scale = s.widget_scale
        left = s.at("bottom", SHAPE_LEFT + 12.5 * scale, 0)[0]
        width = round(SHAPE_WIDTH * scale)
        found = []
        for line, colour in ((MCTS_LINE, is_blue), (VCTS_LINE, is_yellow)):
            y = s.at("bottom", 0, line)[1]
            row = subprocess.run(["convert", str(path), "-crop", f"{width + 2}x1+{left}+{y}",
                                  "-depth", "8", "rgb:-"], capture_output=True, check=True).stdout
            xs = [i // 3 for i in range(0, len(row) - 2, 3) if colour(*row[i:i + 3])]
            self.assertTrue(xs, f"no marker on the line {line} units above the bottom")
            found.append((max(xs) + 1) / width * LINE_END)
        return found

    def wait_for(self, s, condition, timeout, what):
        deadline = time.monotonic() + timeout
        while time.monotonic() < deadline:
            fronts = self.grab(s)
            if condition(*fronts):
                return fronts
            time.sleep(0.2)
        self.fail(f"Timed out waiting for {what}; leaders at {fronts}.")

    def test_whole_run(self):
        for width, height in SIZES:
            with self.subTest(size=f"{width}x{height}"), Session(width, height) as s:
                s.open_scenario("Coupling")
                s.screenshot("coupling-description")
                s.click(*s.at(*GO))
                s.settle(0.5)
                mcts, vcts = self.fronts(s, s.screenshot("coupling-start"))
                self.assertLess(mcts, 1200)
                self.assertAlmostEqual(mcts, vcts, delta=100)

                s.drag(*s.at(*SPEED_HANDLES["coupling"][0]), *s.at(*SPEED_HALF), steps=25)

                # The VCTS pair is well on its way while the MCTS pair still couples at the station.
                # Judged on the grab that met it: on a loaded machine the MCTS pair may be off
                # again by the time a second picture is taken.
                self.wait_for(s, lambda m, v: m < STATION + 60 and v > 5500, 240,
                              "the VCTS pair leaving while the MCTS pair waits")
                s.screenshot("coupling-mid-run")

                self.wait_for(s, lambda m, v: m > LINE_END - 60 and v > LINE_END - 60, 240,
                              "both leaders at the end of the line")
                s.screenshot("coupling-finished")

                # The finished run stays for a while and then starts again by itself.
                self.wait_for(s, lambda m, v: m < 1500 and v < 1500, 120, "the next run")


if __name__ == "__main__":
    unittest.main()
