#!/usr/bin/python3
# SPDX-FileCopyrightText: 2027 The Queens developers
# SPDX-License-Identifier: MIT
"""reader_answer_ratios.py PROGRAM [ROUNDS]: how fast a screen reader's
questions are answered, each against the other, over AT-SPI: the board's
focus and child questions on 26 x 26 against 8 x 8 (goal: at most 2 x), and
questions asked without a pause during a long search against an idle window
(goal: at most 3 x; the search waits for them). Prints one table of medians
and ratios a round. Run it inside tests/atspi/with_accessibility_bus.sh, e.g.
  tests/atspi/with_accessibility_bus.sh /usr/bin/python3 bench/reader_answer_ratios.py build/app/queens 3"""

import os
import subprocess
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests", "atspi"))
import pyatspi  # noqa: E402
from atspi_helpers import find_app, find_apps, pump, wait_for  # noqa: E402
from reader_news_atspi import Window, answer_times, median_time, press  # noqa: E402


def main(rounds):
    window = Window(wait_for(lambda: pyatspi.findDescendant(wait_for(find_app, 30),
                                                            lambda a: a.getRole() == pyatspi.ROLE_FRAME)))
    press(window.solve, "Press")
    window.set_side(8)
    large_program = subprocess.Popen([sys.argv[1], "--size", "26"], stdout=subprocess.DEVNULL,
                                     stderr=subprocess.DEVNULL)
    try:
        apps = wait_for(lambda: find_apps() if len(find_apps()) == 2 else None, 30)
        boards = [pyatspi.findDescendant(app, lambda a: a.name == "board") for app in apps]
        large_board = next(b for b in boards if b.queryTable().nRows == 26)
        print("| round | question | 8 x 8 ms | 26 x 26 ms | ratio |\n|---|---|---|---|---|")
        for r in range(rounds):
            for question, (small, large) in answer_times(window.board, large_board).items():
                print(f"| {r + 1} | {question} | {small * 1000:.3f} | {large * 1000:.3f} | {large / small:.2f} |")
    finally:
        large_program.terminate()
        large_program.wait(10)

    window.set_side(26)
    press(window.reset, "Press")
    status, cell = window.status, window.board.queryTable().getAccessibleAt(3, 3)
    idle = median_time(lambda: (status.name, cell.name), 100)
    window.set_queens(11)
    press(window.go, "Press")
    wait_for(lambda: status.name.startswith("solving puzzle"))
    pump(0.5)
    print("\n| round | idle ms | during a search ms | ratio |\n|---|---|---|---|")
    for r in range(rounds):
        busy = median_time(lambda: (status.name, cell.name), 100)
        print(f"| {r + 1} | {idle * 1000:.3f} | {busy * 1000:.3f} | {busy / idle:.2f} |")
    press(window.reset, "Press")


if __name__ == "__main__":
    program = subprocess.Popen([sys.argv[1]], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    try:
        main(int(sys.argv[2]) if len(sys.argv) > 2 else 3)
    finally:
        program.terminate()
        program.wait(10)
