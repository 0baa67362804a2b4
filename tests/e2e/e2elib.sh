# Shared by the end-to-end scripts: an X display, the program under test, screenshots, windows
# found by their titles, and pixels read back from the screen. Sourced, not run.

E2E_STEP="start"
E2E_SHOTS=0
E2E_PID=""
E2E_XVFB=""
E2E_ART=""

# Screen size of our own Xvfb, the same as the test script's xvfb-run.
E2E_SCREEN="1600x1000x24"

e2e_step()
{
    E2E_STEP="$1"
    echo "-- $(date +%T) $E2E_STEP"
}

# Screenshot of the whole screen, numbered in the order taken.
e2e_shot()
{
    E2E_SHOTS=$((E2E_SHOTS + 1))
    local file
    file="$E2E_ART/$(printf '%02d' "$E2E_SHOTS")-$1.png"
    import -window root "$file" 2>/dev/null || echo "(screenshot $file failed)"
    E2E_LAST_SHOT="$file"
}

e2e_fail()
{
    echo "E2E FAILED at step \"$E2E_STEP\": $*" >&2
    e2e_shot "failed-$(echo "$E2E_STEP" | tr -c 'a-zA-Z0-9\n' '-')"
    echo "screenshots kept in $E2E_ART" >&2
    exit 1
}

e2e_cleanup()
{
    if [ -n "$E2E_PID" ] && kill -0 "$E2E_PID" 2>/dev/null; then
        kill "$E2E_PID" 2>/dev/null
        sleep 0.3
        kill -9 "$E2E_PID" 2>/dev/null
    fi
    if [ -n "$E2E_XVFB" ]; then
        kill "$E2E_XVFB" 2>/dev/null
    fi
    if declare -F e2e_extra_cleanup >/dev/null; then
        e2e_extra_cleanup
    fi
}

# e2e_init ARTIFACT_DIR: clears the artifacts of the last run, checks the tools, opens a display.
e2e_init()
{
    E2E_ART="$1"
    mkdir -p "$E2E_ART"
    rm -f "$E2E_ART"/*.png
    trap e2e_cleanup EXIT
    trap 'exit 1' TERM INT HUP   # so that a test stopped by its time limit cleans up too
    local tool
    for tool in xdotool import convert compare xwininfo; do
        command -v "$tool" >/dev/null || e2e_fail "the tool $tool is missing (scripts/setup installs it)"
    done
    # A real X server: never Qt's offscreen platform.
    unset QT_QPA_PLATFORM
    if [ -z "${DISPLAY:-}" ]; then
        command -v Xvfb >/dev/null || e2e_fail "no DISPLAY and no Xvfb"
        local fifo="$E2E_ART/.displayfd"
        rm -f "$fifo"
        mkfifo "$fifo"
        Xvfb -displayfd 3 -screen 0 "$E2E_SCREEN" -nolisten tcp 3>"$fifo" 2>"$E2E_ART/xvfb.log" &
        E2E_XVFB=$!
        local number
        read -r -t 10 number <"$fifo" || e2e_fail "Xvfb did not start"
        rm -f "$fifo"
        export DISPLAY=":$number"
    fi
    echo "display $DISPLAY, artifacts in $E2E_ART"
}

# e2e_settings CONFIG_HOME: the player's settings there hold the zoom at 100 %, the size the
# layout below is measured at.
e2e_settings()
{
    mkdir -p "$1/tessimo"
    printf '[affichage]\nzoom=1\n' >"$1/tessimo/tessimo.conf"
}

# e2e_start BIN_DIR WORK_DIR: starts the program from WORK_DIR, which is not its own folder,
# with settings of its own, never the user's, and no game in progress left by an earlier run
# (a build keeps it beside the program).
e2e_start()
{
    mkdir -p "$2"
    rm -f "$1/partie-en-cours.tessimo"
    e2e_settings "$E2E_ART/config"
    (cd "$2" && XDG_CONFIG_HOME="$E2E_ART/config" exec "$1/tessimo") >"$E2E_ART/tessimo.log" 2>&1 &
    E2E_PID=$!
}

e2e_alive()
{
    kill -0 "$E2E_PID" 2>/dev/null
}

# e2e_find TITLE_REGEX: the visible windows of the program whose title matches.
e2e_find()
{
    xdotool search --all --onlyvisible --pid "$E2E_PID" --name "$1" 2>/dev/null
}

# How long a wait may last before the step gives up, as a multiple of the seconds a step names:
# a loaded machine draws slowly, and a longer limit costs nothing when the program is on time.
E2E_PATIENCE=${E2E_PATIENCE:-3}

# e2e_wait_window TITLE_REGEX SECONDS: sets WIN to the first visible window with that title.
e2e_wait_window()
{
    local deadline=$((SECONDS + $2 * E2E_PATIENCE))
    WIN=""
    while [ $SECONDS -le $deadline ]; do
        e2e_alive || e2e_fail "the program ended (status: see $E2E_ART/tessimo.log)"
        WIN=$(e2e_find "$1" | head -1)
        [ -n "$WIN" ] && return 0
        sleep 0.1
    done
    e2e_fail "no window titled /$1/ within $(($2 * E2E_PATIENCE)) s"
}

# e2e_wait_gone TITLE_REGEX SECONDS
e2e_wait_gone()
{
    local deadline=$((SECONDS + $2 * E2E_PATIENCE))
    while [ $SECONDS -le $deadline ]; do
        [ -z "$(e2e_find "$1")" ] && return 0
        sleep 0.1
    done
    e2e_fail "the window /$1/ is still shown after $(($2 * E2E_PATIENCE)) s"
}

# Sets WX WY WW WH to a window's position on the screen and its size.
e2e_geometry()
{
    local info
    info=$(xwininfo -id "$1") || e2e_fail "window $1 vanished"
    WX=$(sed -n 's/.*Absolute upper-left X: *//p' <<<"$info")
    WY=$(sed -n 's/.*Absolute upper-left Y: *//p' <<<"$info")
    WW=$(sed -n 's/.*Width: *//p' <<<"$info")
    WH=$(sed -n 's/.*Height: *//p' <<<"$info")
}

# Keys go to the window that has the X focus, as a player's keys do.
e2e_keys()
{
    local window="$1"
    shift
    timeout 3 xdotool windowfocus --sync "$window" 2>/dev/null || xdotool windowfocus "$window"
    sleep 0.1
    xdotool key --delay 60 "$@"
}

# A click, then the pointer rests in a corner where no tooltip shows over the game.
e2e_click()
{
    timeout 3 xdotool mousemove --sync "$1" "$2" 2>/dev/null || xdotool mousemove "$1" "$2"
    sleep 0.05
    xdotool click 1
    sleep 0.05
    xdotool mousemove 1590 990
}

# e2e_changed A B GEOMETRY: how many pixels of the region (WxH+X+Y) differ between two shots.
e2e_changed()
{
    compare -metric AE -fuzz 8% "$1[$3]" "$2[$3]" null: 2>&1 | sed 's/[^0-9].*//'
}

# e2e_find_colour FILE GEOMETRY RRGGBB: "X Y" of the first pixel of that colour in the region
# (top row first), in screen coordinates; empty when there is none.
e2e_find_colour()
{
    local x0 y0
    x0=$(sed 's/^[0-9]*x[0-9]*+\([0-9]*\)+.*/\1/' <<<"$2")
    y0=$(sed 's/^[0-9]*x[0-9]*+[0-9]*+\([0-9]*\)$/\1/' <<<"$2")
    convert "$1" -crop "$2" +repage -depth 8 txt:- | grep -i "#$3" \
        | sed -n '1s/^\([0-9]*\),\([0-9]*\):.*/\1 \2/p' \
        | awk -v x0="$x0" -v y0="$y0" '{ print $1 + x0, $2 + y0 }'
}

e2e_now_ms()
{
    local micro=${EPOCHREALTIME/./}
    echo $((micro / 1000))
}

# e2e_until SECONDS NAME CHECK...: takes screenshots until CHECK, run with the screenshot as its
# last argument, succeeds; keeps the last screenshot as step NAME either way. Fails (status 1)
# when SECONDS pass first.
e2e_until()
{
    local seconds="$1" name="$2" probe="$E2E_ART/.probe.png" deadline found=1
    shift 2
    deadline=$(($(e2e_now_ms) + seconds * 1000 * E2E_PATIENCE))
    while :; do
        import -window root "$probe" 2>/dev/null
        if "$@" "$probe"; then
            found=0
            break
        fi
        [ "$(e2e_now_ms)" -lt "$deadline" ] || break
        sleep 0.2
    done
    E2E_SHOTS=$((E2E_SHOTS + 1))
    E2E_LAST_SHOT="$E2E_ART/$(printf '%02d' "$E2E_SHOTS")-$name.png"
    mv "$probe" "$E2E_LAST_SHOT"
    return $found
}

# Checks for e2e_until, the screenshot last.
# changed_more BASE REGION PIXELS SHOT: more than PIXELS pixels of the region differ from BASE.
changed_more()
{
    local changed
    changed=$(e2e_changed "$1" "$4" "$2")
    [ "${changed:-0}" -gt "$3" ]
}

# changed_less BASE REGION PIXELS SHOT: fewer than PIXELS pixels of the region differ from BASE.
changed_less()
{
    local changed
    changed=$(e2e_changed "$1" "$4" "$2")
    [ -n "$changed" ] && [ "$changed" -lt "$3" ]
}

# shows_colour REGION RRGGBB SHOT / lacks_colour REGION RRGGBB SHOT
shows_colour()
{
    [ -n "$(e2e_find_colour "$3" "$1" "$2")" ]
}

lacks_colour()
{
    [ -z "$(e2e_find_colour "$3" "$1" "$2")" ]
}

# e2e_wait_exit SECONDS: waits for the program to end; sets STATUS.
e2e_wait_exit()
{
    local deadline=$(($(e2e_now_ms) + $1 * 1000))
    while e2e_alive; do
        [ "$(e2e_now_ms)" -lt $deadline ] || return 1
        sleep 0.05
    done
    wait "$E2E_PID"
    STATUS=$?
    E2E_PID=""
    return 0
}

# A tile from the random deal may be a joker: its window is then the program's only window
# besides the main window (MAIN), and it gets the letter E.
answer_joker()
{
    local window
    for window in $(xdotool search --all --onlyvisible --pid "$E2E_PID" 2>/dev/null); do
        [ "$window" = "$MAIN" ] && continue
        echo "   a joker: it becomes an E"
        e2e_shot "joker"
        e2e_keys "$window" e Return
        sleep 0.5
    done
}

# Ctrl+F once a move has been committed: the game asks first, and "Fermer" closes it.
e2e_close_scored_game()
{
    # A modal notice of the game (the computer's pass) holds the menus until it closes itself:
    # Ctrl+F is pressed again then.
    local tries
    for tries in 1 2 3 4; do
        e2e_keys "$MAIN" ctrl+f
        for _ in $(seq 30); do
            [ -n "$(e2e_find '^FERMER LA PARTIE$')" ] && break 2
            sleep 0.1
        done
    done
    e2e_wait_window '^FERMER LA PARTIE$' 1
    e2e_geometry "$WIN"
    e2e_click "$((WX + WW / 2 - 64))" "$((WY + WH - 31))"   # "Fermer", left of "Continuer"
    e2e_wait_gone '^FERMER LA PARTIE$' 5
}
