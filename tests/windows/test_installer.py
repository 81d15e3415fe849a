"""The installer and the portable zip, as an operator meets them: a silent install with its
Start-menu entries, the same files as the zip, and an uninstaller that takes everything away."""

import unittest
import zipfile

import wine

EXHIBIT_ARGUMENTS = "--full-screen --language=de --hide-cursor --idle-reset=180 --kiosk --story-pace"


def shortcut(name):
    found = list(wine.drive_c().rglob(f"Start Menu/Programs/Ferrowline Demonstrator/{name}"))
    return found[0] if found else None


def installed_files():
    folder = wine.installed_folder()
    return {str(path.relative_to(folder)) for path in folder.rglob("*") if path.is_file()}


class InstallerTest(unittest.TestCase):
    def test_silent_install_and_uninstall(self):
        wine.fresh_prefix()
        self.assertEqual(wine.install(), 0)
        self.assertTrue((wine.installed_folder() / "ferrowline.exe").is_file())
        self.assertIsNotNone(shortcut("Ferrowline Demonstrator.lnk"))
        exhibit = shortcut("Ferrowline exhibit.lnk")
        self.assertIsNotNone(exhibit)
        # A shortcut keeps its arguments as UTF-16 text.
        self.assertIn(EXHIBIT_ARGUMENTS.encode("utf-16-le"), exhibit.read_bytes())

        with zipfile.ZipFile(wine.portable_zip()) as package:
            top = package.namelist()[0].split("/")[0]
            zipped = {name[len(top) + 1:] for name in package.namelist() if not name.endswith("/")}
        self.assertEqual(installed_files() - {"Uninstall.exe"}, zipped)

        self.assertEqual(wine.run(wine.installed_folder() / "Uninstall.exe", "/S").returncode, 0)
        # The uninstaller runs on from a copy of itself and returns at once.
        wine.subprocess.run(["wineserver", "--wait"], env=wine.environment(), timeout=300)
        self.assertEqual(installed_files(), set())
        self.assertIsNone(shortcut("Ferrowline exhibit.lnk"))


if __name__ == "__main__":
    unittest.main()
