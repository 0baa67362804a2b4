# Where a player finds the game's controls on the screen. The game windows are laid out in
# twips (15 to the pixel) inside the main window's MDI area; these functions mirror that layout
# and find the two things that depend on the desktop (where the MDI area starts, how thick a
# game window's frame is) on a screenshot. Sourced after e2elib.sh.

# Twips to pixels, rounded like the program does.
tw()
{
    echo $(((2 * $1 + 15) / 30))
}

# The MDI area's top left corner on the screen: the first black row under the menu bar.
layout_find_area()
{
    e2e_geometry "$1"
    AREA_X=$WX
    local row
    row=$(convert "$2" -crop "1x120+$((WX + 5))+$WY" +repage -depth 8 txt:- \
        | grep -m1 -i '#000000' | sed 's/^0,\([0-9]*\):.*/\1/')
    [ -n "$row" ] || e2e_fail "no black MDI area under the menu bar"
    AREA_Y=$((WY + row))
    echo "MDI area at $AREA_X,$AREA_Y"
}

# Frames in twips inside the area: left top width height.
BOARD_FRAME=(0 45 10640 10700)
BAG_FRAME=(4000 2500 5720 4050)
OPTIONS_FRAME=(4200 2500 6000 7100)
RACK_TOP_LEFT=(10675 30)

frame_region()
{
    echo "$(tw "$3")x$(tw "$4")+$((AREA_X + $(tw "$1")))+$((AREA_Y + $(tw "$2")))"
}

layout_board_region() { frame_region "${BOARD_FRAME[@]}"; }
layout_bag_region() { frame_region "${BAG_FRAME[@]}"; }
layout_options_region() { frame_region "${OPTIONS_FRAME[@]}"; }
# The board, the rack and the letters-left panel.
layout_game_region() { echo "1020x720+$AREA_X+$AREA_Y"; }

# The board's squares touch, 700 twips apart, inside a 4-pixel border; the board is frameless.
square_edge()
{
    echo $((4 + $(tw $((700 * $1)))))
}

layout_square_region()
{
    local row=$(($1 / 15)) column=$(($1 % 15))
    local x y w h
    x=$(square_edge "$column")
    y=$(square_edge "$row")
    w=$(($(square_edge $((column + 1))) - x))
    h=$(($(square_edge $((row + 1))) - y))
    echo "$((w - 4))x$((h - 4))+$((AREA_X + $(tw "${BOARD_FRAME[0]}") + x + 2))+$((AREA_Y + $(tw "${BOARD_FRAME[1]}") + y + 2))"
}

layout_square_centre()
{
    local row=$(($1 / 15)) column=$(($1 % 15))
    echo "$((AREA_X + $(tw "${BOARD_FRAME[0]}") + $(square_edge "$column") + 23))" \
         "$((AREA_Y + $(tw "${BOARD_FRAME[1]}") + $(square_edge "$row") + 23))"
}

# The bag's buttons are pale yellow (FFFFC0) inside a 2-pixel outset border; the first of them
# gives where the bag's content starts, and so the thickness of a titled game window's frame.
BAG_ROW_TOPS=(20 410 820 1230 1640 2050 2460)

layout_find_bag()
{
    local found
    found=$(e2e_find_colour "$1" "$(layout_bag_region)" FFFFC0)
    [ -n "$found" ] || return 1
    read -r BAG_X BAG_Y <<<"$found"
    BAG_X=$((BAG_X - 2))
    BAG_Y=$((BAG_Y - $(tw "${BAG_ROW_TOPS[0]}") - 2))
    FRAME_DX=$((BAG_X - AREA_X - $(tw "${BAG_FRAME[0]}")))
    FRAME_DY=$((BAG_Y - AREA_Y - $(tw "${BAG_FRAME[1]}")))
    echo "bag content at $BAG_X,$BAG_Y; a titled frame adds $FRAME_DX,$FRAME_DY"
    # A frame is a few pixels wide and a title bar high; anything else is another window's pale
    # yellow (the options window still closing, say), so the shot does not show the bag yet.
    [ "$FRAME_DX" -ge 0 ] && [ "$FRAME_DX" -le 12 ] && [ "$FRAME_DY" -ge 0 ] && [ "$FRAME_DY" -le 40 ]
}

# Button k of the bag: 350 twips square, 15 to a row, 370 twips apart.
layout_bag_button()
{
    local row=$(($1 / 15)) column=$(($1 % 15))
    echo "$((BAG_X + $(tw $((370 * column))) + 11))" "$((BAG_Y + $(tw "${BAG_ROW_TOPS[$row]}") + 11))"
}

# A rack's content (player 1 by default, 2 for the second rack, 2350 twips down): its frame's
# corner plus the frame thickness found on the bag.
RACK_TOPS=(30 2350)
rack_origin()
{
    local player="${1:-1}"
    echo "$((AREA_X + $(tw "${RACK_TOP_LEFT[0]}") + FRAME_DX))" \
         "$((AREA_Y + $(tw "${RACK_TOPS[$((player - 1))]}") + FRAME_DY))"
}

# Rack slot i (of player 1, or of the player given): 500 twips square, from 60 twips in, 1200
# twips down.
layout_slot_region()
{
    local ox oy left right
    read -r ox oy < <(rack_origin "${2:-1}")
    left=$(tw $((60 + 500 * $1)))
    right=$(tw $((60 + 500 * ($1 + 1))))
    echo "$((right - left - 4))x$(($(tw 500) - 4))+$((ox + left + 2))+$((oy + $(tw 1200) + 2))"
}

layout_slot_centre()
{
    local ox oy
    read -r ox oy < <(rack_origin)
    echo "$((ox + $(tw $((60 + 500 * $1))) + 16))" "$((oy + $(tw 1200) + 16))"
}

# ANNULER: 82 x 30 pixels at 204, 6 in the rack.
layout_cancel_button()
{
    local ox oy
    read -r ox oy < <(rack_origin)
    echo "$((ox + 245))" "$((oy + 21))"
}

# VALIDER: 82 x 30 pixels at 118, 6 in the rack.
layout_validate_button()
{
    local ox oy
    read -r ox oy < <(rack_origin)
    echo "$((ox + 159))" "$((oy + 21))"
}

# A point of the options window's content, in pixels, on the screen.
layout_options_point()
{
    echo "$((AREA_X + $(tw "${OPTIONS_FRAME[0]}") + FRAME_DX + $1))" \
         "$((AREA_Y + $(tw "${OPTIONS_FRAME[1]}") + FRAME_DY + $2))"
}

# Its buttons are 108 x 34 pixels, 370 down: "Valider" at 24, "Annuler" at 256; " 2 Joueurs."
# is 128 x 26 at 160, 76, " Contre l'ordinateur." 224 x 26 at 160, 118; the level list is
# 180 x 28 at 190, 154.
layout_options_validate() { layout_options_point 78 387; }
layout_options_cancel() { layout_options_point 310 387; }
layout_options_two_players() { layout_options_point 180 89; }
layout_options_computer() { layout_options_point 180 131; }
layout_options_levels() { layout_options_point 280 168; }

# layout_draw BUTTON...: clicks these bag buttons, one after the other, as a player draws.
layout_draw()
{
    local button x y
    for button in "$@"; do
        read -r x y < <(layout_bag_button "$button")
        e2e_click "$x" "$y"
        sleep 0.3
    done
}

# layout_lay_across N FIRST_SQUARE: drags the first N rack slots, one by one, onto the squares
# from FIRST_SQUARE to the right, as a player's hand does; a joker gets the letter E.
layout_lay_across()
{
    local n="$1" first="$2" i x y x1 y1
    for ((i = 0; i < n; i++)); do
        read -r x y < <(layout_slot_centre "$i")
        read -r x1 y1 < <(layout_square_centre $((first + i)))
        timeout 3 xdotool mousemove --sync "$x" "$y"
        xdotool mousedown 1
        sleep 0.15
        xdotool mousemove $(((x + x1) / 2)) $(((y + y1) / 2))
        sleep 0.05
        xdotool mousemove "$x1" "$y1"
        sleep 0.1
        xdotool mousemove "$((x1 + 1))" "$y1"
        sleep 0.1
        xdotool mouseup 1
        sleep 0.4
        answer_joker
    done
}

# VALIDER: 82 x 30 pixels at 118, 6 in the rack.
layout_validate()
{
    local x y
    read -r x y < <(rack_origin)
    e2e_click "$((x + 159))" "$((y + 21))"
}
