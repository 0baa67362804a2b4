#!/usr/bin/env bash
# A game against the computer at "Expert" with the real program on a real X server: the options
# window's third choice and its level list, the deal where the computer draws by itself, the
# hint placed and validated, and the computer answering each of the person's two moves (tiles
# face down on its rack, a tile seen flying to the board). Then "Fermer cette partie" in the
# middle of the computer's turn, and "Quitter le jeu" in the middle of its deal.
# Usage: run_computer.sh BIN_DIR ARTIFACT_DIR
# Screenshots of every step land in ARTIFACT_DIR and stay there; a failure names its step.
set -uo pipefail
BIN_DIR="$(realpath "$1")"
source "$(dirname "$0")/e2elib.sh"
source "$(dirname "$0")/layout.sh"
e2e_init "$2"

source "$(dirname "$0")/computergame.sh"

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
FLIGHT_BASE=$E2E_LAST_SHOT
e2e_until 20 "computer-plays" changed_more "$FLIGHT_BASE" "$(layout_board_region)" 300 \
    || e2e_fail "the computer laid nothing on the board"
e2e_wait_window "$ANNOUNCEMENT" 40   # its move validated and its rack refilled
e2e_shot "back-to-the-person"
e2e_wait_gone 'Au suivant' 5
e2e_until 5 "computer-refilled" seven_backs || e2e_fail "the computer's rack does not show seven tile backs"

e2e_step "second move: the hint again, and the computer answers again"
play_or_pass second
e2e_wait_window "$ANNOUNCEMENT" 10
e2e_wait_gone 'Au suivant' 5
e2e_wait_window "$ANNOUNCEMENT" 40
e2e_shot "second-answer"
e2e_wait_gone 'Au suivant' 5

e2e_step "Ctrl+F in the middle of the computer's turn closes the game cleanly"
e2e_keys "$MAIN" ctrl+n   # refused while a game runs: nothing opens
play_or_pass third
e2e_wait_window "$ANNOUNCEMENT" 10
e2e_wait_gone 'Au suivant' 5
sleep 0.5
e2e_close_scored_game
e2e_until 5 "closed-mid-turn" changed_less "$IDLE_SHOT" "$(layout_game_region)" 50 \
    || e2e_fail "game windows are still shown after Ctrl+F"
sleep 2
e2e_until 3 "still-closed" changed_less "$IDLE_SHOT" "$(layout_game_region)" 50 \
    || e2e_fail "the computer went on after the game closed"
e2e_alive || e2e_fail "the program ended on Ctrl+F"

e2e_step "Ctrl+Q in the middle of the computer's deal ends the program"
e2e_keys "$MAIN" ctrl+n
e2e_until 5 "options-again" changed_more "$IDLE_SHOT" "$(layout_options_region)" 20000 \
    || e2e_fail "Ctrl+N does not open the options window after the game was closed"
read -r x y < <(layout_options_computer)
e2e_click "$x" "$y"
read -r x y < <(layout_options_validate)
e2e_click "$x" "$y"
e2e_until 5 "game-again" layout_find_bag || e2e_fail "no bag buttons on screen"
layout_draw 0 1 2 3 4 5 6
e2e_wait_window "$ANNOUNCEMENT" 5
e2e_wait_gone 'Au suivant' 5
DEAL_SHOT=$E2E_LAST_SHOT
e2e_until 10 "computer-drawing" changed_more "$DEAL_SHOT" "$(layout_bag_region)" 50 \
    || e2e_fail "the computer does not draw"
e2e_keys "$MAIN" ctrl+q
e2e_wait_exit 5 || e2e_fail "still running five seconds after Ctrl+Q"
[ "$STATUS" -eq 0 ] || e2e_fail "exit status $STATUS"
echo "E2E PASSED"
