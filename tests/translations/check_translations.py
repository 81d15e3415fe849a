"""Runs the project's lupdate script over copies of the .ts files, the German one with every text
and the English one with the plural forms alone, and fails on any entry left without its
translation, any entry whose text no scene has any more, or a .ts file that is not what lupdate
writes."""
import os
import pathlib
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ElementTree

lupdate, source_dir = sys.argv[1], pathlib.Path(sys.argv[2])
translations = source_dir / "resources" / "translations"
faults = []
with tempfile.TemporaryDirectory() as scratch:
    for committed in translations.glob("ferrowline_*.ts"):
        shutil.copy(committed, scratch)
    subprocess.run(["bash", str(source_dir / "scripts" / "update-translations.sh"), scratch],
                   env=dict(os.environ, LUPDATE=lupdate), check=True)
    for language in ("de", "en"):
        committed = translations / f"ferrowline_{language}.ts"
        updated = pathlib.Path(scratch) / committed.name
        for context in ElementTree.parse(updated).getroot().iter("context"):
            for message in context.iter("message"):
                kind = message.find("translation").get("type")
                if kind in ("unfinished", "vanished", "obsolete"):
                    faults.append(f"{committed.name}: {context.findtext('name')}: "
                                  f"{message.findtext('source')!r} is {kind}")
        if updated.read_bytes() != committed.read_bytes():
            faults.append(f"{committed.name} is not what lupdate writes: run scripts/update-translations.sh")
for fault in faults:
    print(fault)
sys.exit(1 if faults else 0)
