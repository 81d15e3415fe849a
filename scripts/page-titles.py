"""Writes the map's button texts from the list of pages as a script that lupdate reads, so that the
texts of the list are translated in the map's context like every other text of the map."""
import json
import pathlib
import sys

source_dir, output = pathlib.Path(__file__).resolve().parent.parent, pathlib.Path(sys.argv[1])
pages = json.loads((source_dir / "resources" / "gui" / "navigation" / "pages.json").read_text())["pages"]
output.write_text("".join(f"QT_TRANSLATE_NOOP(\"overview\", {json.dumps(page['title'])});\n"
                          for page in pages if "title" in page))
