"""The Windows build under Wine: a Wine prefix of the tests' own, the installer run silently into
it, and a program for the end-to-end harness that starts the installed ferrowline.exe there.

    wine.py TEST.exe   runs a Qt test program of the build with the cross-built Qt
"""

import os
import shutil
import subprocess
import sys
from pathlib import Path

HERE = Path(__file__).resolve().parent
sys.path.insert(0, str(HERE.parent / "e2e"))

WINE = "/usr/lib/wine/wine64"
INSTALL_FOLDER = r"C:\Ferrowline"
# Wine's own messages and its offers to download .NET and Gecko stay out of the program's log.
ENVIRONMENT = {"WINEDEBUG": "-all", "WINEDLLOVERRIDES": "mscoree,mshtml="}


def build_folder():
    return Path(os.environ["FRW_WINDOWS_BUILD"])


def prefix():
    return build_folder() / "wine-prefix"


def environment(**extra):
    return dict(os.environ, WINEPREFIX=str(prefix()), **ENVIRONMENT, **extra)


def drive_c():
    return prefix() / "drive_c"


def installed_folder():
    return drive_c() / "Ferrowline"


def installer():
    found = sorted(build_folder().glob("ferrowline-*-windows-x86_64.exe"))
    if not found:
        raise AssertionError(f"No installer in {build_folder()}: run cpack there first.")
    return found[-1]


def portable_zip():
    return installer().with_suffix(".zip")


def run(*arguments, timeout=300):
    """Runs a Windows program to its end; returns its completed process."""
    return subprocess.run([WINE, *map(str, arguments)], env=environment(), capture_output=True,
                          text=True, timeout=timeout)


def fresh_prefix():
    """A new Wine prefix, so that every run installs onto a machine without the program."""
    subprocess.run(["wineserver", "--kill"], env=environment(), timeout=60)
    shutil.rmtree(prefix(), ignore_errors=True)
    subprocess.run([WINE, "wineboot", "--init"], env=environment(DISPLAY=""), check=True,
                   capture_output=True, timeout=300)
    subprocess.run(["wineserver", "--wait"], env=environment(), check=True, timeout=300)


def install():
    """Installs silently, as a software-distribution tool would; returns the installer's exit code.
    NSIS wants the folder as the last argument, unquoted."""
    result = run(installer(), "/S", "/D=" + INSTALL_FOLDER)
    subprocess.run(["wineserver", "--wait"], env=environment(), timeout=300)
    return result.returncode


def program_wrapper(name="ferrowline-under-wine", *command):
    """An executable for the harness's program: the installed program under Wine, or the Windows
    command given."""
    wrapper = build_folder() / name
    command = " ".join(f"'{part}'" for part in command or [installed_folder() / "ferrowline.exe"])
    wrapper.write_text("#!/bin/sh\n"
                       f"export WINEPREFIX='{prefix()}' WINEDEBUG=-all WINEDLLOVERRIDES='mscoree,mshtml='\n"
                       f"exec {WINE} {command} \"$@\"\n")
    wrapper.chmod(0o755)
    return wrapper


def ensure_installed():
    """The installed program, installing it into a fresh prefix when this run has not yet."""
    stamp = prefix() / "installed-from"
    if not (stamp.exists() and stamp.read_text() == str(installer().stat().st_mtime)):
        fresh_prefix()
        if install() != 0:
            raise AssertionError("The silent install failed.")
        stamp.write_text(str(installer().stat().st_mtime))
    os.environ["FRW_PROGRAM"] = str(program_wrapper())


def windows_path(path):
    return "Z:" + str(Path(path).resolve()).replace("/", "\\")


def qt_environment():
    """Where a program of the build, not installed, finds the cross-built Qt and the compiler's
    run-time DLLs."""
    qt = Path(os.environ["FRW_WINDOWS_PREFIX"])
    runtime = subprocess.run(["x86_64-w64-mingw32-g++-posix", "-print-file-name=libstdc++-6.dll"],
                             capture_output=True, text=True, check=True).stdout.strip()
    folders = (qt / "bin", Path(runtime).parent, Path("/usr/x86_64-w64-mingw32/lib"))
    return {"WINEPATH": ";".join(map(windows_path, folders)), "QT_PLUGIN_PATH": windows_path(qt / "plugins"),
            "QML2_IMPORT_PATH": windows_path(qt / "qml")}


def run_qt_test(program):
    """Runs a Qt test under Wine and prints its results. They go to a file: under Wine the test
    library writes none of them to a redirected standard output."""
    env = environment(QT_QPA_PLATFORM="offscreen", **qt_environment())
    results = build_folder() / (Path(program).stem + ".txt")
    results.unlink(missing_ok=True)
    code = subprocess.run([WINE, program, "-o", windows_path(results) + ",txt"], env=env).returncode
    print(results.read_text() if results.exists() else f"{program} wrote no results.")
    return code


if __name__ == "__main__":
    sys.exit(run_qt_test(sys.argv[1]))
