"""A visitor's tour of the whole program: every page and its main states, reached with clicks,
drags and the wheel, every simulation left to run for a while, and not one warning in the log;
once in English at both window sizes, once in German with a switch of language while a run goes.

Screenshots of every stop go to FRW_SCREENSHOTS. With FRW_TOUR_SCREENSHOTS set (as
scripts/update-screenshots.sh does), the main state of each page is also written there as a JPEG,
which is what the README shows; the German ones carry "-de" in their names.
"""

import os
import subprocess
import unittest
from pathlib import Path

from harness import (GO, LANGUAGE_BUTTONS, LICENCES, PAGES, OVERVIEW_IN_DETAIL, OVERVIEW_REFERENCE_LINE,
                     OVERVIEW_SCENARIOS, OVERVIEW_SHOW_INFO, SHOW_INFO, SLIP_COACHING_DEMONSTRATIONS,
                     SPEED_LIMITS_FAST_END, SWITCHES_REWIND, SWITCHES_TECHNOLOGIES, Session)

SIZES = ((1600, 900), (1920, 1080))
GERMAN_SIZE = (1600, 900)
# The German run runs on a German system, as the exhibit does: decimal commas in the C locale.
GERMAN_SYSTEM = {"LANG": "de_DE.UTF-8", "LC_ALL": "de_DE.UTF-8"}

# Reference units from a corner or edge of the window to the controls' centres.
BESIDE_THE_PANEL = ("topleft", 20, 20)

MAP_MIDDLE = ("center", -60, -40)

LIMITS_BESIDE_THE_DESCRIPTION = ("left", 200, 0)
LIMITS_SECTION_3 = ("topleft", 249, 301)
LIMITS_TRAIN_LENGTH = ("topleft", 1374, 249)

BRAKE_SPEED = ("top", 24 + 170 / 330 * 704, 148)
BRAKE_DELAY = ("top", -738, 148)

COUPLING_GAIN = ("topleft", 991, 240)

SWITCHES_SWITCH_TIME = ("topleft", 1314, 235)

# The main state of each page, as the README shows it.
CURATED = ("overview", "slip-coaching-single", "slip-coaching-double", "speed-limits", "brake-curves",
           "coupling", "switches")


def title_mask(session, path):
    """The dark pixels of the page title's band at the top centre: the title's letters alone,
    whatever moves behind them."""
    left, top = session.at("top", -400, 5)
    right, bottom = session.at("top", 400, 85)
    width = right - left
    data = subprocess.run(["convert", str(path), "-crop", f"{width}x{bottom - top}+{left}+{top}", "-depth", "8",
                           "rgb:-"], capture_output=True, check=True).stdout
    return {i // 3 for i in range(0, len(data) - 2, 3) if max(data[i:i + 3]) < 60}


def differing_pixels(first, second):
    result = subprocess.run(["compare", "-metric", "AE", str(first), str(second), "null:"],
                            capture_output=True, text=True)
    return float(result.stderr.split()[0])


class GuidedTourTest(unittest.TestCase):
    def setUp(self):
        self.shots = {}
        self.suffix = ""

    def shot(self, s, name):
        path = s.screenshot("tour-" + name + self.suffix)
        self.shots[name] = path
        return path

    def drag_by(self, s, start, dx, steps=15):
        """Drags a handle by dx reference units."""
        x, y = s.at(*start)
        s.drag(x, y, x + round(dx * s.widget_scale), y, steps=steps)

    def assert_runs(self, s, name, seconds):
        """Lets the page run, and sees it move."""
        before = self.shot(s, name + "-running")
        s.settle(seconds)
        after = self.shot(s, name)
        self.assertGreater(differing_pixels(before, after), 500, f"{name}: nothing moved in {seconds} s")

    def assert_changed(self, first, second, what):
        self.assertGreater(differing_pixels(self.shots[first], self.shots[second]), 1000, what)

    def open(self, s, scenario, name):
        s.open_scenario(scenario)
        self.shot(s, name + "-description")
        self.assert_changed("overview", name + "-description", f"{scenario} opened")

    def overview(self, s):
        self.shot(s, "overview-introduction")
        s.click(*s.at(*GO))
        s.speed_to_fastest("overview")
        for scenario in ("single", "double"):
            s.click(*s.at(*OVERVIEW_SCENARIOS[scenario]))
            self.assert_runs(s, "overview-" + scenario, 2.0)
        s.click(*s.at(*OVERVIEW_IN_DETAIL))
        self.shot(s, "overview-in-detail")
        s.click(*s.at(*OVERVIEW_REFERENCE_LINE))  # closes the details
        s.click(*s.at(*OVERVIEW_REFERENCE_LINE))
        self.shot(s, "overview-reference-line")
        s.click(*s.at(*OVERVIEW_IN_DETAIL))  # closes it again
        s.click(*s.at(*OVERVIEW_SCENARIOS["conventional"]))

        x, y = s.at(*MAP_MIDDLE)
        s.wheel(x, y, 2)
        s.drag(x, y, x + round(200 * s.widget_scale), y + round(120 * s.widget_scale))
        s.settle(0.5)
        self.shot(s, "overview-zoomed")
        s.double_click(x, y)
        s.settle(0.5)
        s.click(*s.at(*OVERVIEW_SCENARIOS["double"]))
        self.assert_runs(s, "overview", 2.0)

        s.click(*s.at(*OVERVIEW_SHOW_INFO))
        self.shot(s, "overview-show-info")
        s.click(*s.at(*GO))
        s.click(*s.at(*LICENCES))
        s.settle(0.5)
        self.shot(s, "licences")
        s.click(*s.at(*BESIDE_THE_PANEL))

    def slip_coaching(self, s):
        self.open(s, "Slip Coaching", "slip-coaching")
        s.click(*s.at(*GO))
        s.speed_to_fastest("slip-coaching", steps=10)
        self.assert_runs(s, "slip-coaching-single", 8.0)
        s.click(*s.at(*SLIP_COACHING_DEMONSTRATIONS["double"]))
        s.settle(1.0)
        self.shot(s, "slip-coaching-double-description")
        s.click(*s.at(*GO))
        s.speed_to_fastest("slip-coaching", steps=10)
        self.assert_runs(s, "slip-coaching-double", 12.0)
        s.click(*s.at(*SLIP_COACHING_DEMONSTRATIONS["single"]))
        s.return_to_map()

    def speed_limits(self, s, switch_language=False):
        self.open(s, "Speed Limits", "speed-limits")
        s.click(*s.at(*LIMITS_BESIDE_THE_DESCRIPTION))
        self.drag_by(s, LIMITS_SECTION_3, -80)
        self.drag_by(s, LIMITS_TRAIN_LENGTH, 60)
        s.click(*s.at(*SPEED_LIMITS_FAST_END))
        self.assert_runs(s, "speed-limits", 12.0)
        if switch_language:
            self.switch_mid_run(s)
        s.click(*s.at(*SHOW_INFO))
        self.shot(s, "speed-limits-show-info")
        s.click(*s.at(*GO))
        s.return_to_map()

    def brake_curves(self, s):
        self.open(s, "Brake Curves", "brake-curves")
        s.click(*s.at(*GO))
        self.shot(s, "brake-curves-initial")
        self.drag_by(s, BRAKE_DELAY, 300)
        self.drag_by(s, BRAKE_SPEED, 150)
        s.settle(0.5)
        self.shot(s, "brake-curves")
        self.assert_changed("brake-curves-initial", "brake-curves", "the curves follow the sliders")
        s.return_to_map()

    def coupling(self, s):
        self.open(s, "Coupling", "coupling")
        s.click(*s.at(*GO))
        self.drag_by(s, COUPLING_GAIN, 100)
        s.speed_to_fastest("coupling", steps=25)
        self.assert_runs(s, "coupling", 4.0)
        s.return_to_map()

    def switches(self, s):
        self.open(s, "Switches", "switches")
        s.click(*s.at(*GO))
        s.speed_to_fastest("switches", steps=25)
        for technology in ("smart", "passive", "failsafe"):
            s.click(*s.at(*SWITCHES_TECHNOLOGIES[technology]))
            s.click(*s.at(*SWITCHES_REWIND))
            self.assert_runs(s, "switches-" + technology, 2.0)
        s.click(*s.at(*SWITCHES_TECHNOLOGIES["traditional"]))
        self.drag_by(s, SWITCHES_SWITCH_TIME, 100)
        s.click(*s.at(*SWITCHES_REWIND))
        self.assert_runs(s, "switches", 4.0)
        s.return_to_map()
        self.shot(s, "overview-again")

    def visit_every_page(self, s, options=None):
        """Visits the program's pages in the list's order, each by the step named after its id."""
        for page in PAGES:
            getattr(self, page["id"].replace("-", "_"))(s, **(options or {}).get(page["id"], {}))

    def assert_each_page_its_own(self, s):
        """Each button led to its own page: the same title through a page's visit, a different
        one on every other page, and none on the map. Letters drawn over another background
        differ only at their edges."""
        titles = {name: title_mask(s, self.shots[name]) for name in CURATED}
        share = lambda a, b: len(titles[a] ^ titles[b]) / max(len(titles[a]), len(titles[b]), 1)
        pages = [name for name in CURATED if name not in ("overview", "slip-coaching-double")]
        for i, first in enumerate(pages):
            self.assertGreater(len(titles[first]), 50 * len(titles["overview"]) + 500, f"{first} shows a title")
            for second in pages[i + 1:]:
                self.assertGreater(share(first, second), 0.5, f"{first} and {second} show the same title")
        self.assertLess(share("slip-coaching-single", "slip-coaching-double"), 0.25,
                        "both demonstrations are on the Slip Coaching page")

    def switch_mid_run(self, s):
        """Switches to English while the speed-limits run goes, and back: the page's texts change
        in place and the trains run on."""
        before = self.shot(s, "speed-limits-switch-german")
        s.click(*s.at(*LANGUAGE_BUTTONS["en"]))
        s.wait_for_log(r"^\[I\] Language switched to en\.$")
        self.assert_runs(s, "speed-limits-switch-english", 3.0)
        self.assertGreater(len(title_mask(s, before) ^ title_mask(s, self.shots["speed-limits-switch-english"])),
                           500, "the title changed language")
        s.click(*s.at(*LANGUAGE_BUTTONS["de"]))
        s.wait_for_log(r"^\[I\] Language switched to de\.$")
        self.assert_runs(s, "speed-limits-switch-german-again", 3.0)

    def keep_curated(self):
        folder = os.environ.get("FRW_TOUR_SCREENSHOTS")
        if not folder:
            return
        Path(folder).mkdir(parents=True, exist_ok=True)
        for name in CURATED:
            source = self.shots[name]
            target = Path(folder, source.name.replace("tour-", "")).with_suffix(".jpg")
            subprocess.run(["convert", str(source), "-strip", "-quality", "70", str(target)], check=True)

    def test_tour(self):
        for width, height in SIZES:
            with self.subTest(size=f"{width}x{height}"):
                with Session(width, height) as s:
                    self.visit_every_page(s)
                    self.assert_each_page_its_own(s)
                self.keep_curated()

    def test_tour_in_german(self):
        self.suffix = "-de"
        with Session(*GERMAN_SIZE, args=["--language=de"], environment=GERMAN_SYSTEM) as s:
            self.visit_every_page(s, {"speed-limits": {"switch_language": True}})
            self.assert_each_page_its_own(s)
        self.keep_curated()


if __name__ == "__main__":
    unittest.main()
