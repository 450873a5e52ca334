#!/usr/bin/python3
"""What a blind player hears and presses per move: whole games played by keys on the real game
under a real Orca of its own (the Orca test's session), by a player that knows the game only from
what Orca says, counting Orca's spoken words from its debug file.

    orca_words.py GAME [--play any|lines] [--moves N] [--arrows-only] [--log FILE] [--seed N]

The player keeps the board in mind from the words alone: the first deal and each new game's
balls, where a move went, where the announced balls landed (where they were announced, unless
told otherwise), the lines removed, the next balls, and each cell's name as the cursor comes
onto it. It chooses its moves on that board:

- any: the ball and the free cell it can reach that cost the fewest keys from where the cursor
  is, which is also the fewest a sighted player needs for that move with the same keys;
- lines: as a player does who plays for lines: the move that removes the most, else the one
  that builds the longest run of one colour, keys counting only between equals.

It walks the cursor with the fewest keys: the arrows, and unless --arrows-only (for a game
without them) Home, End, Ctrl with those or an arrow, and G with a column letter and a row
digit. After each key it waits until Orca has fallen silent, as one listening would. The board
read through AT-SPI is used only to check the player's: a move after which they differ is a
desync, after which the player takes the true board and plays on.

Words are the whitespace-separated tokens of Orca's "SPEECH OUTPUT:" lines that hold a letter or
a digit, Orca's own echo of the keys ("space", "return") included, from the first key of a move
to the first key of the next. The Game Over box and the new game after it are counted apart,
and with the moves in the total from the About box on.
"""

import argparse
import collections
import os
import random
import re
import sys
import time

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "tests", "forms"))
import atspi_e2e as common  # noqa: E402
import orca_e2e  # noqa: E402
from atspi_e2e import COLOURS, COLS, ROWS, poll, tool  # noqa: E402
from e2e import SKIP  # noqa: E402

WORD = re.compile(r"\w")
PLACE = r"[A-I][1-9]"
HEARD = re.compile("|".join([
    r"(?P<newgame>New game started\. Balls: (?P<deal>[^.]*)\.)",
    r"(?P<next>Next: (?P<nextlist>[^.]*)\.)",
    r"(?P<nonext>No balls announced\.)",
    r"(?P<landed>Landed: (?P<landlist>[^.]*)\.)",
    rf"(?P<line>[A-Z][a-z]+ line of \d+ removed, (?P<first>{PLACE}) to (?P<last>{PLACE}))",
    r"(?P<moved>\bMoved\.)",
    rf"(?P<movedto>[A-Z][a-z]+ ball to (?P<to>{PLACE})\.)",
    r"(?P<selhere>\bSelected\.)",
    rf"(?P<selat>[A-Z][a-z]+ ball selected, (?P<at>{PLACE})\.)",
    r"(?P<dropped>Selection dropped\.)",
    rf"(?P<cell>\b(?P<prefix>selected |announced )?(?P<what>{'|'.join(COLOURS)}|empty)"
    rf"(?: ball)?, (?P<place>{PLACE}))",
    r"(?P<over>Game Over)",
]))


def words(lines):
    return sum(1 for line in lines for token in line.split() if WORD.search(token))


def cell(place):
    return ord(place[0]) - ord("A"), int(place[1]) - 1


def ball_list(text):
    balls = []
    for item in text.split(", "):
        colour, place = item.rsplit(" ", 1)
        balls.append((cell(place), colour))
    return balls


class Mind:
    """The board as the player knows it from the words."""

    def __init__(self):
        self.board = {}  # (x, y) -> colour of a standing ball
        self.next = []  # [((x, y), colour)]
        self.selected = None
        self.cursor = None
        self.landing = False  # a move was heard; the announced balls land unless told otherwise

    def land(self, balls):
        for at, colour in balls:
            self.board[at] = colour
        self.landing = False

    def hear(self, text):
        for m in HEARD.finditer(text):
            kind = m.lastgroup
            if self.landing and kind in ("line", "next", "nonext", "over"):
                self.land(self.next)
            if kind == "newgame":
                self.board = dict(ball_list(m.group("deal")))
                self.selected = None
                self.landing = False
            elif kind == "next":
                self.next = ball_list(m.group("nextlist"))
            elif kind == "nonext":
                self.next = []
            elif kind == "landed":
                self.land(ball_list(m.group("landlist")))
            elif kind == "line":
                (x, y), (lx, ly) = cell(m.group("first")), cell(m.group("last"))
                dx, dy = (lx > x) - (lx < x), (ly > y) - (ly < y)
                while True:
                    self.board.pop((x, y), None)
                    if (x, y) == (lx, ly):
                        break
                    x, y = x + dx, y + dy
            elif kind in ("moved", "movedto"):
                to = self.cursor if kind == "moved" else cell(m.group("to"))
                if self.selected in self.board and to is not None:
                    self.board[to] = self.board.pop(self.selected)
                self.selected = None
                self.landing = True
            elif kind == "selhere":
                self.selected = self.cursor
            elif kind == "selat":
                self.selected = cell(m.group("at"))
            elif kind == "dropped":
                self.selected = None
            elif kind == "cell":
                at = cell(m.group("place"))
                self.cursor = at
                what, prefix = m.group("what"), m.group("prefix")
                if prefix == "announced ":
                    self.board.pop(at, None)
                elif what == "empty":
                    self.board.pop(at, None)
                else:
                    self.board[at] = what
                    if prefix == "selected ":
                        self.selected = at
    def settle(self):
        """The words of a move are all heard: no other landing was told."""
        if self.landing:
            self.land(self.next)

    def take(self, cells):
        """The true board, after a desync."""
        self.board = {(x, y): cells[x][y].split()[-1] for x in range(COLS) for y in range(ROWS)
                      if common.is_ball(cells[x][y]) or cells[x][y].startswith("selected ")
                      and cells[x][y] != "selected empty"}
        self.next = [((x, y), cells[x][y].split()[1]) for x in range(COLS) for y in range(ROWS)
                     if cells[x][y].startswith("announced ")]
        self.selected = next(((x, y) for x in range(COLS) for y in range(ROWS)
                              if cells[x][y].startswith("selected ")), None)

    def differs(self, cells):
        truth = {(x, y): cells[x][y].split()[-1] for x in range(COLS) for y in range(ROWS)
                 if common.is_ball(cells[x][y]) or (cells[x][y].startswith("selected ")
                                                    and cells[x][y] != "selected empty")}
        announced = {(x, y) for x in range(COLS) for y in range(ROWS)
                     if cells[x][y].startswith("announced ")}
        return truth != self.board or announced != {at for at, _ in self.next}


def reachable(board, announced, start):
    """The free cells a ball at start can stop on: only standing balls block, and announced
    cells let it pass but not stop."""
    seen = {start}
    todo = collections.deque([start])
    while todo:
        x, y = todo.popleft()
        for dx, dy in ((1, 0), (-1, 0), (0, 1), (0, -1)):
            n = (x + dx, y + dy)
            if 0 <= n[0] < COLS and 0 <= n[1] < ROWS and n not in seen and n not in board:
                seen.add(n)
                todo.append(n)
    return {c for c in seen if c != start and c not in announced}


def key_moves(board, at, arrows_only):
    """Where each key takes the cursor from at: [(keys, cell)]."""
    x, y = at
    moves = []
    for name, dx, dy in (("Left", -1, 0), ("Right", 1, 0), ("Up", 0, -1), ("Down", 0, 1)):
        n = (min(max(x + dx, 0), COLS - 1), min(max(y + dy, 0), ROWS - 1))
        moves.append(([name], n))
        if arrows_only:
            continue
        jx, jy = x, y
        while 0 <= jx + dx < COLS and 0 <= jy + dy < ROWS:
            jx, jy = jx + dx, jy + dy
            if (jx, jy) in board:
                break
        moves.append(([f"ctrl+{name}"], (jx, jy)))
    if not arrows_only:
        moves += [(["Home"], (0, y)), (["End"], (COLS - 1, y)), (["ctrl+Home"], (0, 0)),
                  (["ctrl+End"], (COLS - 1, ROWS - 1))]
    return moves


def routes(board, start, arrows_only):
    """The fewest keys from start to every cell: {cell: [keys]}."""
    best = {start: []}
    todo = collections.deque([start])
    while todo:
        at = todo.popleft()
        for names, n in key_moves(board, at, arrows_only):
            if n not in best:
                best[n] = best[at] + names
                todo.append(n)
    if not arrows_only:
        # G, a column letter and a row digit reach any cell in three keys.
        for x in range(COLS):
            for y in range(ROWS):
                if len(best.get((x, y), "....")) > 3:
                    best[(x, y)] = ["g", chr(ord("a") + x), str(y + 1)]
    return best


def run_length(board, at, colour):
    """The longest line of colour through at, counting at."""
    longest = 1
    for dx, dy in ((1, 0), (0, 1), (1, 1), (1, -1)):
        n = 1
        for sign in (1, -1):
            x, y = at[0] + sign * dx, at[1] + sign * dy
            while board.get((x, y)) == colour:
                n += 1
                x, y = x + sign * dx, y + sign * dy
        longest = max(longest, n)
    return longest


def plan(mind, play, arrows_only, rng):
    """The keys of the next move, and how many a sighted player needs for it."""
    board = mind.board
    announced = {at for at, _ in mind.next}
    from_cursor = routes(board, mind.cursor, arrows_only)
    choices = []
    for ball, colour in board.items():
        targets = reachable(board, announced, ball)
        if not targets:
            continue
        from_ball = routes(board, ball, arrows_only)
        for target in targets:
            keys = from_cursor[ball] + ["space"] + from_ball[target] + ["Return"]
            value = -len(keys)
            if play == "lines":
                after = dict(board)
                del after[ball]
                after[target] = colour
                run = run_length(after, target, colour)
                value = (1000 * (run - 2) if run >= 3 else 10 * run
                         - 10 * (run_length(board, ball, colour) - 1)) - len(keys) * 0.1
            choices.append((value, rng.random(), keys))
    if not choices:
        return None
    return max(choices)[2]


class Player:
    def __init__(self, orca, mind, start):
        self.orca = orca
        self.mind = mind
        self.keys_pressed = 0
        self.heard = start  # the lines the mind has taken in

    def listen(self):
        lines = self.orca.lines()
        self.mind.hear(" ".join(lines[self.heard:]))
        self.heard = len(lines)

    def quiet(self, start, expect, longest=10.0, silence=0.7):
        """Waits until Orca has said expect lines since start and then nothing for a while."""
        deadline = time.monotonic() + longest
        last, last_change = len(self.orca.lines()), time.monotonic()
        while time.monotonic() < deadline:
            time.sleep(0.1)
            now = len(self.orca.lines())
            if now != last:
                last, last_change = now, time.monotonic()
            elif now - start >= expect and time.monotonic() - last_change >= silence:
                return

    def key(self, name):
        self.keys_pressed += 1
        start = len(self.orca.lines())
        tool("xdotool", "key", name)
        # Orca echoes Space, Enter and letters, then says what they did; an arrow is one line.
        self.quiet(start, 2 if name in ("space", "Return") or len(name) == 1 else 1)
        self.listen()


def run(args):
    session = orca_e2e.Session()
    rng = random.Random(args.seed)
    mind = Mind()
    try:
        if not session.start(args.log):
            return SKIP
        screen = session.start_game(args.game)
        orca = session.orca
        orca.wait_for("the About dialog", "About Tarvo! dialog")
        tool("xdotool", "search", "--sync", "--name", "^Tarvo!$")
        everything = len(orca.lines()) - 1  # from the About box on
        player = Player(orca, mind, everything)
        player.key("Return")
        poll("the first deal", lambda: screen.cells())

        def dealt():
            player.listen()
            return mind.board

        poll("the first deal told", dealt)
        if mind.cursor is None:
            player.key("Right")
        moves = []  # (keys, fewest keys, words, what was said)
        apart = []
        desyncs = 0
        games = 0
        before = len(orca.lines())
        while len(moves) < args.moves:
            mind.settle()
            keys = plan(mind, args.play, args.arrows_only, rng)
            if keys is None:
                raise common.Failure(f"no move on the board as heard: {mind.board}")
            player.keys_pressed = 0
            for name in keys:
                player.key(name)
            # With three cells or fewer left free the game may end: the box is said a moment
            # after the move.
            if len(mind.board) + len(mind.next) >= COLS * ROWS - 6:
                try:
                    poll("the Game Over box", lambda: any(
                        "Game Over" in line for line in orca.lines()[before:]), timeout=5)
                except common.Failure:
                    pass
            said = orca.lines()[before:]
            over = any("Game Over" in line for line in said)
            if over:
                cut = next(i for i, line in enumerate(said) if "Game Over" in line)
                moves.append((player.keys_pressed, len(keys), words(said[:cut]), said[:cut]))
                start = len(orca.lines())
                player.key("Return")
                apart.append(words(said[cut:]) + words(orca.lines()[start:]))
                games += 1
                print(f"game {games} over after {len(moves)} moves in all", flush=True)
            else:
                moves.append((player.keys_pressed, len(keys), words(said), said))
            before = len(orca.lines())
            player.listen()
            mind.settle()
            cells = screen.cells()
            if mind.differs(cells):
                desyncs += 1
                print(f"desync after move {len(moves)}: heard {sorted(mind.board.items())} "
                      f"next {mind.next}", flush=True)
                mind.take(cells)
            if args.verbose:
                k, f, w, s = moves[-1]
                print(f"move {len(moves)}: {k} keys (fewest {f}), {w} words: {' | '.join(s)}",
                      flush=True)
        n = len(moves)
        keys = sum(m[0] for m in moves)
        fewest = sum(m[1] for m in moves)
        heard = sum(m[2] for m in moves)
        total = words(orca.lines()[everything:])
        print(f"play {args.play}{' (arrows only)' if args.arrows_only else ''}: {games} games "
              f"over, {n} moves")
        print(f"keys per move {keys / n:.2f} (sighted fewest with the same keys {fewest / n:.2f})")
        print(f"words per move {heard / n:.1f} (median {sorted(m[2] for m in moves)[n // 2]}, "
              f"most {max(m[2] for m in moves)})")
        print(f"all words from the About box on {total}, {total / n:.1f} a move")
        print(f"Game Over box and the new game after it: {apart} words")
        print(f"desyncs {desyncs}")
        session.quit_game()
        return 0
    finally:
        session.stop()


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("game")
    parser.add_argument("--play", choices=("any", "lines"), default="any")
    parser.add_argument("--moves", type=int, default=40)
    parser.add_argument("--arrows-only", action="store_true")
    parser.add_argument("--log")
    parser.add_argument("--seed", type=int, default=1)
    parser.add_argument("--verbose", action="store_true")
    args = parser.parse_args()
    return common.main_in_session(run, args, orca_e2e.missing_packages())


if __name__ == "__main__":
    sys.exit(main())
