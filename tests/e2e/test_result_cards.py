"""Every page with a run ends it with its result card: each run is left to reach its end at the
highest speed, in English and in German, and the card is seen to stay longer than the 3 s a run
used to be held. Screenshots of every card go to FRW_SCREENSHOTS; with FRW_TOUR_SCREENSHOTS set
(as scripts/update-screenshots.sh does), also there as JPEGs named result-<page>."""

import os
import re
import subprocess
import unittest
from pathlib import Path

from harness import (GO, LIMITS_BESIDE_THE_DESCRIPTION, SLIP_COACHING_DEMONSTRATIONS,
                     SPEED_LIMITS_FAST_END, Session, differing_pixels)

CARD_SHOWN = re.compile(r"^\[I\] Run result shown\.$")
# The longest run at its highest speed, the double slip coaching at 10x, takes about 30 s.
RUN_TIMEOUT = 90


class ResultCardsTest(unittest.TestCase):
    def cards_shown(self, s):
        return sum(1 for line in s.log if CARD_SHOWN.search(line))

    def wait_for_card(self, s, shown_before):
        s.eventually(lambda: self.cards_shown(s) > shown_before, timeout=RUN_TIMEOUT, what="the result card")
        s.settle(0.5)

    def shot(self, s, page, suffix):
        path = s.screenshot(f"result-{page}{suffix}")
        folder = os.environ.get("FRW_TOUR_SCREENSHOTS")
        if folder:
            Path(folder).mkdir(parents=True, exist_ok=True)
            target = Path(folder, path.name).with_suffix(".jpg")
            subprocess.run(["convert", str(path), "-strip", "-quality", "70", str(target)], check=True)
        return path

    def run_to_its_card(self, s, page, start, suffix, hold_checked=False):
        shown = self.cards_shown(s)
        start()
        self.wait_for_card(s, shown)
        card = self.shot(s, page, suffix)
        if hold_checked:
            # The finished run stands still under its card: a few pixels at most change while it
            # is read, well past the 3 s of the old hold.
            s.settle(3.5)
            later = s.screenshot(f"result-{page}{suffix}-later")
            self.assertLess(differing_pixels(card, later), 2000, f"{page}: the card stays while it is read")

    def tour(self, s, suffix):
        s.open_scenario("Coupling")
        self.run_to_its_card(s, "coupling", lambda: (s.click(*s.at(*GO)),
                                                     s.speed_to_fastest("coupling", steps=25)),
                             suffix, hold_checked=not suffix)
        s.return_to_map()

        s.open_scenario("Switches")
        self.run_to_its_card(s, "switches", lambda: (s.click(*s.at(*GO)),
                                                     s.speed_to_fastest("switches", steps=25)), suffix)
        s.return_to_map()

        s.open_scenario("Speed Limits")
        self.run_to_its_card(s, "speed-limits", lambda: (s.click(*s.at(*LIMITS_BESIDE_THE_DESCRIPTION)),
                                                         s.click(*s.at(*SPEED_LIMITS_FAST_END))), suffix)
        s.return_to_map()

        s.open_scenario("Slip Coaching")
        self.run_to_its_card(s, "slip-coaching-single", lambda: (s.click(*s.at(*GO)),
                                                                 s.speed_to_fastest("slip-coaching", steps=10)),
                             suffix)

        def double():
            s.click(*s.at(*SLIP_COACHING_DEMONSTRATIONS["double"]))
            s.settle(1.0)
            s.click(*s.at(*GO))
            s.speed_to_fastest("slip-coaching", steps=10)
        self.run_to_its_card(s, "slip-coaching-double", double, suffix)
        s.return_to_map()
        s.assert_clean_log()

    def test_cards(self):
        with Session(1600, 900) as s:
            self.tour(s, "")

    def test_cards_in_german(self):
        with Session(1600, 900, args=["--language=de"]) as s:
            self.tour(s, "-de")


if __name__ == "__main__":
    unittest.main()
