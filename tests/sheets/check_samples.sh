#!/usr/bin/env bash
# Draws every sample job through its whole chain (scripts/snapshot) with the
# built programs and checks what it wrote with tests/sheets/sheet_fit.py:
# every sheet inside its frame, every bar label as billed, every anchor-bolt
# data file with real sizes, every step ending as meant.
#
#   tests/sheets/check_samples.sh BIN
set -uo pipefail
here=$(cd "$(dirname "$0")/../.." && pwd)
bin=${1:?usage: check_samples.sh BIN}
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
bash "$here/scripts/snapshot" "$out/snap" "$bin" >/dev/null || exit 1
/usr/bin/python3 "$here/tests/sheets/sheet_fit.py" --snapshot "$out/snap"
