#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Queens developers
# SPDX-License-Identifier: MIT
"""reader_news_atspi.py PROGRAM [pause]: what a screen reader is told, over AT-SPI:
  - after a 5-queen GO on 8 x 8 and on 11 x 11 the announcement names the
    covering's squares, the same squares the board's cells read as queens,
    and those cells cover the board;
  - the board's focus and child questions are answered on 26 x 26 as on 8 x 8;
  - a square, which where-am-I reads by its role, name and description,
    is described by the board's name and size (the board's own name it leaves out);
  - the status line, its announcements and the news of its name never give
    a reader the dots of "solving puzzle..." or an ellipsis;
  - while a search runs, a reader's questions are answered; "pause" checks
    this alone.
How fast the answers come, each against the other, is measured by
bench/reader_answer_ratios.py, not here.
Exits non-zero, naming every check that failed. Run it inside
with_accessibility_bus.sh."""

import os
import statistics
import subprocess
import sys
import time

import pyatspi

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from atspi_helpers import check, do_action, find_apps, find_app, pump, run_client, wait_for  # noqa: E402


def press(accessible, name):
    do_action(accessible, name, checked=False)


def median_time(question, rounds):
    times = []
    for _ in range(rounds):
        start = time.perf_counter()
        question()
        times.append(time.perf_counter() - start)
    return statistics.median(times)


class Window:
    def __init__(self, frame):
        self.frame = frame
        named = lambda name: pyatspi.findDescendant(frame, lambda a: a.name == name)
        self.board = named("board")
        self.status = pyatspi.findDescendant(frame, lambda a: a.getRole() == pyatspi.ROLE_STATUS_BAR)
        self.spinners = {a.name: a for a in pyatspi.findAllDescendants(frame, lambda a: a.getRole() == pyatspi.ROLE_SPIN_BUTTON)}
        self.go = named("GO")
        self.reset = named("reset")
        self.solve = named("solve")
        self.heard = []
        pyatspi.Registry.registerEventListener(
            lambda e: self.heard.append(e.source.name) if e.source.getRole() == pyatspi.ROLE_NOTIFICATION else None,
            "object:state-changed:showing")
        # What a reader is told of the status bar's name as it changes.
        self.status_news = []
        pyatspi.Registry.registerEventListener(
            lambda e: self.status_news.append(e.source.name) if e.source.getRole() == pyatspi.ROLE_STATUS_BAR else None,
            "object:property-change:accessible-name")

    def set_side(self, side):
        self.spinners["Board"].queryValue().currentValue = side
        return wait_for(lambda: self.board.queryTable().nRows == side)

    def set_queens(self, count):
        self.spinners["Queens"].queryValue().currentValue = count
        return wait_for(lambda: self.spinners["Queens"].queryValue().currentValue == count)

    def cells(self):
        table = self.board.queryTable()
        return [table.getAccessibleAt(r, c).name for r in range(table.nRows) for c in range(table.nColumns)]


def covering_spoken(window, side):
    check(window.set_side(side), f"the board is {side} x {side}")
    press(window.reset, "Press")
    check(window.set_queens(5), "5 queens")
    window.heard.clear()
    press(window.go, "Press")
    solved = "puzzle solved. Press GO for more solutions."
    # Asked seldom: a reader's questions hold the search back a little each.
    end = time.monotonic() + 200
    while window.status.name != solved and time.monotonic() < end:
        pump(1)
    check(window.status.name == solved, f"GO at 5 on {side} x {side}: {window.status.name!r}")
    spoken = wait_for(lambda: [h for h in window.heard if h.startswith("puzzle solved:")])
    check(len(spoken) == 1, f"the covering announced once on {side} x {side}: {spoken}")
    if not spoken:
        return None
    prefix, suffix = "puzzle solved: queens on ", ". Press GO for more solutions."
    said = spoken[0]
    check(said.startswith(prefix) and said.endswith(suffix), f"announced as {said!r}")
    named = said[len(prefix):-len(suffix)].split(", ")
    cells = window.cells()
    queens = sorted(name.split(" ")[0] for name in cells if name.endswith(" queen"))
    check(sorted(named) == queens, f"the squares named {named} are the cells reading queen {queens}")
    check(len(named) == 5 and all((name.endswith(" queen") or " covered" in name) and not name.endswith("not covered") for name in cells),
          f"five queens that cover every square of {side} x {side}")
    return named


def where_am_i(window):
    """Where-am-I on a square reads the square's role, name and description,
    and of the board only its role."""
    for side in (8, 26):
        window.set_side(side)
        board = window.board
        for row, column in ((0, 0), (side - 1, side - 1)):
            cell = board.queryTable().getAccessibleAt(row, column)
            check(cell.getRole() == pyatspi.ROLE_TABLE_CELL and cell.parent == board,
                  f"{side} x {side}: the square {cell.name!r} is a cell of the board")
            check(board.name == "board" and cell.description == f"board, {side} by {side}",
                  f"{side} x {side}: the square {cell.name!r} is described by the board's name and size: {cell.description!r}")
    window.set_side(8)


def no_dots(texts):
    return [t for t in texts if "..." in t or "\u2026" in t]


def questions(board, side):
    """The questions a reader asks when the focus lands on the board, by name."""
    cell = board.queryTable().getAccessibleAt(side // 2, side // 2)
    last = board.getChildAtIndex(board.childCount - 1)
    return {
        "child count": lambda: board.childCount,
        "last child": lambda: board.getChildAtIndex(board.childCount - 1).name,
        "index in parent": lambda: last.getIndexInParent(),
        "cell at": lambda: board.queryTable().getAccessibleAt(side - 1, 0).name,
        "cell state": lambda: cell.getState().contains(pyatspi.STATE_FOCUSED),
        "focus": lambda: focus_questions(board, side),
    }


def answer_times(small_board, large_board, rounds=60):
    """Median answer times of each question on both boards, asked in turn,
    so that the machine's load falls on both alike."""
    small, large = questions(small_board, 8), questions(large_board, 26)
    times = {name: ([], []) for name in small}
    for _ in range(rounds):
        for name in small:
            for ask, into in ((small[name], times[name][0]), (large[name], times[name][1])):
                start = time.perf_counter()
                ask()
                into.append(time.perf_counter() - start)
    return {name: (statistics.median(a), statistics.median(b)) for name, (a, b) in times.items()}


def focus_questions(board, side):
    """What a reader asks when the focus lands on a square: the square, its
    state, its place in the board and the board around it."""
    cell = board.queryTable().getAccessibleAt(side - 1, side - 1)
    return (cell.name, cell.getRole(), cell.getState().contains(pyatspi.STATE_FOCUSED), cell.getIndexInParent(),
            cell.parent.name, cell.parent.childCount, board.getState().contains(pyatspi.STATE_FOCUSED))


def main(only):
    app = wait_for(find_app, 30)
    if app is None:
        print("FAIL  no application named 'queens' on the accessibility bus", flush=True)
        return 1
    frame = wait_for(lambda: pyatspi.findDescendant(app, lambda a: a.getRole() == pyatspi.ROLE_FRAME))
    window = Window(frame)
    for name in ("solve", "try"):
        button = pyatspi.findDescendant(frame, lambda a: a.name == name)
        check(button is not None and button.getRole() == pyatspi.ROLE_RADIO_BUTTON,
              f"the mode button {name!r} is a radio button: {button.getRoleName() if button else None!r}")
    press(window.solve, "Press")
    check(wait_for(lambda: window.go.getState().contains(pyatspi.STATE_ENABLED)), "solve mode")
    if only != "pause":
        where_am_i(window)
        covering_and_answer_times(window)
    search_waits_for_questions(window)
    return 0


def covering_and_answer_times(window):
    eight = covering_spoken(window, 8)
    check(eight == ["a8", "c7", "e6", "b5", "d4"], f"on 8 x 8 the first covering, in the order placed: {eight}")
    covering_spoken(window, 11)

    # A second window with the largest board beside this one, at 8 x 8.
    window.set_side(8)
    large_program = subprocess.Popen([sys.argv[1], "--size", "26"], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    try:
        apps = wait_for(lambda: find_apps() if len(find_apps()) == 2 else None, 30)
        check(apps is not None, "a second window")
        if not apps:
            return
        boards = [pyatspi.findDescendant(app, lambda a: a.name == "board") for app in apps]
        large_board = next(b for b in boards if b.queryTable().nRows == 26)
        # Every question a reader asks is answered on both boards; how fast,
        # each against the other, is bench/reader_answer_ratios.py's to say.
        for question, (small, large) in answer_times(window.board, large_board, rounds=3).items():
            check(small > 0 and large > 0, f"{question}: answered on 8 x 8 and on 26 x 26")
    finally:
        large_program.terminate()
        large_program.wait(10)


def search_waits_for_questions(window):
    # A long search: 11 queens on 26 x 26.
    window.set_side(26)
    press(window.reset, "Press")
    status, cell = window.status, window.board.queryTable().getAccessibleAt(3, 3)
    window.set_queens(11)
    window.heard.clear()
    window.status_news.clear()
    press(window.go, "Press")
    check(wait_for(lambda: status.name == "solving puzzle"), f"a search runs: {status.name!r}")
    pump(0.5)
    # Questions asked without a pause are answered while the search runs
    # (how fast, against an idle window: bench/reader_answer_ratios.py).
    answers = [(status.name, cell.name) for _ in range(100)]
    check(all(name for name, _ in answers), "every question answered during the search")
    check(status.name == "solving puzzle", f"the search ran throughout: {status.name!r}")
    # "solving puzzle", with the reason GO will find nothing where the number of queens is too few.
    check(any(h.startswith("solving puzzle") for h in window.heard) and not no_dots(window.heard),
          f"announced without dots: {window.heard}")
    check("solving puzzle" in window.status_news and not no_dots(window.status_news),
          f"the status bar's name changed to it without dots: {window.status_news}")
    press(window.reset, "Press")


if __name__ == "__main__":
    run_client(lambda: main(sys.argv[2] if len(sys.argv) > 2 else ""))
