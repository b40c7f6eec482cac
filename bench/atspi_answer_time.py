#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Queens developers
# SPDX-License-Identifier: MIT
"""atspi_answer_time.py PROGRAM [QUEENS]: starts PROGRAM, runs GO with QUEENS
queens (4 by default) through AT-SPI, and asks it questions as fast as a
screen reader can (the status bar's name, one square's name) until the
search ends; prints how long the answers took and how long the search took.
A client that never stops asking is the worst case for the search. Run it
inside tests/atspi/with_accessibility_bus.sh."""

import statistics
import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib


def pump(seconds):
    end = time.monotonic() + seconds
    context = GLib.MainContext.default()
    while time.monotonic() < end:
        while context.pending():
            context.iteration(False)
        time.sleep(0.02)


def find_app():
    for _ in range(100):
        pump(0.1)
        for app in pyatspi.Registry.getDesktop(0):
            if app is not None and app.name.lower() == "queens":
                return app
    sys.exit("atspi_answer_time: no application 'queens' on the accessibility bus")


def press(accessible, name):
    action = accessible.queryAction()
    action.doAction([action.getName(i) for i in range(action.nActions)].index(name))


program = subprocess.Popen([sys.argv[1]], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
try:
    frame = pyatspi.findDescendant(find_app(), lambda a: a.getRole() == pyatspi.ROLE_FRAME)
    named = lambda name: pyatspi.findDescendant(frame, lambda a: a.name == name)
    status = pyatspi.findDescendant(frame, lambda a: a.getRole() == pyatspi.ROLE_STATUS_BAR)
    spinner = pyatspi.findDescendant(frame, lambda a: a.getRole() == pyatspi.ROLE_SPIN_BUTTON)
    spinner.queryValue().currentValue = int(sys.argv[2]) if len(sys.argv) > 2 else 4
    press(named("solve"), "Toggle")
    pump(1)
    square = named("board").queryTable().getAccessibleAt(3, 3)
    answers = []
    press(named("GO"), "Press")
    start = time.monotonic()
    while time.monotonic() - start < 120:
        asked = time.monotonic()
        message = status.name
        square.name
        answers.append((time.monotonic() - asked) / 2)
        if message in ("no solution", "puzzle solved. Press GO for more solutions."):
            break
    answers.sort()
    print(f"search {time.monotonic() - start:.2f} s; {len(answers) * 2} answers: median "
          f"{statistics.median(answers) * 1000:.2f} ms, 90th percentile {answers[len(answers) * 9 // 10] * 1000:.2f} ms, "
          f"slowest {answers[-1] * 1000:.1f} ms", flush=True)
finally:
    program.terminate()
    program.wait(10)
