"""The installed program's start, single instance and end under Wine, driven like the Linux build.

Where Wine is not Windows: the exit code -1 reaches the test as Wine's 255, as on Linux."""

import subprocess
import unittest

import wine
from harness import LANGUAGE_BUTTONS, Session
from test_shell import START_UP

WATCHDOG_OFF = "[I] Watchdog off: Windows has no service manager to ping."
SECOND_INSTANCE = "[C] Another demonstrator is already running on this display! Terminating."


class StartupTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        wine.ensure_installed()

    def test_start_second_instance_language_switch_and_escape(self):
        with Session(1600, 900) as session:
            self.assertEqual([line for line in session.log if line in START_UP], START_UP)
            self.assertEqual(session.log.count(WATCHDOG_OFF), 1)
            session.screenshot("windows-start")

            second = subprocess.run([session.program], env=session.env, capture_output=True, timeout=60)
            output = second.stdout.decode()
            self.assertEqual(second.returncode, 255, output)
            # Windows' line end, as the console sink writes it there.
            self.assertIn(SECOND_INSTANCE + "\r\n", output)
            self.assertNotIn("[I] Trains departing!", output)
            self.assertTrue(session.running())

            # A switch of language evaluates every binding again; the maximised window must not be
            # sized anew, which the Windows plug-in refuses with a warning.
            session.click(*session.at(*LANGUAGE_BUTTONS["de"]))
            session.settle(2.0)

            session.key("Escape")
            self.assertEqual(session.wait_for_exit(), 0)


if __name__ == "__main__":
    unittest.main()
