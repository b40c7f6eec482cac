#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Queens developers
# SPDX-License-Identifier: MIT
"""Draws the help page's pictures at build time, from the programs' own
drawing and results, and writes what the pages say about them.

Into OUT: the window in each language (window.svg, window_de.svg, ...), one
queen with its cover lines (queen.svg), the first five-queen coverings of
the 8 x 8 and 11 x 11 boards as queens-solve --svg draws them, the bar chart
of the 8 x 8 coverings by number of queens (counts_8x8.svg) and the chart of
all coverings by board size, on a log scale (growth.svg); and beside them
facts.cmake (the squares and table rows the pages quote, for
fill_help_page.cmake) and pictures.json (every number drawn, for the tests).

Counts come from queens-solve: the small boards are counted here (up to
14 x 14, a fraction of a second), the larger ones are the parts kept in
results/, added up by queens-solve --sum.
"""
import argparse
import concurrent.futures
import html
import json
import math
import os
import pathlib
import re
import subprocess
import sys

COUNTED_UP_TO = 14  # larger boards: too slow for a build, read from results/
LARGEST = 18
QUEEN_SQUARE = (3, 3)  # column, row from the top: d5 on the 8 x 8 board
# The locale each window picture is drawn in, by the suffix of its page.
LOCALES = {"": "C", "de": "de_DE", "es": "es_ES", "fr": "fr_FR", "it": "it_IT", "ja": "ja_JP",
           "nl": "nl_NL", "pl": "pl_PL", "pt_BR": "pt_BR", "ru": "ru_RU", "zh_CN": "zh_CN"}
FONT = 'font-family="Liberation Sans, Arial, Helvetica, sans-serif"'


def run(command, env=None):
    done = subprocess.run(command, capture_output=True, text=True, env=env)
    if done.returncode != 0:
        sys.exit(f"make_help_pictures: {' '.join(map(str, command))} failed ({done.returncode}): {done.stderr.strip()}")
    return done.stdout


def grouped(number):
    """A number with its digits in groups of three, split by a narrow no-break
    space, which no language reads as a decimal sign; four digits stay whole."""
    text = str(number)
    if len(text) <= 4:
        return text
    groups = []
    while text:
        groups.insert(0, text[-3:])
        text = text[:-3]
    return "\u202f".join(groups)


def first_covering(solve, drawer, out, name, side, options):
    """The first covering queens-solve finds with these options, drawn by its
    --svg into OUT/name; its squares as pairs and as chess names."""
    listing = run([solve, *options, "--svg", out / name, "--svg-labels"])
    pairs = listing.splitlines()[0].split()
    names = run([drawer, "names", str(side), *pairs]).split()
    return {"side": side, "picture": name, "pairs": pairs, "squares": names}


def counts_by_queens(solve):
    """queens-solve --count on the 8 x 8 board (the window's search): coverings
    by number of queens, and the total it prints."""
    counts, total = {}, None
    for line in run([solve, "--count"]).splitlines():
        if m := re.fullmatch(r"(\d+) queens?: (\d+)", line):
            counts[int(m[1])] = int(m[2])
        elif m := re.fullmatch(r"total: (\d+)", line):
            total = int(m[1])
    if not counts or total != sum(counts.values()):
        sys.exit("make_help_pictures: queens-solve --count printed no counts that add up to its total")
    return counts, total


def totals_by_side(solve, results):
    totals = {}
    for side in range(1, LARGEST + 1):
        if side <= COUNTED_UP_TO:
            report = run([solve, "--size", str(side), "--count", "--json"])
        else:
            kept = results / f"{side}x{side}"
            if not kept.is_dir():
                sys.exit(f"make_help_pictures: no kept count of the {side} x {side} board in {kept}")
            report = run([solve, "--sum", "--json", kept])
        totals[side] = json.loads(report)["total"]
    return totals


def chart_start(width, height, text_style):
    """A chart's SVG opening: its white ground and a group for its marks."""
    return [f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}" viewBox="0 0 {width} {height}">',
            f'<rect width="{width}" height="{height}" fill="#ffffff"/>',
            f'<g {FONT} {text_style} fill="#1a1a1a">']


def chart_end(parts, x1, x2, base):
    """The chart's base line, then its closing, as one SVG text."""
    parts.append(f'<line x1="{x1}" y1="{base}" x2="{x2}" y2="{base}" stroke="#1a1a1a" stroke-width="1.5"/>')
    parts += ["</g>", "</svg>", ""]
    return "\n".join(parts)


def bar_chart(counts):
    """Bars of the coverings by number of queens, each with its count above
    and its number of queens below; the page's caption says which is which."""
    width, height, left, bottom, top = 480, 260, 20, 30, 30
    slot = (width - 2 * left) / len(counts)
    most = max(counts.values())
    parts = chart_start(width, height, 'font-size="16" text-anchor="middle"')
    base = height - bottom
    for i, (queens, count) in enumerate(sorted(counts.items())):
        x = left + i * slot
        bar = (base - top) * count / most
        middle = x + slot / 2
        if count:
            parts.append(f'<rect x="{x + 6:.1f}" y="{base - bar:.1f}" width="{slot - 12:.1f}" height="{bar:.1f}" fill="#e8516a"/>')
        parts.append(f'<text x="{middle:.1f}" y="{base - bar - 6:.1f}">{grouped(count)}</text>')
        parts.append(f'<text x="{middle:.1f}" y="{base + 21}" font-weight="bold">{queens}</text>')
    return chart_end(parts, left, width - left, base)


def growth_chart(totals):
    """The coverings of each board, 1 x 1 to 18 x 18, as bars on a log scale:
    a line for every hundredfold, the board's side below each bar."""
    width, height, left, right, bottom, top = 520, 300, 50, 10, 30, 14
    highest = math.ceil(math.log10(max(totals.values())))
    base = height - bottom
    scale = (base - top) / highest
    slot = (width - left - right) / len(totals)
    parts = chart_start(width, height, 'font-size="15"')
    for power in range(0, highest + 1, 2):
        y = base - power * scale
        parts.append(f'<line x1="{left}" y1="{y:.1f}" x2="{width - right}" y2="{y:.1f}" stroke="#c8c8c8"/>')
        label = "1" if power == 0 else "10" if power == 1 else f'10<tspan dy="-6" font-size="11">{power}</tspan>'
        parts.append(f'<text x="{left - 6}" y="{y + 4:.1f}" text-anchor="end">{label}</text>')
    for i, (side, total) in enumerate(sorted(totals.items())):
        x = left + i * slot
        bar = math.log10(total) * scale
        parts.append(f'<rect x="{x + 3:.1f}" y="{base - bar:.1f}" width="{slot - 6:.1f}" height="{max(bar, 1):.1f}" fill="#e8516a"/>')
        parts.append(f'<text x="{x + slot / 2:.1f}" y="{base + 19}" text-anchor="middle" font-weight="bold">{side}</text>')
    return chart_end(parts, left, width - right, base)


def cmake_string(text):
    return '"' + text.replace("\\", "\\\\").replace('"', '\\"').replace("$", "\\$").replace(";", "\\;") + '"'


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--solve", required=True, help="queens-solve")
    parser.add_argument("--drawer", required=True, help="help_pictures")
    parser.add_argument("--results", required=True, type=pathlib.Path, help="the kept counts, results/")
    parser.add_argument("--out", required=True, type=pathlib.Path)
    args = parser.parse_args()
    out = args.out
    out.mkdir(parents=True, exist_ok=True)

    def draw_window(suffix):
        env = {k: v for k, v in os.environ.items() if not k.startswith("LC_") and k not in ("LANG", "LANGUAGE")}
        locale = LOCALES[suffix]
        env["LANG"] = locale if locale == "C" else locale + ".UTF-8"
        if suffix:
            env["LANGUAGE"] = suffix
        run([args.drawer, "window", out / (f"window_{suffix}.svg" if suffix else "window.svg")], env=env)

    # The windows are drawn by programs of their own, meanwhile the counts run.
    windows = concurrent.futures.ThreadPoolExecutor(max_workers=4)
    drawn = list(map(lambda suffix: windows.submit(draw_window, suffix), LOCALES))
    column, row = QUEEN_SQUARE
    run([args.drawer, "queen", "8", str(column), str(row), out / "queen.svg"])
    queen_square = run([args.drawer, "names", "8", f"({column + 1},{row + 1})"]).strip()

    covering8 = first_covering(args.solve, args.drawer, out, "covering_8x8.svg", 8, ["--queens", "5"])
    # The cut search, as GO runs it on 11 x 11: it finds the first five-queen covering at once.
    covering11 = first_covering(args.solve, args.drawer, out, "covering_11x11.svg", 11,
                                ["--size", "11", "--queens", "5", "--search", "cut"])
    counts, total8 = counts_by_queens(args.solve)
    totals = totals_by_side(args.solve, args.results.resolve())
    if totals[8] != total8:
        sys.exit(f"make_help_pictures: the engine counts {totals[8]} coverings of 8 x 8, the window's search {total8}")
    for window in drawn:
        window.result()
    (out / "counts_8x8.svg").write_text(bar_chart(counts), encoding="utf-8")
    (out / "growth.svg").write_text(growth_chart(totals), encoding="utf-8")

    rows = "\n".join(f'    <tr><td>{side}\u00a0×\u00a0{side}</td><td class="number">{html.escape(grouped(total))}</td></tr>'
                     for side, total in sorted(totals.items()))
    facts = {
        "HELP_QUEEN_SQUARE": queen_square,
        "HELP_COVERING_8_SQUARES": ", ".join(covering8["squares"]),
        "HELP_COVERING_8_PAIRS": " ".join(covering8["pairs"]),
        "HELP_COVERING_11_SQUARES": ", ".join(covering11["squares"]),
        "HELP_GROWTH_ROWS": rows,
        "HELP_LARGEST_SIDE": str(LARGEST),
        "HELP_COUNTED_SIDE": str(COUNTED_UP_TO),
    }
    (out / "facts.cmake").write_text(
        "# Written by make_help_pictures.py: what the help pages say about their pictures.\n"
        + "".join(f"set({name} {cmake_string(value)})\n" for name, value in facts.items()), encoding="utf-8")
    (out / "pictures.json").write_text(json.dumps({
        "queen": {"side": 8, "square": queen_square, "picture": "queen.svg"},
        "coverings": [covering8, covering11],
        "counts_8x8": {str(q): c for q, c in sorted(counts.items())},
        "totals": {str(s): t for s, t in sorted(totals.items())},
        "windows": [f"window_{s}.svg" if s else "window.svg" for s in LOCALES],
    }, indent=1) + "\n", encoding="utf-8")


if __name__ == "__main__":
    main()
