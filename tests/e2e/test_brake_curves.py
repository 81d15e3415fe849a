"""The Brake Curves scenario in the real program: its page, its sliders dragged to their ends."""

import subprocess
import unittest

from harness import GO, SHOW_INFO, Session

# Handle centres at the initial settings, as reference units from the window's top centre.
SLIDER_ROW_Y = (148, 230, 312)
LEFT_COLUMN_X = -738
RIGHT_COLUMN_X = 24
HANDLE_TRAVEL = 704
SLIDERS = {
    # title: (column, row, fraction of the range at the start, end of the range to drag to)
    "Reaction Delay": (LEFT_COLUMN_X, 0, 0.0, 1),
    "Initial Speed": (RIGHT_COLUMN_X, 0, 170 / 330, 1),
    "Speed Inaccuracy": (LEFT_COLUMN_X, 1, 0.0, 1),
    "Position Inaccuracy": (RIGHT_COLUMN_X, 1, 0.0, 1),
    "Max Brake Power": (LEFT_COLUMN_X, 2, 0.5, 0),
    "Train Length": (RIGHT_COLUMN_X, 2, 0.5, 1),
}
SIZES = ((1600, 900), (1920, 1080))

# The areas are drawn at half opacity over the white plot.
GREEN = "#80FF80"
RED = "#FF8080"
BLUE = "#8080FF"


def colour_share(path, box, colour):
    """Share of the pixels in box (left, top, right, bottom) that have the colour."""
    left, top, right, bottom = box
    result = subprocess.run(
        ["convert", str(path), "-crop", f"{right - left}x{bottom - top}+{left}+{top}", "+repage",
         "-fuzz", "4%", "-transparent", colour, "-alpha", "extract", "-negate",
         "-format", "%[fx:mean]", "info:"], capture_output=True, text=True, check=True)
    return float(result.stdout)


class BrakeCurvesTest(unittest.TestCase):
    def plot(self, s):
        """A box inside the chart's plot area, and its left tenth and the rest."""
        left, top = s.at("topleft", 110, 500)
        right, bottom = s.at("bottomright", 70, 180)
        split = left + (right - left) // 10
        return (left, top, right, bottom), (left, top, split, bottom), (split + 2, top, right, bottom)

    def drag_to_end(self, s, title):
        column, row, fraction, end = SLIDERS[title]
        start = s.at("top", column + fraction * HANDLE_TRAVEL, SLIDER_ROW_Y[row])
        # Past the groove's end: the slider stops at its range's end.
        target = s.at("top", column + (HANDLE_TRAVEL + 60 if end else -60), SLIDER_ROW_Y[row])
        s.drag(*start, *target, steps=25)

    def test_initial_and_far_settings(self):
        for width, height in SIZES:
            with self.subTest(size=f"{width}x{height}"), Session(width, height) as s:
                # The map greets a first visit with its introduction; a click beside the panel
                # closes it, and lands on blank map when there is none.
                s.click(*s.at("topleft", 300, 20))
                s.open_scenario("Brake Curves")
                s.screenshot("brake-curves-description")
                s.click(*s.at(*GO))
                whole, left_tenth, rest = self.plot(s)

                shot = s.screenshot("brake-curves-initial")
                # No reaction delay: no green band; both braking areas are there.
                self.assertEqual(colour_share(shot, whole, GREEN), 0)
                self.assertGreater(colour_share(shot, whole, RED), 0.02)
                self.assertGreater(colour_share(shot, whole, BLUE), 0.02)

                s.move(*s.at("top", -740, 112))  # the reaction delay's "?"
                s.settle(0.3)
                s.screenshot("brake-curves-tooltip")

                for title in SLIDERS:
                    self.drag_to_end(s, title)
                s.settle(0.5)
                shot = s.screenshot("brake-curves-far")
                # 5 s at 432 km/h: a band at the far left, where the axis puts the largest
                # positions, and nowhere else.
                self.assertGreater(colour_share(shot, left_tenth, GREEN), 0.1)
                self.assertEqual(colour_share(shot, rest, GREEN), 0)
                self.assertGreater(colour_share(shot, whole, RED), 0.1)

                s.click(*s.at(*SHOW_INFO))
                shot = s.screenshot("brake-curves-info")
                self.assertEqual(colour_share(shot, whole, RED), 0, "the page is dimmed")
                s.click(*s.at(*GO))
                shot = s.screenshot("brake-curves-closed")
                self.assertGreater(colour_share(shot, whole, RED), 0.1)

                s.return_to_map()
                s.screenshot("brake-curves-returned")


if __name__ == "__main__":
    unittest.main()
