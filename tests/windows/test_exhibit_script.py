"""The installed exhibit.cmd, as an autostart at log-on runs it: the exhibit starts, its log goes to
the user's local application data, and when the program ends (here an operator's long press of
Esc) it starts again after a pause, its log appended to the first run's.

Where Wine is not Windows: the script runs in Wine's cmd.exe, which has no console window here and
no timeout.exe (the script waits with ping, which both have)."""

import subprocess
import time
import unittest
from concurrent.futures import ThreadPoolExecutor

import wine
from harness import Session

START = "[I] Starting Demonstrator!"
DEPARTING = "[I] Trains departing!"
ENDING = "[I] Esc held for 3 s: ending the program."
# exhibit.cmd waits two seconds; a restart sooner than this did not wait at all.
SHORTEST_PAUSE = 1.5


def exhibit_log():
    found = sorted(wine.drive_c().glob("users/*/AppData/Local/Ferrowline/ferrowline.log"))
    return found[0].read_text(errors="replace").splitlines() if found else []


def moment_when(condition, timeout=60):
    """The monotonic time at which condition() first holds, to a twentieth of a second."""
    deadline = time.monotonic() + timeout
    while not condition():
        if time.monotonic() > deadline:
            raise AssertionError("Timed out waiting for the exhibit's log.")
        time.sleep(0.05)
    return time.monotonic()


class ExhibitScriptTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        wine.ensure_installed()
        for old in wine.drive_c().glob("users/*/AppData/Local/Ferrowline/ferrowline.log"):
            old.unlink()

    def test_restarts_the_exhibit_and_appends_its_log(self):
        script = wine.program_wrapper("exhibit-under-wine", "cmd", "/c", rf"{wine.INSTALL_FOLDER}\exhibit.cmd")
        with Session(1600, 900, program=str(script), wait_for_window=False) as session:
            try:
                session.eventually(lambda: exhibit_log().count(DEPARTING) == 1, 60, "the exhibit's start")
                session.eventually(lambda: session.window_id() is not None, 20, "the exhibit's window")
                session.settle(2.0)
                with ThreadPoolExecutor(1) as watcher:
                    ending = watcher.submit(moment_when, lambda: ENDING in exhibit_log())
                    session.hold_key("Escape", 4.0)
                    ended = ending.result()
                restarted = moment_when(lambda: exhibit_log().count(START) == 2)
                self.assertGreater(restarted - ended, SHORTEST_PAUSE)
                session.eventually(lambda: exhibit_log().count(DEPARTING) == 2, 60, "the restart's start-up")
            finally:
                # The script runs until its window closes; here the whole prefix ends.
                subprocess.run(["wineserver", "--kill"], env=wine.environment(), timeout=60)
                session.wait_for_exit()
        log = exhibit_log()
        self.assertEqual(log[0], START)
        self.assertEqual([line for line in log if line.startswith(("[W]", "[E]", "[C]"))], [])


if __name__ == "__main__":
    unittest.main()
