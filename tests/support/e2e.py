"""What the end-to-end tests that drive the real game share: failing a check, waiting by
polling, a private session bus, the accessibility bus, and stopping what they started."""

import os
import subprocess
import sys
import time

SKIP = 77
LAUNCHER = "/usr/libexec/at-spi-bus-launcher"
# Generous: the machine running the tests may be busy.
TIMEOUT = 90.0


class Failure(Exception):
    pass


def check(condition, message):
    if not condition:
        raise Failure(message)


def poll(what, probe, timeout=TIMEOUT):
    """Calls probe until it returns something true; that value, or a failure after timeout."""
    deadline = time.monotonic() + timeout
    last_error = None
    while time.monotonic() < deadline:
        try:
            value = probe()
            if value:
                return value
        except Exception as e:  # the tree changes under us while the game works
            last_error = e
        time.sleep(0.2)
    raise Failure(f"timed out waiting for {what}" + (f" ({last_error})" if last_error else ""))


def start_accessibility_bus():
    """The accessibility bus on the session bus, once it answers there."""
    bus = subprocess.Popen([LAUNCHER, "--launch-immediately"],
                           stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    poll("the accessibility bus", lambda: "boolean true" in subprocess.run(
        ["dbus-send", "--session", "--print-reply", "--dest=org.freedesktop.DBus",
         "/org/freedesktop/DBus", "org.freedesktop.DBus.NameHasOwner", "string:org.a11y.Bus"],
        capture_output=True, text=True).stdout)
    return bus


def main_in_session(run, args, missing):
    """Runs run(args) on a private session bus, so the test neither needs nor touches the
    desktop's: 77 when packages are missing, 1 on a failed check."""
    if missing:
        print("skipped, not installed: " + ", ".join(missing) + " (tools/dev.sh installs them)")
        return SKIP
    if os.environ.get("TARVO_TEST_SESSION") != "1":
        os.environ["TARVO_TEST_SESSION"] = "1"
        return subprocess.run(["dbus-run-session", "--", sys.executable] + sys.argv).returncode
    try:
        return run(args)
    except Failure as e:
        print(f"FAILED: {e}", file=sys.stderr)
        return 1


def stop(game, processes):
    """Ends the game if it still runs, then what was started for it, last first."""
    if game is not None and game.poll() is None:
        game.kill()
        game.wait()
    for p in reversed(processes):
        p.terminate()
        try:
            p.wait(10)
        except subprocess.TimeoutExpired:
            p.kill()
