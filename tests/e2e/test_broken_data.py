"""A broken data file in the bundle ends the program with one critical line naming the file and
the entry at fault, and exit code -1.

Each case is a copy of the program whose bundle holds one broken file (tests/e2e/broken-data/).
"""

import os
import re
import unittest
from pathlib import Path

from harness import Session

EXIT_MINUS_ONE = 255

START_UP_CASES = {
    # case: the critical line, read while the first page is built
    "network": "[C] :/data/overview/network.json: [json.exception.parse_error.101] parse error at "
               "line 6, column 1: syntax error while parsing object key - unexpected end of input; "
               "expected string literal",
    "missing-station": "[C] :/data/overview/network.json: edge '2': node 'Hanau' is not in the network",
    "trains": "[C] :/data/overview/trains.json: train 'HST 1.1': [json.exception.out_of_range.403] "
              "key 'waggons' not found",
    "log": "[C] :/data/overview/log_pos_double.json: train 'HST 2.2': "
           "[json.exception.type_error.302] type must be array, but is number",
    "unknown-segment": "[C] :/data/overview/log_pos_base.json: train 'HST 3.1' at 100 ms: segment "
                       "'999' is not in the network",
}
SPEED_LIMITS = ":/data/speed-limits/speed-limits.json"
SPEED_LIMITS_CASES = {
    # case: the critical line, read when Speed Limits opens
    "speed-limits": f"[C] {SPEED_LIMITS}: trainProperties: [json.exception.out_of_range.403] key "
                    "'vctsMinDistance' not found",
    "units-none": f"[C] {SPEED_LIMITS}: trainProperties: wagons must be a count of 1 to 255 units, "
                  "but is 0",
    "units-256": f"[C] {SPEED_LIMITS}: trainProperties: wagons must be a count of 1 to 255 units, "
                 "but is 256",
}


def program(case):
    return str(Path(os.environ["FRW_BUILD_DIR"], "tests", "e2e", f"ferrowline_broken_{case}"))


class BrokenDataTest(unittest.TestCase):
    def assert_ends_with(self, session, critical):
        self.assertEqual(session.wait_for_exit(30), EXIT_MINUS_ONE)
        criticals = [line for line in session.log if line.startswith("[C] ")]
        self.assertEqual(criticals, [critical], session.log)
        self.assertEqual(session.log[-1], critical, "the critical line is the last word")

    def test_broken_overview_data_ends_the_start_up(self):
        for case, critical in START_UP_CASES.items():
            with self.subTest(case=case), Session(program=program(case), wait_for_window=False) as s:
                s.expect("^" + re.escape(critical) + "$")
                self.assert_ends_with(s, critical)
                self.assertNotIn("[I] Trains departing!", s.log)

    def test_broken_speed_limits_data_ends_the_program_when_the_page_opens(self):
        for case, critical in SPEED_LIMITS_CASES.items():
            with self.subTest(case=case), Session(program=program(case)) as s:
                s.expect("^" + re.escape(critical) + "$")
                s.open_scenario("Speed Limits", settle=0)
                self.assert_ends_with(s, critical)


if __name__ == "__main__":
    unittest.main()
