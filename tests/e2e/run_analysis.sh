#!/usr/bin/env bash
# The analysis of a game with the real program on a real X server: a short game against
# "Expert" (two moves of the person from the hint, the computer's answers, then "Terminer la
# partie."), "Analyse de la partie" (Ctrl+A) for that last game, its position stepped through
# three turns with the arrow keys, the sheet exported as a PDF and as text through the file
# dialog, each file checked.
# Usage: run_analysis.sh BIN_DIR ARTIFACT_DIR
# Screenshots of every step land in ARTIFACT_DIR and stay there; a failure names its step.
set -uo pipefail
BIN_DIR="$(realpath "$1")"
source "$(dirname "$0")/e2elib.sh"
source "$(dirname "$0")/layout.sh"
source "$(dirname "$0")/computergame.sh"
e2e_init "$2"
for tool in pdfinfo pdftoppm; do
    command -v "$tool" >/dev/null || e2e_fail "the tool $tool is missing (scripts/setup installs poppler-utils)"
done

ANALYSIS_TITLE='^Analyse de la partie$'
POSITION_TITLE='^Position de la partie$'
EXPORT_TITLE="^Exporter l'analyse$"
PDF="$E2E_ART/analyse.pdf"
TEXT="$E2E_ART/analyse.txt"
rm -f "$PDF" "$TEXT"

e2e_step "start"
e2e_start "$BIN_DIR" "$E2E_ART/cwd"
e2e_wait_window "$MAIN_TITLE" 15
MAIN=$WIN
sleep 0.5
e2e_shot "main-window"
IDLE_SHOT=$E2E_LAST_SHOT
layout_find_area "$MAIN" "$IDLE_SHOT"

first_move_against_expert
e2e_wait_window "$ANNOUNCEMENT" 10
e2e_wait_gone 'Au suivant' 5
e2e_wait_window "$ANNOUNCEMENT" 40   # the computer's move validated and its rack refilled
e2e_wait_gone 'Au suivant' 5

e2e_step "second move, the computer's answer"
play_or_pass second
e2e_wait_window "$ANNOUNCEMENT" 10
e2e_wait_gone 'Au suivant' 5
e2e_wait_window "$ANNOUNCEMENT" 40
e2e_wait_gone 'Au suivant' 5
sleep 0.5

e2e_step "Terminer la partie. ends the game"
e2e_keys "$MAIN" ctrl+p
e2e_wait_window "$PASS_TITLE" 5
e2e_keys "$WIN" shift+Tab space   # one choice up from "Annulez ces opérations."
e2e_wait_gone "$PASS_TITLE" 5
e2e_until 5 "game-ended" changed_less "$IDLE_SHOT" "$(layout_game_region)" 50 \
    || e2e_fail "the game windows are still shown after Terminer la partie."

e2e_step "Ctrl+A analyses the last game; the rows come as they are done"
e2e_keys "$MAIN" ctrl+a
e2e_wait_window "$ANALYSIS_TITLE" 10
ANALYSIS=$WIN
sleep 2
e2e_shot "analysis-window"

e2e_step "the position of the first turn, stepped three turns on with the arrow keys"
e2e_keys "$ANALYSIS" alt+v
e2e_wait_window "$POSITION_TITLE" 5
POSITION=$WIN
sleep 0.4
e2e_shot "position-turn-1"
FIRST=$E2E_LAST_SHOT
e2e_geometry "$POSITION"
POSITION_REGION="${WW}x${WH}+${WX}+${WY}"
for turn in 2 3 4; do
    e2e_keys "$POSITION" Right
    e2e_until 5 "position-turn-$turn" changed_more "$FIRST" "$POSITION_REGION" 200 \
        || e2e_fail "the arrow key did not step to turn $turn"
    FIRST=$E2E_LAST_SHOT
done
e2e_keys "$POSITION" Escape
e2e_wait_gone "$POSITION_TITLE" 5

# export_as FILE: "Exporter…" (Alt+E, usable once every turn is analysed), the file's whole
# path typed in the save dialog, Enter.
export_as()
{
    local tries
    for tries in $(seq 20); do
        e2e_keys "$ANALYSIS" alt+e
        sleep 0.5
        [ -n "$(e2e_find "$EXPORT_TITLE")" ] && break
    done
    e2e_wait_window "$EXPORT_TITLE" 1
    sleep 0.5
    e2e_keys "$WIN" ctrl+a
    xdotool type --delay 20 "$1"
    e2e_shot "export-$(basename "$1")"
    xdotool key Return
    e2e_wait_gone "$EXPORT_TITLE" 5
    local deadline=$((SECONDS + 10))
    while [ ! -s "$1" ] && [ $SECONDS -le $deadline ]; do sleep 0.2; done
    [ -s "$1" ] || e2e_fail "no file $1 after the export"
}

e2e_step "Exporter… as a PDF of one page or more"
export_as "$PDF"
pages=$(pdfinfo "$PDF" 2>/dev/null | sed -n 's/^Pages: *//p')
[ "${pages:-0}" -ge 1 ] || e2e_fail "the PDF has no page (pdfinfo: ${pages:-unreadable})"
pdftoppm -png -r 60 -f 1 -l 1 "$PDF" "$E2E_ART/pdf-page" || e2e_fail "pdftoppm could not draw the PDF"
echo "   PDF: $pages pages"

e2e_step "Exporter… as text with every turn and the totals"
export_as "$TEXT"
head -1 "$TEXT" | grep -qx 'Analyse de la partie' || e2e_fail "the text file has no heading"
grep -q '^Tour 1 - ' "$TEXT" || e2e_fail "the text file has no first turn"
grep -q '^Tour 4 - ' "$TEXT" || e2e_fail "the text file misses the fourth turn"
grep -q '^  meilleur : ' "$TEXT" || e2e_fail "the text file has no best move"
grep -q '^Totaux$' "$TEXT" || e2e_fail "the text file has no totals"
grep -q '^Tessimo (ordinateur) : .*efficacité [0-9]* %' "$TEXT" || e2e_fail "no totals for the computer"

e2e_step "Ctrl+Q ends the program"
e2e_keys "$MAIN" ctrl+q
e2e_wait_exit 5 || e2e_fail "still running five seconds after Ctrl+Q"
[ "$STATUS" -eq 0 ] || e2e_fail "exit status $STATUS"
echo "E2E PASSED"
