#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2027 The Queens developers
# SPDX-License-Identifier: MIT
"""Puts the web page together as one file: the HTML template with the style,
the window's places as style rules, the look and the texts as JSON, the
WebAssembly modules (their binaries embedded; the one with threads and its
worker as text, which the page starts only where it is cross-origin
isolated), the hint's worker as text (run after the module's own text)
and the page's script, all inline, so that it opens from a file
and fetches nothing."""

import json
import sys
from pathlib import Path


def inline_json(value):
    # "</" would end the script element it stands in.
    return json.dumps(value, ensure_ascii=False, separators=(",", ":")).replace("</", "<\\/")


def inline_script(text):
    if "</script" in text.lower():
        sys.exit("make_page.py: a script holds </script>, which would end it early")
    return text


def window_places(look):
    """Style rules placing each control where the window has it at zoom 1."""
    rules = [f"#window{{width:{look['window'][0]}px;height:{look['window'][1]}px}}"]
    for name, (x, y) in look["places"].items():
        rules.append(f"#{name}{{left:{x}px;top:{y}px}}")
    for name, (x, y, w, h) in look["boxes"].items():
        rules.append(f"#{name}Box{{left:{x}px;top:{y}px;width:{w}px;height:{h}px}}")
    x, y = look["boardAt"]
    rules.append(f"#boardArea{{left:{x}px;top:{y}px}}")
    return "\n".join(rules)


def main():
    if len(sys.argv) != 11:
        sys.exit("usage: make_page.py OUTPUT TEMPLATE STYLE SCRIPT MODULE THREADS_MODULE THREADS_WORKER"
                 " HINT_WORKER LOOK.json TEXTS.json")
    output, template, style, script, module, threads_module, threads_worker, hint_worker, look_file, texts_file = \
        map(Path, sys.argv[1:])
    look = json.loads(look_file.read_text(encoding="utf-8"))
    texts = json.loads(texts_file.read_text(encoding="utf-8"))
    captions = look["captions"]
    page = template.read_text(encoding="utf-8")
    fills = {
        "@STYLE@": style.read_text(encoding="utf-8"),
        "@WINDOW_PLACES@": window_places(look),
        "@FONT_FAMILY@": look["font"]["family"],
        "@TEXT_PIXELS@": str(look["font"]["text"]),
        "@BUTTON_PIXELS@": str(look["font"]["button"]),
        "@PROGRESS_PIXELS@": str(look["font"]["progress"]),
        "@NAVY@": captions["navy"],
        "@RED@": captions["red"],
        "@BLACK@": captions["black"],
        "@FRAME@": look["frame"],
        "@FRAME_WIDTH@": str(look["boardFrameWidth"]),
        "@LOOK@": inline_json(look),
        "@TEXTS@": inline_json(texts),
        "@MODULE@": inline_script(module.read_text(encoding="utf-8")),
        "@THREADS_MODULE@": inline_script(threads_module.read_text(encoding="utf-8")),
        "@THREADS_WORKER@": inline_script(threads_worker.read_text(encoding="utf-8")),
        "@HINT_WORKER@": inline_script(hint_worker.read_text(encoding="utf-8")),
        "@SCRIPT@": inline_script(script.read_text(encoding="utf-8")),
    }
    # The style first: its own text may not hold a later placeholder.
    for placeholder, text in fills.items():
        if placeholder not in page and placeholder not in fills["@STYLE@"]:
            sys.exit(f"make_page.py: {template} has no {placeholder}")
        if placeholder == "@STYLE@":
            page = page.replace(placeholder, text)
    for placeholder, text in fills.items():
        if placeholder != "@STYLE@":
            page = page.replace(placeholder, text)
    output.write_text(page, encoding="utf-8")


if __name__ == "__main__":
    main()
