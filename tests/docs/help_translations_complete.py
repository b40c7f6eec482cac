#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2027 The Queens developers
# SPDX-License-Identifier: MIT
"""Fails when the help page's translations (docs/po/*.po) lag behind the page
(docs/help.html.in) or are not finished.

Each PO file must hold the texts scripts/update-translations gives it (run on
a scratch copy and compared), every text translated and none fuzzy; each translation keeps its English text's
@NAME@s (what the build fills in). The pages the build wrote from them
(BUILT, the build's docs/translated) keep the English page's outline: its
elements, ids, links and classes in the same order.

Usage: help_translations_complete.py ROOT BUILT
"""
import glob
import os
import re
import shutil
import subprocess
import sys
import tempfile
from html.parser import HTMLParser

import polib

ROOT, BUILT = sys.argv[1], sys.argv[2]
PO_DIR = os.path.join(ROOT, "docs", "po")
FILLED_IN = re.compile(r"@[A-Z_0-9]+@")


class PageOutline(HTMLParser):
    """The elements of a page with their ids, links and classes, text left out."""

    def __init__(self):
        super().__init__()
        self.outline = []

    def handle_starttag(self, tag, attrs):
        a = dict(attrs)
        self.outline.append((tag, a.get("id"), a.get("href"), a.get("class")))


def outline(page):
    parser = PageOutline()
    with open(page, encoding="utf-8") as f:
        parser.feed(f.read())
    return parser.outline


def texts(po):
    """The English texts of the entries in use."""
    return {e.msgid for e in po if not e.obsolete}


def short(text):
    text = " ".join(text.split())
    return text if len(text) <= 70 else text[:67] + "..."


def main():
    problems = []
    committed = sorted(glob.glob(os.path.join(PO_DIR, "*.po")))
    if not committed:
        problems.append("no docs/po/*.po")
    with tempfile.TemporaryDirectory() as scratch:
        fresh_dir = os.path.join(scratch, "po")
        shutil.copytree(PO_DIR, fresh_dir)
        subprocess.run([sys.executable, os.path.join(ROOT, "scripts", "update-translations"), "--po-dir", fresh_dir],
                       check=True, stdout=subprocess.DEVNULL)
        pot, fresh_pot = (polib.pofile(os.path.join(d, "help.pot")) for d in (PO_DIR, fresh_dir))
        if [e.msgid for e in pot] != [e.msgid for e in fresh_pot]:
            problems.append("docs/po/help.pot: not the texts of docs/help.html.in")
        for po_file in committed:
            name = os.path.basename(po_file)
            old = texts(polib.pofile(po_file))
            fresh = polib.pofile(os.path.join(fresh_dir, name))
            new = texts(fresh)
            for msgid in [e.msgid for e in fresh if e.msgid not in old and not e.obsolete]:
                problems.append(f"{name}: '{short(msgid)}' is in the page but not in the file")
            for msgid in sorted(old - new):
                problems.append(f"{name}: '{short(msgid)}' is in the file but no longer in the page")
            for entry in fresh:
                if entry.obsolete:
                    continue
                if not entry.msgstr:
                    problems.append(f"{name}: '{short(entry.msgid)}' is not translated")
                elif "fuzzy" in entry.flags:
                    problems.append(f"{name}: '{short(entry.msgid)}' is fuzzy: its English changed, or it is new")
                elif sorted(FILLED_IN.findall(entry.msgid)) != sorted(FILLED_IN.findall(entry.msgstr)):
                    problems.append(f"{name}: '{short(entry.msgstr)}' has {sorted(FILLED_IN.findall(entry.msgstr))}, "
                                    f"its English text {sorted(FILLED_IN.findall(entry.msgid))}")
    english = outline(os.path.join(ROOT, "docs", "help.html.in"))
    for po_file in committed:
        language = os.path.basename(po_file)[:-len(".po")]
        page = os.path.join(BUILT, f"help_{language}.html.in")
        if not os.path.exists(page):
            problems.append(f"{page}: not built")
        elif outline(page) != english:
            problems.append(f"{page}: not the same sections, links and elements as docs/help.html.in "
                            f"(docs/po/{language}.po changes some markup, or the build is older than the page)")
    for problem in problems:
        print(problem)
    if problems:
        print("(scripts/update-translations brings the PO files up to date; then translate the texts it marks "
              "and remove their fuzzy flags)")
        return 1
    print(f"{len(committed)} help page translations in step with docs/help.html.in, every text translated")
    return 0


if __name__ == "__main__":
    sys.exit(main())
