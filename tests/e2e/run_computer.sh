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

MAIN_TITLE='^    TESSIMO    \(Emulateur de Carrelot\)'
ANNOUNCEMENT='^ {24}\.\.\. Au suivant\.\.\.$'
HINT_TITLE='^ {12}UN CONSEIL \?$'
PASS_TITLE='QUE FAIRE'
BACK_COLOUR=8F5326   # the middle of a tile's back

# The bag buttons still in the bag on a screenshot: their pale yellow shows at their centre.
visible_buttons()
{
    local button x y
    for button in $(seq 0 101); do
        read -r x y < <(layout_bag_button "$button")
        [ -n "$(e2e_find_colour "$1" "3x3+$((x - 1))+$((y - 1))" FFFFC0)" ] && echo "$button"
    done
}

# The person refills: the first buttons still in the bag until the bag hides (or the
# announcement of the computer's turn shows).
person_draws()
{
    local shot="$E2E_ART/.bag.png" button
    for _ in 1 2 3 4 5 6 7; do
        [ -n "$(e2e_find "$ANNOUNCEMENT")" ] && return 0
        import -window root "$shot"
        shows_colour "$(layout_bag_region)" FFFFC0 "$shot" || return 0
        button=$(visible_buttons "$shot" | head -1)
        [ -n "$button" ] || return 0
        layout_draw "$button"
    done
}

# How many of the computer's rack slots show a tile's back.
backs_shown()
{
    local slot count=0 region
    for slot in 0 1 2 3 4 5 6; do
        region=$(layout_slot_region "$slot" 2)
        [ -n "$(e2e_find_colour "$1" "$region" "$BACK_COLOUR")" ] && count=$((count + 1))
    done
    echo "$count"
}
seven_backs() { [ "$(backs_shown "$1")" -eq 7 ]; }

# The person's move: "Conseil" (Ctrl+H), the best move placed, VALIDER, then the refill. A
# random deal may leave no move ("Aucun coup possible."): the hint is closed and it returns 1.
play_hint()
{
    local name="$1" before
    e2e_keys "$MAIN" ctrl+h
    e2e_wait_window "$HINT_TITLE" 10
    HINT=$WIN
    sleep 0.4
    e2e_shot "$name-hint"
    before=$E2E_LAST_SHOT
    # The list of moves is pale yellow; "Aucun coup possible." shows on the stripes alone.
    e2e_geometry "$HINT"
    if ! shows_colour "${WW}x${WH}+${WX}+${WY}" FFFFC0 "$before"; then
        echo "   no move on this rack"
        e2e_keys "$HINT" Escape   # "Fermer"
        e2e_wait_gone "$HINT_TITLE" 5
        return 1
    fi
    e2e_keys "$HINT" Return   # "Placer", the default button, on the best move
    e2e_wait_gone "$HINT_TITLE" 5
    e2e_until 5 "$name-placed" changed_more "$before" "$(layout_board_region)" 300 \
        || e2e_fail "Placer laid no tile on the board"
    read -r x y < <(layout_validate_button)
    e2e_click "$x" "$y"
    e2e_wait_window '^ {18}\.\.\.Recherche en cours\.\.\.$' 5
    e2e_wait_gone 'Recherche en cours' 8
    sleep 0.3
    e2e_shot "$name-committed"
    person_draws
}

# The person's move, or, when the rack allows none, the person's pass: the pass dialog opens
# on "Annulez ces opérations."; two choices up is "Passez votre tour.".
play_or_pass()
{
    play_hint "$1" && return 0
    e2e_keys "$MAIN" ctrl+p
    e2e_wait_window "$PASS_TITLE" 5
    e2e_keys "$WIN" shift+Tab shift+Tab space
    e2e_wait_gone "$PASS_TITLE" 5
    e2e_shot "$1-passed"
}

e2e_step "start"
e2e_start "$BIN_DIR" "$E2E_ART/cwd"
e2e_wait_window "$MAIN_TITLE" 15
MAIN=$WIN
sleep 0.5
e2e_shot "main-window"
IDLE_SHOT=$E2E_LAST_SHOT
layout_find_area "$MAIN" "$IDLE_SHOT"

# A game against Expert from the options window to the end of the deal.
new_game_against_expert()
{
    e2e_step "the options offer the computer and its level"
    e2e_keys "$MAIN" ctrl+n
    e2e_until 5 "options" changed_more "$IDLE_SHOT" "$(layout_options_region)" 20000 \
        || e2e_fail "the options window did not appear"
    OPTIONS_SHOT=$E2E_LAST_SHOT
    # The options window is titled like the bag: its frame is as thick.
    FRAME_DX=${FRAME_DX:-4}
    FRAME_DY=${FRAME_DY:-24}
    read -r x y < <(layout_options_computer)
    e2e_click "$x" "$y"
    read -r x y < <(layout_options_levels)
    e2e_click "$x" "$y"
    sleep 0.4
    e2e_shot "levels"
    xdotool key --delay 80 E Return
    sleep 0.4
    e2e_shot "expert-chosen"
    changed=$(e2e_changed "$OPTIONS_SHOT" "$E2E_LAST_SHOT" "$(layout_options_region)")
    [ "${changed:-0}" -gt 500 ] || e2e_fail "choosing the computer changed nothing in the options window"

    e2e_step "Valider: the person draws, the computer draws by itself"
    read -r x y < <(layout_options_validate)
    e2e_click "$x" "$y"
    e2e_until 5 "game" shows_colour "$(layout_bag_region)" FFFFC0 || e2e_fail "no bag on screen"
    layout_find_bag "$E2E_LAST_SHOT" || e2e_fail "no bag buttons on screen"
    layout_draw 0 1 2 3 4 5 6
    e2e_wait_window "$ANNOUNCEMENT" 5
    e2e_shot "announcement-tessimo"
    e2e_wait_gone 'Au suivant' 5
    e2e_until 20 "computer-drew" lacks_colour "$(layout_bag_region)" FFFFC0 \
        || e2e_fail "the computer did not draw its seven tiles"
    e2e_until 5 "dealt" seven_backs || e2e_fail "the computer's rack does not show seven tile backs"
}

# The first move needs a rack with a move: a deal without one is closed (nothing is committed,
# so Ctrl+F asks nothing) and dealt again.
for attempt in 1 2 3 4; do
    new_game_against_expert
    e2e_step "first move: the hint placed and validated, then the computer answers"
    play_hint first && break
    [ "$attempt" -lt 4 ] || e2e_fail "four deals in a row without a move"
    e2e_keys "$MAIN" ctrl+f
    e2e_until 5 "closed-for-a-new-deal" changed_less "$IDLE_SHOT" "$(layout_game_region)" 50 \
        || e2e_fail "Ctrl+F before the first move did not close the game"
done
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
e2e_until 5 "game-again" shows_colour "$(layout_bag_region)" FFFFC0 || e2e_fail "no bag on screen"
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
