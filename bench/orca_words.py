#!/usr/bin/python3
"""What a blind player hears and presses per move: whole games played by keys on the real game
under a real Orca of its own (the Orca test's session), counting Orca's spoken words from its
debug file.

    orca_words.py GAME [--games N] [--ask-next] [--log FILE] [--seed N]

The player plays simply: each move takes the ball and the free cell it can reach that cost the
fewest keys from where the cursor is (cursor steps to the ball, Space, cursor steps to the
target, Enter), which is also the fewest a sighted player needs for that move. The board is read
through AT-SPI to choose the move, as the player would know it from what was said. After each key
the player waits until Orca has fallen silent, as one listening would. --ask-next presses S after
every move to hear the next three balls, for a game whose outcome does not tell them.

Words are the whitespace-separated tokens of Orca's "SPEECH OUTPUT:" lines that hold a letter or
a digit, Orca's own echo of the keys ("space", "return") included, from the first key of a move
to the first key of the next. The Game Over box and the new game after it are counted apart.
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
from atspi_e2e import COLS, ROWS, poll, tool  # noqa: E402
from e2e import SKIP  # noqa: E402

WORD = re.compile(r"\w")


def words(lines):
    return sum(1 for line in lines for token in line.split() if WORD.search(token))


def reachable(cells, start):
    """The cells a ball at start can travel to: only balls that stand on the board block, not
    announced ones."""
    def free(x, y):
        name = cells[x][y]
        return name.startswith("announced ") or not name.endswith(" ball")

    seen = {start}
    todo = collections.deque([start])
    while todo:
        x, y = todo.popleft()
        for dx, dy in ((1, 0), (-1, 0), (0, 1), (0, -1)):
            nx, ny = x + dx, y + dy
            if 0 <= nx < COLS and 0 <= ny < ROWS and (nx, ny) not in seen and free(nx, ny):
                seen.add((nx, ny))
                todo.append((nx, ny))
    return seen


def steps(a, b):
    return abs(a[0] - b[0]) + abs(a[1] - b[1])


def plan(cells, cursor, rng):
    """The cheapest move in keys: (keys, ball, target); ties broken at random."""
    best = []
    for bx in range(COLS):
        for by in range(ROWS):
            if not common.is_ball(cells[bx][by]):
                continue
            for t in reachable(cells, (bx, by)):
                if t == (bx, by) or cells[t[0]][t[1]] != "empty":
                    continue
                cost = steps(cursor, (bx, by)) + 1 + steps((bx, by), t) + 1
                if not best or cost < best[0][0]:
                    best = [(cost, (bx, by), t)]
                elif cost == best[0][0]:
                    best.append((cost, (bx, by), t))
    return rng.choice(best) if best else None


class Player:
    def __init__(self, orca):
        self.orca = orca
        self.keys_pressed = 0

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
        self.quiet(start, 1 if name in ("Left", "Right", "Up", "Down") else 2)


def run(args):
    session = orca_e2e.Session()
    rng = random.Random(args.seed)
    try:
        if not session.start(args.log):
            return SKIP
        screen = session.start_game(args.game)
        orca = session.orca
        orca.wait_for("the About dialog", "About Tarvo! dialog")
        tool("xdotool", "search", "--sync", "--name", "^Tarvo!$")
        player = Player(orca)
        player.key("Return")
        poll("the first deal", lambda: screen.cells())
        moves = []  # (keys, fewest keys, words, what was said)
        games = 0
        apart = []
        # Each move's words run from where the last one's ended, so none said late is lost.
        before = len(orca.lines())
        while games < args.games:
            cells = screen.cells()
            focused = screen.focused_cell()
            at = focused if focused is not None else (COLS // 2, ROWS // 2)
            move = plan(cells, at, rng)
            if move is None:
                raise common.Failure("no move on a board that is not over")
            fewest, ball, target = move
            fewest += 0 if focused is not None else 1  # the first arrow only shows the cursor
            player.keys_pressed = 0
            if focused is None:
                player.key("Right")
                at = poll("the cursor shown", screen.focused_cell)
            for goal, press in ((ball, "space"), (target, "Return")):
                while at != goal:
                    if at[0] != goal[0]:
                        name = "Right" if goal[0] > at[0] else "Left"
                        at = (at[0] + (1 if goal[0] > at[0] else -1), at[1])
                    else:
                        name = "Down" if goal[1] > at[1] else "Up"
                        at = (at[0], at[1] + (1 if goal[1] > at[1] else -1))
                    player.key(name)
                player.key(press)
            # With three cells or fewer left free the game may end: the box is said a moment
            # after the move.
            free = sum(1 for column in cells for name in column if not common.is_ball(name)
                       and not name.startswith("selected "))
            if free - 3 <= 3:
                try:
                    poll("the Game Over box", lambda: any(
                        "Game Over" in line for line in orca.lines()[before:]), timeout=8)
                except common.Failure:
                    pass
            over = any("Game Over" in line for line in orca.lines()[before:])
            if args.ask_next and not over:
                player.key("s")
            said = orca.lines()[before:]
            if over:
                # The move's own words end where the box begins; the box and the new game after
                # it are counted apart.
                cut = next(i for i, line in enumerate(said) if "Game Over" in line)
                moves.append((player.keys_pressed, fewest, words(said[:cut]), said[:cut]))
                start = len(orca.lines())
                player.key("Return")
                apart.append(words(said[cut:]) + words(orca.lines()[start:]))
                before = len(orca.lines())
                games += 1
                print(f"game {games} over after {len(moves)} moves in all", flush=True)
            else:
                moves.append((player.keys_pressed, fewest, words(said), said))
                before += len(said)
            if args.verbose:
                k, f, w, s = moves[-1]
                print(f"move {len(moves)}: {k} keys (fewest {f}), {w} words: {' | '.join(s)}",
                      flush=True)
        n = len(moves)
        keys = sum(m[0] for m in moves)
        fewest = sum(m[1] for m in moves)
        heard = sum(m[2] for m in moves)
        print(f"{games} games, {n} moves")
        print(f"keys per move {keys / n:.2f} (sighted fewest {fewest / n:.2f})")
        print(f"words per move {heard / n:.1f} (median {sorted(m[2] for m in moves)[n // 2]}, "
              f"most {max(m[2] for m in moves)})")
        print(f"Game Over box and the new game after it: {apart} words")
        session.quit_game()
        return 0
    finally:
        session.stop()


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("game")
    parser.add_argument("--games", type=int, default=2)
    parser.add_argument("--ask-next", action="store_true")
    parser.add_argument("--log")
    parser.add_argument("--seed", type=int, default=1)
    parser.add_argument("--verbose", action="store_true")
    args = parser.parse_args()
    return common.main_in_session(run, args, orca_e2e.missing_packages())


if __name__ == "__main__":
    sys.exit(main())
