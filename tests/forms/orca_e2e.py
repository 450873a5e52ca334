#!/usr/bin/python3
"""The real game played with keys alone under the real screen reader, Orca.

Starts its own X server with a window manager, accessibility bus, speech dispatcher (speaking into
ALSA's null device) and an Orca of its own with a debug file, run apart from any other Orca of the
user (orca_alone.py), then plays: a load straight after the About box, the summary and board keys,
Up and Down, the row and column keys, a move that removes a line, a refusal, Ctrl+N with a ball
selected, a select and a move, a save, a move that removes two lines at once, and a Game Over from
a saved game one move from the end, then ten saves and loads in a row, after each of which the
window is active and the board has the focus. Each step checks the words Orca spoke, read
from the "SPEECH OUTPUT:" lines of its debug file.

    orca_e2e.py GAME [--log FILE] [--lsan-suppressions FILE]

With LANGUAGE=de and a German locale (the test orca_e2e_de) the game and Orca speak German, and the
German words are checked.

--log keeps Orca's debug file. Exits 77 (skipped) when Orca, the speech dispatcher, openbox or the
accessibility packages are not installed or Orca cannot be run apart, 1 on a failed check.
"""

import argparse
import os
import re
import shutil
import struct
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import atspi_e2e as common  # noqa: E402
from atspi_e2e import COLS, ROWS, TIMEOUT, Failure, check, poll, tool  # noqa: E402
from e2e import SKIP  # noqa: E402

# What the game and Orca say, in English and, with LANGUAGE=de, in German; "{}" stands for what
# a step fills in.
WORDS = {
    "en": {
        "orca on": "Screen reader on",
        "about": "About Tarvo! dialog",
        "version": "Version ",
        # The first words of a run, once.
        "board keys": "B, R, C and S read the board; About lists the keys.",
        "new game": "New game started. Balls: ",
        "next": "Next: ",
        "file name": "File name",
        "loaded": "Game loaded. ",
        "line game loaded": "Game loaded. Score 0, lines 0, 3 balls. Next: red I1, green I3, "
                            "blue G1. empty, E5",
        "summary": "Score 0, lines 0. Next: red I1, green I3, blue G1.",
        "board": "Purple: F4, A9, B9. Next: red I1, green I3, blue G1.",
        "empty": "empty, {}",
        "purple": "purple, {}",
        "row": "Row 4: purple F4.",
        "column": "Column F: purple F4.",
        "selected": "Selected.",
        "moved": "Moved. ",
        "line": "Moved. Purple line of 3 removed, A9 to C9, 100 points, score 100. Next: ",
        "next after line": r"score 100\. Next: ([^.]*)\.",
        "return": "return",
        "landed": "Landed",
        "ball to": "ball to",
        "not yet": "This sphere not yet apear.",
        "no ball": "There are not sphere.",
        "saved": "Saved as {} in Documents.",
        "two lines": "Purple line of 3 removed, A9 to C9, 100 points. Purple line of 4 removed, "
                     "C6 to C9, 200 points, score 300.",
        "game over": "Game Over",
        "final": "Final score 1200, lines 12; Enter starts a new game.",
    },
    "de": {
        "orca on": "Bildschirmleser an",
        "about": "Über Tarvo!",
        "version": "Version ",
        "board keys": "B, R, C und S lesen das Brett vor; Über listet die Tasten auf.",
        "new game": "Neues Spiel gestartet. Kugeln: ",
        "next": "Als Nächstes: ",
        "file name": "Dateiname",
        "loaded": "Spiel geladen. ",
        "line game loaded": "Spiel geladen. Punkte 0, Reihen 0, 3 Kugeln. Als Nächstes: rot I1, "
                            "grün I3, blau G1. leer, E5",
        "summary": "Punkte 0, Reihen 0. Als Nächstes: rot I1, grün I3, blau G1.",
        "board": "Lila: F4, A9, B9. Als Nächstes: rot I1, grün I3, blau G1.",
        "empty": "leer, {}",
        "purple": "lila, {}",
        "row": "Zeile 4: lila F4.",
        "column": "Spalte F: lila F4.",
        "selected": "Ausgewählt.",
        "moved": "Gezogen. ",
        "line": "Gezogen. Lila Reihe aus 3 Kugeln entfernt, A9 bis C9, 100 Punkte, Punktestand "
                "100. Als Nächstes: ",
        "next after line": r"Punktestand 100\. Als Nächstes: ([^.]*)\.",
        "return": "Enter",
        "landed": "Gelandet",
        "ball to": "Kugel nach",
        "not yet": "Diese Kugel ist noch nicht erschienen.",
        "no ball": "Hier ist keine Kugel.",
        "saved": "Gespeichert als {} in Documents.",
        "two lines": "Lila Reihe aus 3 Kugeln entfernt, A9 bis C9, 100 Punkte. Lila Reihe aus 4 "
                     "Kugeln entfernt, C6 bis C9, 200 Punkte, Punktestand 300.",
        "game over": "Spiel vorbei",
        "final": "Endstand 1200 Punkte, 12 Reihen; Eingabetaste startet ein neues Spiel.",
    },
}
SAY = WORDS["de" if os.environ.get("LANGUAGE", "").split(":")[0].startswith("de") else "en"]
# Saves and loads in a row, each followed by a check of the focus.
ROUNDS = 10
SPEECH = re.compile(r"SPEECH OUTPUT: '(.*?)' ?\{'established'")


def missing_packages():
    missing = common.missing_packages()
    for program, package in (("orca", "orca"), ("speech-dispatcher", "speech-dispatcher"),
                             ("openbox", "openbox")):
        if shutil.which(program) is None:
            missing.append(package)
    # Orca speaks German only where the desktop's German locale is there.
    if SAY is WORDS["de"] and "de_DE.utf8" not in subprocess.run(
            ["locale", "-a"], capture_output=True, text=True).stdout.split():
        missing.append("locales (with de_DE.UTF-8 generated)")
    return missing


def saved_game(path, board, next_balls, score, lines):
    """Writes a saved game: board[x][y] colours, next_balls [(x, y, colour)]."""
    image = bytearray()
    for x in range(COLS):
        for y in range(ROWS):
            image += struct.pack("<i", board[x][y])
    for i in range(3):
        image += struct.pack("<3i", *(next_balls[i] if i < len(next_balls) else (0, 0, 0)))
    image += bytes(72)
    image += struct.pack("<iIi", len(next_balls), score, lines)
    assert len(image) == 444
    with open(path, "wb") as f:
        f.write(bytes(image).replace(b"\n", b"\r\n"))


def pattern(x, y):
    """A colour for every cell such that no three in a line share one."""
    return (x + 3 * y) % 9 + 1


def line_game(path):
    """Two purple balls at A9 and B9, a third at F4: F4 to C9 removes a line of three."""
    board = [[0] * ROWS for _ in range(COLS)]
    board[0][8] = board[1][8] = board[5][3] = 5
    saved_game(path, board, [(8, 0, 1), (8, 2, 2), (6, 0, 3)], 0, 0)


def two_lines_game(path):
    """Purple at A9 and B9 and down column C from C6 to C8, a third at F4: F4 to C9 removes a
    line of three along row 9 and a line of four down column C at once."""
    board = [[0] * ROWS for _ in range(COLS)]
    for x, y in ((0, 8), (1, 8), (2, 5), (2, 6), (2, 7), (5, 3)):
        board[x][y] = 5
    saved_game(path, board, [(8, 0, 1), (8, 2, 2), (6, 0, 3)], 0, 0)


def last_move_game(path):
    """A full board but for six cells: D3 to A1 is the last move, after which the game is over."""
    board = [[pattern(x, y) for y in range(ROWS)] for x in range(COLS)]
    announced = [(1, 0), (2, 0), (3, 0)]
    for x, y in announced + [(0, 0), (3, 1), (8, 8)]:
        board[x][y] = 0
    # D3 holds the colour A1 has in the pattern, so the board keeps no line after the move.
    check(pattern(3, 2) == pattern(0, 0), "the pattern moves a ball to a cell of its colour")
    saved_game(path, board, [(x, y, pattern(x, y)) for x, y in announced], 1200, 12)


class Orca:
    """What Orca speaks: the "SPEECH OUTPUT:" lines of its debug file, written line by line."""

    def __init__(self, log_path):
        self.log_path = log_path
        self.heard = 0

    def lines(self):
        try:
            with open(self.log_path, encoding="utf-8", errors="replace") as f:
                return [m.group(1) for m in map(SPEECH.search, f) if m]
        except FileNotFoundError:
            return []

    def mark(self):
        self.heard = len(self.lines())

    def wait_for(self, what, *phrases):
        """Waits until Orca has spoken, since the mark, each phrase in turn; returns all it
        said since the mark."""
        def spoken():
            said = " ".join(line.strip() for line in self.lines()[self.heard:])
            at = 0
            for phrase in phrases:
                at = said.find(phrase, at)
                if at < 0:
                    return False
            return True
        try:
            poll(what, spoken)
        except Failure:
            raise Failure(f"Orca did not say {phrases!r} for {what}; it said: "
                          f"{self.lines()[self.heard:]!r}")
        print(f"{what}: " + " | ".join(repr(line) for line in self.lines()[self.heard:]))
        said = " ".join(line.strip() for line in self.lines()[self.heard:])
        self.mark()
        return said


class Session:
    """The game under an Orca of its own, on an X server, window manager, accessibility bus and
    speech dispatcher of their own, in a home of their own: what the test and the measurement
    of what a player hears play on."""

    def __init__(self):
        self.home = tempfile.mkdtemp()
        self.processes = []
        self.game = None
        self.game_log = None
        self.orca = None
        self.screen = None

    def start(self, log_path=None):
        """Starts all but the game; False when Orca cannot be run apart from the user's own."""
        home = self.home
        # Everything Orca and the speech dispatcher keep goes into the session's home.
        os.environ.update({"HOME": home, "XDG_CONFIG_HOME": os.path.join(home, ".config"),
                           "XDG_DATA_HOME": os.path.join(home, ".local/share"),
                           "XDG_RUNTIME_DIR": os.path.join(home, "run")})
        os.makedirs(os.environ["XDG_RUNTIME_DIR"], mode=0o700)
        speechd = os.path.join(os.environ["XDG_CONFIG_HOME"], "speech-dispatcher")
        os.makedirs(speechd)
        # No sound card, and no voice needed: a generic module writes each text down as it is
        # spoken, at the pace of speech.
        spoken = os.path.join(home, "spoken.txt")
        with open(os.path.join(speechd, "speechd.conf"), "w") as f:
            f.write('AudioOutputMethod "alsa"\nAudioALSADevice "null"\n'
                    f'AddModule "transcript" "sd_generic" "{speechd}/transcript.conf"\n'
                    'DefaultModule transcript\n')
        with open(os.path.join(speechd, "transcript.conf"), "w") as f:
            f.write('GenericExecuteSynth "echo \\\'$DATA\\\' >> %s"\n' % spoken)
            f.write('AddVoice "en" "MALE1" "en"\nAddVoice "de" "MALE1" "de"\n')

        xvfb, display = common.start_xvfb()
        self.processes.append(xvfb)
        os.environ["DISPLAY"] = display
        # Without a window manager the focus does not come back to the window after a dialog.
        self.processes.append(subprocess.Popen(["openbox"], stdout=subprocess.DEVNULL,
                                               stderr=subprocess.DEVNULL))
        self.processes.append(common.start_accessibility_bus())

        log_path = log_path or os.path.join(home, "orca.log")
        # A log kept from an earlier run would be read as this Orca's words.
        if os.path.exists(log_path):
            os.remove(log_path)
        self.orca = Orca(log_path)
        output = os.path.join(home, "orca.out")
        alone = os.path.join(os.path.dirname(os.path.abspath(__file__)), "orca_alone.py")
        with open(output, "w") as out:
            process = subprocess.Popen([sys.executable, "-u", alone, shutil.which("orca"),
                                        f"--debug-file={log_path}"],
                                       stdout=out, stderr=subprocess.STDOUT)
        self.processes.append(process)
        try:
            self.orca.wait_for("Orca starting", SAY["orca on"])
        except Failure:
            if process.poll() == SKIP:
                with open(output) as f:
                    print(f.read().strip())
                return False
            raise
        return True

    def start_game(self, game, lsan_suppressions=None):
        import pyatspi

        env = dict(os.environ)
        env.update({"QT_QPA_PLATFORM": "xcb", "QT_LINUX_ACCESSIBILITY_ALWAYS_ON": "1"})
        env.setdefault("SDL_AUDIODRIVER", "dummy")
        if lsan_suppressions:
            env["LSAN_OPTIONS"] = f"suppressions={lsan_suppressions}:print_suppressions=0"
        self.game_log = open(os.path.join(self.home, "game.log"), "w+b")
        self.game = subprocess.Popen([os.path.abspath(game)], env=env, cwd=self.home,
                                     stdout=self.game_log, stderr=subprocess.STDOUT)
        self.screen = common.Screen(pyatspi, self.game.pid)
        return self.screen

    @staticmethod
    def keys(*names):
        tool("xdotool", "key", "--delay", "150", *names)

    def quit_game(self):
        """Ctrl+Q ends the game, with status 0."""
        self.keys("ctrl+q")
        try:
            code = self.game.wait(TIMEOUT)
        except subprocess.TimeoutExpired:
            raise Failure("Ctrl+Q did not end the game")
        self.game_log.seek(0)
        check(code == 0, f"the game ended with status {code}: "
                         f"{self.game_log.read().decode(errors='replace')[-3000:]}")

    def stop(self):
        common.stop(self.game, self.processes)
        # The speech dispatcher was started by Orca, on our bus; it ends with the session.
        shutil.rmtree(self.home, ignore_errors=True)


def run(args):
    session = Session()
    try:
        if not session.start(args.log):
            return SKIP
        home = session.home
        orca = session.orca
        keys = session.keys
        line_file = os.path.join(home, "line.tvo")
        end_file = os.path.join(home, "end.tvo")
        two_lines_file = os.path.join(home, "two.tvo")
        # Where the game's file dialogs open first.
        os.makedirs(os.path.join(home, "Documents"))
        line_game(line_file)
        two_lines_game(two_lines_file)
        last_move_game(end_file)
        screen = session.start_game(args.game, args.lsan_suppressions)
        pyatspi = screen.at

        orca.wait_for("the About dialog", SAY["about"], SAY["version"])
        tool("xdotool", "search", "--sync", "--name", "^Tarvo!$")

        keys("Return")
        # The first words of the run say the board's own keys, once.
        orca.wait_for("the board after About", SAY["new game"], SAY["next"], SAY["board keys"])
        poll("the first deal", lambda: screen.cells())

        def file_chooser(path, what, *phrases):
            field = poll("the file chooser's name field", lambda: screen.find(
                lambda n: n.getRole() == pyatspi.ROLE_TEXT and n.name.startswith(SAY["file name"])
                and n.getState().contains(pyatspi.STATE_FOCUSED)))
            # Typed keys race the chooser's completer under a screen reader: the name is put in
            # through the field's own accessible text, as a braille display would.
            field.queryEditableText().setTextContents(path)
            poll("the name in the field", lambda: field.queryText().getText(0, -1) == path)
            orca.mark()
            keys("Return")
            orca.wait_for(what, *phrases)

        def back_on_the_board(windows, what):
            poll(f"the window active after {what}",
                 lambda: tool("xdotool", "getactivewindow").strip() in windows)
            at = poll(f"the board focused after {what}", screen.focused_cell)
            key = "Left" if at[0] > 0 else "Right"
            keys(key)
            poll(f"an arrow heard on the board after {what}",
                 lambda: screen.focused_cell() not in (None, at))

        def load(path, what, *phrases):
            keys("ctrl+o")
            file_chooser(path, what, SAY["loaded"], *phrases)

        # Straight after the About box, with no arrow key first: the load is told before the
        # cell the cursor shows on, then the score and board keys speak there too.
        load(line_file, "a load straight after About", SAY["line game loaded"])
        cursor = [4, 4]
        # On the cell just heard, the answers come alone.
        keys("s")
        said = orca.wait_for("the summary key", SAY["summary"])
        check("E5" not in said, f"the summary named the cell again: {said!r}")
        keys("b")
        orca.wait_for("the board key", SAY["board"])

        def cursor_to(x, y):
            moves = ["Right" if x > cursor[0] else "Left"] * abs(x - cursor[0])
            moves += ["Down" if y > cursor[1] else "Up"] * abs(y - cursor[1])
            if moves:
                keys(*moves)
            cursor[:] = [x, y]
            place = f"{chr(ord('A') + x)}{y + 1}"
            poll(f"the cursor at {place}", lambda: screen.focused_cell() == (x, y))
            orca.mark()
            return place

        # Up and Down speak the one cell, as Left and Right do.
        for key, place, heard in (("Up", "E4", SAY["empty"].format("E4")),
                                  ("Right", "F4", SAY["purple"].format("F4")),
                                  ("Down", "F5", SAY["empty"].format("F5")),
                                  ("Up", "F4", SAY["purple"].format("F4"))):
            before = orca.heard
            keys(key)
            orca.wait_for(f"{key} to {place}", heard)
            said = orca.lines()[before:]
            check(not any(other in line for line in said for other in ("D4", "G4", "E5", "G5")),
                  f"{key} read more than its cell: {said!r}")
        cursor[:] = [5, 3]
        keys("r")
        said = orca.wait_for("the row key", SAY["row"])
        keys("c")
        said += orca.wait_for("the column key", SAY["column"])
        check(SAY["purple"].format("F4") not in said, f"the row and column keys named the cell: {said!r}")

        # A select on the cell just heard: only that it is selected.
        keys("space")
        said = orca.wait_for("a select", SAY["selected"])
        check("F4" not in said, f"the select named the cell again: {said!r}")
        # A move that removes one line: the line with its colour, length, cells and points, the
        # score, then the next three; the balls landed where they were announced.
        cursor_to(2, 8)
        keys("Return")
        said = orca.wait_for("a line removed", SAY["line"])
        # The cursor's arrival on C9 may be heard late, before the key's echo.
        told = said.split(SAY["return"], 1)[-1]
        check(SAY["landed"] not in told and "C9." not in told,
              f"the landing or the cell was told again: {said!r}")

        # A refusal, where the cursor is. The deal may have announced a ball on the cell the
        # line left, which is refused in words of its own.
        announced = re.search(SAY["next after line"], said)
        check(announced is not None, f"no next balls after the line: {said!r}")
        keys("space")
        said = orca.wait_for("a refusal", SAY["not yet"] if "C9" in announced.group(1)
                             else SAY["no ball"])
        check("C9" not in said, f"the refusal named the cell again: {said!r}")

        # A new game with a ball selected is told first, and not as a move.
        cursor_to(8, 0)
        keys("space")
        orca.wait_for("a select", SAY["selected"])
        before = orca.heard
        keys("ctrl+n")
        orca.wait_for("Ctrl+N", SAY["new game"], SAY["next"], "I1")
        said = " ".join(orca.lines()[before:])
        check(SAY["moved"].strip() not in said and SAY["landed"] not in said
              and SAY["ball to"] not in said,
              f"a new game was told as a move: {said!r}")

        # A select and a move on the new board.
        start = screen.cells()
        ax, ay = next((x, y) for x in range(COLS) for y in range(ROWS)
                      if common.is_ball(start[x][y]))
        cursor_to(ax, ay)
        keys("space")
        orca.wait_for("a select", SAY["selected"])
        tx, ty = next((x, y) for x in range(COLS) for y in range(ROWS)
                      if start[x][y] == "empty" and (x, y) != (ax, ay)
                      and abs(x - ax) + abs(y - ay) > 1)
        cursor_to(tx, ty)
        keys("Return")
        said = orca.wait_for("a move", SAY["moved"], SAY["next"])
        check(SAY["landed"] not in said, f"the landing was told again: {said!r}")

        # A save says where it went, by the folder's name, to the screen reader only.
        status = screen.status()
        keys("ctrl+s")
        file_chooser("Documents/g1.tvo", "a save", SAY["saved"].format("g1.tvo"))
        check(os.path.exists(os.path.join(home, "Documents", "g1.tvo")),
              "the game was not saved in Documents")
        check(screen.status() == status, f"the status line became {screen.status()!r}")

        # Two lines at once, from another saved game: each told with its own length.
        load(two_lines_file, "a load of two lines in waiting")
        cursor_to(5, 3)
        keys("space")
        orca.wait_for("a select", SAY["selected"])
        cursor_to(2, 8)
        keys("Return")
        orca.wait_for("two lines removed", SAY["two lines"])

        # The Game Over box, from a saved game one move from the end.
        load(end_file, "a load of the last move")
        cursor_to(3, 2)
        keys("space")
        orca.wait_for("a select", SAY["selected"])
        cursor_to(0, 0)
        keys("Return")
        orca.wait_for("the Game Over box", SAY["game over"], SAY["final"])
        keys("Return")
        said = orca.wait_for("after Game Over", SAY["new game"], SAY["next"])
        # The board is no named group whose name Orca would recite as the focus comes back.
        check("panel" not in said, f"the board was recited after the box: {said!r}")

        # Saves and loads one after another: after each the window is active again, whatever
        # the window manager took, the board has the focus and the keys move on it.
        windows = tool("xdotool", "search", "--sync", "--name", "^Tarvo!$").split()
        for i in range(1, ROUNDS + 1):
            path = os.path.join(home, "Documents", f"r{i}.tvo")
            keys("ctrl+s")
            file_chooser(path, f"save {i} in a row", SAY["saved"].format(f"r{i}.tvo"))
            back_on_the_board(windows, f"save {i}")
            load(path, f"load {i} in a row")
            back_on_the_board(windows, f"load {i}")
        print(f"{ROUNDS} saves and {ROUNDS} loads in a row: each time the window active and the "
              "board focused")

        session.quit_game()
        print("Orca spoke every step")
        return 0
    finally:
        session.stop()


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("game")
    parser.add_argument("--log")
    parser.add_argument("--lsan-suppressions")
    args = parser.parse_args()

    return common.main_in_session(run, args, missing_packages())


if __name__ == "__main__":
    sys.exit(main())
