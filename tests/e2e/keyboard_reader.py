#!/usr/bin/env python3
"""A first move played with the keyboard only, read back through the screen-reader interface.

The real program runs on an X display inside its own D-Bus session; the keys are X events
(xdotool) and what the player would hear is read with AT-SPI (pyatspi): the bag's buttons, the
rack's tiles, the board's table of cells, the letters-left panel and the score.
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
    window = subprocess.run(["xdotool", "search", "--onlyvisible", "--pid", str(program.pid),
                             "--name", "TESSIMO"], capture_output=True, text=True).stdout.split()
    if window:
        subprocess.run(["xdotool", "windowfocus", "--sync", window[0]], timeout=3, check=False)
    subprocess.run(["xdotool", "key", "--delay", "120", *names], check=True)
    time.sleep(0.3)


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
program = subprocess.Popen([f"{BIN_DIR}/tessimo"], cwd=home, env=env,
                           stdout=open(f"{ART}/tessimo.log", "w"), stderr=subprocess.STDOUT)
try:
    begin("the program shows on the reader's desktop")
    app = wait_for("the program", application, 30)
    wait_for("the main window", lambda: [n for n in nodes(app) if n.getRoleName() == "frame"
                                         and "TESSIMO" in n.name], 15)
    time.sleep(1)

    begin("Ctrl+N, Entrée: a one-player game from the keyboard")
    keys("ctrl+n")
    time.sleep(1)
    keys("Return")
    bag = wait_for("102 hidden tiles", lambda: (lambda b: b if len(b) == 102 else None)(
        [n for n in nodes(app) if n.getRoleName() == "push button" and n.name == "tuile cachée"]))
    shot("bag")
    other = [n.name for n in nodes(app) if n.getRoleName() == "push button"
             and re.fullmatch(r"[A-Z*]|lettre [A-Z]|[A-Z], \d+ points?|joker", n.name or "")]
    if other:
        fail(f"a button names a tile: {other}")
    if len({(b.description, b.name) for b in bag}) != 1:
        fail("the bag's buttons do not all read alike")

    begin("seven tiles drawn with Entrée and Espace")
    keys("Return", "Right", "Return", "Down", "Return", "space", "space", "space", "space")
    rack = wait_for("seven named tiles", lambda: (lambda r: r if len(r) == 7 else None)(
        [n.name for n in nodes(app) if n.getRoleName() == "image"
         and re.fullmatch(r"[A-Z], \d+ points?|joker", n.name or "")]))
    print("rack:", rack)
    panel = [n.name for n in nodes(app) if (n.name or "").startswith("Il reste")]
    if "Il reste : 95 Lettres Dans le sac." not in panel:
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

    begin("a two-letter word typed on the centre and validated with Entrée")
    letters = [t[0] if t != "joker" else "*" for t in rack]
    words = open(f"{BIN_DIR}/dico2.dbf", encoding="latin-1").read().split()
    def playable(word):
        left = list(letters)
        for letter in word:
            if letter in left:
                left.remove(letter)
            elif "*" in left:
                left.remove("*")
            else:
                return False
        return True
    word = next((w for w in words if playable(w)), None)
    if word is None:
        fail(f"no two-letter word in {letters}")
    print("word:", word)
    left = list(letters)
    for letter in word:
        keys(letter.lower())
        if letter in left:
            left.remove(letter)
            continue
        # No such tile: the joker, whose window asks for its letter.
        print("a joker: it becomes", letter)
        time.sleep(1)
        subprocess.run(["xdotool", "key", "--delay", "120", letter.lower(), "Return"], check=True)
        time.sleep(0.5)
    shot("typed")
    for column, letter in ((7, word[0]), (8, word[1])):
        name = table.getAccessibleAt(7, column).name
        if not name.endswith(f"lettre {letter}"):
            fail(f"H{column + 1} reads {name!r}, not the letter {letter}")
    keys("Return")
    score = wait_for("the score", lambda: next((n.name for n in nodes(app) if (n.name or "").startswith("Points : ")
                                                and n.name != "Points : 000"), None), 10)
    print("after the move:", score)
    wait_for("the bag again", lambda: len([n for n in nodes(app) if n.getRoleName() == "push button"
                                           and n.name == "tuile cachée"
                                           and n.getState().contains(pyatspi.STATE_SHOWING)]) == 95)
    shot("validated")
    print("keyboard and reader: first move validated")
finally:
    program.kill()
    program.wait()
