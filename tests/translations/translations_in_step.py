#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Queens developers
# SPDX-License-Identifier: MIT
"""Fails when translations/*.ts lag behind the code or are not finished.

The .ts files must be what scripts/update-translations makes of them (run
into a scratch copy and compared), every text translated, and each
translation must keep its source text's placeholders (%1, %n, %L1 ...).
"""
import collections
import filecmp
import glob
import os
import re
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET

ROOT = sys.argv[1]
PLACEHOLDER = re.compile(r"%L?(?:\d{1,2}|n)")


def messages(ts_file):
    for context in ET.parse(ts_file).getroot().iter("context"):
        for message in context.iter("message"):
            yield context.findtext("name"), message.findtext("source"), message.find("translation")


def describe(ts_file):
    return {(c, s): (t.text or "", t.get("type")) for c, s, t in messages(ts_file)}


def main():
    problems = []
    committed = sorted(glob.glob(os.path.join(ROOT, "translations", "queens_*.ts")))
    if not committed:
        problems.append("no translations/queens_*.ts")
    with tempfile.TemporaryDirectory() as scratch:
        for ts_file in committed:
            shutil.copy(ts_file, scratch)
        subprocess.run([sys.executable, os.path.join(ROOT, "scripts", "update-translations"), "--ts-dir", scratch],
                       check=True, stdout=subprocess.DEVNULL)
        for ts_file in committed:
            fresh = os.path.join(scratch, os.path.basename(ts_file))
            if filecmp.cmp(ts_file, fresh, shallow=False):
                continue
            old, new = describe(ts_file), describe(fresh)
            name = os.path.basename(ts_file)
            for key in sorted(new.keys() - old.keys()):
                problems.append(f"{name}: '{key[1]}' ({key[0]}) is in the code but not in the file")
            for key in sorted(old.keys() - new.keys()):
                problems.append(f"{name}: '{key[1]}' ({key[0]}) is in the file but no longer in the code")
            if new.keys() == old.keys():
                problems.append(f"{name}: not in the layout scripts/update-translations writes")
    for ts_file in committed:
        name = os.path.basename(ts_file)
        for context, source, translation in messages(ts_file):
            text = (translation.text or "") if translation is not None else ""
            if translation is None or translation.get("type") is not None or not text:
                problems.append(f"{name}: '{source}' ({context}) is not translated")
                continue
            wanted = collections.Counter(PLACEHOLDER.findall(source))
            found = collections.Counter(PLACEHOLDER.findall(text))
            if wanted != found:
                problems.append(f"{name}: '{text}' has placeholders {sorted(found.elements())}, "
                                f"its source '{source}' has {sorted(wanted.elements())}")
    for problem in problems:
        print(problem)
    if problems:
        print("(scripts/update-translations brings the files up to date; then translate what it marks unfinished)")
        return 1
    print(f"{len(committed)} translations in step with the code")
    return 0


if __name__ == "__main__":
    sys.exit(main())
