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


def help_page_problems(committed):
    """Each language has the help page's texts in docs/po, and no page kept by hand."""
    problems = []
    docs = os.path.join(ROOT, "docs")
    for ts_file in committed:
        language = os.path.basename(ts_file)[len("queens_"):-len(".ts")]
        if not os.path.exists(os.path.join(docs, "po", f"{language}.po")):
            problems.append(f"docs/po/{language}.po is missing (the help page in that language)")
    for page in sorted(glob.glob(os.path.join(docs, "help_*.html.in"))):
        problems.append(f"docs/{os.path.basename(page)}: kept by hand; the build writes it from docs/po "
                        "(put its texts there, then delete it)")
    return problems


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
            # A text with plural forms has each of them to translate.
            forms = translation.findall("numerusform") if translation is not None else []
            texts = [form.text or "" for form in forms] if forms else \
                [(translation.text or "") if translation is not None else ""]
            if translation is None or translation.get("type") is not None or not all(texts):
                problems.append(f"{name}: '{source}' ({context}) is not translated")
                continue
            wanted = collections.Counter(PLACEHOLDER.findall(source))
            for text in texts:
                found = collections.Counter(PLACEHOLDER.findall(text))
                if wanted != found:
                    problems.append(f"{name}: '{text}' has placeholders {sorted(found.elements())}, "
                                    f"its source '{source}' has {sorted(wanted.elements())}")
    problems += help_page_problems(committed)
    for problem in problems:
        print(problem)
    if problems:
        print("(scripts/update-translations brings the files up to date; then translate what it marks unfinished)")
        return 1
    print(f"{len(committed)} translations in step with the code")
    return 0


if __name__ == "__main__":
    sys.exit(main())
