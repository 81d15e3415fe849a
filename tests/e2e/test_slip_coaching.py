"""The Slip Coaching scenario in the real program: both demonstrations at several stages of their
narration, the selector used above an open description, restart and return to the map."""

import subprocess
import unittest

from harness import GO, SHOW_INFO, SLIP_COACHING_DEMONSTRATIONS, Session, differing_pixels

SIZES = ((1600, 900), (1920, 1080))
# The rewind button beside the speed slider.
REWIND_BUTTON = ("topright", 47, 152)


class SlipCoachingTest(unittest.TestCase):
    def start_at_speed_10(self, s):
        s.click(*s.at(*GO))
        s.settle(0.3)
        s.speed_to_fastest("slip-coaching", steps=10)

    def stages(self, s, name, count, interval):
        """Screenshots of a running demonstration, interval seconds apart; each differs from the one
        before, since the run moves."""
        shots = []
        for stage in range(count):
            shots.append(s.screenshot(f"slip-coaching-{name}-stage{stage}"))
            if len(shots) > 1:
                self.assertGreater(differing_pixels(shots[-2], shots[-1]), 1000,
                                   f"{name}: stage {stage} looks like the one before")
            s.settle(interval)
        return shots

    def close_up_follows(self, s, shots):
        """The double demonstration's close-up: drawn in every shot (not a blank panel while pictures
        load) and following the run, so that most shots show it changed since the one before (the
        sections stand a while at the platform)."""
        x, y, width, height = s.close_up_view()
        crops = []
        changes = 0
        for shot in shots:
            crop = shot.with_name(shot.stem + "-close-up.png")
            subprocess.run(["convert", str(shot), "-crop", f"{width}x{height}+{x}+{y}", "+repage", str(crop)],
                           check=True)
            white = subprocess.run(["convert", str(crop), "-fuzz", "4%", "-fill", "black", "+opaque", "white",
                                    "-format", "%[fx:mean]", "info:"], capture_output=True, text=True, check=True)
            self.assertLess(float(white.stdout), 0.2, f"{crop.name} is mostly blank")
            if crops and differing_pixels(crops[-1], crop) > 1000:
                changes += 1
            crops.append(crop)
        self.assertGreaterEqual(changes, len(shots) // 2)

    def test_both_demonstrations(self):
        for width, height in SIZES:
            with self.subTest(size=f"{width}x{height}"), Session(width, height) as s:
                s.open_scenario("Slip Coaching")
                single_description = s.screenshot("slip-coaching-single-description")
                # The selector's buttons take clicks above the open description.
                s.click(*s.at(*SLIP_COACHING_DEMONSTRATIONS["double"]))
                s.settle(1.0)
                double_description = s.screenshot("slip-coaching-double-description")
                self.assertGreater(differing_pixels(single_description, double_description), 1000)
                s.click(*s.at(*SLIP_COACHING_DEMONSTRATIONS["single"]))
                s.settle(1.0)

                # A whole single run lasts 146.6 simulated seconds; the last stage shows its result
                # card, which then stays while it is read.
                self.start_at_speed_10(s)
                self.stages(s, "single", 5, 4.0)
                s.click(*s.at(*REWIND_BUTTON))
                s.settle(0.5)
                s.screenshot("slip-coaching-single-restarted")

                # A whole double run lasts 290.7 simulated seconds; the last stage comes at its end.
                s.click(*s.at(*SLIP_COACHING_DEMONSTRATIONS["double"]))
                s.settle(1.5)
                self.start_at_speed_10(s)
                self.close_up_follows(s, self.stages(s, "double", 6, 6.0))
                # A finished run still counts down to its restart while paused, so pause a fresh one.
                s.click(*s.at(*REWIND_BUTTON))
                s.settle(1.0)
                s.click(*s.at(*SHOW_INFO))
                s.settle(0.5)
                paused = s.screenshot("slip-coaching-double-paused")
                s.settle(1.0)
                self.assertEqual(differing_pixels(paused, s.screenshot("slip-coaching-double-paused-later")), 0,
                                 "the open description pauses the run")
                s.return_to_map()
                s.screenshot("slip-coaching-returned")


if __name__ == "__main__":
    unittest.main()
