#!/usr/bin/env python3
"""A two-player game begun with the keyboard only, read back through the screen-reader interface.

The real program runs on an X display inside its own D-Bus session, with no window manager;
the keys are X events (xdotool) sent to whatever window has the keyboard, never a click and
never a focus given from outside: from the program's start, Ctrl+N and the options, the deal,
the first move, the hand-over and the second player's move. What the player would hear is read
with AT-SPI (pyatspi): the bag's buttons, the rack's tiles, the board's table of cells, the
letters-left panel, the announcement and the scores.
Usage: keyboard_reader.py BIN_DIR ARTIFACT_DIR
"""
import os
import re
import subprocess
import sys
import tempfile
import time

import pyatspi

BIN_DIR, ART = os.path.realpath(sys.argv[1]), os.path.realpath(sys.argv[2])
os.makedirs(ART, exist_ok=True)
shots = 0
step = "start"


def shot(name):
    global shots
    shots += 1
    subprocess.run(["import", "-window", "root", f"{ART}/{shots:02d}-{name}.png"],
                   stderr=subprocess.DEVNULL, check=False)


def fail(message):
    shot("failed")
    print(f'KEYBOARD E2E FAILED at step "{step}": {message}', file=sys.stderr)
    sys.exit(1)


def begin(name):
    global step
    step = name
    print(f"-- {time.strftime('%T')} {name}", flush=True)


def nodes(root):
    """Every accessible node under root, root first."""
    found, todo = [], [root]
    while todo:
        node = todo.pop()
        if node is None:
            continue
        found.append(node)
        try:
            todo.extend(node[i] for i in range(node.childCount - 1, -1, -1)
                        if node.getRoleName() != "table")
        except Exception:
            pass
    return found


def wait_for(what, probe, seconds=10):
    deadline = time.time() + seconds
    while time.time() < deadline:
        value = probe()
        if value:
            return value
        time.sleep(0.25)
    fail(f"{what} not seen within {seconds} s")


def keys(*names):
    """X key events to whatever window has the keyboard: the program must have given it."""
    subprocess.run(["xdotool", "key", "--delay", "120", *names], check=True)
    time.sleep(0.3)


def named_tiles():
    """The tiles a screen reader names: those of the player to move."""
    return [n.name for n in nodes(app) if n.getRoleName() == "image"
            and re.fullmatch(r"[A-Z], \d+ points?|joker", n.name or "")]


def scores():
    return sorted(n.name for n in nodes(app) if (n.name or "").startswith("Points : "))


def word_list(length):
    return open(f"{BIN_DIR}/dico{length}.dbf", encoding="latin-1").read().split()


def take(letters, word, skip=None):
    """The rack's letters for the word (the joker standing in), or None; `skip` is the index of
    the letter already on the board."""
    left, used = list(letters), []
    for index, letter in enumerate(word):
        if index == skip:
            continue
        if letter in left:
            left.remove(letter)
            used.append(letter)
        elif "*" in left:
            left.remove("*")
            used.append("*" + letter)
        else:
            return None
    return used


def type_tiles(used):
    """Each tile typed; a joker as `*`, then its letter in the joker's window."""
    for tile in used:
        if tile.startswith("*"):
            print("a joker: it becomes", tile[1])
            keys("asterisk")
            time.sleep(1)
            keys(tile[1].lower(), "Return")
            time.sleep(0.5)
        else:
            keys(tile.lower())


def application():
    desktop = pyatspi.Registry.getDesktop(0)
    for app in desktop:
        if app is not None and app.name.lower() in ("tessimo",):
            return app
    return None


# The accessibility bus and its registry up before the program looks for them.
pyatspi.Registry.getDesktop(0).childCount
home = tempfile.mkdtemp(prefix="tessimo-keys-")
# Settings of its own, the zoom at 100 %: never the user's.
os.makedirs(f"{home}/.config/tessimo")
with open(f"{home}/.config/tessimo/tessimo.conf", "w") as settings:
    settings.write("[affichage]\nzoom=1\n")
env = dict(os.environ, HOME=home, XDG_CONFIG_HOME=f"{home}/.config", QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1",
           QT_ACCESSIBILITY="1")
env.pop("QT_QPA_PLATFORM", None)
# No game in progress left by an earlier run: a build keeps it beside the program.
if os.path.exists(f"{BIN_DIR}/partie-en-cours.tessimo"):
    os.remove(f"{BIN_DIR}/partie-en-cours.tessimo")
program = subprocess.Popen([f"{BIN_DIR}/tessimo"], cwd=home, env=env,
                           stdout=open(f"{ART}/tessimo.log", "w"), stderr=subprocess.STDOUT)
try:
    begin("the program shows on the reader's desktop")
    app = wait_for("the program", application, 30)
    wait_for("the main window", lambda: [n for n in nodes(app) if n.getRoleName() == "frame"
                                         and "TESSIMO" in n.name], 15)
    time.sleep(1)

    begin("Ctrl+N, the names typed, 2 Joueurs with the arrows, Entrée: no click, no focus given")
    keys("ctrl+n")
    time.sleep(1)
    keys("A", "n", "a", "shift+Tab", "Down", "Tab", "Tab", "B", "o", "b", "Return")
    bag = wait_for("102 hidden tiles", lambda: (lambda b: b if len(b) == 102 else None)(
        [n for n in nodes(app) if n.getRoleName() == "push button" and n.name == "tuile cachée"]))
    shot("bag")
    other = [n.name for n in nodes(app) if n.getRoleName() == "push button"
             and re.fullmatch(r"[A-Z*]|lettre [A-Z]|[A-Z], \d+ points?|joker", n.name or "")]
    if other:
        fail(f"a button names a tile: {other}")
    if len({(b.description, b.name) for b in bag}) != 1:
        fail("the bag's buttons do not all read alike")
    if not [n for n in nodes(app) if n.name == "Ana"] or not [n for n in nodes(app) if n.name == "Bob"]:
        fail("the racks are not named Ana and Bob")

    begin("the deal: Ana's seven with Entrée and Espace, the hand-over, Bob's seven")
    keys("Return", "Right", "Return", "Down", "Return", "space", "space", "space", "space")
    wait_for("Bob announced", lambda: [n for n in nodes(app) if (n.name or "").startswith("Bob,")], 5)
    shot("announced")
    time.sleep(2.5)
    keys(*["space"] * 7)
    wait_for("the bag hidden", lambda: not [n for n in nodes(app) if n.name == "tuile cachée"
                                            and n.getState().contains(pyatspi.STATE_SHOWING)])
    rack = wait_for("seven named tiles", lambda: (lambda r: r if len(r) == 7 else None)(named_tiles()))
    print("Ana's rack:", rack)
    panel = [n.name for n in nodes(app) if (n.name or "").startswith("Il reste")]
    if "Il reste : 88 Lettres Dans le sac." not in panel:
        fail(f"the letters-left panel reads {panel}")
    shot("drawn")

    begin("the board reads as a table")
    board = wait_for("the board", lambda: next((n for n in nodes(app) if n.getRoleName() == "table"
                                                and n.name == "Grille"), None))
    table = board.queryTable()
    if (table.nRows, table.nColumns) != (15, 15):
        fail(f"the board is {table.nRows} x {table.nColumns}")
    for (row, column), name in {(7, 7): "H8, mot compte double, vide", (0, 0): "A1, mot compte triple, vide",
                                (14, 3): "O4, lettre compte double, vide", (1, 0): "B1, vide"}.items():
        if table.getAccessibleAt(row, column).name != name:
            fail(f"cell {row},{column} reads {table.getAccessibleAt(row, column).name!r}, not {name!r}")

    begin("Ana's word typed across from the centre and validated with Entrée")
    letters = [t[0] if t != "joker" else "*" for t in rack]
    word, used = next(((w, u) for n in (2, 3) for w in word_list(n) for u in [take(letters, w)] if u),
                      (None, None))
    if word is None:
        fail(f"no word of two or three letters in {letters}")
    print("Ana's word:", word)
    type_tiles(used)
    shot("typed")
    for column, letter in enumerate(word, start=7):
        name = table.getAccessibleAt(7, column).name
        if not name.endswith(f"lettre {letter}"):
            fail(f"H{column + 1} reads {name!r}, not the letter {letter}")
    keys("Return")
    wait_for("Ana's score", lambda: sum(s != "Points : 000" for s in scores()) == 1, 10)
    print("after the move:", scores())
    wait_for("the bag again", lambda: len([n for n in nodes(app) if n.getRoleName() == "push button"
                                           and n.name == "tuile cachée"
                                           and n.getState().contains(pyatspi.STATE_SHOWING)]) == 88)
    shot("validated")

    begin("Ana refills with Espace; Bob is announced and gets the keyboard")
    keys(*["space"] * len(word))
    wait_for("Bob announced", lambda: [n for n in nodes(app) if (n.name or "").startswith("Bob,")
                                       and "Prends ton temps" in n.name], 5)
    shot("handed-over")
    time.sleep(2.5)
    rack = wait_for("Bob's seven named tiles", lambda: (lambda r: r if len(r) == 7 else None)(named_tiles()))
    print("Bob's rack:", rack)

    begin("Bob's word typed down through one of Ana's letters, validated with Entrée")
    letters = [t[0] if t != "joker" else "*" for t in rack]
    choice = next(((column, w, index, u) for n in (2, 3) for w in word_list(n)
                   for column, board_letter in enumerate(word[:2], start=7)
                   for index in range(n) if w[index] == board_letter
                   for u in [take(letters, w, index)] if u), None)
    if choice is None:
        fail(f"no word of two or three letters through {word[:2]} with {letters}")
    column, down_word, index, used = choice
    print(f"Bob's word: {down_word}, down column {column + 1}")
    # The cursor stands after Ana's word; Tab turns it down, the arrows bring it to the first
    # free square of the word, and the typed tiles step over hers.
    keys("Tab", *["Left"] * (7 + len(word) - column), *(["Up"] * index if index else ["Down"]))
    type_tiles(used)
    for offset, letter in enumerate(down_word):
        name = table.getAccessibleAt(7 - index + offset, column).name
        if not name.endswith(f"lettre {letter}"):
            fail(f"row {7 - index + offset}, column {column} reads {name!r}, not the letter {letter}")
    shot("bob-typed")
    keys("Return")
    wait_for("Bob's score", lambda: sum(s != "Points : 000" for s in scores()) == 2, 10)
    print("after Bob's move:", scores())
    shot("bob-validated")
    print("keyboard and reader: a two-player game started, two moves and the hand-over, by keys only")
finally:
    program.kill()
    program.wait()
