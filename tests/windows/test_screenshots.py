"""Every page of the Windows build under Wine looks like the Linux build's: the same stops, at the
same size, compared picture against picture.

The stops are each page's first view, where the simulations wait behind the page's description.
What differs is the text: Windows' font engine (Wine's GDI here) sets the same fonts with other
advances, so that lines break elsewhere and buttons are a pixel lower; and the backdrops that a
page draws at random. So the pictures are compared at an eighth of their size, where text is grey
texture: their root-mean-square difference, as a fraction of the full colour range, stays below
TOLERANCE (0.041 to 0.062 measured), and each Windows page is nearer to its own Linux page than
to any other (the nearest other was 0.088)."""

import os
import subprocess
import unittest
from pathlib import Path

import wine
from harness import SCENARIO_BUTTONS, Session

TOLERANCE = 0.075
SCALE = "12.5%"


def reduced(path):
    target = Path(path).with_name(Path(path).stem + "-reduced.png")
    subprocess.run(["convert", str(path), "-resize", SCALE, str(target)], check=True)
    return target


def difference(first, second):
    result = subprocess.run(["compare", "-metric", "RMSE", str(first), str(second), "null:"],
                            capture_output=True, text=True)
    return float(result.stderr.split("(")[1].rstrip(")"))


def page_stops(program, prefix):
    """Screenshots of the overview's introduction and of every scenario's description."""
    shots = {}
    # Full screen: a maximised window keeps a title bar on Windows, and its client area is smaller.
    with Session(1600, 900, program=program, args=["--full-screen"]) as s:
        shots["overview"] = s.screenshot(f"{prefix}-overview")
        for scenario in SCENARIO_BUTTONS:
            s.open_scenario(scenario, settle=2.5)
            shots[scenario] = s.screenshot(f"{prefix}-{scenario.lower().replace(' ', '-')}")
            s.return_to_map()
    return shots


class ScreenshotTest(unittest.TestCase):
    def test_pages_match_the_linux_build(self):
        wine.ensure_installed()
        linux = {page: reduced(shot) for page, shot in page_stops(os.environ["FRW_LINUX_PROGRAM"], "linux").items()}
        windows = {page: reduced(shot) for page, shot in page_stops(os.environ["FRW_PROGRAM"], "windows").items()}
        for page, shot in windows.items():
            with self.subTest(page=page):
                distances = {other: difference(shot, linux[other]) for other in linux}
                self.assertLess(distances[page], TOLERANCE, f"{page}: compare {shot} with {linux[page]}")
                self.assertEqual(min(distances, key=distances.get), page, distances)


if __name__ == "__main__":
    unittest.main()
