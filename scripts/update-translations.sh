#!/usr/bin/env bash
# Brings the .ts files up to date with the scenes' texts: German with every text, English with the
# plural forms only (its texts are the sources), without texts the scenes dropped. Without line
# numbers, so that moved code does not change them. Fill in the new German texts in
# resources/translations/ferrowline_de.ts afterwards. With a directory as argument, the .ts files
# there are updated instead (the translation check does that with copies).
set -euo pipefail
cd "$(dirname "$0")/.."
lupdate=${LUPDATE:-/usr/lib/qt5/bin/lupdate}
ts_dir=${1:-resources/translations}
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
python3 scripts/page-titles.py "$scratch/page-titles.js"
# lupdate reads no ES modules, so the narrations are shown to it as plain scripts, which differ
# from the modules only by the word "export".
for module in resources/gui/*/*-info-texts.mjs; do
    sed 's/^export //' "$module" > "$scratch/$(basename "$module" .mjs).js"
done
"$lupdate" -silent -locations none -no-obsolete -source-language en -target-language de resources/gui \
    "$scratch" -ts "$ts_dir/ferrowline_de.ts"
"$lupdate" -silent -locations none -no-obsolete -pluralonly -source-language en -target-language en \
    resources/gui "$scratch" -ts "$ts_dir/ferrowline_en.ts"
