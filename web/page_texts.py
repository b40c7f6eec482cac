#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2027 The Queens developers
# SPDX-License-Identifier: MIT
"""Writes the web page's texts as JSON: for each translation file
queens_LANG.ts the translations of the contexts the page shows, keyed
"Context|source"; English is the sources themselves. Plural texts give the
list of their forms. An empty or unfinished-and-empty translation is left
out, so that the page shows the English source, as the window does.

The window has keys alone for undo, redo, the hint, copy and paste; the
page's buttons for them (for touch) are named as the desktop names its edit
commands, from Qt's own translations (page_qt_texts writes them, --qt), and
the hint's as the window's hint line begins ("hint: a queen on %1"): keys
"PageTools|undo" and so on, English among them."""

import json
import re
import sys
import xml.etree.ElementTree as ET
from pathlib import Path

# The window's classes whose texts the page shows.
CONTEXTS = {"MainWindow", "BoardAccessible", "BoardView", "BoardSideSpinBox", "PaceBox",
            "NumberSpinBox", "SearchProgressLine", "PositionWords", "ReaderWords"}
# The page's tool buttons, each named by a text of Qt's line edit menu.
EDIT_TOOLS = {"undo": "QLineEdit|&Undo", "redo": "QLineEdit|&Redo", "copy": "QLineEdit|&Copy",
              "paste": "QLineEdit|&Paste"}
HINT_LINE = "MainWindow|hint: a queen on %1"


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


def without_mnemonic(text):
    """"Einf&ügen" -> "Einfügen", "貼り付け(&P)" -> "貼り付け", "&&" -> "&"."""
    text = re.sub(r"\s*\(&[^&)]\)$", "", text)
    return re.sub(r"&(.)", r"\1", text)


def caption(word):
    """The first letter in upper case, as the desktop's menu entries begin."""
    return word[:1].upper() + word[1:]


def tool_texts(language, texts, qt_texts):
    """The tool buttons' names in language (its texts; Qt's edit texts)."""
    tools = {}
    for tool, key in EDIT_TOOLS.items():
        if key not in qt_texts:
            sys.exit(f"page_texts.py: Qt gives no {key!r} in {language}")
        tools[f"PageTools|{tool}"] = without_mnemonic(qt_texts[key])
    line = texts.get(HINT_LINE, HINT_LINE.split("|", 1)[1])
    word = re.split(r"\s*[:：]", line, maxsplit=1)
    if len(word) != 2 or not word[0]:
        sys.exit(f"page_texts.py: the hint line of {language} ({line!r}) names no hint before a colon")
    tools["PageTools|hint"] = caption(word[0].strip())
    return tools


def main():
    arguments = sys.argv[1:]
    qt_file = None
    if len(arguments) >= 2 and arguments[0] == "--qt":
        qt_file, arguments = Path(arguments[1]), arguments[2:]
    if len(arguments) < 2 or qt_file is None:
        sys.exit("usage: page_texts.py --qt QT_TEXTS.json OUTPUT.json queens_LANG.ts...")
    output = Path(arguments[0])
    languages = {language_tag(Path(ts)): texts_of(Path(ts)) for ts in sorted(arguments[1:])}
    qt_texts = {tag.replace("_", "-"): texts for tag, texts in json.loads(qt_file.read_text(encoding="utf-8")).items()}
    languages.setdefault("en", {})
    for language, texts in languages.items():
        texts.update(tool_texts(language, texts, qt_texts.get(language, {})))
    output.write_text(json.dumps(languages, ensure_ascii=False, sort_keys=True), encoding="utf-8")


if __name__ == "__main__":
    main()
