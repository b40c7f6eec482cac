#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Queens developers
# SPDX-License-Identifier: MIT
"""play_through_atspi.py PROGRAM: starts the window and walks through it as
a screen reader does, over AT-SPI: reads a square, places a queen through
the square's action, hears the status bar announce, reads and sets the
spinner, switches to solve mode through the button's action, solves. Exits
non-zero, naming every check that failed. Run it inside
with_accessibility_bus.sh."""

import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib

APP_NAME = "queens"
failures = []


def check(condition, what):
    print(("ok    " if condition else "FAIL  ") + what, flush=True)
    if not condition:
        failures.append(what)


def pump(seconds):
    """Lets the events that the window sent arrive."""
    end = time.monotonic() + seconds
    context = GLib.MainContext.default()
    while time.monotonic() < end:
        while context.pending():
            context.iteration(False)
        time.sleep(0.02)


def wait_for(predicate, seconds=10):
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        pump(0.1)
        value = predicate()
        if value:
            return value
    return predicate()


def find_app():
    for app in pyatspi.Registry.getDesktop(0):
        if app is not None and app.name.lower() == APP_NAME.lower():
            return app
    return None


def find(root, role, name=None):
    return pyatspi.findDescendant(root, lambda a: a.getRole() == role and (name is None or a.name == name))


def do_action(accessible, action_name):
    action = accessible.queryAction()
    names = [action.getName(i) for i in range(action.nActions)]
    check(action_name in names, f"{accessible.name!r} offers the action {action_name!r} (it has {names})")
    if action_name in names:
        action.doAction(names.index(action_name))


def main():
    app = wait_for(find_app, 30)
    if app is None:
        print(f"FAIL  no application named {APP_NAME!r} on the accessibility bus", flush=True)
        return 1
    heard = []
    pyatspi.Registry.registerEventListener(
        lambda e: heard.append((e.source.getRole(), e.source.name)), "object:state-changed:showing")

    frame = wait_for(lambda: find(app, pyatspi.ROLE_FRAME))
    check(frame is not None and frame.name == "queens puzzle", "the window is the frame 'queens puzzle'")
    board = find(frame, pyatspi.ROLE_TABLE, "board")
    check(board is not None, "the board is a table")
    table = board.queryTable()
    check((table.nRows, table.nColumns) == (8, 8), "of 8 x 8 squares")
    a8 = table.getAccessibleAt(0, 0)
    check(a8.name == "a8 not covered", f"the top-left square reads {a8.name!r}")
    check(a8.getRole() == pyatspi.ROLE_TABLE_CELL, "as a table cell")
    check(a8.getState().contains(pyatspi.STATE_FOCUSABLE), "that can take focus")

    status = find(frame, pyatspi.ROLE_STATUS_BAR)
    check(status is not None and status.name == "welcome at the queens puzzle",
          f"the status bar reads {status.name if status else None!r}")

    c7 = table.getAccessibleAt(1, 2)
    do_action(c7, "Press")
    check(wait_for(lambda: c7.name == "c7 queen"), f"the press put a queen on c7: {c7.name!r}")
    check(table.getAccessibleAt(0, 0).name == "a8 not covered", "a8 stays free")
    check(table.getAccessibleAt(0, 1).name == "b8 covered", "b8 is covered now")

    b8 = table.getAccessibleAt(0, 1)
    do_action(b8, "Press")
    check(wait_for(lambda: status.name == "field already covered"),
          f"a press on a covered square: the status bar reads {status.name!r}")
    check(wait_for(lambda: (pyatspi.ROLE_NOTIFICATION, "field already covered") in heard),
          "and announces it as a notification that shows")
    check(b8.name == "b8 covered", "b8 unchanged")

    spinner = find(frame, pyatspi.ROLE_SPIN_BUTTON)
    check(spinner is not None, "the number of queens is a spin button")
    value = spinner.queryValue()
    check((value.currentValue, value.minimumValue, value.maximumValue) == (1, 1, 8),
          f"reading 1 from 1 to 8: {value.currentValue}, {value.minimumValue}, {value.maximumValue}")
    value.currentValue = 5
    check(wait_for(lambda: spinner.queryValue().currentValue == 5), "set to 5")

    go = find(frame, pyatspi.ROLE_PUSH_BUTTON, "GO")
    check(go is not None and not go.getState().contains(pyatspi.STATE_ENABLED), "GO is disabled in try mode")
    solve = pyatspi.findDescendant(frame, lambda a: a.name == "solve")
    do_action(solve, "Toggle")
    check(wait_for(lambda: go.getState().contains(pyatspi.STATE_ENABLED)), "toggling solve enabled GO")
    check(wait_for(lambda: status.name == "click GO to solve"), f"the status bar reads {status.name!r}")
    check(solve.getState().contains(pyatspi.STATE_CHECKED), "solve shows checked")
    try_button = pyatspi.findDescendant(frame, lambda a: a.name == "try")
    check(not try_button.getState().contains(pyatspi.STATE_CHECKED), "try shows unchecked")
    d5 = table.getAccessibleAt(3, 3)
    do_action(d5, "Press")
    pump(0.5)
    check(d5.name == "d5 not covered", "in solve mode a square's action places nothing")

    do_action(go, "Press")
    check(wait_for(lambda: status.name == "puzzle solved. Press GO for more solutions.", 60),
          f"GO at 5 solves: {status.name!r}")
    queens = sum(1 for r in range(8) for c in range(8) if table.getAccessibleAt(r, c).name.endswith(" queen"))
    check(queens == 5, f"five squares read queen: {queens}")

    print("FAILED: " + "; ".join(failures) if failures else "all checks passed", flush=True)
    return 1 if failures else 0


if __name__ == "__main__":
    program = subprocess.Popen([sys.argv[1]], stdout=subprocess.PIPE, stderr=subprocess.STDOUT)
    try:
        status = main()
    finally:
        program.terminate()
        output = program.communicate(timeout=10)[0].decode(errors="replace")
    if status != 0 and output:
        print("--- the program said:\n" + output, flush=True)
    sys.exit(status)
