#!/usr/bin/env bash
# Makes the shipped data files (assets/data/*.txt) from the yearbook's spreadsheet by the
# program's own import, the same road a user's update takes, so that the shipped figures and an
# import of that spreadsheet are the same lines.
#
#   scripts/make-data-from-yearbook.sh [build folder] [spreadsheet]
#
# The built program is copied into a temporary folder with the current assets/data files (the
# program keeps its data beside itself when it may write there), runs
# "--importar SPREADSHEET --aplicar" there, and the files it wrote are copied back. Lines that
# are not the yearbook's (the example line, the SSP-SP lines, the example patterns) are kept
# by the import as they are. The checksums printed at the end go into
# src/plumbing/shippedversions.cpp, one new last line per changed file.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${1:-$root/build}"
spreadsheet="${2:-$root/assets/yearbook/anuario-2025-dados.xlsx}"
program="$build/src/quorvel-counter"
[ -x "$program" ] || { echo "falta o programa: $program (compile antes)" >&2; exit 1; }

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
cp "$program" "$work/"
cp "$root"/assets/data/*.txt "$work/"

QT_QPA_PLATFORM=offscreen "$work/quorvel-counter" --importar "$spreadsheet" --aplicar

for file in "$work"/*.txt; do
    name="$(basename "$file")"
    if ! cmp -s "$file" "$root/assets/data/$name"; then
        cp "$file" "$root/assets/data/$name"
        echo "$name $(sha256sum "$file" | cut -d' ' -f1)"
    fi
done
