#!/usr/bin/python3
"""Runs the installed Orca as a screen reader of the test's own, apart from any other Orca of
the same user.

Orca's launcher names its process "orca", then finds every other process of that name and user:
with --replace it kills them all (on every desktop of the user), without it it refuses to start
while one runs. Here the same launcher runs under a name of its own with that search answering
"none", so an Orca already running, or another test's, neither stops this one nor is stopped by
it. Orca's debug file is opened line-buffered, so each spoken line can be read as it is written.

    orca_alone.py ORCA_LAUNCHER [orca options...]

Exits 77 when the launcher is not the one this knows how to run apart.
"""

import builtins
import ctypes
import functools
import importlib.machinery
import sys
import types

SKIP = 77
# What `ps` and `pgrep` show; never "orca", which Orca looks for to replace or to refuse.
NAME = b"tarvo-test-orca"
PR_SET_NAME = 15


def load_launcher(path):
    loader = importlib.machinery.SourceFileLoader("orca_launcher", path)
    module = types.ModuleType(loader.name)
    module.__file__ = path
    module.__loader__ = loader
    loader.exec_module(module)
    return module


def name_process(_name):
    libc = ctypes.CDLL(None, use_errno=True)
    if libc.prctl(PR_SET_NAME, ctypes.c_char_p(NAME), 0, 0, 0) != 0:
        raise OSError(ctypes.get_errno(), "prctl(PR_SET_NAME)")
    sys.argv[0] = NAME.decode()
    return True


def main():
    if len(sys.argv) < 2:
        print("usage: orca_alone.py ORCA_LAUNCHER [orca options...]", file=sys.stderr)
        return 2
    path = sys.argv[1]
    try:
        launcher = load_launcher(path)
    except Exception as e:  # not a Python launcher, or one that fails on import
        print(f"skipped: {path} cannot be loaded to run apart ({e})")
        return SKIP
    needed = ("main", "setProcessName", "otherOrcas")
    if not all(callable(getattr(launcher, name, None)) for name in needed):
        print(f"skipped: {path} lacks {', '.join(needed)}, so its Orca cannot be run apart")
        return SKIP
    if "--replace" in sys.argv or "-r" in sys.argv:
        print("orca_alone.py runs Orca apart: --replace would stop the user's own", file=sys.stderr)
        return 2
    name_process(NAME)
    launcher.setProcessName = name_process
    launcher.otherOrcas = lambda: []
    launcher.open = functools.partial(builtins.open, buffering=1)
    sys.argv = [NAME.decode()] + sys.argv[2:]
    return launcher.main()


if __name__ == "__main__":
    sys.exit(main())
