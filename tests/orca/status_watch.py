#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Queens developers
# SPDX-License-Identifier: MIT
"""status_watch.py TRANSCRIPT: appends to TRANSCRIPT, with the time, every
message the window's status bar shows, as "-- status shows: ...", so that a
hearing test can tell how long after it appeared a reader spoke it."""

import sys
import time

import pyatspi

transcript = sys.argv[1]


def heard(event):
    try:
        if event.source.getRole() != pyatspi.ROLE_STATUS_BAR or not event.any_data:
            return
    except Exception:  # the object went away
        return
    with open(transcript, "a", encoding="utf-8") as f:
        f.write(f"{time.time():.9f} -- status shows: {event.any_data}\n")


pyatspi.Registry.registerEventListener(heard, "object:property-change:accessible-name")
print("listening", flush=True)
pyatspi.Registry.start()
