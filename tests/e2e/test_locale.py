"""The replay reads its logs alike under every system locale, even when the start-up is held up
just before the application object is made (as on a busy exhibit PC at boot), which is when the
application object sets the process's locale while the logs may already be read.

The program reports each log's sample count and a digest of its samples when the test asks for it
(FRW_TEST_HOLD_APPLICATION_MS); every locale must give the C locale's figures.
"""

import re
import unittest

from harness import Session

REPORT = re.compile(r"^\[I\] Scenario log (\d): (\d+) samples, digest ([0-9a-f]{16})\.$")

# (locale, hold in ms): holds like those that lost the race before, 3 to 15 ms.
CASES = (("de_DE.UTF-8", 3), ("de_DE.UTF-8", 15), ("tr_TR.UTF-8", 8))


def replay_figures(locale, hold_ms):
    """Each scenario log's (sample count, digest), as the program read them under locale."""
    environment = {"LANG": locale, "LC_ALL": locale, "FRW_TEST_HOLD_APPLICATION_MS": str(hold_ms)}
    with Session(environment=environment) as s:
        s.wait_for_log(r"^\[I\] Scenario log 2: ")
        figures = {}
        for line in s.log:
            match = REPORT.match(line)
            if match:
                figures[int(match[1])] = (int(match[2]), match[3])
    return figures


class LocaleTest(unittest.TestCase):
    def test_every_locale_reads_the_logs_as_the_c_locale_does(self):
        classic = replay_figures("C", 0)
        self.assertEqual(sorted(classic), [0, 1, 2])
        self.assertTrue(all(count > 0 for count, _ in classic.values()), classic)
        for locale, hold_ms in CASES:
            with self.subTest(locale=locale, hold_ms=hold_ms):
                self.assertEqual(replay_figures(locale, hold_ms), classic)


if __name__ == "__main__":
    unittest.main()
