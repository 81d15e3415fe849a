"""The Debian package holds what an exhibit machine needs, and the program it installs starts."""

import os
import subprocess
import tempfile
import time
import unittest
from pathlib import Path

from harness import Session

EXPECTED_FILES = {
    "./usr/bin/ferrowline",
    "./usr/share/applications/ferrowline.desktop",
    "./usr/share/pixmaps/ferrowline.png",
    "./usr/lib/systemd/user/ferrowline-kiosk.service",
}


class PackageTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.folder = tempfile.TemporaryDirectory(prefix="frw-package-")
        build = os.environ["FRW_BUILD_DIR"]
        subprocess.run(["cpack", "--config", f"{build}/CPackConfig.cmake", "-B", cls.folder.name],
                       check=True, capture_output=True)
        cls.package = next(Path(cls.folder.name).glob("ferrowline_*.deb"))

    @classmethod
    def tearDownClass(cls):
        cls.folder.cleanup()

    def dpkg_deb(self, *arguments):
        return subprocess.run(["dpkg-deb", *arguments, str(self.package)], check=True,
                              capture_output=True, text=True).stdout

    def test_contents_and_dependencies(self):
        files = {line.split()[-1] for line in self.dpkg_deb("-c").splitlines()}
        self.assertLessEqual(EXPECTED_FILES, files)
        depends = subprocess.run(["dpkg-deb", "-f", str(self.package), "Depends"], check=True,
                                 capture_output=True, text=True).stdout
        for package in ("qml-module-qtcharts", "qml-module-qtquick-extras", "qt5-image-formats-plugins",
                        "libqt5qml5", "libsystemd0"):
            self.assertIn(package, depends)
        # Every dependency can be met on this Debian release.
        check = subprocess.run(["dpkg", "--dry-run", "-i", str(self.package)], capture_output=True,
                               text=True)
        self.assertEqual(check.returncode, 0, check.stdout + check.stderr)

    def extract(self, root):
        subprocess.run(["dpkg-deb", "-x", str(self.package), root], check=True)
        unit = Path(root, "usr/lib/systemd/user/ferrowline-kiosk.service").read_text()
        settings = dict(line.strip().split("=", 1) for line in unit.splitlines()
                        if "=" in line and not line.startswith("#"))
        return unit, settings

    def test_kiosk_unit_restarts_the_program_when_it_ends_or_hangs(self):
        with tempfile.TemporaryDirectory() as root:
            unit, settings = self.extract(root)
            for setting, value in (("Restart", "always"), ("Type", "notify"), ("WatchdogSec", "10")):
                self.assertEqual(settings[setting], value)
            command = settings["ExecStart"].split()
            self.assertEqual(command[0], "/usr/bin/ferrowline")
            self.assertIn("--kiosk", command)
            self.assertIn("--language=de", command)
            self.assertIn("--story-pace", command)
            desktop = Path(root, "usr/share/applications/ferrowline.desktop").read_text()
            self.assertIn("Exec=ferrowline", desktop)

            # systemd's own check, with the command at the place the package puts it.
            folder = Path(root, "unit")
            folder.mkdir()
            Path(folder, "ferrowline-kiosk.service").write_text(
                unit.replace("/usr/bin/ferrowline", str(Path(root, "usr/bin/ferrowline"))))
            runtime = Path(root, "runtime")
            runtime.mkdir(mode=0o700)
            verify = subprocess.run(["systemd-analyze", "--user", "verify", "ferrowline-kiosk.service"],
                                    cwd=folder, env=dict(os.environ, XDG_RUNTIME_DIR=str(runtime)),
                                    capture_output=True, text=True)
            self.assertEqual((verify.returncode, verify.stdout + verify.stderr), (0, ""))

    def test_kiosk_unit_gives_up_on_a_fault_that_every_start_meets(self):
        with tempfile.TemporaryDirectory() as root:
            _, settings = self.extract(root)
            program = Path(root, "usr/bin/ferrowline")
            started = time.monotonic()
            without_display = subprocess.run([str(program), *settings["ExecStart"].split()[1:]],
                                             env=dict(os.environ, QT_QPA_PLATFORM="xcb", DISPLAY=""),
                                             capture_output=True, text=True)
            ends_at_once = time.monotonic() - started
            self.assertNotEqual(without_display.returncode, 0)
            seconds = lambda name: float(settings[name].rstrip("s"))
            # How long one start takes to fail, for each kind of permanent fault: ending at once,
            # hanging before the first page (the start timeout ends it), hanging after it (the
            # watchdog ends it, at the latest a start timeout after the start).
            faults = {"ends at once": ends_at_once, "hangs starting": seconds("TimeoutStartSec"),
                      "hangs running": seconds("TimeoutStartSec") + seconds("WatchdogSec")}
            burst, interval = int(settings["StartLimitBurst"]), seconds("StartLimitIntervalSec")
            for fault, failing in faults.items():
                with self.subTest(fault=fault):
                    # systemd refuses the start after burst starts within the interval.
                    cycle = failing + seconds("RestartSec")
                    self.assertLess(burst * cycle, interval)

    def test_installed_program_starts_as_the_kiosk_unit_starts_it(self):
        with tempfile.TemporaryDirectory() as root:
            _, settings = self.extract(root)
            # Every option of the unit is one the program understands: the session fails on a
            # warning.
            with Session(1600, 900, program=str(Path(root, "usr/bin/ferrowline")),
                         args=settings["ExecStart"].split()[1:]) as session:
                self.assertIn("[I] Trains departing!", session.log)
                self.assertIn("FULLSCREEN", session.window_state())


if __name__ == "__main__":
    unittest.main()
