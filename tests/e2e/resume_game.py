#!/usr/bin/env python3
"""A game against the computer kept across a crash, and saved and opened by the menus.

Three moves are played against the computer (the person's from the hint), the program is killed
with SIGKILL, started again, and "Reprendre" must show the same board, racks and scores, read
through AT-SPI as a screen reader reads them. Then Ctrl+S saves it, Ctrl+Q quits, a new run
drops the kept game ("Nouvelle partie"), and Ctrl+O of the saved file shows the same position.
Closing the game at last removes the kept file.
Usage: resume_game.py BIN_DIR ARTIFACT_DIR
"""
import os
import re
import signal
import subprocess
import sys
import tempfile
import time

import pyatspi

BIN_DIR, ART = os.path.realpath(sys.argv[1]), os.path.realpath(sys.argv[2])
KEPT = f"{BIN_DIR}/partie-en-cours.tessimo"
os.makedirs(ART, exist_ok=True)
shots = 0
step = "start"
app = None


def shot(name):
    global shots
    shots += 1
    subprocess.run(["import", "-window", "root", f"{ART}/{shots:02d}-{name}.png"],
                   stderr=subprocess.DEVNULL, check=False)


def fail(message):
    shot("failed")
    print(f'RESUME E2E FAILED at step "{step}": {message}', file=sys.stderr)
    sys.exit(1)


def begin(name):
    global step
    step = name
    print(f"-- {time.strftime('%T')} {name}", flush=True)


def nodes(root):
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
        try:
            value = probe()
        except Exception:
            value = None
        if value:
            return value
        time.sleep(0.25)
    fail(f"{what} not seen within {seconds} s")


def keys(*names):
    subprocess.run(["xdotool", "key", "--delay", "120", *names], check=True)
    time.sleep(0.3)


def type_text(text):
    subprocess.run(["xdotool", "type", "--delay", "40", text], check=True)
    time.sleep(0.3)


def application():
    for candidate in pyatspi.Registry.getDesktop(0):
        if candidate is not None and candidate.name.lower() == "tessimo":
            return candidate
    return None


def named(pattern, role=None):
    return [n for n in nodes(app) if re.fullmatch(pattern, n.name or "")
            and (role is None or n.getRoleName() == role)]


def showing(node):
    return node.getState().contains(pyatspi.STATE_SHOWING)


def board_names():
    board = next((n for n in nodes(app) if n.getRoleName() == "table" and n.name == "Grille"), None)
    if board is None:
        return None
    table = board.queryTable()
    return [table.getAccessibleAt(row, column).name for row in range(15) for column in range(15)]


def position():
    """What a reader hears of the game: every square, the scores, the person's tiles."""
    return (board_names(), sorted(n.name for n in named(r"Points : .*")),
            sorted(n.name for n in named(r"[A-Z], \d+ points?|joker", "image") if showing(n)))


def committed_squares():
    return sum(1 for name in board_names() or [] if "lettre" in name)


def bag_showing():
    return [n for n in named("tuile cachée", "push button") if showing(n)]


home = tempfile.mkdtemp(prefix="tessimo-resume-")
os.makedirs(f"{home}/.config/tessimo")
os.makedirs(f"{home}/Documents")
with open(f"{home}/.config/tessimo/tessimo.conf", "w") as settings:
    settings.write("[affichage]\nzoom=1\n")
env = dict(os.environ, HOME=home, XDG_CONFIG_HOME=f"{home}/.config", QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1",
           QT_ACCESSIBILITY="1")
env.pop("QT_QPA_PLATFORM", None)
pyatspi.Registry.getDesktop(0).childCount
program = None


def start(name):
    global program, app
    program = subprocess.Popen([f"{BIN_DIR}/tessimo"], cwd=home, env=env,
                               stdout=open(f"{ART}/tessimo-{name}.log", "w"), stderr=subprocess.STDOUT)
    app = wait_for("the program", application, 30)
    wait_for("the main window", lambda: [n for n in nodes(app) if n.getRoleName() == "frame"
                                         and "TESSIMO" in n.name], 15)
    time.sleep(1)


def refill():
    for _ in range(8):
        if not bag_showing():
            return
        keys("space")
        time.sleep(0.4)


def persons_turn_comes():
    """The computer done: its refill over, the person's seven tiles named."""
    wait_for("the person's turn", lambda: not bag_showing() and len(position()[2]) == 7, 90)
    time.sleep(1)


def file_dialog(title):
    """The file dialog up: the path typed in place of the proposed one."""
    wait_for(f"the dialog {title}", lambda: [n for n in nodes(app) if n.name == title
                                             and n.getRoleName() in ("dialog", "frame")], 10)
    time.sleep(1)
    shot(title.split()[0].lower())


def persons_turn():
    """The hint's best move placed and validated, or a pass when there is none."""
    before = committed_squares()
    keys("ctrl+h")
    time.sleep(2)
    hint = wait_for("the hint", lambda: [n for n in nodes(app) if "CONSEIL" in (n.name or "")], 20)
    if [n for n in named(r"Aucun coup possible\.") if showing(n)]:
        keys("Escape", "ctrl+p")
        time.sleep(1)
        keys("shift+Tab", "shift+Tab", "space")
        return False
    keys("Return")
    time.sleep(1)
    keys("Return")
    wait_for("the move committed", lambda: committed_squares() > before, 15)
    print("the person's move committed:", sorted(n.name for n in named(r"Points : .*")))
    time.sleep(1)
    refill()
    return True


if os.path.exists(KEPT):
    os.remove(KEPT)
try:
    begin("a game against the computer: Ctrl+N, the computer chosen by keys, the deal")
    start("first")
    keys("ctrl+n")
    time.sleep(1)
    keys("A", "n", "a", "shift+Tab", "Down", "Down", "Return")
    wait_for("the bag", lambda: len(bag_showing()) == 102, 10)
    keys(*["space"] * 7)
    wait_for("the computer's deal", lambda: not bag_showing(), 40)
    wait_for("the person's seven tiles", lambda: len(position()[2]) == 7, 10)
    shot("dealt")

    begin("three moves or more: the person's, the computer's, the person's, the computer's")
    moves = 0
    for turn in range(8):
        persons_turn_comes()
        if persons_turn():
            moves += 1
        shot(f"person-{turn}")
        squares = committed_squares()
        wait_for("the computer's move", lambda: committed_squares() > squares, 90)
        moves += 1
        shot(f"computer-{turn}")
        if moves >= 3:
            break
    persons_turn_comes()
    before = position()
    print("before the crash:", before[1], before[2])
    if not os.path.exists(KEPT):
        fail("no kept game beside the program")

    begin("SIGKILL, a new start, Reprendre")
    program.send_signal(signal.SIGKILL)
    program.wait()
    start("second")
    wait_for("the question", lambda: named(r"Reprendre la partie en cours \?"), 10)
    shot("question")
    keys("Return")   # "Reprendre", the default button
    wait_for("the same position", lambda: position() == before, 20)
    shot("resumed")
    before = position()

    begin("Ctrl+S to a file of the player's documents")
    saved = f"{home}/Documents/ma-partie.tessimo"
    persons_turn_comes()
    keys("ctrl+s")
    file_dialog("Enregistrer la partie")
    keys("ctrl+a")
    type_text(saved)
    keys("Return")
    wait_for("the saved file", lambda: os.path.exists(saved), 10)
    shot("saved")

    begin("Ctrl+Q, a new run, Nouvelle partie, then Ctrl+O of the saved file")
    keys("ctrl+q")
    program.wait(timeout=15)
    start("third")
    wait_for("the question", lambda: named(r"Reprendre la partie en cours \?"), 10)
    keys("Tab", "space")   # "Nouvelle partie"
    time.sleep(1)
    if os.path.exists(KEPT):
        fail("Nouvelle partie left the kept game")
    keys("Escape")   # the options window, not wanted now
    time.sleep(1)
    keys("ctrl+o")
    file_dialog("Ouvrir une partie")
    keys("ctrl+a")
    type_text(saved)
    keys("Return")
    wait_for("the saved position", lambda: position() == before, 20)
    shot("opened")

    begin("Ctrl+F: the game closed, nothing left to resume")
    keys("ctrl+f")
    time.sleep(1)
    keys("shift+Tab", "Return")   # "Fermer"
    wait_for("the kept game removed", lambda: not os.path.exists(KEPT), 10)
    print("resume: a game against the computer kept across SIGKILL, saved and opened again")
finally:
    if program and program.poll() is None:
        program.kill()
        program.wait()
    if os.path.exists(KEPT):
        os.remove(KEPT)
