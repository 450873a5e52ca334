#!/usr/bin/python3
"""The real game read as a screen reader reads it, and played with keys alone.

Starts its own X server and accessibility bus, runs the game, closes the start-up About dialog
through its accessible button, then reads the board table, its cells and the counters over
AT-SPI, and plays with keys: the cursor's cell takes the focus, a ball is selected and moved, a
refusal is heard in the status bar, Ctrl+N deals a new game and Ctrl+Q ends the program.

    atspi_e2e.py GAME [--screenshots DIR] [--lsan-suppressions FILE]

Prints the accessible tree after the first deal. Exits 77 (skipped) when the accessibility
packages are not installed, 1 on a failed check.
"""

import argparse
import os
import re
import select
import shutil
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
from e2e import (LAUNCHER, Failure, check, main_in_session, poll,  # noqa: E402,F401
                 start_accessibility_bus, stop)

COLS = ROWS = 9
BALLS_PER_TURN = 3
# Generous: the machine running the tests may be busy.
TIMEOUT = 60.0
# A cell's name: what it shows (a ball by its colour alone) and its place ("D5"). What a turn did
# is told on an object of its own in the cell's place, which the patterns also read.
COLOURS = ("red", "green", "blue", "yellow", "purple", "cyan", "orange", "pink", "pearl")
CONTENT = (r"((?:selected |announced )?(?:" + "|".join(COLOURS) + r")(?: ball)?"
           r"|(?:selected )?empty), ([A-I][1-9])")
CELL_NAME = re.compile(r"^" + CONTENT + r"(?:\. (.*))?$")
TOLD_FIRST = re.compile(r"^.*\. " + CONTENT + r"$")


# The same in the game's German (LANGUAGE=de), read back as the English above.
GERMAN_COLOURS = ("rot", "grün", "blau", "gelb", "lila", "türkis", "orange", "rosa", "perlweiß")
GERMAN = {"leer": "empty", "leer, ausgewählt": "selected empty"}
for _english, _german in zip(COLOURS, GERMAN_COLOURS):
    GERMAN.update({_german: _english, f"{_german}, ausgewählt": f"selected {_english}",
                   f"{_german}, angekündigt": f"announced {_english}"})
if os.environ.get("LANGUAGE", "").split(":")[0].startswith("de"):
    # The longest first, so that "rot, ausgewählt" is not read as "rot".
    _any = "|".join(map(re.escape, sorted(GERMAN, key=len, reverse=True)))
    CELL_NAME = re.compile(rf"^({_any}), ([A-I][1-9])(?:\. (.*))?$")
    TOLD_FIRST = re.compile(rf"^.*\. ({_any}), ([A-I][1-9])$")


def content(name):
    """What a cell shows, from its name, in English words."""
    match = CELL_NAME.match(name) or TOLD_FIRST.match(name)
    check(match is not None, f"a cell is named {name!r}")
    # A game from before the colour named its ball alone said "red ball": read as "red".
    return GERMAN.get(match.group(1), match.group(1).replace(" ball", ""))


def missing_packages():
    missing = []
    if shutil.which("dbus-run-session") is None:
        missing.append("dbus-run-session (dbus-daemon)")
    if not os.path.exists(LAUNCHER):
        missing.append("at-spi2-core")
    for tool in ("Xvfb", "xdotool"):
        if shutil.which(tool) is None:
            missing.append(tool)
    try:
        import importlib.util

        if importlib.util.find_spec("pyatspi") is None:
            missing.append("python3-pyatspi")
    except ImportError:
        missing.append("python3-pyatspi")
    return missing


def start_xvfb():
    read_end, write_end = os.pipe()
    xvfb = subprocess.Popen(
        # Without -noreset the server resets whenever its last client leaves, and the
        # accessibility registry, a client of its own, goes with it.
        ["Xvfb", "-displayfd", str(write_end), "-screen", "0", "640x480x24", "-nolisten", "tcp",
         "-noreset"],
        pass_fds=(write_end,),
        stdout=subprocess.DEVNULL,
        stderr=subprocess.DEVNULL,
    )
    os.close(write_end)
    number = b""
    deadline = time.monotonic() + TIMEOUT
    while not number.endswith(b"\n") and time.monotonic() < deadline:
        ready, _, _ = select.select([read_end], [], [], 1.0)
        if ready:
            chunk = os.read(read_end, 64)
            if not chunk:
                break
            number += chunk
    os.close(read_end)
    check(number.strip().isdigit(), "Xvfb gave no display")
    return xvfb, ":" + number.decode().strip()


def tool(*args):
    result = subprocess.run(args, capture_output=True, text=True, timeout=TIMEOUT)
    if result.returncode != 0:
        raise Failure(f"{' '.join(args)} failed: {result.stderr.strip()}")
    return result.stdout


class Screen:
    """What a screen reader sees of the running game, through pyatspi."""

    def __init__(self, pyatspi, pid):
        self.at = pyatspi
        self.pid = pid

    def app(self):
        desktop = self.at.Registry.getDesktop(0)
        for i in range(desktop.childCount):
            app = desktop.getChildAtIndex(i)
            if app is not None and app.get_process_id() == self.pid:
                return app
        return None

    def find(self, predicate, root=None):
        root = root if root is not None else self.app()
        if root is None:
            return None
        stack = [root]
        while stack:
            node = stack.pop()
            if node is None:
                continue
            if predicate(node):
                return node
            # The board's cells are leaves: no need to walk into them.
            if not self.is_board(node):
                stack.extend(node.getChildAtIndex(i) for i in range(node.childCount))
        return None

    def named(self, role, name):
        return self.find(lambda n: n.getRole() == role and n.name == name)

    def is_board(self, node):
        # By the table of cells it offers: for a moment its name also says what a turn did.
        return "Table" in self.at.listInterfaces(node)

    def board(self):
        return self.find(self.is_board)

    def cells(self):
        """What the cells show as [x][y], read through the table interface: row Y, column X."""
        table = self.board()
        check(table is not None, "no board table")
        grid = table.queryTable()
        check((grid.nRows, grid.nColumns) == (ROWS, COLS),
              f"the board is {grid.nRows} x {grid.nColumns}")
        return [[content(grid.getAccessibleAt(y, x).name) for y in range(ROWS)]
                for x in range(COLS)]

    def focused_cell(self):
        table = self.board()
        for i in range(table.childCount):
            cell = table.getChildAtIndex(i)
            if cell.getState().contains(self.at.STATE_FOCUSED):
                return i % COLS, i // COLS
        return None

    def status(self):
        bar = self.find(lambda n: n.getRole() == self.at.ROLE_STATUS_BAR)
        return bar.name if bar is not None else None

    def dump(self, node=None, depth=0, out=None):
        out = out if out is not None else []
        node = node if node is not None else self.app()
        line = f"{'  ' * depth}{node.getRoleName()} \"{node.name}\""
        if node.description:
            line += f" ({node.description})"
        out.append(line)
        if self.is_board(node):
            cells = self.cells()
            out.append(f"{'  ' * (depth + 1)}{node.childCount} cells, row by row:")
            for y in range(ROWS):
                row = ", ".join(cells[x][y] for x in range(COLS))
                out.append(f"{'  ' * (depth + 1)}row {y}: {row}")
        else:
            for i in range(node.childCount):
                self.dump(node.getChildAtIndex(i), depth + 1, out)
        return out


def count(cells, test):
    return sum(1 for column in cells for name in column if test(name))


def is_ball(name):
    """A ball standing on the board, not selected: its colour alone names it."""
    return name in COLOURS


def run(args):
    xvfb, display = start_xvfb()
    os.environ["DISPLAY"] = display
    processes = [xvfb]
    cleanup = []
    game = None
    try:
        processes.append(start_accessibility_bus())
        # Only now: pyatspi looks for the bus once, when it is first imported.
        import pyatspi

        env = dict(os.environ)
        env.update({"QT_QPA_PLATFORM": "xcb", "QT_LINUX_ACCESSIBILITY_ALWAYS_ON": "1"})
        env.setdefault("SDL_AUDIODRIVER", "dummy")
        if args.lsan_suppressions:
            env["LSAN_OPTIONS"] = f"suppressions={args.lsan_suppressions}:print_suppressions=0"
        # Started away from the assets: the game finds them itself.
        workdir = tempfile.mkdtemp()
        cleanup.append(lambda: shutil.rmtree(workdir, ignore_errors=True))
        log = open(os.path.join(workdir, "game.log"), "w+b")
        game = subprocess.Popen([os.path.abspath(args.game)], env=env, cwd=workdir,
                                stdout=log, stderr=subprocess.STDOUT)
        screen = Screen(pyatspi, game.pid)

        # The start-up About dialog, closed with its own button as a screen reader user would.
        about = poll("the About dialog", lambda: screen.named(pyatspi.ROLE_DIALOG, "About Tarvo!"))
        check("Enter closes" in about.description, f"the About dialog says: {about.description!r}")
        # Around it, the menu's commands do nothing: Exit leaves the window, Save asks for no file.
        for command in ("Exit", "Save game", "New game"):
            item = poll(f"the menu's {command}", lambda: screen.named(pyatspi.ROLE_MENU_ITEM, command))
            item.queryAction().doAction(0)
        time.sleep(1)
        check(game.poll() is None, "a menu action around the About dialog ended the game")
        check(screen.named(pyatspi.ROLE_DIALOG, "About Tarvo!") is not None,
              "the About dialog is gone")
        # A closed window stays in the tree for a while, no longer showing.
        check(screen.find(lambda n: n.getRole() == pyatspi.ROLE_FRAME and n.getState().contains(
            pyatspi.STATE_SHOWING)) is not None, "the main window is gone")
        ok = poll("its Ok button", lambda: screen.find(
            lambda n: n.getRole() == pyatspi.ROLE_PUSH_BUTTON and n.name == "Ok", about))
        ok.queryAction().doAction(0)

        def dealt():
            cells = screen.cells()
            return cells if (count(cells, is_ball) == BALLS_PER_TURN and count(
                cells, lambda n: n.startswith("announced ")) == BALLS_PER_TURN) else None

        start = poll("the first deal on the board", dealt)
        check(count(start, lambda n: n == "empty") == COLS * ROWS - 2 * BALLS_PER_TURN,
              f"cells after the deal: {start}")
        print("\n".join(screen.dump()))
        for counter in ("Score 0", "Lines 0"):
            check(screen.named(pyatspi.ROLE_LABEL, counter) is not None, f"no {counter!r}")

        # Questions about cells off the board get an answer, not a crash.
        grid = screen.board().queryTable()
        for ask in (lambda: grid.getRowExtentAt(-1, 0), lambda: grid.getColumnExtentAt(9, 0),
                    lambda: grid.isSelected(0, 9),
                    lambda: grid.getRowColumnExtentsAtIndex(-1),
                    lambda: grid.getRowColumnExtentsAtIndex(81)):
            try:
                ask()
            except Exception:  # an error reply is an answer too
                pass
        check(game.poll() is None, "questions about cells off the board ended the game")
        check(screen.cells() == start, "the board reads otherwise after the questions")

        window = tool("xdotool", "search", "--name", "^Tarvo!$").split()[0]

        def keys(*names):
            tool("xdotool", "windowfocus", "--sync", window)
            tool("xdotool", "key", "--delay", "80", *names)

        def shot(name):
            if args.screenshots:
                tool("import", "-window", window, os.path.join(args.screenshots, name))

        # With a screen reader listening the first deal is told on the centre cell: the cursor
        # shows there, and the cell has the focus before any key.
        poll("the focus on the centre cell", lambda: screen.focused_cell() == (4, 4))
        cursor = [4, 4]

        def cursor_to(x, y):
            moves = []
            moves += ["Right" if x > cursor[0] else "Left"] * abs(x - cursor[0])
            moves += ["Down" if y > cursor[1] else "Up"] * abs(y - cursor[1])
            if moves:
                keys(*moves)
            cursor[:] = [x, y]
            poll(f"the focus on cell ({x}, {y})", lambda: screen.focused_cell() == (x, y))

        # A first move: onto a ball, select it, onto an empty cell far from it, go.
        ax, ay = next((x, y) for x in range(COLS) for y in range(ROWS) if is_ball(start[x][y]))
        colour = start[ax][ay].split()[0]
        cursor_to(ax, ay)
        shot("keyboard-cursor-ball.png")
        keys("space")
        poll("the selection", lambda: screen.cells()[ax][ay] == f"selected {colour}")
        cursor_to(ax, ay)
        # An empty cell with no ball beside it, as far as possible, so the way is open.
        def open_cell(x, y):
            around = [(x + dx, y + dy) for dx, dy in ((1, 0), (-1, 0), (0, 1), (0, -1))]
            return start[x][y] == "empty" and all(
                not (0 <= nx < COLS and 0 <= ny < ROWS) or start[nx][ny] == "empty"
                for nx, ny in around)

        tx, ty = max(((x, y) for x in range(COLS) for y in range(ROWS) if open_cell(x, y)),
                     key=lambda c: abs(c[0] - ax) + abs(c[1] - ay))
        cursor_to(tx, ty)
        shot("keyboard-cursor-empty.png")
        cursor_to(ax, ay)
        shot("keyboard-cursor-selection.png")
        cursor_to(tx, ty)
        keys("Return")
        def announced(cells):
            return {(x, y) for x in range(COLS) for y in range(ROWS)
                    if cells[x][y].startswith("announced ")}

        # The announced balls stay put during the walk and change only at its end; the ball's
        # old cell may itself be announced anew.
        def after_move():
            cells = screen.cells()
            now = announced(cells)
            done = (len(now) == BALLS_PER_TURN and now != announced(start)
                    and not is_ball(cells[ax][ay]) and not cells[ax][ay].startswith("selected "))
            return cells if done else None

        moved = poll("the end of the turn", after_move)
        # At its new cell, unless it completed a run at once and scored.
        check(moved[tx][ty] == colour or screen.named(pyatspi.ROLE_LABEL, "Score 0") is None,
              f"after the move: {moved}")
        check(count(moved, lambda n: n.startswith("announced ")) == BALLS_PER_TURN,
              "three new balls are announced")

        # A refusal, heard in the status bar: Space on an empty cell.
        ex, ey = next((x, y) for x in range(COLS) for y in range(ROWS) if moved[x][y] == "empty")
        cursor_to(ex, ey)
        keys("space")
        poll("the refusal in the status bar", lambda: screen.status() == "There are not sphere.")

        # Ctrl+N deals a new game; Ctrl+Q ends the program.
        keys("ctrl+n")
        poll("the new game's message", lambda: screen.status() == "New game started.")
        poll("a fresh deal", lambda: dealt() is not None and dealt() != moved)
        keys("ctrl+q")
        try:
            code = game.wait(TIMEOUT)
        except subprocess.TimeoutExpired:
            raise Failure("Ctrl+Q did not end the game")
        log.seek(0)
        output = log.read().decode(errors="replace")
        check(code == 0, f"the game ended with status {code}: {output[-3000:]}")
        print("played with keys: a move, a refusal, a new game, the end")
        return 0
    finally:
        stop(game, processes)
        for step in cleanup:
            step()


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("game")
    parser.add_argument("--screenshots")
    parser.add_argument("--lsan-suppressions")
    args = parser.parse_args()

    return main_in_session(run, args, missing_packages())


if __name__ == "__main__":
    sys.exit(main())
