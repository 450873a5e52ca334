#!/usr/bin/env python3
"""Fails when a shipped translation is behind the sources: each .ts file is brought up to date
with the sources in a copy (as `tarvo_lupdate` would), and then every entry must be finished,
none vanished, and each translation must keep its source's place markers (%1, %n) and give a
menu caption a mnemonic of its own.

usage: check_translations.py LUPDATE SOURCE_DIR WORK_DIR TS_FILE...
"""
import re
import shutil
import subprocess
import sys
import xml.etree.ElementTree as ET
from pathlib import Path


def markers(text):
    return sorted(re.findall(r"%(?:\d+|n)", text or ""))


def has_mnemonic(text):
    return re.search(r"&(?!&)", (text or "").replace("&&", "")) is not None


def check(ts):
    counts = {"finished": 0, "unfinished": 0, "vanished": 0}
    faults = []
    for context in ET.parse(ts).getroot().iter("context"):
        name = context.findtext("name")
        for message in context.iter("message"):
            source = message.findtext("source")
            translation = message.find("translation")
            kind = translation.get("type")
            if kind in ("vanished", "obsolete"):
                counts["vanished"] += 1
                faults.append(f"vanished: {name}: {source!r}")
                continue
            forms = [f.text for f in translation.iter("numerusform")] or [translation.text]
            if kind == "unfinished" or not all(forms):
                counts["unfinished"] += 1
                faults.append(f"unfinished: {name}: {source!r}")
                continue
            counts["finished"] += 1
            for form in forms:
                if markers(form) != markers(source):
                    faults.append(f"place markers differ: {name}: {source!r} -> {form!r}")
                if has_mnemonic(source) and not has_mnemonic(form):
                    faults.append(f"no mnemonic: {name}: {source!r} -> {form!r}")
    return counts, faults


def main():
    lupdate, source_dir, work_dir, *ts_files = sys.argv[1:]
    source_dir, work_dir = Path(source_dir), Path(work_dir)
    shutil.rmtree(work_dir, ignore_errors=True)
    work_dir.mkdir(parents=True)
    failed = False
    for ts in map(Path, ts_files):
        copy = work_dir / ts.name
        shutil.copyfile(ts, copy)
        # Without -no-obsolete, so that a text the sources no longer have shows as vanished.
        subprocess.run([lupdate, "-silent", "-locations", "none", "-extensions", "cpp,h",
                        "-I", str(source_dir), str(source_dir / "forms"),
                        str(source_dir / "app"), "-ts", str(copy)], check=True)
        counts, faults = check(copy)
        print(f"{ts.name}: {counts['finished']} finished, {counts['unfinished']} unfinished, "
              f"{counts['vanished']} vanished")
        for fault in faults:
            print(f"  {fault}")
        failed = failed or bool(faults) or counts["finished"] == 0
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
