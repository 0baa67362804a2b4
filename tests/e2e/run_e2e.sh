#!/usr/bin/env bash
# A player's session with the real program on a real X server, driven by X input events:
# title window, "Nouvelle partie", a one-player game, seven tiles drawn from the bag, a tile
# dragged onto the board and taken back, a refused close request, the help, "Fermer cette
# partie", a two-player deal with its announcement, and "Quitter le jeu".
# Usage: run_e2e.sh BIN_DIR CLOSEREQUEST_TOOL ARTIFACT_DIR
# Screenshots of every step land in ARTIFACT_DIR and stay there; a failure names its step.
set -uo pipefail
BIN_DIR="$(realpath "$1")"
CLOSE_REQUEST="$(realpath "$2")"
source "$(dirname "$0")/e2elib.sh"
source "$(dirname "$0")/layout.sh"
e2e_init "$3"

MAIN_TITLE='^    TESSIMO    \(Emulateur de Carrelot\)'

e2e_step "start from another folder"
e2e_start "$BIN_DIR" "$E2E_ART/cwd"
# The title window has no title: it is the program's only window, black, 8070 x 5265 twips.
e2e_wait_window '' 15
TITLE=$WIN
TITLE_SEEN=$(e2e_now_ms)
e2e_geometry "$TITLE"
[ "${WW}x${WH}" = "$(tw 8070)x$(tw 5265)" ] || e2e_fail "the first window is ${WW}x${WH}, not the title window"
e2e_shot "title"

e2e_step "title window closes by itself, then the main window shows"
# Its duration is the window test's business (a precise 2000 ms timer, fired there); here it
# must close with no input from the player, and the main window come only after it.
# Both are seen together only if the main window came while the title was still up.
[ -n "$(e2e_find "$MAIN_TITLE")" ] && xwininfo -id "$TITLE" 2>/dev/null | grep -q 'IsViewable' \
    && e2e_fail "the main window shows while the title window is up"
e2e_wait_window "$MAIN_TITLE" 15
MAIN=$WIN
shown_for=$(($(e2e_now_ms) - TITLE_SEEN))
xwininfo -id "$TITLE" 2>/dev/null | grep -q 'IsViewable' && e2e_fail "the title window is still shown"
echo "the title window closed by itself, about $shown_for ms after it was first seen"
sleep 0.5
e2e_shot "main-window"
IDLE_SHOT=$E2E_LAST_SHOT
layout_find_area "$MAIN" "$IDLE_SHOT"

e2e_step "Ctrl+N opens the options window"
e2e_keys "$MAIN" ctrl+n
e2e_until 5 "options" changed_more "$IDLE_SHOT" "$(layout_options_region)" 20000 \
    || e2e_fail "the options window did not appear"
sleep 0.3

e2e_step "Enter starts a one-player game"
e2e_keys "$MAIN" Return
game_shown()
{
    changed_more "$IDLE_SHOT" "$(layout_board_region)" 100000 "$1" \
        && shows_colour "$(layout_bag_region)" FFFFC0 "$1" && layout_find_bag "$1" >/dev/null
}
e2e_until 10 "game" game_shown || e2e_fail "no board and bag on screen"
GAME_SHOT=$E2E_LAST_SHOT
layout_find_bag "$GAME_SHOT" || e2e_fail "no bag buttons on screen"

e2e_step "draw seven tiles from the bag"
layout_draw 0 16 32 48 64 80 96
# One player: the bag hides once the rack is full.
e2e_until 5 "bag-hidden" lacks_colour "$(layout_bag_region)" FFFFC0 \
    || e2e_fail "the bag is still shown after seven draws"
sleep 0.3
e2e_shot "drawn"
DRAWN_SHOT=$E2E_LAST_SHOT
for slot in 0 1 2 3 4 5 6; do
    changed=$(e2e_changed "$GAME_SHOT" "$DRAWN_SHOT" "$(layout_slot_region "$slot")")
    [ "${changed:-0}" -gt 200 ] || e2e_fail "rack slot $slot shows no tile"
done

e2e_step "drag a tile onto the centre square"
read -r x0 y0 < <(layout_slot_centre 0)
read -r x1 y1 < <(layout_square_centre 112)
timeout 3 xdotool mousemove --sync "$x0" "$y0"
xdotool mousedown 1
sleep 0.2
for i in 1 2 3 4 5 6 7 8; do
    xdotool mousemove "$((x0 + (x1 - x0) * i / 8))" "$((y0 + (y1 - y0) * i / 8))"
    sleep 0.06
done
xdotool mousemove "$((x1 + 1))" "$y1"
sleep 0.2
xdotool mouseup 1
xdotool mousemove 1590 990
sleep 0.4
answer_joker
tile_moved()
{
    changed_more "$DRAWN_SHOT" "$(layout_square_region 112)" 300 "$1" \
        && changed_more "$DRAWN_SHOT" "$(layout_slot_region 0)" 200 "$1"
}
e2e_until 5 "dropped" tile_moved || e2e_fail "the tile did not move from the rack to the centre square"

e2e_step "ANNULER takes the tile back"
read -r x y < <(layout_cancel_button)
e2e_click "$x" "$y"
tile_back()
{
    changed_less "$DRAWN_SHOT" "$(layout_square_region 112)" 20 "$1" \
        && changed_less "$DRAWN_SHOT" "$(layout_slot_region 0)" 20 "$1"
}
e2e_until 5 "taken-back" tile_back || e2e_fail "the board or the rack differs from before the drop"
BACK_SHOT=$E2E_LAST_SHOT

e2e_step "a close request on the main window is refused"
"$CLOSE_REQUEST" "$MAIN" || e2e_fail "could not send the close request"
e2e_wait_window '^ {23}Fermeture du Jeu:$' 5
REFUSAL=$WIN
sleep 0.3
e2e_shot "refusal"
e2e_alive || e2e_fail "the program ended on a close request"
e2e_geometry "$REFUSAL"
e2e_click "$((WX + WW / 2))" "$((WY + WH - 24))"   # "Fermer ce message."
e2e_wait_gone 'Fermeture du Jeu:' 5
[ -n "$(e2e_find "$MAIN_TITLE")" ] || e2e_fail "the main window is gone"
e2e_until 5 "refusal-closed" changed_less "$BACK_SHOT" "$(layout_game_region)" 50 \
    || e2e_fail "the game is not as it was before the close request"

e2e_step "F1 opens the help"
e2e_keys "$MAIN" F1
e2e_wait_window '^ {7}AIDE & INFOS$' 5
HELP=$WIN
sleep 0.5
e2e_shot "help"

e2e_step "the first help topic shows its document, found beside the program"
e2e_geometry "$HELP"
HELP_X=$WX HELP_Y=$WY
e2e_click "$((HELP_X + 40))" "$((HELP_Y + 74))"   # "Fonctionement du jeu": 44 px at 18, 52
e2e_wait_window '^ Fonctionnement du jeu de Tessimo\.$' 5
VIEWER=$WIN
sleep 0.8
e2e_shot "help-topic"
e2e_geometry "$VIEWER"
colours=$(convert "$E2E_LAST_SHOT" -crop "$((WW - 40))x$((WH - 80))+$((WX + 20))+$((WY + 60))" +repage \
    -unique-colors -format '%w' info:)
[ "${colours:-0}" -gt 8 ] || e2e_fail "the help document is empty ($colours colours)"
"$CLOSE_REQUEST" "$VIEWER" || e2e_fail "could not close the help viewer"
e2e_wait_gone 'Fonctionnement du jeu de Tessimo' 5
e2e_click "$((HELP_X + 40))" "$((HELP_Y + 230))"  # "fermer l'aide", the fourth button
e2e_wait_gone 'AIDE & INFOS' 5

e2e_step "Ctrl+F closes the game"
e2e_keys "$MAIN" ctrl+f
e2e_until 5 "game-closed" changed_less "$IDLE_SHOT" "$(layout_game_region)" 50 \
    || e2e_fail "game windows are still shown"
e2e_alive || e2e_fail "the program ended on Ctrl+F"

e2e_step "Nouvelle partie is offered again, and Annuler closes the options"
e2e_keys "$MAIN" ctrl+n
e2e_until 5 "options-again" changed_more "$IDLE_SHOT" "$(layout_options_region)" 20000 \
    || e2e_fail "Ctrl+N does not open the options window after the game was closed"
read -r x y < <(layout_options_cancel)
e2e_click "$x" "$y"
e2e_until 5 "options-cancelled" changed_less "$IDLE_SHOT" "$(layout_game_region)" 50 \
    || e2e_fail "Annuler left the options window open"

e2e_step "a two-player game: the deal hands over with the announcement"
e2e_keys "$MAIN" ctrl+n
e2e_until 5 "options-two" changed_more "$IDLE_SHOT" "$(layout_options_region)" 20000 \
    || e2e_fail "Ctrl+N does not open the options window"
read -r x y < <(layout_options_two_players)
e2e_click "$x" "$y"
read -r x y < <(layout_options_validate)
e2e_click "$x" "$y"
e2e_until 5 "two-players" shows_colour "$(layout_bag_region)" FFFFC0 || e2e_fail "no bag on screen"
TWO_SHOT=$E2E_LAST_SHOT
layout_draw 0 1 2 3 4 5 6
e2e_wait_window '^ {24}\.\.\. Au suivant\.\.\.$' 5
e2e_shot "announcement"
e2e_wait_gone 'Au suivant' 5
layout_draw 7 8 9 10 11 12 13
# The second player's draw that fills the rack hides the bag, without an announcement.
e2e_until 5 "dealt" lacks_colour "$(layout_bag_region)" FFFFC0 \
    || e2e_fail "the bag is still shown after fourteen draws"
[ -z "$(e2e_find 'Au suivant')" ] || e2e_fail "an announcement after the second player's draw"
sleep 0.3
e2e_shot "dealt"
for player in 1 2; do
    for slot in 0 1 2 3 4 5 6; do
        changed=$(e2e_changed "$TWO_SHOT" "$E2E_LAST_SHOT" "$(layout_slot_region "$slot" "$player")")
        [ "${changed:-0}" -gt 200 ] || e2e_fail "slot $slot of player $player's rack shows no tile"
    done
done
e2e_keys "$MAIN" ctrl+f
e2e_until 5 "two-closed" changed_less "$IDLE_SHOT" "$(layout_game_region)" 50 \
    || e2e_fail "game windows are still shown after Ctrl+F"

e2e_step "Ctrl+Q ends the program within five seconds"
e2e_keys "$MAIN" ctrl+q
started=$EPOCHREALTIME
sleep 0.5
e2e_shot "quitting"
e2e_wait_exit 5 || e2e_fail "still running five seconds after Ctrl+Q"
elapsed=$(awk -v a="$started" -v b="$EPOCHREALTIME" 'BEGIN { printf "%.2f", b - a }')
[ "$STATUS" -eq 0 ] || e2e_fail "exit status $STATUS"
echo "the program ended ${elapsed} s after Ctrl+Q with status 0"
echo "E2E PASSED"
