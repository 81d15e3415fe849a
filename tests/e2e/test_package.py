"""The Debian package holds what an exhibit machine needs, and the program it installs starts."""

import os
import subprocess
import tempfile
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

    def test_kiosk_unit_restarts_the_program_when_it_ends_or_hangs(self):
        with tempfile.TemporaryDirectory() as root:
            subprocess.run(["dpkg-deb", "-x", str(self.package), root], check=True)
            unit = Path(root, "usr/lib/systemd/user/ferrowline-kiosk.service").read_text()
            settings = [line.strip() for line in unit.splitlines()]
            for setting in ("Restart=always", "Type=notify", "WatchdogSec=10"):
                self.assertIn(setting, settings)
            self.assertIn("ExecStart=/usr/bin/ferrowline --full-screen", unit)
            start = next(line for line in settings if line.startswith("ExecStart="))
            for option in ("--language=de", "--story-pace"):
                self.assertIn(option, start)
            desktop = Path(root, "usr/share/applications/ferrowline.desktop").read_text()
            self.assertIn("Exec=ferrowline", desktop)

    def test_installed_program_starts(self):
        with tempfile.TemporaryDirectory() as root:
            subprocess.run(["dpkg-deb", "-x", str(self.package), root], check=True)
            with Session(1600, 900, program=str(Path(root, "usr/bin/ferrowline"))) as session:
                self.assertIn("[I] Trains departing!", session.log)


if __name__ == "__main__":
    unittest.main()
