#!/usr/bin/python3
# SPDX-FileCopyrightText: 2027 The Queens developers
# SPDX-License-Identifier: MIT
"""reader_words_atspi.py PROGRAM: what a screen reader is told over AT-SPI
of what the screen shows without words:
  - a covered square names the queens that cover it ("b8 covered by a8 and
    c7"), and from more than two their count and lines, each queen with its
    line in the description, which where-am-I reads, with the board's size;
  - Q in try mode names the squares not covered after their count, the
    first ten in reading order, then how many more;
  - Q after a search found a covering names the covering, also after P
    told the progress.
The squares' cover is worked out here from their chess names alone.
Exits non-zero, naming every check that failed. Run it inside
with_accessibility_bus.sh."""

import os
import sys

import pyatspi

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from atspi_helpers import check, do_action, find, find_app, named, press_key, pump, run_client, wait_for  # noqa: E402

LINES = ("row", "column", "rising diagonal", "falling diagonal")


def line_shared(a, b):
    """The line two squares named like "c7" share, or None."""
    (fa, ra), (fb, rb) = ((ord(n[0]) - ord("a"), int(n[1:])) for n in (a, b))
    if ra == rb:
        return "row"
    if fa == fb:
        return "column"
    if fa - ra == fb - rb:
        return "rising diagonal"
    if fa + ra == fb + rb:
        return "falling diagonal"
    return None


def spoken_list(items):
    return items[0] if len(items) == 1 else ", ".join(items[:-1]) + " and " + items[-1]


def expected_cover(square, queens):
    """The name and the description a covered square should have."""
    covers = [(queen, line_shared(square, queen)) for queen in queens if queen != square and line_shared(square, queen)]
    if not covers:
        return f"{square} not covered", "board, 8 by 8"
    if len(covers) <= 2:
        return f"{square} covered by {spoken_list([q for q, _ in covers])}", "board, 8 by 8"
    lines = [line for line in LINES if any(kind == line for _, kind in covers)]
    return (f"{square} covered by {len(covers)} queens: {spoken_list(lines)}",
            f"covered by {spoken_list([f'{q} along the {kind}' for q, kind in covers])}. board, 8 by 8")


class Window:
    def __init__(self, frame):
        self.frame = frame
        self.board = named(frame, "board")
        self.table = self.board.queryTable()
        self.status = find(frame, pyatspi.ROLE_STATUS_BAR)
        self.heard = []
        pyatspi.Registry.registerEventListener(
            lambda e: self.heard.append(e.source.name) if e.source.getRole() == pyatspi.ROLE_NOTIFICATION else None,
            "object:state-changed:showing")

    def cell(self, name):
        return self.table.getAccessibleAt(8 - int(name[1:]), ord(name[0]) - ord("a"))

    def names(self):
        return [self.table.getAccessibleAt(r, c).name for r in range(8) for c in range(8)]

    def key(self, name):
        """A key pressed with the board's focus; what was announced after it."""
        self.board.queryComponent().grabFocus()
        wait_for(lambda: self.board.getState().contains(pyatspi.STATE_FOCUSED) or
                 any(self.table.getAccessibleAt(r, c).getState().contains(pyatspi.STATE_FOCUSED)
                     for r in range(8) for c in range(8)), 5)
        pump(0.3)
        self.heard.clear()
        press_key(name)
        return wait_for(lambda: self.heard[-1] if self.heard else None, 5)


def cover_words(window, queens):
    for queen in queens:
        do_action(window.cell(queen), "Press", checked=False)
        check(wait_for(lambda: window.cell(queen).name == f"{queen} queen", 5), f"a queen on {queen}")
    squares = [chr(ord("a") + c) + str(8 - r) for r in range(8) for c in range(8)]
    counted = [s for s in squares if ": " in expected_cover(s, queens)[0]]
    check(counted, f"some squares are covered by more than two of {queens}: {counted}")
    wrong = []
    for square in squares:
        if square in queens:
            continue
        cell = window.cell(square)
        name, description = expected_cover(square, queens)
        if (cell.name, cell.description) != (name, description):
            wrong.append(f"{square}: {cell.name!r} / {cell.description!r}, not {name!r} / {description!r}")
    check(not wrong, f"with queens on {', '.join(queens)} every square says what covers it: " + "; ".join(wrong[:4]))
    return squares


def squares_left(window, queens, squares):
    said = window.key("q")
    open_squares = [s for s in squares if s not in queens and not line_shared_any(s, queens)]
    named_ones = open_squares[:10]
    more = len(open_squares) - len(named_ones)
    listed = ", ".join(named_ones) + f" and {more} more" if more else spoken_list(named_ones)
    expected = f"queens on {', '.join(queens)}. squares not covered: {len(open_squares)}. {listed}"
    check(said == expected, f"Q in try mode names the squares left: {said!r}, expected {expected!r}")


def line_shared_any(square, queens):
    return any(line_shared(square, queen) for queen in queens)


def q_after_p(window):
    solve = named(window.frame, "solve")
    do_action(solve, "Press")
    spinner = [s for s in pyatspi.findAllDescendants(window.frame, lambda a: a.getRole() == pyatspi.ROLE_SPIN_BUTTON)
               if s.name == "Queens"][0]
    spinner.queryValue().currentValue = 5
    wait_for(lambda: spinner.queryValue().currentValue == 5)
    window.heard.clear()
    do_action(named(window.frame, "GO"), "Press")
    covering = "puzzle solved: queens on a8, c7, e6, b5, d4. Press GO for more solutions."
    check(wait_for(lambda: covering in window.heard, 60), f"GO at 5 names the covering: {window.heard}")
    first = window.key("q")
    check(first == covering, f"Q names the covering: {first!r}")
    progress = window.key("p")
    check(progress is not None and "steps in" in progress, f"P tells the progress: {progress!r}")
    for time in ("once", "twice"):
        again = window.key("q")
        check(again == covering, f"Q after P names the covering {time}: {again!r}")


def main():
    app = wait_for(find_app, 30)
    if not check(app is not None, "an application named 'queens' on the accessibility bus"):
        return 1
    frame = wait_for(lambda: find(app, pyatspi.ROLE_FRAME))
    window = Window(frame)
    queens = ["a8", "c7", "e6"]
    squares = cover_words(window, queens)
    squares_left(window, queens, squares)
    q_after_p(window)
    return 0


if __name__ == "__main__":
    run_client(main)
