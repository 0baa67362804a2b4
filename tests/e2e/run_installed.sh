#!/usr/bin/env bash
# The program as a family gets it: installed with `cmake --install` (DESTDIR) into a temporary
# /usr tree made read-only, then run as an ordinary user (not root) with a fresh HOME, on a real
# X server. It starts, finds its help in share/tessimo, copies the word files to the player's
# folder, accepts an added word (written in the player's copy; the installed files unchanged byte
# for byte), keeps "Son" turned off in the player's settings; a second start reuses that copy,
# and Vocatrix, opened from the game, finds the word. A folder made by the previous word list,
# with a word of the player's, is offered the new list once at start and brought to it through
# AIDE's "Mettre à jour les dictionnaires…".
# Usage: run_installed.sh BUILD_DIR ARTIFACT_DIR
set -uo pipefail
BUILD_DIR="$(realpath "$1")"
source "$(dirname "$0")/e2elib.sh"
source "$(dirname "$0")/layout.sh"
# Our own X server: the user who plays cannot read the test runner's X authority file.
unset DISPLAY XAUTHORITY
e2e_init "$2"

MAIN_TITLE='^    TESSIMO    \(Emulateur de Carrelot\)'
PLAYER_USER=""
VOCATRIX_PID=""
SCRATCH=$(mktemp -d /tmp/tessimo-installed.XXXXXX)
e2e_extra_cleanup()
{
    [ -n "$VOCATRIX_PID" ] && kill "$VOCATRIX_PID" 2>/dev/null
    chmod -R u+w "$SCRATCH" 2>/dev/null
    rm -rf "$SCRATCH"
}

e2e_step "install into a temporary /usr with DESTDIR"
chmod 755 "$SCRATCH"
TREE="$SCRATCH/tree"
DESTDIR="$TREE" cmake --install "$BUILD_DIR" --prefix /usr >"$E2E_ART/install.log" 2>&1 \
    || e2e_fail "cmake --install failed (see $E2E_ART/install.log)"
PREFIX="$TREE/usr"
for file in bin/tessimo libexec/tessimo/Vocatrix share/tessimo/0aid1.rtf share/tessimo/dico2.dbf \
            share/tessimo/dico15.dbf share/icons/hicolor/scalable/apps/tessimo.svg; do
    [ -f "$PREFIX/$file" ] || e2e_fail "$file is not installed"
done
if command -v desktop-file-validate >/dev/null; then
    desktop-file-validate "$PREFIX"/share/applications/*.desktop || e2e_fail "a desktop entry is not valid"
fi
(cd "$TREE" && find . -type f -print0 | sort -z | xargs -0 sha256sum) >"$E2E_ART/tree.before"
chmod -R a-w "$TREE"

# Root writes anywhere whatever the modes: the player is then the user nobody.
PLAYER_HOME="$SCRATCH/home"
mkdir -p "$PLAYER_HOME"
if [ "$(id -u)" -eq 0 ]; then
    PLAYER_USER=nobody
    chown nobody "$PLAYER_HOME"
fi
WORDS="$PLAYER_HOME/.local/share/tessimo"
e2e_settings "$PLAYER_HOME/.config"
[ -n "$PLAYER_USER" ] && chown -R "$PLAYER_USER" "$PLAYER_HOME/.config"

# Started as the player, with nothing of this environment but the display. setpriv and env
# replace themselves with the program, so E2E_PID is the program's own.
start_installed()
{
    local as=()
    [ -n "$PLAYER_USER" ] && as=(setpriv --reuid="$PLAYER_USER" --regid=nogroup --clear-groups)
    (cd "$PLAYER_HOME" && exec "${as[@]}" env -i HOME="$PLAYER_HOME" DISPLAY="$DISPLAY" \
        PATH=/usr/bin:/bin LANG=C.UTF-8 "$PREFIX/bin/tessimo") >>"$E2E_ART/tessimo.log" 2>&1 &
    E2E_PID=$!
    e2e_wait_window "$MAIN_TITLE" 20
    MAIN=$WIN
    sleep 0.5
}

# Pixels of the region close to an RRGGBB colour (antialiased text has few exact pixels).
pixels_near()
{
    convert "$1" -crop "$2" +repage -fuzz 12% -fill white -opaque "#$3" -fill black +opaque white \
        -format '%[fx:int(mean*w*h+0.5)]' info: 2>/dev/null || echo 0
}

# Each installed word file and its copy in the player's folder, by name: "same" or why not.
copies_match()
{
    local file name
    for file in "$PREFIX"/share/tessimo/dico*.dbf; do
        name=$(basename "$file")
        cmp -s "$file" "$WORDS/$name" || { echo "$name differs or is missing"; return; }
    done
    echo same
}

e2e_step "first start as $(if [ -n "$PLAYER_USER" ]; then echo "the user $PLAYER_USER"; else id -un; fi), fresh HOME"
start_installed
e2e_shot "first-start"
IDLE_SHOT=$E2E_LAST_SHOT
layout_find_area "$MAIN" "$IDLE_SHOT"
[ -d "$WORDS" ] || e2e_fail "no word folder $WORDS"
[ "$(copies_match)" = same ] || e2e_fail "the player's copies: $(copies_match)"
[ -z "$(find "$WORDS" -name '.*')" ] || e2e_fail "a temporary file is left in $WORDS"
stat -c '%n %i' "$WORDS"/dico*.dbf >"$E2E_ART/copies.first"

e2e_step "the help is found in share/tessimo"
e2e_keys "$MAIN" F1
e2e_wait_window '^ {7}AIDE & INFOS$' 5
HELP=$WIN
sleep 0.5
e2e_geometry "$HELP"
HELP_X=$WX HELP_Y=$WY
e2e_click "$((HELP_X + 40))" "$((HELP_Y + 74))"   # "Fonctionement du jeu"
e2e_wait_window '^ Fonctionnement du jeu de Tessimo\.$' 5
VIEWER=$WIN
sleep 0.8
e2e_shot "help-topic"
e2e_geometry "$VIEWER"
# The document's headings are blue (0, 51, 153); a missing file is told in dark red.
blue=$(pixels_near "$E2E_LAST_SHOT" "${WW}x${WH}+$WX+$WY" 003399)
[ "${blue:-0}" -gt 200 ] || e2e_fail "the help document was not shown ($blue blue pixels)"
e2e_keys "$VIEWER" Escape
e2e_wait_gone 'Fonctionnement du jeu de Tessimo' 5
e2e_click "$((HELP_X + 40))" "$((HELP_Y + 230))"  # "fermer l'aide"
e2e_wait_gone 'AIDE & INFOS' 5

# Five tiles across to the centre square: a word the files lack, added. A deal that happens to
# form a known word is played again in a new game.
bag_shown()
{
    shows_colour "$(layout_bag_region)" FFFFC0 "$1" && layout_find_bag "$1" >/dev/null
}

add_a_word()
{
    local try
    for try in 1 2 3; do
        e2e_step "a new game, five tiles laid, VALIDER (try $try)"
        e2e_keys "$MAIN" ctrl+n
        e2e_until 5 "options-$try" changed_more "$IDLE_SHOT" "$(layout_options_region)" 20000 \
            || e2e_fail "the options window did not appear"
        sleep 0.3
        e2e_keys "$MAIN" Return
        e2e_until 10 "game-$try" bag_shown || e2e_fail "no bag on screen"
        layout_draw 0 1 2 3 4 5 6
        e2e_until 5 "drawn-$try" lacks_colour "$(layout_bag_region)" FFFFC0 \
            || e2e_fail "the bag is still shown after seven draws"
        sleep 0.3
        layout_lay_across 5 110
        e2e_shot "laid-$try"
        layout_validate
        local deadline=$((SECONDS + 8))
        while [ $SECONDS -le $deadline ] && [ -z "$(e2e_find '^DICTIONNAIRE$')" ]; do
            sleep 0.2
        done
        if [ -n "$(e2e_find '^DICTIONNAIRE$')" ]; then
            e2e_wait_window '^DICTIONNAIRE$' 1
            e2e_shot "unknown-word"
            e2e_geometry "$WIN"
            e2e_click "$((WX + $(tw 330) + $(tw 1830) / 2))" "$((WY + $(tw 3000) + $(tw 960) / 2))"   # "Ajouter"
            e2e_wait_window '^ {21}AVERTISSEMENT!!$' 5
            sleep 0.3
            e2e_shot "warning"
            WARNING_SHOT=$E2E_LAST_SHOT
            e2e_keys "$WIN" Return   # "Continuer"
            e2e_until 5 "committed" shows_colour "$(layout_bag_region)" FFFFC0 \
                || e2e_fail "the added word's move was not committed"
            e2e_close_scored_game
            return 0
        fi
        echo "   the five tiles made a known word: another game"
        e2e_close_scored_game
        sleep 1
    done
    e2e_fail "three deals in a row made known words"
}
add_a_word
e2e_until 5 "game-closed" changed_less "$IDLE_SHOT" "$(layout_game_region)" 50 \
    || e2e_fail "game windows are still shown after Ctrl+F"

e2e_step "the word is written in the player's copy, the installed files unchanged"
ADDED=""
for file in "$PREFIX"/share/tessimo/dico*.dbf; do
    name=$(basename "$file")
    size=$(stat -c %s "$file")
    if ! cmp -s "$file" "$WORDS/$name"; then
        [ -z "$ADDED" ] || e2e_fail "more than one word file changed"
        cmp -s "$file" <(head -c "$size" "$WORDS/$name") || e2e_fail "$name: the copied words changed"
        ADDED=$(tail -c +"$((size + 1))" "$WORDS/$name" | tr -d '\r\n')
        [[ "$ADDED" =~ ^[A-Z]{5}$ ]] || e2e_fail "$name gained \"$ADDED\", not one five-letter word"
        [ "$name" = dico5.dbf ] || e2e_fail "the word went to $name"
        [ "$(tail -c 2 "$WORDS/$name" | od -An -tx1 | tr -d ' \n')" = 0d0a ] || e2e_fail "no CR LF after the word"
    fi
done
[ -n "$ADDED" ] || e2e_fail "no word was written in the player's files"
echo "   added $ADDED to $WORDS/dico5.dbf"
(cd "$TREE" && find . -type f -print0 | sort -z | xargs -0 sha256sum) >"$E2E_ART/tree.after"
cmp -s "$E2E_ART/tree.before" "$E2E_ART/tree.after" || e2e_fail "the installed tree changed"

e2e_step "AFFICHAGE > Son turns the sound off, kept in the player's settings"
SETTINGS="$PLAYER_HOME/.config/tessimo/tessimo.conf"
# Alt alone reaches the menu bar; Up from the menu's first entry wraps to "Son", its last.
e2e_keys "$MAIN" alt Right Down Up
sleep 0.3
e2e_shot "sound-entry"
e2e_keys "$MAIN" Return
for _ in $(seq 20); do
    grep -qx 'sound=false' "$SETTINGS" 2>/dev/null && break
    sleep 0.1
done
grep -qx 'sound=false' "$SETTINGS" 2>/dev/null || e2e_fail "the sound's choice is not in $SETTINGS"

e2e_step "Ctrl+Q, then a second start"
e2e_keys "$MAIN" ctrl+q
e2e_wait_exit 5 || e2e_fail "still running five seconds after Ctrl+Q"
start_installed
e2e_shot "second-start"
stat -c '%n %i' "$WORDS"/dico*.dbf >"$E2E_ART/copies.second"
cmp -s "$E2E_ART/copies.first" "$E2E_ART/copies.second" || e2e_fail "the player's files were copied again"
grep -qx "$ADDED"$'\r' "$WORDS/dico5.dbf" || e2e_fail "the added word is gone"
# The menu reads the kept choice: "Son" is shown unticked.
e2e_keys "$MAIN" alt Right Down Up
sleep 0.3
e2e_shot "sound-entry-second-start"
e2e_keys "$MAIN" Escape Escape
grep -qx 'sound=false' "$SETTINGS" || e2e_fail "the second start changed the sound's choice"

e2e_step "Vocatrix, opened from the game, finds the added word"
e2e_keys "$MAIN" F3
# Vocatrix is a process of its own: its window is found by its title alone.
VOCATRIX=""
for _ in $(seq 100); do
    VOCATRIX=$(xdotool search --onlyvisible --name '^Vocatrix - dictionnaire de Tessimo$' 2>/dev/null | head -1)
    [ -n "$VOCATRIX" ] && break
    sleep 0.1
done
[ -n "$VOCATRIX" ] || e2e_fail "Vocatrix did not open"
VOCATRIX_PID=$(xdotool getwindowpid "$VOCATRIX" 2>/dev/null)
sleep 1
# "Ajouter" refuses, in red, a word that is already in its file.
e2e_keys "$VOCATRIX" $(sed 's/./& /g' <<<"$ADDED") Tab Tab space
sleep 1
e2e_shot "vocatrix"
e2e_geometry "$VOCATRIX"
red=$(pixels_near "$E2E_LAST_SHOT" "${WW}x${WH}+$WX+$WY" b00000)
[ "${red:-0}" -gt 50 ] || e2e_fail "Vocatrix did not find $ADDED ($red red pixels)"
[ "$(grep -c "^$ADDED"$'\r' "$WORDS/dico5.dbf")" -eq 1 ] || e2e_fail "$ADDED was added a second time"
e2e_keys "$VOCATRIX" ctrl+q
for _ in $(seq 50); do
    kill -0 "$VOCATRIX_PID" 2>/dev/null || break
    sleep 0.1
done
kill -0 "$VOCATRIX_PID" 2>/dev/null && e2e_fail "Vocatrix still runs after Ctrl+Q"
VOCATRIX_PID=""
e2e_keys "$MAIN" ctrl+q
e2e_wait_exit 5 || e2e_fail "still running five seconds after Ctrl+Q"
e2e_step "a folder made by the previous list, with a word of the player's, is brought to the new list"
OLD_HOME="$SCRATCH/home-old"
OLD_WORDS="$OLD_HOME/.local/share/tessimo"
mkdir -p "$OLD_WORDS"
cp "$PREFIX"/share/tessimo/precedente/dico*.dbf "$OLD_WORDS"/
chmod u+w "$OLD_WORDS"/dico*.dbf
OWN=KWYZX
printf '%s\r\n' "$OWN" >>"$OLD_WORDS/dico5.dbf"
grep -qx $'YE\r' "$OLD_WORDS/dico2.dbf" || e2e_fail "the previous list has no YE"
grep -qx $'QI\r' "$OLD_WORDS/dico2.dbf" && e2e_fail "the previous list already has QI"
e2e_settings "$OLD_HOME/.config"
if [ -n "$PLAYER_USER" ]; then chown -R "$PLAYER_USER":nogroup "$OLD_HOME"; fi
NEW_HOME="$PLAYER_HOME"
PLAYER_HOME="$OLD_HOME"
cp "$OLD_WORDS/dico2.dbf" "$SCRATCH/old-dico2.dbf"
start_installed
# Offered once at start: "Plus tard" leaves the files as they are.
e2e_wait_window '^Mettre à jour les dictionnaires$' 10
e2e_shot "update-offered"
e2e_keys "$WIN" Escape
e2e_wait_gone '^Mettre à jour les dictionnaires$' 5
cmp -s "$SCRATCH/old-dico2.dbf" "$OLD_WORDS/dico2.dbf" || e2e_fail "declining the offer changed dico2.dbf"
[ -f "$OLD_WORDS/offre.empreinte" ] || e2e_fail "the offer is not remembered"
# AIDE's last entry, by the keyboard: Up from its first entry wraps to it.
e2e_keys "$MAIN" alt Right Right Down Up
sleep 0.3
e2e_shot "update-entry"
e2e_keys "$MAIN" Return
e2e_wait_window '^Mettre à jour les dictionnaires$' 10
sleep 0.5
e2e_shot "update-question"
e2e_keys "$WIN" Return   # "Mettre à jour"
for _ in $(seq 100); do
    [ -f "$OLD_WORDS/dico2.dbf.ancien" ] && grep -qx $'QI\r' "$OLD_WORDS/dico2.dbf" && break
    sleep 0.2
done
e2e_wait_window '^Mettre à jour les dictionnaires$' 10
e2e_shot "update-done"
e2e_keys "$WIN" Return
grep -qx "$OWN"$'\r' "$OLD_WORDS/dico5.dbf" || e2e_fail "the player's word $OWN is gone"
grep -qx $'QI\r' "$OLD_WORDS/dico2.dbf" || e2e_fail "QI is not in the new dico2.dbf"
grep -qx $'YE\r' "$OLD_WORDS/dico2.dbf" && e2e_fail "YE is still in dico2.dbf"
cmp -s "$SCRATCH/old-dico2.dbf" "$OLD_WORDS/dico2.dbf.ancien" || e2e_fail "the old dico2.dbf is not kept as dico2.dbf.ancien"
e2e_keys "$MAIN" ctrl+q
e2e_wait_exit 5 || e2e_fail "still running five seconds after Ctrl+Q"
e2e_step "the next start offers nothing"
start_installed
sleep 2
[ -z "$(e2e_find '^Mettre à jour les dictionnaires$')" ] || e2e_fail "the update is offered again"
e2e_keys "$MAIN" ctrl+q
e2e_wait_exit 5 || e2e_fail "still running five seconds after Ctrl+Q"
PLAYER_HOME="$NEW_HOME"
cmp -s "$E2E_ART/tree.before" <(cd "$TREE" && find . -type f -print0 | sort -z | xargs -0 sha256sum) \
    || e2e_fail "the installed tree changed"
echo "E2E PASSED"
