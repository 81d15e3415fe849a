#!/usr/bin/env python3
"""Gathers what ferrowline.exe needs beside it on Windows, as the framework's deployment tool would:
the scene modules the bundle's scenes import (found by the framework's import scanner, with what
those modules import in turn), the platform plug-in, every DLL these load (followed through their
import tables up to Windows' own) and the licences.

    deploy.py --qt PREFIX --scenes resources/gui --program ferrowline.exe --list
    deploy.py ... --into FOLDER      copies them there, beside a qt.conf that points Qt at them
"""

import argparse
import json
import re
import shutil
import subprocess
import sys
from pathlib import Path

OBJDUMP = "x86_64-w64-mingw32-objdump"
# DLLs that every Windows brings, named by the program's and Qt's import tables.
WINDOWS_DLLS = re.compile(
    r"^(advapi32|api-ms-win-.*|authz|bcrypt|comdlg32|crypt32|d3d9|d3d11|dwmapi|dwrite|dxgi|gdi32|"
    r"imm32|kernel32|mpr|msvcrt|netapi32|ole32|oleaut32|opengl32|setupapi|shell32|shlwapi|"
    r"user32|userenv|uxtheme|version|winmm|ws2_32|wtsapi32|iphlpapi|dnsapi|secur32|winspool|"
    r"comctl32|rpcrt4|ntdll|dbghelp|usp10)\.dll$", re.IGNORECASE)
# Loaded by name at run time, so no import table names them.
PLUGINS = ("plugins/platforms/qwindows.dll",)
# Files of a module folder that a running program never reads.
SKIPPED = re.compile(r"(\.debug|\.pdb|\.a|\.prl|\.qmltypes|d\.dll|plugins\.qmltypes)$")


def scene_modules(qt, scenes):
    """Folders under qml/ of every module the scenes import, as relative paths."""
    scanner = qt / "bin" / "qmlimportscanner"
    output = subprocess.run([str(scanner), "-rootPath", str(scenes), "-importPath", str(qt / "qml")],
                            capture_output=True, text=True, check=True).stdout
    folders = set()
    qml = (qt / "qml").resolve()
    for entry in json.loads(output):
        if entry.get("type") != "module" or "path" not in entry:
            continue
        folder = Path(entry["path"]).resolve()
        if qml in folder.parents:
            folders.add(folder.relative_to(qml))
    # A module inside another's folder comes with that one.
    return sorted(f for f in folders if not any(o in f.parents for o in folders))


def imported_dlls(binary):
    dump = subprocess.run([OBJDUMP, "-p", str(binary)], capture_output=True, text=True, check=True).stdout
    return re.findall(r"DLL Name: (\S+)", dump)


def gather(qt, scenes, program, runtime_folders):
    """{relative destination: source path} of everything the package holds beside the program."""
    files = {}
    for module in scene_modules(qt, scenes):
        for source in sorted((qt / "qml" / module).rglob("*")):
            if source.is_file() and not SKIPPED.search(source.name):
                files[str(Path("qml") / source.relative_to(qt / "qml"))] = source
    for plugin in PLUGINS:
        files[plugin] = qt / plugin

    search = [qt / "bin", *runtime_folders]
    pending = [program, *[path for path in files.values() if path.suffix == ".dll"]]
    seen = set()
    missing = []
    while pending:
        binary = pending.pop()
        for name in imported_dlls(binary):
            if name.lower() in seen or WINDOWS_DLLS.match(name):
                continue
            seen.add(name.lower())
            found = next((folder / name for folder in search if (folder / name).is_file()), None)
            if found is None:
                missing.append(f"{name} (imported by {binary.name})")
                continue
            files[name] = found
            pending.append(found)
    if missing:
        raise SystemExit("deploy: no DLL found for " + ", ".join(missing))

    for licence in sorted((qt / "licences").glob("*")):
        files[str(Path("licences") / licence.name)] = licence
    return files


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--qt", type=Path, required=True, help="the cross-built Qt's install folder")
    parser.add_argument("--scenes", type=Path, required=True, help="the bundle's scene folder")
    parser.add_argument("--program", type=Path, required=True)
    parser.add_argument("--runtime", type=Path, action="append", default=[],
                        help="a folder of the compiler's run-time DLLs (repeatable)")
    what = parser.add_mutually_exclusive_group(required=True)
    what.add_argument("--list", action="store_true", help="prints the files, one a line")
    what.add_argument("--into", type=Path, help="copies the files into this folder")
    arguments = parser.parse_args()

    files = gather(arguments.qt, arguments.scenes, arguments.program, arguments.runtime)
    if arguments.list:
        print("\n".join(sorted(files)))
        return
    for destination, source in files.items():
        target = arguments.into / destination
        target.parent.mkdir(parents=True, exist_ok=True)
        shutil.copyfile(source, target)
    # Relative to the program's folder: the package can be unpacked or installed anywhere.
    (arguments.into / "qt.conf").write_text("[Paths]\nPrefix = .\nPlugins = plugins\nQml2Imports = qml\n")


if __name__ == "__main__":
    sys.exit(main())
