"""The sanitized program, started and ended as a visitor's session would, ends clean: exit code 0 and
no report, the leak check at exit included (tests/support/lsan.supp says what it leaves out)."""

import os
import unittest

from harness import Session


class SanitizedRunTest(unittest.TestCase):
    def test_ends_clean(self):
        preload = {"LD_PRELOAD": os.environ["FRW_KEEP_LOADED"], "ASAN_OPTIONS": "verify_asan_link_order=0"}
        with Session(1600, 900, environment=preload) as session:
            session.open_scenario("Brake Curves")
            session.return_to_map()
        self.assertEqual(session.exit_code, 0, "\n".join(session.log[-40:]))
        self.assertFalse([line for line in session.log if "Sanitizer" in line], "\n".join(session.log))


if __name__ == "__main__":
    unittest.main()
