#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Queens developers
# SPDX-License-Identifier: MIT
"""The help pages' pictures, as the build drew them, against queens-solve run
again here and the counts kept in results/:

- every <img> of every page has a text alternative and its file is there;
- the window picture is the page's language's, with a mark for each entry of
  the list beneath it, numbered in order, each clear of the others;
- the covering pictures hold queens on the squares the search finds, and the
  pages name those squares;
- the bar chart's bars and numbers, and the 8 x 8 table, are queens-solve
  --count's; the growth chart's bars and table are the totals of every board.

help_pictures_check.py BUILT_DOCS QUEENS_SOLVE RESULTS
"""
import html.parser
import json
import math
import pathlib
import re
import subprocess
import sys

failures = []


def fail(message):
    failures.append(message)


def run(*command):
    return subprocess.run([str(c) for c in command], check=True, capture_output=True, text=True).stdout


class Page(html.parser.HTMLParser):
    """The images of a page, the window's list, and the number cells of each table."""

    def __init__(self):
        super().__init__()
        self.images, self.legend, self.tables = [], [], []
        self._in_legend = self._in_number = False
        self._after = None

    def handle_starttag(self, tag, attrs):
        a = dict(attrs)
        if tag == "img":
            self.images.append(a)
            self._after = a.get("src")
        elif tag == "ol" and "legend" in a.get("class", "").split():
            self._in_legend = True
        elif tag == "li" and self._in_legend:
            self.legend.append("")
        elif tag == "table":
            self.tables.append({"after": self._after, "numbers": []})
        elif tag == "td" and "number" in a.get("class", "").split():
            self._in_number = True
            self.tables[-1]["numbers"].append("")

    def handle_endtag(self, tag):
        if tag == "ol":
            self._in_legend = False
        elif tag == "td":
            self._in_number = False

    def handle_data(self, data):
        if self._in_number:
            self.tables[-1]["numbers"][-1] += data
        if self._in_legend and self.legend:
            self.legend[-1] += data


def number(text):
    return int(re.sub(r"[\s\u202f]", "", text))


def chess_names(side, pairs):
    """(column,row) pairs counted from 1 at the top left, as chess squares."""
    names = []
    for pair in pairs:
        column, row = map(int, pair.strip("()").split(","))
        names.append(f"{chr(ord('a') + column - 1)}{side - row + 1}")
    return names


def queens_in_picture(svg):
    """The squares (chess names) where a covering picture draws a queen: each
    queen is a black path moved to its square inside the two-pixel frame."""
    # The board's place in the picture (beside labels, when it has them): x, y, side.
    left, top, edge = map(int, re.search(r'data-board="(\d+) (\d+) (\d+)"', svg).groups())
    spots = re.findall(r'<g fill="#000000"[^>]*transform="matrix\([\d.]+,0,0,[\d.]+,([\d.]+),([\d.]+)\)"[^>]*>\s*<path', svg)
    return (left, top, edge), [(float(x), float(y)) for x, y in spots]


def squares_in_picture(svg, side):
    (left, top, edge), spots = queens_in_picture(svg)
    square = edge / side
    return sorted(f"{chr(ord('a') + int((x - left) // square))}{side - int((y - top) // square)}" for x, y in spots)


def bars(svg):
    """The bars of a chart: (x, height), left to right."""
    found = re.findall(r'<rect x="([\d.]+)" y="[\d.]+" width="[\d.]+" height="([\d.]+)" fill="#e8516a"/>', svg)
    return [(float(x), float(h)) for x, h in found]


checked_windows = set()


def check_marks_apart(window):
    """Each numbered mark whole inside the picture and clear of every other."""
    if window in checked_windows:
        return
    checked_windows.add(window)
    svg = window.read_text(encoding="utf-8")
    width, height = map(int, re.search(r'viewBox="0 0 (\d+) (\d+)"', svg).groups())
    circles = [tuple(map(float, c)) for c in re.findall(r'<circle cx="([\d.]+)" cy="([\d.]+)" r="([\d.]+)"', svg)]
    for i, (x, y, r) in enumerate(circles):
        if x - r < 0 or y - r < 0 or x + r > width or y + r > height:
            fail(f"{window.name}: mark {i + 1} reaches out of the picture")
        for j, (x2, y2, r2) in enumerate(circles[i + 1:], start=i + 1):
            if math.hypot(x - x2, y - y2) < r + r2:
                fail(f"{window.name}: marks {i + 1} and {j + 1} overlap")


def main():
    docs, solve, results = pathlib.Path(sys.argv[1]), sys.argv[2], pathlib.Path(sys.argv[3])
    pictures = docs / "pictures"

    # What the search finds, asked again.
    first8 = run(solve, "--queens", "5").splitlines()[0].split()
    first11 = run(solve, "--size", "11", "--queens", "5", "--search", "cut").splitlines()[0].split()
    coverings = {"covering_8x8.svg": (8, chess_names(8, first8)), "covering_11x11.svg": (11, chess_names(11, first11))}
    counts = {int(q): int(c) for q, c in re.findall(r"^(\d+) queens?: (\d+)$", run(solve, "--count"), re.M)}
    total8 = int(re.search(r"^total: (\d+)$", run(solve, "--count"), re.M)[1])
    totals = {}
    for side in range(1, 19):
        if (results / f"{side}x{side}").is_dir():
            report = run(solve, "--sum", "--json", results / f"{side}x{side}")
        else:
            report = run(solve, "--size", side, "--count", "--json")
        totals[side] = json.loads(report)["total"]

    for name, (side, squares) in coverings.items():
        drawn = squares_in_picture((pictures / name).read_text(encoding="utf-8"), side)
        if drawn != sorted(squares):
            fail(f"{name} draws queens on {drawn}, the search finds {sorted(squares)}")
    queen = squares_in_picture((pictures / "queen.svg").read_text(encoding="utf-8"), 8)
    if len(queen) != 1:
        fail(f"queen.svg draws {len(queen)} queens, not one")

    chart = (pictures / "counts_8x8.svg").read_text(encoding="utf-8")
    shown = [number(t) for t in re.findall(r'<text [^>]*>([\d\u202f]+)</text>', chart)]
    # Each bar has its count above and its number of queens below.
    if shown[0::2] != [counts[q] for q in sorted(counts)] or shown[1::2] != sorted(counts):
        fail(f"counts_8x8.svg shows {shown}, queens-solve --count says {counts}")
    heights = [h for _, h in bars(chart)]
    nonzero = [counts[q] for q in sorted(counts) if counts[q]]
    if len(heights) != len(nonzero) or any(abs(h / c - heights[0] / nonzero[0]) > 0.01 for h, c in zip(heights, nonzero)):
        fail(f"counts_8x8.svg's bars {heights} are not in proportion to {nonzero}")

    growth = bars((pictures / "growth.svg").read_text(encoding="utf-8"))
    if len(growth) != len(totals):
        fail(f"growth.svg has {len(growth)} bars, not one for each of {len(totals)} boards")
    else:
        unit = growth[-1][1] / math.log10(totals[18])
        for (_, height), side in zip(growth, sorted(totals)):
            if abs(max(math.log10(totals[side]) * unit, 1) - height) > 0.2:
                fail(f"growth.svg's bar for {side} x {side} is {height} high, not that of {totals[side]} on its scale")

    pages = sorted(docs.glob("help*.html"))
    if len(pages) < 11:
        fail(f"only {len(pages)} help pages in {docs}")
    for page in pages:
        text = page.read_text(encoding="utf-8")
        if "@HELP_" in text or "@PROJECT_" in text:
            fail(f"{page.name}: a placeholder is left in the page")
        parsed = Page()
        parsed.feed(text)
        if not parsed.images:
            fail(f"{page.name} has no picture")
        for image in parsed.images:
            src, alt = image.get("src", ""), image.get("alt", "")
            if not alt.strip():
                fail(f"{page.name}: <img src=\"{src}\"> has no text alternative")
            if not (page.parent / src).is_file():
                fail(f"{page.name}: <img src=\"{src}\">: no such file")
            if src.startswith("pictures/covering_"):
                side, squares = coverings[src.removeprefix("pictures/")]
                if not all(square in alt for square in squares):
                    fail(f"{page.name}: the text of {src} does not name the squares {squares}")
        suffix = page.stem.removeprefix("help")
        window = f"pictures/window{suffix}.svg"
        if window not in [i.get("src") for i in parsed.images]:
            fail(f"{page.name} does not show {window}")
        elif (page.parent / window).is_file():
            marks = re.findall(r'<g class="mark"[^>]*>.*?<text[^>]*>(\d+)</text>', (page.parent / window).read_text())
            if [int(m) for m in marks] != list(range(1, len(parsed.legend) + 1)) or not marks:
                fail(f"{page.name}: {window} has the marks {marks}, the list beneath it {len(parsed.legend)} entries")
            check_marks_apart(page.parent / window)
        by_picture = {t["after"]: [number(n) for n in t["numbers"]] for t in parsed.tables if t["after"]}
        expected8 = [0] + nonzero + [total8]
        if by_picture.get("pictures/counts_8x8.svg") != expected8:
            fail(f"{page.name}: the table beneath the bar chart says {by_picture.get('pictures/counts_8x8.svg')}, "
                 f"queens-solve --count {expected8}")
        if by_picture.get("pictures/growth.svg") != [totals[s] for s in sorted(totals)]:
            fail(f"{page.name}: the table of the growth chart says {by_picture.get('pictures/growth.svg')}")

    for message in failures:
        print(message)
    print(f"{len(pages)} pages, {len(failures)} faults")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
