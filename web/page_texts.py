#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2027 The Queens developers
# SPDX-License-Identifier: MIT
"""Writes the web page's texts as JSON: for each translation file
queens_LANG.ts the translations of the contexts the page shows, keyed
"Context|source"; English is the sources themselves. Plural texts give the
list of their forms. An empty or unfinished-and-empty translation is left
out, so that the page shows the English source, as the window does."""

import json
import sys
import xml.etree.ElementTree as ET
from pathlib import Path

# The window's classes whose texts the page shows.
CONTEXTS = {"MainWindow", "BoardAccessible", "BoardView", "BoardSideSpinBox", "PaceBox",
            "NumberSpinBox", "SearchProgressLine"}


def language_tag(path):
    """queens_pt_BR.ts -> pt-BR"""
    return path.stem.removeprefix("queens_").replace("_", "-")


def texts_of(path):
    texts = {}
    for context in ET.parse(path).getroot().iter("context"):
        name = context.findtext("name")
        if name not in CONTEXTS:
            continue
        for message in context.iter("message"):
            translation = message.find("translation")
            if translation is None or translation.get("type") in ("obsolete", "vanished"):
                continue
            key = f"{name}|{message.findtext('source')}"
            if message.get("numerus") == "yes":
                forms = [form.text or "" for form in translation.iter("numerusform")]
                if all(forms):
                    texts[key] = forms
            elif translation.text:
                texts[key] = translation.text
    return texts


def main():
    if len(sys.argv) < 3:
        sys.exit("usage: page_texts.py OUTPUT.json queens_LANG.ts...")
    output = Path(sys.argv[1])
    languages = {language_tag(Path(ts)): texts_of(Path(ts)) for ts in sorted(sys.argv[2:])}
    output.write_text(json.dumps(languages, ensure_ascii=False, sort_keys=True), encoding="utf-8")


if __name__ == "__main__":
    main()
