#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The commands the documentation shows, run as a reader would run them, each checked against what
# its text says it gives: every command of the README's sh blocks and of the manual pages'
# EXEMPLES (EXAMPLES in English), in their order, in a scratch folder per document, with the built
# programs first on PATH. The English pages' commands run as a reader in an English locale runs
# them, and their checks look for the English words. A command shown without a check here fails the test, and so does a check whose command is
# no longer shown, so that the two stay together. The commands that build and install the project
# are run by CI itself (.ci/run, .ci/package) and by the install test: they are only listed here.
# Last, the README's list of the sheet's options must be that of --help, in its order.
#   doc_commands.sh SOURCE_DIR SHEET WINDOW
set -uo pipefail
source_dir=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir "$work/bin"
ln -s "$(realpath "$2")" "$work/bin/rivulon2-sheet"
ln -s "$(realpath "$3")" "$work/bin/rivulon2"
export PATH="$work/bin:$PATH"
unset RIVULON2_DATA
failures=0

fail() {
    echo "FAIL: $*"
    failures=$((failures + 1))
}

# The words a check looks for, in the language of the document being run: t FRENCH ENGLISH.
lang=fr
t() { if [ "$lang" = en ]; then echo "$2"; else echo "$1"; fi; }

# Looks at what a command left in its folder (the current one); its standard output is in "out".
text_of() { pdftotext -enc UTF-8 "$1" - 2>/dev/null; }
has() { grep -q -- "$2" "$1" 2>/dev/null || fail "$command: $1 does not hold \"$2\""; }
lacks() { ! grep -q -- "$2" "$1" 2>/dev/null || fail "$command: $1 holds \"$2\""; }
# The text in a here-string, not a pipe: grep -q stops at the first match, and the broken pipe of
# pdftotext would fail the pipeline.
pdf_has() { grep -q -- "$2" <<<"$(text_of "$1")" || fail "$command: the text of $1 does not hold \"$2\""; }
pdf_lacks() { ! grep -q -- "$2" <<<"$(text_of "$1")" || fail "$command: the text of $1 holds \"$2\""; }
# Qt's PDF writer gives the page in whole points (595 x 842), poppler still names it A4.
a4() { pdfinfo "$1" 2>/dev/null | grep -q '^Page size: *59[45].* x 84[12].* (A4)' || fail "$command: $1 is not A4"; }
pages() { pdfinfo "$1" 2>/dev/null | sed -n 's/^Pages: *//p'; }
copies_in() { find "$1/copies" -name 'copie-*.tex' 2>/dev/null | wc -l; }
# The code of the first question of exercise 2 in the sheet of seed 12, three questions each.
code_of_exercise_2() {
    rivulon2-sheet --seed 12 --count 3 | python3 -c 'import json, sys
for line in sys.stdin:
    o = json.loads(line)
    if o["exercise"] == 2 and o["index"] == 1:
        print(o["code"])'
}

# What each command's text says, as checks (a function each) keyed by document and command.
declare -A checks

by_ci() { :; }
for command in './build.sh run' './build.sh test' 'cmake --preset dev && cmake --build --preset dev' \
    'sudo cmake --install build/dev' 'cmake --install build/dev --prefix ~/.local' \
    'sudo apt-get install build-essential && sudo apt-get build-dep .' 'dpkg-buildpackage -us -uc -b' \
    'sudo apt install ../rivulon2_1.0_amd64.deb'; do
    checks["README.md:$command"]=by_ci
done

# Copies, grid and keys, A4; three questions of each exercise.
sheet_pdf() {
    a4 fiche.pdf
    pdf_has fiche.pdf 'Question 21 — code'
    pdf_lacks fiche.pdf 'Question 22 — code'
    pdf_has fiche.pdf "$(t 'Corrigé — Copie 1 sur 1 — série 12' 'Key — Copy 1 of 1 — series 12')"
}
checks['README.md:rivulon2-sheet --seed 12 --count 3 --format pdf -o fiche.pdf']=sheet_pdf
checks['rivulon2-sheet.1.in:rivulon2-sheet --seed 12 --count 3 --format pdf -o fiche.pdf']=sheet_pdf
checks['en/rivulon2-sheet.1.in:rivulon2-sheet --seed 12 --count 3 --format pdf -o fiche.pdf']=sheet_pdf

# The same sheet in French, whatever the locale.
french_sheet() {
    pdf_has fiche-fr.pdf 'Corrigé — Copie 1 sur 1 — série 12'
    pdf_lacks fiche-fr.pdf 'Key — Copy'
}
checks['en/rivulon2-sheet.1.in:rivulon2-sheet --lang fr --seed 12 --count 3 --format pdf -o fiche-fr.pdf']=french_sheet

# Thirty copies and, apart, their keys.
class_and_keys() {
    pdf_has classe.pdf 'Copie 30 sur 30 — série 41'
    pdf_lacks classe.pdf 'Corrigé'
    pdf_has prof.pdf 'Corrigé — Copie 30 sur 30 — série 41'
}
checks['README.md:rivulon2-sheet --seed 12 --copies 30 --count 2 --format pdf -o classe.pdf --key-output prof.pdf']=class_and_keys

# 30 copies, series 12 to 41.
thirty_html() {
    has fiches.html "$(t 'Copie 1 sur 30 — série 12' 'Copy 1 of 30 — series 12')"
    has fiches.html "$(t 'Copie 30 sur 30 — série 41' 'Copy 30 of 30 — series 41')"
    lacks fiches.html "$(t 'sur 31' 'of 31')"
}
checks['README.md:rivulon2-sheet --seed 12 --copies 30 --format html -o fiches.html']=thirty_html
checks['rivulon2-sheet.1.in:rivulon2-sheet --seed 12 --copies 30 --format html -o fiches.html']=thirty_html
checks['en/rivulon2-sheet.1.in:rivulon2-sheet --seed 12 --copies 30 --format html -o fiches.html']=thirty_html

# Copies only, both sides: a copy's part starts on an odd page, so the whole has an even count.
copies_duplex() {
    pdf_lacks eleves.pdf 'Corrigé'
    [ $(($(pages eleves.pdf) % 2)) -eq 0 ] || fail "$command: eleves.pdf has an odd number of pages"
}
checks['README.md:rivulon2-sheet --seed 12 --key none --duplex --format pdf -o eleves.pdf']=copies_duplex

# A Moodle quiz of exercises 2 and 4, five questions each.
moodle_quiz() {
    has quiz.xml '<quiz>'
    [ "$(grep -c '<question type="cloze">' quiz.xml)" -eq 10 ] || fail "$command: quiz.xml does not hold 10 questions"
    local exercise
    exercise=$(t Exercice Exercise)
    [ "$(grep -o "<name><text>$exercise [0-9]" quiz.xml | sort -u | tr -d '\n')" = "<name><text>$exercise 2<name><text>$exercise 4" ] \
        || fail "$command: quiz.xml holds other exercises than 2 and 4"
}
checks['README.md:rivulon2-sheet --seed 12 --exercises 2,4 --format moodle -o quiz.xml']=moodle_quiz

# A practice page of the seven exercises, 20 questions each, in one file.
practice_page() {
    has fiche.html 'id="practice-data"'
    [ "$(grep -o '"code":"[2-9A-Z-]*"' fiche.html | sort -u | wc -l)" -eq 140 ] \
        || fail "$command: fiche.html does not hold 140 questions"
}
checks['README.md:rivulon2-sheet --seed 12 --count 20 --format practice -o fiche.html']=practice_page
checks['rivulon2-sheet.1.in:rivulon2-sheet --seed 12 --exercises 2,4 --format moodle -o quiz.xml']=moodle_quiz
checks['en/rivulon2-sheet.1.in:rivulon2-sheet --seed 12 --exercises 2,4 --format moodle -o quiz.xml']=moodle_quiz

# One question as JSON, the first.
first_json() {
    python3 -c 'import json, sys
text = sys.stdin.read()
o = json.loads(text)
sys.exit(not (text.count("\n") == 1 and (o["copy"], o["exercise"], o["index"]) == (1, 1, 1)))' <out \
        || fail "$command: the output is not the first question as one line of JSON"
}
checks['README.md:rivulon2-sheet --seed 12 --count 1 | head -1']=first_json
checks['rivulon2-sheet.1.in:rivulon2-sheet --seed 12 --count 1 | head -1']=first_json
checks['en/rivulon2-sheet.1.in:rivulon2-sheet --seed 12 --count 1 | head -1']=first_json

# The question of a code printed on fiche.pdf, beside the first question of exercise 2.
coded_question() {
    [ "$(code_of_exercise_2)" = 22C2-6222-22EH ] || fail "$command: 22C2-6222-22EH is not the code of exercise 2's first question"
    pdf_has fiche.pdf 'Question 4 — code 22C2-6222-22EH'
    pdf_has "$1" 'Question 1 — code 22C2-6222-22EH'
    pdf_lacks "$1" 'Question 2 — code'
}
checks['README.md:rivulon2-sheet --code 22C2-6222-22EH --format pdf -o q.pdf']='coded_question q.pdf'
checks['rivulon2-sheet.1.in:rivulon2-sheet --code 22C2-6222-22EH --format pdf -o - > question.pdf']='coded_question question.pdf'
checks['en/rivulon2-sheet.1.in:rivulon2-sheet --code 22C2-6222-22EH --format pdf -o - > question.pdf']='coded_question question.pdf'

# A code typed without its dashes, in lower case: the same question.
code_undashed() {
    python3 -c 'import json, sys
o = json.loads(sys.stdin.read())
sys.exit(o["code"] != "22C2-6222-22EH")' <out || fail "$command: not the question of 22C2-6222-22EH: $(head -c 200 out)"
}
checks['README.md:rivulon2-sheet --code 22c2622222eh']=code_undashed

# A PDF written to standard output, and no file named "-".
pdf_to_output() {
    { [ "$(wc -l <out)" -eq 3 ] && grep -q 'Copie 1 sur 1 — série 12' out; } || fail "$command: $(head -c 200 out)"
    [ ! -e ./- ] || fail "$command: wrote a file named -"
}
checks['README.md:rivulon2-sheet --seed 12 --count 1 --format pdf -o - | pdftotext - - | head -3']=pdf_to_output

# An AMC project of thirty copies in the folder interro.
amc_project() {
    [ -f interro/sujet.tex ] && [ -f interro/README.txt ] || fail "$command: no AMC project in interro"
    [ "$(copies_in interro)" -eq 30 ] || fail "$command: not 30 copies in interro/copies"
}
checks['README.md:rivulon2-sheet --seed 12 --copies 30 --exercises 1,2,5 --count 1 --duplex --out-of 20 --format amc -o interro']=amc_project
checks['rivulon2-sheet.1.in:rivulon2-sheet --seed 12 --copies 30 --count 1 --format amc -o interro']=amc_project
checks['en/rivulon2-sheet.1.in:rivulon2-sheet --seed 12 --copies 30 --count 1 --format amc -o interro']=amc_project

# The steps, in French: print, read the scans, mark, check, export, the class's mistakes.
amc_commands() {
    for words in 'auto-multiple-choice prepare' 'auto-multiple-choice analyse' 'auto-multiple-choice note' \
        'rivulon2-sheet --amc-check' 'auto-multiple-choice export' 'rivulon2-sheet --amc-report' 'Imprimer' \
        'scannées' 'recto verso'; do
        grep -q -- "$words" out || fail "$command: the text does not say \"$words\""
    done
}
checks['README.md:cd interro && cat README.txt']=amc_commands

# Keys that give the answers without the solutions.
answers_only() {
    pdf_has court.pdf "$(t 'Corrigé — Copie 1 sur 1' 'Key — Copy 1 of 1')"
    pdf_has court.pdf "$(t 'Question 1 (exercice 1, code' 'Question 1 (exercise 1, code')"
    pdf_lacks court.pdf "$(t 'Continuité :' 'Continuity:')"
}
checks['rivulon2-sheet.1.in:rivulon2-sheet --seed 12 --key answers --format pdf -o court.pdf']=answers_only
checks['en/rivulon2-sheet.1.in:rivulon2-sheet --seed 12 --key answers --format pdf -o court.pdf']=answers_only

# The commands of one document, one a line.
commands_of() {
    case $1 in
    *.md) # the lines of ```sh blocks, without their comments
        awk '/^```sh$/ { block = 1; next } /^```/ { block = 0 } block' "$1" | sed -E 's/[[:space:]]+#.*$//' ;;
    *.in) # the tags of EXEMPLES (EXAMPLES): .B "command", with groff's \- as -
        awk '/^\.SH/ { examples = ($0 ~ /EX[AE]MPLES/) } examples && /^\.B "/' "$1" \
            | sed -E 's/^\.B "(.*)"$/\1/; s/\\-/-/g' ;;
    esac
}

declare -A shown
for document in README.md packaging/rivulon2-sheet.1.in packaging/rivulon2.1.in packaging/en/rivulon2-sheet.1.in \
    packaging/en/rivulon2.1.in; do
    name=$(basename "$document")
    lang=fr
    locale=(env)
    if [[ $document == packaging/en/* ]]; then
        name=en/$name
        lang=en
        locale=(env -u LC_ALL -u LANGUAGE LANG=en_GB.UTF-8)
    fi
    folder=$work/$name
    mkdir -p "$folder"
    while IFS= read -r command; do
        [ -n "$command" ] || continue
        key="$name:$command"
        shown[$key]=1
        check=${checks[$key]:-}
        if [ -z "$check" ]; then
            fail "$document shows a command this test does not check: $command"
            continue
        fi
        [ "$check" = by_ci ] && continue
        cd "$folder"
        "${locale[@]}" bash -c "$command" >out 2>err
        status=$?
        if [ $status -eq 0 ]; then
            $check
        else
            fail "$document: \"$command\" ended with status $status: $(head -c 300 err)"
        fi
        cd "$work"
    done < <(commands_of "$source_dir/$document")
done
for key in "${!checks[@]}"; do
    [ -n "${shown[$key]:-}" ] || fail "a check for a command no longer shown: $key"
done

# The README's list of the sheet's options: that of --help, in the same order.
listed=$(sed -n '/^The options: /,/^$/p' "$source_dir/README.md" | tr '\n' ' ' | grep -o '`-[^`]*`' | tr -d '`' | paste -sd '|')
helped=$(rivulon2-sheet --help | sed -nE 's/^  (-[^ ,]*(, -[^ ,]*)?( [A-Z]+)?) .*/\1/p' | paste -sd '|')
[ -n "$helped" ] && [ "$listed" = "$helped" ] || fail "the README lists the options $listed, --help gives $helped"

[ $failures -eq 0 ] && echo "every command shown gives what its text says"
exit $((failures > 0))
