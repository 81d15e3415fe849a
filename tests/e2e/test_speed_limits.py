"""The Speed Limits scenario in the real program: a whole run from the description to the station."""

import subprocess
import time
import unittest

from harness import SPEED_LIMITS_FAST_END, Session

SIZES = ((1600, 900), (1920, 1080))
# The dots that mark thin trains; the minimap's unit markers share the colour but lie lower.
TEASER_YELLOW = (0xFF, 0xED, 0x00)
TEASER_BLUE = (0x43, 0xC4, 0xEF)


def pixels(path, box):
    """The RGB bytes of box (left, top, right, bottom) of a screenshot."""
    left, top, right, bottom = box
    return subprocess.run(
        ["convert", str(path), "-crop", f"{right - left}x{bottom - top}+{left}+{top}", "+repage",
         "-depth", "8", "rgb:-"], capture_output=True, check=True).stdout


def count_colour(data, colour):
    target = bytes(colour)
    return sum(1 for i in range(0, len(data), 3) if data[i:i + 3] == target)


class SpeedLimitsTest(unittest.TestCase):
    def scene_band(self, s):
        """The stretch of the screen that the trains run through, above the minimap and below the
        legend of the train sets, whose dots carry the trains' colours."""
        return (0, round(0.62 * s.height), s.width, round(0.88 * s.height))

    def wait_for_shot(self, s, name, condition, timeout, what):
        """Screenshots until condition(previous, current) holds; returns the last one's path."""
        deadline = time.monotonic() + timeout
        previous = None
        while time.monotonic() < deadline:
            path = s.screenshot(name)
            current = pixels(path, self.scene_band(s))
            if condition(previous, current):
                return path
            previous = current
            time.sleep(0.3)
        self.fail(f"Timed out waiting for {what}.")

    def run_scenario(self, width, height):
        with Session(width, height) as s:
            s.open_scenario("Speed Limits")
            band = self.scene_band(s)

            # The description holds the trains: once the pictures have come in, nothing moves.
            self.wait_for_shot(s, "speed-limits-description", lambda before, shot: before == shot,
                               30, "the page's pictures to load")
            first = pixels(s.screenshot("speed-limits-description"), band)
            s.settle(1.0)
            self.assertEqual(first, pixels(s.screenshot("speed-limits-description"), band))

            # A tap beside the panel closes the description and the trains set off at 10x;
            # seen from close by they need no dots.
            s.click(*s.at("left", 200, 0))
            s.settle(1.0)
            start = pixels(s.screenshot("speed-limits-start"), band)
            self.assertEqual(count_colour(start, TEASER_YELLOW), 0)
            self.assertEqual(count_colour(start, TEASER_BLUE), 0)

            # At full speed the trains spread over several kilometres and shrink to dots.
            s.click(*s.at(*SPEED_LIMITS_FAST_END))
            self.wait_for_shot(
                s, "speed-limits-zoomed-out",
                lambda _, shot: count_colour(shot, TEASER_YELLOW) > 100
                and count_colour(shot, TEASER_BLUE) > 100, 90, "the dots of a zoomed-out view")

            # At the station every train stands still until the next run starts.
            self.wait_for_shot(s, "speed-limits-station",
                               lambda before, shot: before == shot, 150, "the trains to stop")

    def test_run_at_each_size(self):
        for width, height in SIZES:
            with self.subTest(size=f"{width}x{height}"):
                self.run_scenario(width, height)


if __name__ == "__main__":
    unittest.main()
