#!/usr/bin/python3
"""The installed game on a Wayland desktop of its own, with no X server at all.

Starts a headless weston with its socket in a private runtime folder, starts the game there
with Qt's Wayland platform, photographs the screen until it shows the game's own pictures pixel
for pixel (the start-up About picture and the first frame above the board), then closes the
About dialog with its Ok button and ends the game with File, Exit, both through the
accessibility bus as a screen reader would (nothing can type into a Wayland window from
outside), and expects a clean exit.

    wayland_e2e.py GAME ASSETS PROBE WORKDIR

Leaves the last screenshot in WORKDIR/screenshot.png. Exits 77 (skipped) when weston or the
accessibility packages are not installed, 1 on a failed check.
"""

import argparse
import glob
import os
import shutil
import subprocess
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
from e2e import (LAUNCHER, TIMEOUT, Failure, check, main_in_session, poll,  # noqa: E402,F401
                 start_accessibility_bus, stop)

SOCKET = "tarvo-wayland"


def missing_packages():
    missing = [tool for tool in ("weston", "weston-screenshooter", "dbus-run-session")
               if shutil.which(tool) is None]
    if not os.path.exists(LAUNCHER):
        missing.append("at-spi2-core")
    import importlib.util

    if importlib.util.find_spec("pyatspi") is None:
        missing.append("python3-pyatspi")
    return missing


def find(at, root, predicate):
    stack = [root]
    while stack:
        node = stack.pop()
        if node is None:
            continue
        if predicate(node):
            return node
        stack.extend(node.getChildAtIndex(i) for i in range(node.childCount))
    return None


def app_of(at, pid):
    desktop = at.Registry.getDesktop(0)
    for i in range(desktop.childCount):
        app = desktop.getChildAtIndex(i)
        if app is not None and app.get_process_id() == pid:
            return app
    return None


def run(args):
    work = os.path.abspath(args.workdir)
    shutil.rmtree(work, ignore_errors=True)
    runtime = os.path.join(work, "runtime")
    os.makedirs(runtime, mode=0o700)
    shots = os.path.join(work, "shots")
    os.makedirs(shots)
    env = dict(os.environ)
    for name in ("DISPLAY", "WAYLAND_DISPLAY", "WAYLAND_SOCKET"):
        env.pop(name, None)
    env["XDG_RUNTIME_DIR"] = runtime
    processes = []
    game = None
    try:
        # --debug lets the screenshooter in; no XWayland, so the game has no X to fall back on.
        weston_log = open(os.path.join(work, "weston.log"), "wb")
        weston = subprocess.Popen(
            ["weston", "--backend=headless-backend.so", "--use-pixman", "--debug", "--no-config",
             f"--socket={SOCKET}", "--width=1024", "--height=768", "--idle-time=0"],
            env=env, stdout=weston_log, stderr=subprocess.STDOUT)
        processes.append(weston)
        poll("weston's socket", lambda: weston.poll() is None and os.path.exists(
            os.path.join(runtime, SOCKET)))
        env["WAYLAND_DISPLAY"] = SOCKET

        processes.append(start_accessibility_bus())
        # Only now: pyatspi looks for the bus once, when it is first imported.
        import pyatspi

        game_env = dict(env)
        game_env.update({"QT_QPA_PLATFORM": "wayland", "QT_LINUX_ACCESSIBILITY_ALWAYS_ON": "1"})
        game_env.setdefault("SDL_AUDIODRIVER", "dummy")
        if args.lsan_suppressions:
            # Unwound the slow way: a leak inside Mesa is told by the names further up.
            game_env["LSAN_OPTIONS"] = (f"suppressions={args.lsan_suppressions}"
                                        ":print_suppressions=0:fast_unwind_on_malloc=0")
        # Started away from the assets: the game finds them itself.
        elsewhere = os.path.join(work, "elsewhere")
        os.makedirs(elsewhere)
        log = open(os.path.join(work, "game.log"), "w+b")
        game = subprocess.Popen([os.path.abspath(args.game)], env=game_env, cwd=elsewhere,
                                stdout=log, stderr=subprocess.STDOUT)

        screenshot = os.path.join(work, "screenshot.png")
        seen = []

        def pictures_on_screen():
            check(game.poll() is None, f"the game ended with status {game.returncode}")
            # A fresh folder each time: the screenshooter names its file by the second.
            for old in glob.glob(os.path.join(shots, "*.png")):
                os.remove(old)
            subprocess.run(["weston-screenshooter"], env=env, cwd=shots, check=True,
                           stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, timeout=TIMEOUT)
            taken = glob.glob(os.path.join(shots, "*.png"))
            if len(taken) != 1:
                return False
            shutil.move(taken[0], screenshot)
            probe = subprocess.run([args.probe, args.assets, screenshot],
                                   capture_output=True, text=True, timeout=TIMEOUT)
            seen[:] = [probe.stdout.strip()]
            return probe.returncode == 0

        try:
            poll("the About picture and the first frame on the screen", pictures_on_screen)
        except Failure as e:
            raise Failure(f"{e}; last look: {seen[0] if seen else 'none'}")
        print(seen[0])
        print(f"screenshot: {screenshot}")

        app = poll("the game on the accessibility bus", lambda: app_of(pyatspi, game.pid))
        ok = poll("the About dialog's Ok button", lambda: find(
            pyatspi, app, lambda n: n.getRole() == pyatspi.ROLE_PUSH_BUTTON and n.name == "Ok"))
        ok.queryAction().doAction(0)
        poll("the About dialog to close", lambda: find(
            pyatspi, app, lambda n: n.getRole() == pyatspi.ROLE_DIALOG) is None)

        exit_item = poll("File, Exit", lambda: find(
            pyatspi, app, lambda n: n.getRole() == pyatspi.ROLE_MENU_ITEM and n.name == "Exit"))
        exit_item.queryAction().doAction(0)
        try:
            code = game.wait(TIMEOUT)
        except subprocess.TimeoutExpired:
            raise Failure("File, Exit did not end the game")
        log.seek(0)
        output = log.read().decode(errors="replace")
        check(code == 0, f"the game ended with status {code}: {output[-3000:]}")
        # Qt says so when it cannot use the Wayland platform and tries another.
        check("wayland" not in output.lower(), f"the game complained about Wayland: {output}")
        print("closed cleanly")
        return 0
    finally:
        stop(game, processes)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("game")
    parser.add_argument("assets")
    parser.add_argument("probe")
    parser.add_argument("workdir")
    parser.add_argument("--lsan-suppressions")
    args = parser.parse_args()

    return main_in_session(run, args, missing_packages())


if __name__ == "__main__":
    sys.exit(main())
