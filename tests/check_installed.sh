#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Checks an installed copy of Rivulon2: the desktop entry and the metainfo valid, the entry
# pointing at this installation, the pictures in place, the window started from the entry's
# working folder under Xvfb with no error report, the sheet command run from another folder, the
# manual pages read without a warning and describing every option of their program's --help.
#   check_installed.sh ROOT PREFIX
# ROOT is where the files are (a DESTDIR, a package unpacked; / for an installation in place) and
# PREFIX the prefix they were installed for (/usr, /usr/local...), so that the programs are in
# ROOT/PREFIX/bin and the entry names PREFIX/bin/rivulon2.
set -euo pipefail
root=${1%/}
prefix=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

desktop=$root$prefix/share/applications/fr.rivulon2.Rivulon2.desktop
metainfo=$root$prefix/share/metainfo/fr.rivulon2.Rivulon2.metainfo.xml
[ -f "$desktop" ] && [ -f "$metainfo" ] || { echo "desktop entry or metainfo not installed in $root$prefix"; exit 1; }
[ -f "$root$prefix/share/icons/hicolor/scalable/apps/fr.rivulon2.Rivulon2.svg" ] || { echo "icon not installed"; exit 1; }

desktop-file-validate "$desktop"
appstreamcli validate --no-net "$metainfo" >/dev/null || appstreamcli validate --no-net "$metainfo"
grep -q '<project_license>GPL-3.0-or-later</project_license>' "$metainfo" || { echo "the metainfo does not name the GPL"; exit 1; }
# Both languages: the entry's French texts and their English, the metainfo's English and its French.
for key in 'Name\[en\]' 'GenericName\[en\]' 'Comment\[en\]' 'Keywords\[en\]'; do
    grep -q "^$key=" "$desktop" || { echo "the desktop entry has no $key"; exit 1; }
done
for element in name summary caption; do
    grep -q "<$element xml:lang=\"fr\">" "$metainfo" || { echo "the metainfo has no French $element"; exit 1; }
done

# The entry names this installation's program and folder, whatever prefix the build was made for.
entry() { sed -n "s/^$1=//p" "$desktop" | head -n 1; }
[ "$(entry Exec)" = "$prefix/bin/rivulon2" ] || { echo "the entry starts $(entry Exec), not $prefix/bin/rivulon2"; exit 1; }
[ "$(entry Path)" = "$prefix/share/rivulon2" ] || { echo "the entry works in $(entry Path), not $prefix/share/rivulon2"; exit 1; }
folder=$root$(entry Path)
program=$root$(entry Exec)
# A picture for each schematic of the sources, one per exercise, and the two answer marks.
pictures=(correct.png false.png)
for svg in "$(dirname "$0")"/../assets/fluides*.svg; do
    pictures+=("$(basename "$svg" .svg).jpg")
done
for picture in "${pictures[@]}"; do
    twin=${picture%.*}@2x.${picture##*.}
    for file in "$picture" "$twin"; do
        [ -s "$folder/$file" ] || { echo "missing picture $file in $folder"; exit 1; }
    done
done
[ -x "$program" ] || { echo "program $program not installed"; exit 1; }

# The window must open, and no error report may appear (a missing picture would raise one).
# -noreset: without it the server resets each time the last client leaves, here each xdotool
# poll, and a window that connects during a reset is refused.
xvfb-run -a -s "-screen 0 1600x700x24 -noreset" bash -c '
    cd "$1" && env -u QT_QPA_PLATFORM "$2" >"$3" 2>&1 &
    pid=$!
    for _ in $(seq 150); do
        xdotool search --name "^Dynamique des fluides$" >/dev/null 2>&1 && break
        sleep 0.2
    done
    sleep 1
    status=0
    xdotool search --name "^Dynamique des fluides$" >/dev/null 2>&1 || { echo "the window did not open:"; cat "$3"; status=1; }
    if xdotool search --name "^Erreur$" >/dev/null 2>&1; then echo "an error was reported at start-up"; status=1; fi
    kill "$pid" 2>/dev/null || true
    exit $status
' _ "$folder" "$program" "$work/window.log"

# The sheet from another folder: a question of each exercise (one per schematic), and a PDF
# whose text can be read back.
sheet=$(dirname "$program")/rivulon2-sheet
exercises=$((${#pictures[@]} - 2))
lines=$(cd / && "$sheet" --seed 7 --count 1 --format jsonl | wc -l)
[ "$lines" -eq "$exercises" ] || { echo "the installed sheet command wrote $lines questions, not $exercises"; exit 1; }
(cd / && "$sheet" --seed 7 --count 1 --exercises 3 --format pdf -o "$work/sheet.pdf")
pdftotext "$work/sheet.pdf" - | grep -q "Corrigé" || { echo "the installed sheet's PDF has no key"; exit 1; }

# The manual pages, English in man1 and French in fr/man1: installed (compressed or not), read by
# groff without a warning, every option of --help described in the OPTIONS section of its
# program's page, in the page's own language.
for manual in man1:en fr/man1:fr; do
for page in rivulon2 rivulon2-sheet; do
    language=${manual#*:}
    file=$(find "$root$prefix/share/man/${manual%:*}" -name "$page.1" -o -name "$page.1.gz" | head -n 1)
    [ -n "$file" ] || { echo "manual page $page(1) not installed in ${manual%:*}"; exit 1; }
    zcat -f "$file" >"$work/$page.1"
    # The heading of the page's first section tells its language.
    case $language in
    en) heading='NAME' ;;
    fr) heading='NOM' ;;
    esac
    grep -q "^\.SH $heading\$" "$work/$page.1" || { echo "$page(1) in ${manual%:*} is not in $language"; exit 1; }
    warnings=$(groff -k -man -Tutf8 -ww -z "$work/$page.1" 2>&1)
    [ -z "$warnings" ] || { echo "groff warns about $page(1): $warnings"; exit 1; }
    grep -q '@[A-Z_]*@' "$work/$page.1" && { echo "$page(1) keeps a placeholder: $(grep -o '@[A-Z_]*@' "$work/$page.1")"; exit 1; }
    # The OPTIONS section, as the reader sees it.
    groff -k -man -Tutf8 -P-cbou "$work/$page.1" | awk '/^OPTIONS/ { in_options = 1; next } /^[^ ]/ { in_options = 0 } in_options' \
        >"$work/$page.txt"
    binary=$(dirname "$program")/$page
    for option in $(env -u DISPLAY -u WAYLAND_DISPLAY "$binary" --help | sed -n 's/^  \(-[-a-z]*\).*/\1/p'); do
        grep -qE -- "(^|[ ,])$option( |,|$)" "$work/$page.txt" || { echo "$page(1) ($language) does not describe $option"; exit 1; }
    done
done
done

echo "installed copy in $root$prefix checked"
