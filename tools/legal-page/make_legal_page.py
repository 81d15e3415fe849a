#!/usr/bin/env python3
"""Writes the licences page of the bundle in English and German from their templates and the licence
texts on this machine; the licence texts stay in their original English in both.

Markers in the template:
  @TEXT:<name>@            a licence text from /usr/share/common-licenses
  @DEBIAN:<package>:<id>@  the licence paragraph <id> from a Debian package's copyright file
  @LINES:<package>:<a>:<b>@ lines a to b of a Debian package's copyright file (older formats)
"""

import html
import textwrap
import re
import sys
from pathlib import Path

HERE = Path(__file__).resolve().parent
PAGES = {HERE / "legal-page.html.in": HERE.parents[1] / "resources" / "data" / "legal.html",
         HERE / "legal-page.de.html.in": HERE.parents[1] / "resources" / "data" / "legal.de.html"}


def common_license(name):
    return Path("/usr/share/common-licenses", name).read_text(encoding="utf-8")


def debian_license(package, license_id):
    """The text of the first 'License: <id>' paragraph that carries a text in the copyright file."""
    copyright = Path("/usr/share/doc", package, "copyright").read_text(encoding="utf-8")
    for paragraph in re.split(r"\n\s*\n", copyright):
        lines = paragraph.split("\n")
        for index, line in enumerate(lines):
            if line.strip() == f"License: {license_id}" and index + 1 < len(lines) \
                    and lines[index + 1].startswith(" "):
                body = []
                for text in lines[index + 1:]:
                    if not text.startswith(" "):
                        break
                    body.append("" if text.strip() == "." else text[1:])
                return "\n".join(body)
    raise SystemExit(f"No licence text {license_id!r} in the copyright file of {package}.")


def copyright_lines(package, first, last):
    lines = Path("/usr/share/doc", package, "copyright").read_text(encoding="utf-8").split("\n")
    return textwrap.dedent("\n".join(lines[int(first) - 1:int(last)]))


def preformatted(text):
    return "<pre>" + html.escape(text.strip("\n"), quote=False) + "</pre>"


def write_page(template, output):
    page = template.read_text(encoding="utf-8")
    page = re.sub(r"@TEXT:([^@]+)@", lambda m: preformatted(common_license(m.group(1))), page)
    page = re.sub(r"@DEBIAN:([^:@]+):([^@]+)@",
                  lambda m: preformatted(debian_license(m.group(1), m.group(2))), page)
    page = re.sub(r"@LINES:([^:@]+):(\d+):(\d+)@",
                  lambda m: preformatted(copyright_lines(*m.groups())), page)
    output.write_text(page, encoding="utf-8", newline="\n")
    print(f"Wrote {output} ({output.stat().st_size} bytes).")


def main():
    for template, output in PAGES.items():
        write_page(template, output)


if __name__ == "__main__":
    sys.exit(main())
