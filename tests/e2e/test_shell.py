"""The program's start, window, shortcuts, licences overlay and exit codes, as a visitor meets them."""

import os
import subprocess
import unittest

from harness import LICENCES, Session

START_UP = [
    "[I] Starting Demonstrator!",
    "[I] Registering Fonts.",
    "[I] Setting window icon.",
    "[I] Registering types.",
    "[I] Setting format.",
    "[I] Starting Engine.",
    "[I] Loading main qml file.",
    "[I] Trains departing!",
]


def text_in_introduction(session, name):
    """Dark pixels in the overview's introduction panel, which holds only text on a plain ground;
    their count follows the size of the text."""
    x, y = session.at("center", -350, -250)
    size = round(700 * session.widget_scale), round(500 * session.widget_scale)
    pixels = subprocess.run(["convert", str(session.screenshot(name)), "-crop", f"{size[0]}x{size[1]}+{x}+{y}",
                             "-depth", "8", "gray:-"], capture_output=True, check=True).stdout
    return sum(1 for value in pixels if value < 100)


class ShellTest(unittest.TestCase):
    def test_scale_settings_of_the_environment_change_no_text(self):
        with Session(1600, 900) as session:
            plain = text_in_introduction(session, "shell-introduction")
        for variable, value in (("QT_FONT_DPI", "192"), ("QT_SCALE_FACTOR", "2")):
            with self.subTest(variable=variable), \
                    Session(1600, 900, environment={variable: value}) as session:
                # Anti-aliasing differs by a few pixels from run to run.
                self.assertAlmostEqual(text_in_introduction(session, f"shell-introduction-{variable}"), plain,
                                       delta=plain / 100)

    def test_start_licences_and_escape(self):
        for width, height in ((1600, 900), (1920, 1080)):
            with self.subTest(size=f"{width}x{height}"):
                with Session(width, height) as session:
                    self.assertEqual([line for line in session.log if line in START_UP], START_UP)
                    self.assertEqual(session.problems(), [])
                    self.assertIn("MAXIMIZED", session.window_state())
                    session.screenshot("shell-start")

                    session.click(*session.at(*LICENCES))
                    session.settle(1.0)
                    session.screenshot("shell-licences")
                    # The dimmed area outside the panel closes the overlay again.
                    session.click(*session.at("topleft", 20, 20))
                    session.settle(0.5)
                    session.screenshot("shell-licences-closed")

                    session.key("Escape")
                    self.assertEqual(session.wait_for_exit(), 0)

    def test_full_screen_shortcut_twice_returns_to_a_normal_window(self):
        with Session(1600, 900) as session:
            session.key("f")
            session.settle(1.0)
            self.assertIn("FULLSCREEN", session.window_state())
            self.assertEqual(session.window_geometry(), (0, 0, 1600, 900))
            session.key("f")
            session.settle(1.0)
            state = session.window_state()
            self.assertNotIn("FULLSCREEN", state)
            self.assertNotIn("MAXIMIZED", state)
            self.assertEqual(session.window_geometry()[2:], (1280, 720))
            self.assertTrue(session.running())

    def test_broken_main_scene_ends_with_minus_one(self):
        with Session(program=os.environ["FRW_BROKEN_PROGRAM"], wait_for_window=False) as session:
            session.expect(r"^\[W\] ")
            session.expect(r"^\[C\] Couldn't load the qml resource! Terminating\.$")
            self.assertEqual(session.wait_for_exit(), 255)
            warnings = [i for i, line in enumerate(session.log) if line.startswith("[W] ")]
            critical = session.log.index("[C] Couldn't load the qml resource! Terminating.")
            self.assertTrue(warnings and max(warnings) < critical, session.log)
            self.assertIn("[W] resources/gui/main.qml:10:1: Expected token `}'", session.log)
            self.assertNotIn("[I] Trains departing!", session.log)


if __name__ == "__main__":
    unittest.main()
