"""The portable zip holds what the program loads: every DLL that one of its files imports is in the
package or is one of Windows' own, and every scene module that a scene imports is there."""

import re
import struct
import subprocess
import tempfile
import unittest
import zipfile
from pathlib import Path

import wine

SCENES = Path(__file__).resolve().parents[2] / "resources" / "gui"
PROGRAM_ICON = SCENES.parent / "images" / "ferrowline.ico"
IMPORT = re.compile(r"^import\s+([A-Za-z][\w.]*)\s+(\d+)", re.MULTILINE)


def icon_pictures(icon):
    """The pictures of a Windows icon file, as they are stored in a program's resources."""
    data = icon.read_bytes()
    count = struct.unpack_from("<H", data, 4)[0]
    entries = (struct.unpack_from("<II", data, 6 + 16 * i + 8) for i in range(count))
    return [data[offset:offset + size] for size, offset in entries]


def module_folders(name, major):
    """Where Qt keeps a module: QtQuick.Controls 2 in QtQuick/Controls.2, 1 in QtQuick/Controls."""
    path = name.replace(".", "/")
    return [f"qml/{path}.{major}/qmldir", f"qml/{path}/qmldir"]


class PackageContentsTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.folder = tempfile.TemporaryDirectory(prefix="frw-zip-")
        with zipfile.ZipFile(wine.portable_zip()) as package:
            package.extractall(cls.folder.name)
        cls.root = next(Path(cls.folder.name).iterdir())
        # Wine's own system folder stands for Windows' here: a DLL found there comes with Windows.
        wine.ensure_installed()
        cls.system = {p.name.lower() for p in (wine.drive_c() / "windows" / "system32").iterdir()}

    @classmethod
    def tearDownClass(cls):
        cls.folder.cleanup()

    def test_every_imported_dll_is_packaged_or_windows_own(self):
        packaged = {p.name.lower() for p in self.root.glob("*.dll")}
        binaries = [p for p in self.root.rglob("*") if p.suffix.lower() in (".dll", ".exe")]
        self.assertGreater(len(binaries), 10)
        for binary in binaries:
            dump = subprocess.run(["x86_64-w64-mingw32-objdump", "-p", str(binary)], capture_output=True,
                                  text=True, check=True).stdout
            for name in re.findall(r"DLL Name: (\S+)", dump):
                with self.subTest(binary=binary.name, dll=name):
                    self.assertTrue(name.lower() in packaged or name.lower() in self.system,
                                    f"{binary.relative_to(self.root)} imports {name}, which is nowhere")

    def test_every_imported_scene_module_is_packaged(self):
        imports = set()
        for scene in SCENES.rglob("*.qml"):
            imports |= {(name, major) for name, major in IMPORT.findall(scene.read_text())}
        for name, major in sorted(imports):
            if not name.startswith("Qt"):
                continue  # the program's own modules, registered by its code
            with self.subTest(module=f"{name} {major}"):
                self.assertTrue(any((self.root / f).is_file() for f in module_folders(name, major)),
                                f"no qmldir for {name} {major}")

    def test_program_and_installer_wear_the_program_icon(self):
        for binary in (self.root / "ferrowline.exe", wine.installer()):
            content = binary.read_bytes()
            for picture in icon_pictures(PROGRAM_ICON):
                with self.subTest(binary=binary.name, picture_bytes=len(picture)):
                    self.assertIn(picture, content)

    def test_licences_are_packaged(self):
        names = {p.name for p in (self.root / "licences").iterdir()}
        for expected in ("ferrowline-licences.html", "Qt-LICENSE.LGPL3.txt", "gcc-runtime-copyright.txt",
                         "mingw-w64-copyright.txt", "qtcharts-copyright.txt"):
            with self.subTest(licence=expected):
                self.assertIn(expected, names)


if __name__ == "__main__":
    unittest.main()
