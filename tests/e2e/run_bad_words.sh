#!/usr/bin/env bash
# Word files in bad shape, end to end: dico2.dbf missing, dico3.dbf empty, dico4.dbf binary
# garbage, dico5.dbf with a 100,000-character line, dico6.dbf read-only. Both the scenario
# player and the real program (on a real X server, driven by X input events) play a first move
# into each file, adding the word. Both must go on, and every file must keep what it held, with
# only whole added words after it; the read-only file must not change at all. After the first
# addition the keyboard reaches the game without a click (F1), and Ctrl+F asks before a game
# with a committed move is closed.
# Usage: run_bad_words.sh BIN_DIR SCENARIO_DIR ARTIFACT_DIR
set -uo pipefail
BIN_DIR="$(realpath "$1")"
SCENARIOS="$(realpath "$2")"
source "$(dirname "$0")/e2elib.sh"
source "$(dirname "$0")/layout.sh"
e2e_init "$3"
# A run killed outright may have left a file immutable.
chattr -R -i "$E2E_ART/scenario" "$E2E_ART/program" 2>/dev/null
rm -rf "$E2E_ART/scenario" "$E2E_ART/program" "$E2E_ART/program.before"

READ_ONLY_FILES=()
e2e_extra_cleanup()
{
    local file
    for file in "${READ_ONLY_FILES[@]}"; do
        chattr -i "$file" 2>/dev/null
        chmod u+w "$file" 2>/dev/null
    done
}

# Makes a file truly read-only, even for root (the immutable attribute). Fails when this machine
# cannot, which the caller reports.
make_read_only()
{
    if [ "$(id -u)" -eq 0 ]; then
        chattr +i "$1" 2>/dev/null || return 1
    else
        chmod a-w "$1" || return 1
    fi
    READ_ONLY_FILES+=("$1")
    ! (: >>"$1") 2>/dev/null
}

# The bytes that follow the first OFFSET bytes of FILE: nothing, or an optional line break and
# then whole lines of 2 to 15 capitals, each ending in CR LF.
only_words_appended()
{
    local rest="$E2E_ART/appended.bin"
    tail -c +"$(($2 + 1))" "$1" >"$rest"
    [ -s "$rest" ] || return 0
    [ "$(tail -c 2 "$rest" | od -An -tx1 | tr -d ' \n')" = "0d0a" ] || return 1
    LC_ALL=C awk 'NR == 1 && ($0 == "\r" || $0 == "") { next }
                  !/^[A-Z]+\r$/ || length($0) < 3 || length($0) > 16 { bad = 1 }
                  END { exit bad }' "$rest"
}

# check_files BEFORE_DIR AFTER_DIR: each file's old bytes are intact (same checksum), followed
# only by added words; a read-only file is unchanged; a new file holds only words.
check_files()
{
    local before="$1" after="$2" file name size old new
    for file in "$before"/dico*.dbf; do
        name=$(basename "$file")
        [ -f "$after/$name" ] || e2e_fail "$name is gone"
        size=$(stat -c %s "$file")
        old=$(sha256sum <"$file" | cut -c1-16)
        new=$(head -c "$size" "$after/$name" | sha256sum | cut -c1-16)
        echo "  $name: $size bytes, checksum $old before, $new after (first $size bytes), now $(stat -c %s "$after/$name") bytes"
        [ "$old" = "$new" ] || e2e_fail "$name: the bytes it held have changed"
        only_words_appended "$after/$name" "$size" || e2e_fail "$name: something else than whole words was appended"
    done
    for file in "$after"/dico*.dbf; do
        name=$(basename "$file")
        [ -f "$before/$name" ] && continue
        echo "  $name: new, $(stat -c %s "$file") bytes"
        only_words_appended "$file" 0 || e2e_fail "$name: the new file holds something else than words"
    done
    if [ -n "$READ_ONLY" ]; then
        cmp -s "$before/dico6.dbf" "$after/dico6.dbf" || e2e_fail "the read-only dico6.dbf changed"
    fi
}

# prepare_words FOLDER BEFORE: the bad files in FOLDER, a copy of its word files as they were in
# BEFORE, then dico6.dbf made read-only.
prepare_words()
{
    local folder="$1" before="$2"
    mkdir -p "$folder" "$before"
    cp "$SCENARIOS"/words-bad/dico*.dbf "$folder"/
    rm -f "$folder/dico2.dbf"
    cp "$folder"/dico*.dbf "$before"/
    if make_read_only "$folder/dico6.dbf"; then
        READ_ONLY=yes
    else
        READ_ONLY=""
        echo "SKIPPED: dico6.dbf cannot be made read-only here (no chattr +i for root);" \
             "the read-only case is not checked, dico6.dbf is an ordinary file"
    fi
}

e2e_step "scenario player: a first move into each bad file"
mkdir -p "$E2E_ART/scenario"
cp "$SCENARIOS/bad_word_files.script" "$E2E_ART/scenario/"
prepare_words "$E2E_ART/scenario/words-bad" "$E2E_ART/scenario/words-bad.before"
"$BIN_DIR/tessimo-replay" "$E2E_ART/scenario/bad_word_files.script" >"$E2E_ART/scenario/transcript.txt" 2>&1
status=$?
[ $status -eq 0 ] || e2e_fail "tessimo-replay ended with status $status (see $E2E_ART/scenario/transcript.txt)"
for expected in "added CH" "added CHA" "added CHAT" "lookup CHATE last found" "added HATEA" \
                "lookup HATEA last found" "rack J1 \" 18\""; do
    grep -qF -- "$expected" "$E2E_ART/scenario/transcript.txt" \
        || e2e_fail "the transcript lacks \"$expected\""
done
if [ -n "$READ_ONLY" ]; then
    grep -qx "addfailed CHATEA" "$E2E_ART/scenario/transcript.txt" \
        || e2e_fail "the addition to the read-only dico6.dbf was not refused"
fi
check_files "$E2E_ART/scenario/words-bad.before" "$E2E_ART/scenario/words-bad"
e2e_extra_cleanup
READ_ONLY_FILES=()

e2e_step "the real program in a folder with the bad files"
PROGRAM="$E2E_ART/program"
mkdir -p "$PROGRAM"
cp "$BIN_DIR/tessimo" "$BIN_DIR"/*.rtf "$PROGRAM"/
for n in 7 8 9 10 11 12 13 14 15; do
    cp "$BIN_DIR/dico$n.dbf" "$PROGRAM"/ 2>/dev/null
done
prepare_words "$PROGRAM" "$PROGRAM.before"
e2e_start "$PROGRAM" "$E2E_ART/cwd"
e2e_wait_window '^    TESSIMO    \(Emulateur de Carrelot\)' 15
MAIN=$WIN
sleep 0.5
e2e_shot "main-window"
IDLE_SHOT=$E2E_LAST_SHOT
layout_find_area "$MAIN" "$IDLE_SHOT"

# play_first_move N OUTCOME: a new game, seven tiles, the first N of them laid across to the
# centre square, VALIDER, and "Ajouter" in the unknown-word dialog. OUTCOME "added": the move is
# committed and the bag opens for the refill; "refused": the word cannot be written, the program
# says so and the tiles go back.
bag_shown()
{
    shows_colour "$(layout_bag_region)" FFFFC0 "$1" && layout_find_bag "$1" >/dev/null
}

play_first_move()
{
    local n="$1" outcome="$2"
    e2e_step "game with a $n-letter word ($outcome)"
    e2e_keys "$MAIN" ctrl+n
    e2e_until 5 "options-$n" changed_more "$IDLE_SHOT" "$(layout_options_region)" 20000 \
        || e2e_fail "the options window did not appear"
    sleep 0.3
    e2e_keys "$MAIN" Return
    e2e_until 10 "game-$n" bag_shown || e2e_fail "no bag on screen"
    layout_draw 0 1 2 3 4 5 6
    e2e_until 5 "drawn-$n" lacks_colour "$(layout_bag_region)" FFFFC0 \
        || e2e_fail "the bag is still shown after seven draws"
    sleep 0.3
    layout_lay_across "$n" $((113 - n))
    e2e_shot "laid-$n"
    layout_validate
    e2e_wait_window '^DICTIONNAIRE$' 8
    e2e_shot "unknown-word-$n"
    e2e_geometry "$WIN"
    e2e_click "$((WX + $(tw 330) + $(tw 1830) / 2))" "$((WY + $(tw 3000) + $(tw 960) / 2))"   # "Ajouter"
    e2e_wait_window '^ {21}AVERTISSEMENT!!$' 5
    e2e_shot "warning-$n"
    e2e_keys "$WIN" Return   # "Continuer"
    sleep 0.5
    if [ "$outcome" = refused ]; then
        e2e_wait_window '^DICTIONNAIRE$' 5
        e2e_shot "not-written-$n"
        e2e_keys "$WIN" Return
        e2e_wait_gone '^DICTIONNAIRE$' 5
        sleep 0.5
        e2e_shot "taken-back-$n"
        [ -z "$(e2e_find_colour "$E2E_LAST_SHOT" "$(layout_bag_region)" FFFFC0)" ] \
            || e2e_fail "the bag opened although the word was not written"
    else
        e2e_until 5 "committed-$n" shows_colour "$(layout_bag_region)" FFFFC0 \
            || e2e_fail "the move was not committed (no bag for the refill)"
        [ "$n" = 2 ] && keyboard_after_addition
    fi
    e2e_alive || e2e_fail "the program ended"
    if [ "$outcome" = added ]; then
        e2e_close_scored_game   # a committed move: the players are asked first
    else
        e2e_keys "$MAIN" ctrl+f
    fi
    e2e_until 5 "closed-$n" changed_less "$IDLE_SHOT" "$(layout_game_region)" 50 \
        || e2e_fail "game windows are still shown after Ctrl+F"
}

# After "Ajouter" and its warning closed by Enter, the keyboard is the game's without a click:
# F1, typed to whatever has the focus, opens the help. Then Ctrl+F asks before dropping the
# scores, and Enter ("Continuer") keeps the game.
keyboard_after_addition()
{
    local help
    e2e_step "F1 right after an addition opens the help"
    sleep 0.3
    xdotool key F1
    e2e_wait_window '^ {7}AIDE & INFOS$' 5
    help=$WIN
    sleep 0.3
    e2e_shot "help-after-addition"
    e2e_geometry "$help"
    e2e_click "$((WX + 40))" "$((WY + 230))"   # "fermer l'aide", the fourth button
    e2e_wait_gone 'AIDE & INFOS' 5

    e2e_step "Ctrl+F with a committed move asks first; Enter keeps the game"
    xdotool key ctrl+f
    e2e_wait_window '^FERMER LA PARTIE$' 5
    sleep 0.3
    e2e_shot "close-question"
    xdotool key Return
    e2e_wait_gone '^FERMER LA PARTIE$' 5
    sleep 0.3
    e2e_until 5 "game-kept" shows_colour "$(layout_bag_region)" FFFFC0 \
        || e2e_fail "the game is gone after Continuer"
}

play_first_move 2 added     # dico2.dbf missing
play_first_move 3 added     # dico3.dbf empty
play_first_move 4 added     # dico4.dbf garbage
play_first_move 5 added     # dico5.dbf with the long line
if [ -n "$READ_ONLY" ]; then
    play_first_move 6 refused
else
    play_first_move 6 added
fi

e2e_step "Ctrl+Q after the bad files"
e2e_keys "$MAIN" ctrl+q
e2e_wait_exit 5 || e2e_fail "still running five seconds after Ctrl+Q"
[ "$STATUS" -eq 0 ] || e2e_fail "exit status $STATUS"

e2e_step "the real program's word files keep what they held"
check_files "$PROGRAM.before" "$PROGRAM"
for n in 2 3 4 5; do
    [ "$(stat -c %s "$PROGRAM/dico$n.dbf")" -gt "$(stat -c %s "$PROGRAM.before/dico$n.dbf" 2>/dev/null || echo 0)" ] \
        || e2e_fail "no word was added to dico$n.dbf"
done
echo "E2E PASSED"
