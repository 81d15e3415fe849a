"""Every page of the Windows build under Wine looks like the Linux build's: the same stops, at the
same size, compared picture against picture.

The stops are each page's first view, where the simulations wait behind the page's description.
What may differ is the text's anti-aliasing (Windows' font rasteriser against FreeType) and the
exact frame of an animation that already runs: TOLERANCE bounds the root-mean-square difference of
the two pictures, as a fraction of the full colour range."""

import os
import subprocess
import unittest
from pathlib import Path

import wine
from harness import SCENARIO_BUTTONS, Session

TOLERANCE = 0.05


def difference(first, second, output):
    result = subprocess.run(["compare", "-metric", "RMSE", str(first), str(second), str(output)],
                            capture_output=True, text=True)
    return float(result.stderr.split("(")[1].rstrip(")"))


def page_stops(program, prefix):
    """Screenshots of the overview's introduction and of every scenario's description."""
    shots = {}
    with Session(1600, 900, program=program) as s:
        shots["overview"] = s.screenshot(f"{prefix}-overview")
        for scenario in SCENARIO_BUTTONS:
            s.open_scenario(scenario, settle=2.5)
            shots[scenario] = s.screenshot(f"{prefix}-{scenario.lower().replace(' ', '-')}")
            s.return_to_map()
    return shots


class ScreenshotTest(unittest.TestCase):
    def test_pages_match_the_linux_build(self):
        wine.ensure_installed()
        linux = page_stops(os.environ["FRW_LINUX_PROGRAM"], "linux")
        windows = page_stops(os.environ["FRW_PROGRAM"], "windows")
        for page, linux_shot in linux.items():
            with self.subTest(page=page):
                diff = Path(windows[page]).with_name(Path(windows[page]).stem + "-difference.png")
                self.assertLess(difference(linux_shot, windows[page], diff), TOLERANCE,
                                f"{page}: see {diff}")


if __name__ == "__main__":
    unittest.main()
