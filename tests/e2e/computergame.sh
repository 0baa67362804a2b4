# Shared by the end-to-end scripts that play against the computer: the window titles, the
# person's draws and hinted moves, and a new game against "Expert" up to the end of the deal.
# Sourced after e2elib.sh and layout.sh, not run.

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
    # The bag's pale yellow alone may still be the options window closing: wait for the bag's frame.
    e2e_until 5 "game" layout_find_bag || e2e_fail "no bag buttons on screen"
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
first_move_against_expert()
{
    local attempt
    for attempt in 1 2 3 4; do
        new_game_against_expert
        e2e_step "first move: the hint placed and validated, then the computer answers"
        play_hint first && break
        [ "$attempt" -lt 4 ] || e2e_fail "four deals in a row without a move"
        e2e_keys "$MAIN" ctrl+f
        e2e_until 5 "closed-for-a-new-deal" changed_less "$IDLE_SHOT" "$(layout_game_region)" 50 \
            || e2e_fail "Ctrl+F before the first move did not close the game"
    done
}
