#!/usr/bin/env bash
# Writes every QML document of the sources as qmlformat formats it; safe to run again at any time.
# A document is left as it is, and named, where qmlformat would change more than its layout (see
# scripts/qml-layout-only.py) or would format its own output differently again: restructure it and
# run again. Lines that formatting leaves longer than 120 columns, not counting their strings, and
# for loops without braces are named too. With --check nothing is written: the documents qmlformat would change are named, and
# the exit status is 1 if there are any (the qmlformat test does this).
set -euo pipefail
cd "$(dirname "$0")/.."
qmlformat=${QMLFORMAT:-/usr/lib/qt5/bin/qmlformat}
check=false
[[ ${1:-} == --check ]] && check=true

# Not formatted, each with its reason.
excluded=(
    tests/e2e/broken-scene/gui/main.qml # does not parse, on purpose
)
documents=()
while IFS= read -r file; do
    [[ " ${excluded[*]} " == *" $file "* ]] || documents+=("$file")
done < <(find resources tests benchmarks -name '*.qml' | LC_ALL=C sort)

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
# Imports keep their order (-n): where two imports define a name, the later one's wins.
format() { "$qmlformat" -n "$1"; }

changed=() unstable=() pairs=()
for file in "${documents[@]}"; do
    formatted=$scratch/${file//\//%}
    format "$file" >"$formatted"
    cmp -s "$file" "$formatted" && continue
    changed+=("$file")
    $check && continue
    if format "$formatted" | cmp -s - "$formatted"; then
        pairs+=("$file" "$formatted")
    else
        unstable+=("$file: qmlformat formats its own output differently again")
    fi
done

if $check; then
    ((${#changed[@]} == 0)) && exit 0
    printf 'qmlformat would change %s\n' "${changed[@]}"
    echo "bash scripts/format-qml.sh formats them."
    exit 1
fi

refused=$(python3 scripts/qml-layout-only.py "${pairs[@]}") || true
for ((i = 0; i < ${#pairs[@]}; i += 2)); do
    file=${pairs[i]}
    if [[ $'\n'$refused == *$'\n'"$file: "* ]]; then
        continue
    fi
    cp "${pairs[i + 1]}" "$file"
    echo "formatted $file"
done
awk '{
    code = $0; gsub(/"([^"\\]|\\.)*"|\x27([^\x27\\]|\\.)*\x27/, "\"\"", code)
    if (length(code) > 120) printf "longer than 120 columns: %s:%d\n", FILENAME, FNR
    if (code ~ /^ *for \(.*\) [^{]+$/) printf "for loop without braces, its body lost its semicolon: %s:%d\n", FILENAME, FNR
}' "${documents[@]}"
if [[ -n $refused || ${#unstable[@]} -gt 0 ]]; then
    [[ -n $refused ]] && sed 's/^/left as it is, qmlformat would change more than the layout: /' <<<"$refused"
    ((${#unstable[@]})) && printf 'left as it is, %s\n' "${unstable[@]}"
    exit 1
fi
