#!/usr/bin/env bash
# Brings the .ts files up to date with the scenes' texts: German with every text, English with the
# plural forms only (its texts are the sources), without texts the scenes dropped. Without line
# numbers, so that moved code does not change them. Fill in the new German texts in
# resources/translations/ferrowline_de.ts afterwards.
set -euo pipefail
cd "$(dirname "$0")/.."
lupdate=${LUPDATE:-/usr/lib/qt5/bin/lupdate}
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
python3 scripts/page-titles.py "$scratch/page-titles.js"
"$lupdate" -silent -locations none -no-obsolete -source-language en -target-language de resources/gui \
    "$scratch/page-titles.js" -ts resources/translations/ferrowline_de.ts
"$lupdate" -silent -locations none -no-obsolete -pluralonly -source-language en -target-language en \
    resources/gui "$scratch/page-titles.js" -ts resources/translations/ferrowline_en.ts
