# SPDX-FileCopyrightText: 2027 The Queens developers
# SPDX-License-Identifier: MIT
"""What the AT-SPI clients in this folder share: checks that are counted and
named at the end, pumping the bus's events, waiting for a condition, finding
the program and its controls, pressing an action or a key, and running the
program around a client. Each client runs inside with_accessibility_bus.sh."""

import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib

APP_NAME = "queens"
failures = []


def check(condition, what):
    """Prints the check as passed or failed; a failed one is named at the end."""
    print(("ok    " if condition else "FAIL  ") + what, flush=True)
    if not condition:
        failures.append(what)
    return condition


def pump(seconds):
    """Lets the events that the window sent arrive, for seconds."""
    end = time.monotonic() + seconds
    context = GLib.MainContext.default()
    while True:
        while context.pending():
            context.iteration(False)
        if time.monotonic() >= end:
            return
        time.sleep(0.005)


def wait_for(predicate, seconds=10):
    """The predicate's first true value within seconds, or its last value."""
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        pump(0.05)
        value = predicate()
        if value:
            return value
    return predicate()


def find_apps():
    return [app for app in pyatspi.Registry.getDesktop(0) if app is not None and app.name.lower() == APP_NAME]


def find_app():
    apps = find_apps()
    return apps[0] if apps else None


def find(root, role, name=None):
    return pyatspi.findDescendant(root, lambda a: a.getRole() == role and (name is None or a.name == name))


def named(root, name):
    return pyatspi.findDescendant(root, lambda a: a.name == name)


def do_action(accessible, action_name, checked=True):
    """Runs the accessible's action of that name; with checked, a check that it has one."""
    action = accessible.queryAction()
    names = [action.getName(i) for i in range(action.nActions)]
    if checked:
        check(action_name in names, f"{accessible.name!r} offers the action {action_name!r} (it has {names})")
    if action_name in names:
        action.doAction(names.index(action_name))


def press_key(name, window_title="queens puzzle"):
    """Presses and releases a key (an X keysym name: "q", "Tab") in the
    window of that title, given the keyboard's focus, as xdotool does."""
    subprocess.run(["xdotool", "search", "--sync", "--limit", "1", "--onlyvisible", "--name", f"^{window_title}$",
                    "windowfocus", "--sync", "key", name], check=True, timeout=10)


def run_client(main, arguments=(), environment=None):
    """Starts the program (sys.argv[1]) with arguments, runs main(), ends the
    program, prints what it said when a check failed, and exits with main's
    status, non-zero when any check failed."""
    program = subprocess.Popen([sys.argv[1], *arguments], stdout=subprocess.PIPE, stderr=subprocess.STDOUT, env=environment)
    try:
        status = main()
    finally:
        program.terminate()
        output = program.communicate(timeout=10)[0].decode(errors="replace")
    if failures:
        print("FAILED: " + "; ".join(failures), flush=True)
    elif status == 0:
        print("all checks passed", flush=True)
    if (status != 0 or failures) and output:
        print("--- the program said:\n" + output, flush=True)
    sys.exit(1 if status != 0 or failures else 0)
