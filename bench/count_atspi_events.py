#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Queens developers
# SPDX-License-Identifier: MIT
"""count_atspi_events.py: listens on the accessibility bus to every object,
focus and window event, as a screen reader subscribes to them, until SIGTERM
or SIGINT, then prints how many arrived."""

import signal
import sys

import pyatspi
from gi.repository import GLib

count = 0


def heard(event):
    global count
    count += 1


for kind in ("object:", "focus:", "window:"):
    pyatspi.Registry.registerEventListener(heard, kind)


def stop(*_):
    pyatspi.Registry.stop()
    return GLib.SOURCE_REMOVE


GLib.unix_signal_add(GLib.PRIORITY_HIGH, signal.SIGTERM, stop)
GLib.unix_signal_add(GLib.PRIORITY_HIGH, signal.SIGINT, stop)
print("listening", flush=True)
pyatspi.Registry.start()
print(f"{count} events", flush=True)
sys.exit(0)
