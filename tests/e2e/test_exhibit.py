"""How the program behaves as an unattended exhibit: one instance per screen, idle reset, kiosk start."""

import os
import socket
import subprocess
import tempfile
import time
import unittest

from harness import GO, LANGUAGE_BUTTONS, Session

# Every key of a full-size keyboard, by its X name, and the modifiers a visitor could hold with it.
KEYS = [*"abcdefghijklmnopqrstuvwxyz0123456789", *(f"F{n}" for n in range(1, 13)), "Escape", "Tab",
        "Return", "BackSpace", "space", "Insert", "Delete", "Home", "End", "Prior", "Next", "Left",
        "Right", "Up", "Down", "Print", "Scroll_Lock", "Pause", "Menu", "minus", "equal",
        "bracketleft", "bracketright", "backslash", "semicolon", "apostrophe", "grave", "comma",
        "period", "slash", "less", *(f"KP_{n}" for n in range(10)), "KP_Enter", "KP_Add",
        "KP_Subtract", "KP_Multiply", "KP_Divide", "KP_Decimal", "Num_Lock", "Caps_Lock", "Super_L",
        "Alt_L", "Control_L", "Shift_L", "ISO_Level3_Shift", "XF86AudioMute", "XF86Back",
        "XF86HomePage", "XF86Search", "XF86Calculator", "XF86PowerOff", "XF86Sleep"]
MODIFIERS = ["", "shift+", "ctrl+", "alt+", "super+", "ctrl+alt+", "ctrl+shift+", "alt+shift+"]
LOCKED_DOWN = ["--kiosk", "--hide-cursor", "--idle-reset=180", "--language=de"]


def start_second(session, *args):
    return subprocess.Popen([session.program, *args], env=session.env, stdout=subprocess.PIPE,
                            stderr=subprocess.STDOUT, text=True)


def shown_full_screen(session, window):
    """Full screen, not iconified, and mapped on the screen."""
    state = subprocess.run(["xprop", "-id", window, "_NET_WM_STATE"], env=session.env,
                           capture_output=True, text=True).stdout
    mapped = subprocess.run(["xwininfo", "-id", window], env=session.env, capture_output=True,
                            text=True).stdout
    return "FULLSCREEN" in state and "HIDDEN" not in state and "IsViewable" in mapped


def focused_window(session):
    return subprocess.run(["xdotool", "getwindowfocus"], env=session.env, capture_output=True,
                          text=True).stdout.strip()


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

    def test_locked_down_window_stays_full_screen_after_every_key(self):
        # A desktop's key bindings close, iconify, unmaximise and switch windows; the framework's
        # own arguments are no unknown options.
        with Session(1600, 900, args=["-platform", "xcb", *LOCKED_DOWN],
                     window_manager="openbox-desktop-rc.xml") as session:
            self.assertIn("FULLSCREEN", session.window_state())
            window = session.window_id()
            session.key("ctrl")
            for key in KEYS:
                # Each of them typed on its own, keys between them released.
                session.type_keys(*(modifier + key for modifier in MODIFIERS))
                session.settle(0.1)  # the window manager's turn
                # Generous: on a loaded machine the window manager and the lock take their time.
                session.eventually(lambda: shown_full_screen(session, window), 20,
                                   f"the window full screen again after {key} with every modifier")
                self.assertTrue(session.running(), f"the program still running after {key}")
                if focused_window(session) != window:
                    session.key("ctrl")  # gives the window its keyboard back for the next key
            self.assertEqual(session.window_geometry(), (0, 0, 1600, 900))
            session.screenshot("exhibit-locked-down")
        self.assertIn("[I] Received SIGTERM: ending the program.", session.log)
        self.assertEqual(session.exit_code, 0)

    def test_operator_ends_the_locked_down_program_by_holding_escape(self):
        with Session(1600, 900, args=LOCKED_DOWN) as session:
            session.hold_key("Escape", 1.5)
            session.settle(0.5)
            self.assertTrue(session.running(), "a short press of Esc ends nothing")
            session.hold_key("Escape", 3.5)
            self.assertEqual(session.wait_for_exit(10), 0)
            self.assertIn("[I] Esc held for 3 s: ending the program.", session.log)

    def test_idle_reset_returns_to_full_screen(self):
        with Session(1600, 900, args=["--full-screen", "--idle-reset=2"]) as session:
            session.key("f")
            session.eventually(lambda: "FULLSCREEN" not in session.window_state(), 5,
                               "a normal window after f")
            session.open_scenario("Brake Curves")
            session.wait_for_log(r"^\[I\] Returning to the map\.$", 15)
            session.eventually(lambda: "FULLSCREEN" in session.window_state(), 5,
                               "full screen after the reset")

    def test_kiosk_start_is_full_screen_without_a_cursor(self):
        with Session(1600, 900, args=["--full-screen", "--hide-cursor"]) as session:
            state = subprocess.run(["xprop", "-id", session.window_id(), "_NET_WM_STATE"],
                                   env=session.env, capture_output=True, text=True).stdout
            self.assertIn("FULLSCREEN", state)
            session.screenshot("exhibit-kiosk")


if __name__ == "__main__":
    unittest.main()
