#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Every tracked file names its licence in an SPDX line near its top, so that a file added later
# does too. Left out: the files that cannot hold a comment (JSON, pictures, the Debian changelog
# and source format), whose bytes are data (the licence text, test inputs and digests), or that a
# tool writes anew without the comments they would hold (the translations, by lupdate).
#   spdx_test.sh SOURCE_DIR
set -euo pipefail
cd "$1"
git rev-parse --is-inside-work-tree >/dev/null 2>&1 || { echo "not a git checkout: nothing to check"; exit 77; }
status=0
while IFS= read -r -d '' file; do
    case $file in
    COPYING | *.json | *.png | *.jpg | fuzz/corpus/* | tests/data/* | tests/golden/corpus.sha256 \
        | debian/changelog | debian/copyright | debian/source/format | i18n/*.ts) continue ;;
    esac
    [ -f "$file" ] || continue  # deleted in the work tree, not yet committed
    line=$(head -n 5 "$file" | grep -o 'SPDX-License-Identifier: [A-Za-z0-9.+-]*' | head -n 1 || true)
    case ${line#SPDX-License-Identifier: } in
    GPL-3.0-or-later | CC0-1.0) ;;
    '') echo "$file: no SPDX-License-Identifier line in its first five lines"; status=1 ;;
    *) echo "$file: $line, not the project's GPL-3.0-or-later (or CC0-1.0 for metadata)"; status=1 ;;
    esac
done < <(git ls-files -z)
exit $status
