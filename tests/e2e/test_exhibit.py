"""How the program behaves as an unattended exhibit: one instance per screen, idle reset, kiosk start."""

import os
import socket
import subprocess
import tempfile
import time
import unittest

from harness import GO, LANGUAGE_BUTTONS, Session


def start_second(session, *args):
    return subprocess.Popen([session.program, *args], env=session.env, stdout=subprocess.PIPE,
                            stderr=subprocess.STDOUT, text=True)


class ExhibitTest(unittest.TestCase):
    def test_idle_page_counts_down_and_returns_to_the_map(self):
        with Session(1600, 900, args=["--idle-reset=2"]) as session:
            session.settle(3.0)
            self.assertNotIn("counting down", "\n".join(session.log),
                             "the first page with its attract screen needs no reset")
            session.touch_to_start()
            session.open_scenario("Brake Curves")
            session.wait_for_log(r"^\[I\] No input for 2 s: counting down to the map\.$", 10)
            session.settle(1.5)
            session.screenshot("exhibit-countdown")
            session.wait_for_log(r"^\[I\] Returning to the map\.$", 15)
            session.settle(1.0)
            session.screenshot("exhibit-after-reset")

    def test_idle_reset_returns_to_the_starting_language(self):
        with Session(1600, 900, args=["--language=de", "--idle-reset=2"]) as session:
            session.touch_to_start()
            session.open_scenario("Brake Curves")
            session.click(*session.at(*LANGUAGE_BUTTONS["en"]))
            session.wait_for_log(r"^\[I\] Language switched to en\.$", 5)
            session.wait_for_log(r"^\[I\] Returning to the map\.$", 15)
            session.wait_for_log(r"^\[I\] Language switched to de\.$", 5)

    def test_input_during_the_countdown_cancels_it(self):
        with Session(1600, 900, args=["--idle-reset=2"]) as session:
            session.touch_to_start()
            session.open_scenario("Brake Curves")
            session.wait_for_log(r"counting down to the map", 10)
            session.click(*session.at("center", 0, 60))  # the "Stay" button
            session.wait_for_log(r"^\[I\] Countdown to the map cancelled\.$", 5)
            session.settle(1.0)
            self.assertNotIn("[I] Returning to the map.", session.log)

    def test_attract_screen_at_start_and_after_an_idle_reset(self):
        with Session(1600, 900, args=["--idle-reset=2"]) as session:
            session.screenshot("exhibit-attract")
            session.touch_to_start()
            session.settle(0.5)
            session.screenshot("exhibit-attract-touched")
            session.open_scenario("Brake Curves")
            session.wait_for_log(r"^\[I\] Returning to the map\.$", 15)
            session.settle(1.0)
            session.touch_to_start()

    def test_idle_reset_waits_for_a_visitors_run(self):
        # Auto plays Coupling's run in about 50 s: the countdown waits for it, here until twice the
        # idle time has passed.
        with Session(1600, 900, args=["--idle-reset=5", "--story-pace"]) as session:
            session.touch_to_start()
            session.open_scenario("Coupling")
            session.click(*session.at(*GO))
            started = time.monotonic()
            session.wait_for_log(r"^\[I\] No input for 5 s: waiting for the run to end\.$", 10)
            session.wait_for_log(r"^\[I\] No input for 5 s: counting down to the map\.$", 10)
            self.assertGreater(time.monotonic() - started, 9, "the countdown waited for the run")

    def test_second_instance_on_the_same_display_ends_at_once(self):
        with Session(1600, 900) as session:
            second = start_second(session)
            output, _ = second.communicate(timeout=20)
            self.assertEqual(second.returncode, 255, output)
            self.assertIn("[C] Another demonstrator is already running on this display! Terminating.",
                          output.splitlines())
            self.assertNotIn("[I] Trains departing!", output)
            self.assertTrue(session.running())

    def test_lock_of_a_crashed_instance_does_not_block_the_next_start(self):
        with Session(1600, 900) as session:
            session._app.kill()
            session._app.wait()
            second = start_second(session)
            try:
                deadline = time.monotonic() + 30
                lines = []
                for line in second.stdout:
                    lines.append(line.rstrip())
                    if line.startswith("[I] Trains departing!") or time.monotonic() > deadline:
                        break
                self.assertIn("[I] Trains departing!", lines)
            finally:
                second.kill()
                second.wait()

    def test_service_manager_hears_ready_once_and_regular_pings(self):
        with tempfile.TemporaryDirectory() as folder, \
                socket.socket(socket.AF_UNIX, socket.SOCK_DGRAM) as manager:
            path = os.path.join(folder, "notify")
            manager.bind(path)
            manager.settimeout(10)
            # A watchdog of 1 s: a ping every half second.
            with Session(1600, 900, environment={"NOTIFY_SOCKET": path,
                                                 "WATCHDOG_USEC": "1000000"}) as session:
                messages = []
                while messages.count(b"WATCHDOG=1") < 4:
                    messages.append(manager.recv(256))
                self.assertEqual(messages.count(b"READY=1"), 1, messages)
                self.assertIn("[I] Watchdog: pinging the service manager every 500 ms.", session.log)
                self.assertIn("[I] Reported ready to the service manager.", session.log)

    def test_kiosk_start_is_full_screen_without_a_cursor(self):
        with Session(1600, 900, args=["--full-screen", "--hide-cursor"]) as session:
            state = subprocess.run(["xprop", "-id", session.window_id(), "_NET_WM_STATE"],
                                   env=session.env, capture_output=True, text=True).stdout
            self.assertIn("FULLSCREEN", state)
            session.screenshot("exhibit-kiosk")


if __name__ == "__main__":
    unittest.main()
