#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Queens developers
# SPDX-License-Identifier: MIT
"""play_through_atspi.py PROGRAM [SITE_URL]: starts the window and walks
through it as a screen reader does, over AT-SPI: reads a square, places a
queen through the square's action, hears the status bar announce, reads and
sets the spinner, switches to solve mode through the button's action,
solves, counts the events of a 4-queen search, presses the two pictures
(the addresses they open are caught by an xdg-open of the test's own, which
Qt prefers, and compared with SITE_URL and the help page). Exits non-zero,
naming every check that failed. Run it inside with_accessibility_bus.sh."""

import os
import shutil
import stat
import sys
import tempfile

import pyatspi

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from atspi_helpers import APP_NAME, check, do_action, find, find_app, pump, run_client, wait_for  # noqa: E402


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
    board = pyatspi.findDescendant(frame, lambda a: a.name == "board")
    check(board is not None and "Table" in pyatspi.listInterfaces(board), "the board offers a table")
    # Not the table role, for which a reader reads a whole row when the row
    # changes, nor a panel, whose every square a reader walks on its focus.
    check(board.getRole() == pyatspi.ROLE_CANVAS, f"in a canvas: {board.getRoleName()!r}")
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
    check(table.getAccessibleAt(0, 1).name == "b8 covered by c7", "b8 is covered by c7 now")

    b8 = table.getAccessibleAt(0, 1)
    do_action(b8, "Press")
    check(wait_for(lambda: status.name == "field already covered"),
          f"a press on a covered square: the status bar reads {status.name!r}")
    check(wait_for(lambda: (pyatspi.ROLE_NOTIFICATION, "field already covered") in heard),
          "and announces it as a notification that shows")
    check(b8.name == "b8 covered by c7", "b8 unchanged")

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

    # A search is heard by its status, and tells of the board once it stops:
    # a reader is never behind.
    reset = find(frame, pyatspi.ROLE_PUSH_BUTTON, "reset")
    do_action(reset, "Press")
    spinner.queryValue().currentValue = 4
    check(wait_for(lambda: spinner.queryValue().currentValue == 4), "set to 4")
    pump(1)
    events = []

    def count(event):
        events.append(event.type)

    kinds = ("object:", "focus:", "window:")
    for kind in kinds:
        pyatspi.Registry.registerEventListener(count, kind)
    do_action(go, "Press")
    check(wait_for(lambda: status.name == "no solution", 60), f"GO at 4 finds none: {status.name!r}")
    pump(2)
    for kind in kinds:
        pyatspi.Registry.deregisterEventListener(count, kind)
    check(len(events) <= 100, f"a 4-queen search sends at most 100 events: {len(events)}")
    check(table.getAccessibleAt(0, 0).name == "a8 not covered", "the board as the search left it")

    # The pictures are buttons whose press opens their page, as a click does.
    for name, expected in (("on line help", help_url), ("visit wbsite", site_url)):
        picture = pyatspi.findDescendant(frame, lambda a: a.name == name)
        check(picture is not None and picture.getRole() == pyatspi.ROLE_PUSH_BUTTON,
              f"the picture {name!r} is a button: {picture.getRoleName() if picture else None!r}")
        if picture is None:
            continue
        opened_before = opened()
        do_action(picture, "Press")
        check(wait_for(lambda: len(opened()) > len(opened_before)), f"pressing {name!r} opened something")
        got = opened()[len(opened_before):]
        check(len(got) == 1 and expected(got[0]), f"{name!r} opened {got}")

    return 0


def opened():
    try:
        with open(opened_file, encoding="utf-8") as f:
            return f.read().splitlines()
    except FileNotFoundError:
        return []


def site_url(url):
    # A configured site opens as it is; without one, the help page's About section.
    site = sys.argv[2] if len(sys.argv) > 2 else ""
    return url == site if site else url.startswith("file:") and url.endswith(".html#about")


def help_url(url):
    return url.endswith(".html") or url.startswith("http")


if __name__ == "__main__":
    # Qt opens addresses with xdg-open when it finds one: this one writes them down.
    fake_bin = tempfile.mkdtemp(prefix="queens-xdg-open-")
    opened_file = os.path.join(fake_bin, "opened")
    xdg_open = os.path.join(fake_bin, "xdg-open")
    with open(xdg_open, "w", encoding="utf-8") as f:
        f.write(f'#!/bin/sh\nprintf "%s\\n" "$1" >> "{opened_file}"\n')
    os.chmod(xdg_open, stat.S_IRWXU)
    environment = dict(os.environ, PATH=fake_bin + os.pathsep + os.environ.get("PATH", ""))
    try:
        run_client(main, environment=environment)
    finally:
        shutil.rmtree(fake_bin, ignore_errors=True)
