#!/usr/bin/env bash
# Brings the .ts files up to date with the scenes' texts: German with every text, English with the
# plural forms only (its texts are the sources). Without line numbers, so that moved code does not
# change them. Fill in new German texts in resources/translations/ferrowline_de.ts afterwards.
set -euo pipefail
cd "$(dirname "$0")/.."
lupdate=${LUPDATE:-/usr/lib/qt5/bin/lupdate}
"$lupdate" -silent -locations none -source-language en -target-language de resources/gui \
    -ts resources/translations/ferrowline_de.ts
"$lupdate" -silent -locations none -pluralonly -source-language en -target-language en resources/gui \
    -ts resources/translations/ferrowline_en.ts
