#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Queens developers
# SPDX-License-Identifier: MIT
"""Fails when a user-facing text still describes the window as the 8-by-8
puzzle it once was: "all 64 squares", "1 to 8" (queens or keys), or an 8x8
board given as the window's only size. Naming the 8x8 board as an example
("five queens cover the 8 x 8 board", "eight queens on the 8 x 8 board") is
fine: a sentence that names the 8x8 board says which board it means.

Usage: texts_describe_every_size.py KIND:FILE...  with KIND one of
  help (an HTML help page), man (a help2man include file),
  metainfo (the AppStream file), deb (the CMake file with the .deb description),
  cpp (a C++ source whose string literals are help text).
In the descriptions (metainfo, deb, cpp) any 8x8 board without another size
beside it counts as the window's; elsewhere only one named with the window.
"""
import html
import re
import sys

EIGHT_BY_EIGHT = re.compile(r"(?<![\d.])8\s*(?:×|x|-by-|\s+by\s+)\s*8(?![\d])")
OTHER_SIZE = re.compile(r"(?<![\d.])(?!8\s*(?:×|x|-by-|\s+by\s+)\s*8(?!\d))\d+\s*(?:×|x|-by-|\s+by\s+)\s*\d+")
SQUARES_64 = re.compile(r"(?<![\d^.])64\s*(?:squares|Felder|casillas|cases|caselle|マス|velden|pola|casas|поля|格)")
ONE_TO_EIGHT = re.compile(r"(?<![\w^.,])1\s*(?:to|bis|a|à|al|da|do|tot|до|от|od|–|-|〜|~|から|到)\s*8(?![\w×])")
WINDOW = re.compile(r"window|Fenster|ventana|fenêtre|finestra|ウィンドウ|venster|\bokn|janela|окн|窗口", re.I)
SENTENCE_END = re.compile(r"(?<=[.!?;:])\s+|[。！？；]|\n\s*\n")


def help_text(source):
    source = re.sub(r"<style.*?</style>|<!--.*?-->", " ", source, flags=re.S)
    source = re.sub(r"</?(?:p|li|td|th|tr|h\d|dt|dd|caption|pre|ul|ol|table)\b[^>]*>", "\n\n", source)
    return html.unescape(re.sub(r"<[^>]+>", "", source))


def man_text(source):
    lines = []
    for line in source.splitlines():
        if re.match(r"^\.(?:TP|PP|br)\b|^\[", line):
            lines.append("")
            continue
        line = re.sub(r"^\.(?:B|BR|I|IR)\s+", "", line).replace('"', "")
        lines.append(re.sub(r"\\f[BIRP]|\\(?=-)", "", line))
    return "\n".join(lines)


def deb_text(source):
    found = re.search(r'CPACK_DEBIAN_PACKAGE_DESCRIPTION\s+"([^"]*)"', source)
    return found.group(1) if found else ""


def cpp_text(source):
    return "\n\n".join(bytes(s, "utf-8").decode("unicode_escape") for s in re.findall(r'"((?:[^"\\\n]|\\.)*)"', source))


READERS = {"help": help_text, "man": man_text, "metainfo": help_text, "deb": deb_text, "cpp": cpp_text}
DESCRIPTIONS = {"metainfo", "deb", "cpp"}


def findings(kind, text):
    for sentence in SENTENCE_END.split(text):
        sentence = " ".join(sentence.split())
        names_8x8 = EIGHT_BY_EIGHT.search(sentence)
        if not names_8x8:
            for rule, what in ((SQUARES_64, "the 64 squares of one board size"),
                               (ONE_TO_EIGHT, "1 to 8 as a limit")):
                if rule.search(sentence):
                    yield what, sentence
        elif not OTHER_SIZE.search(sentence) and (kind in DESCRIPTIONS or WINDOW.search(sentence)):
            yield "the 8x8 board as the window's", sentence


def main(arguments):
    failed = False
    for argument in arguments:
        kind, _, path = argument.partition(":")
        with open(path, encoding="utf-8") as f:
            text = READERS[kind](f.read())
        if not text.strip():
            print(f"{path}: no text found to check")
            failed = True
        for what, sentence in findings(kind, text):
            print(f"{path}: {what}: {sentence}")
            failed = True
    if not arguments:
        print("no file to check")
        failed = True
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
