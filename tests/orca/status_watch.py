#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Queens developers
# SPDX-License-Identifier: MIT
"""status_watch.py TRANSCRIPT FOCUS: appends to TRANSCRIPT, with the time, every
message the window's status bar shows, as "-- status shows: ...", so that a
hearing test can tell how long after it appeared a reader spoke it; and
keeps in the file FOCUS the name of the object that has the focus, its
parent's name and the names of the labels it is labelled by (a list box is
named by its choice, labelled by its caption), separated by tabs."""

import os
import sys
import time

import pyatspi

transcript, focus_file = sys.argv[1], sys.argv[2]


def heard(event):
    try:
        if event.source.getRole() != pyatspi.ROLE_STATUS_BAR or not event.any_data:
            return
    except Exception:  # the object went away
        return
    with open(transcript, "a", encoding="utf-8") as f:
        f.write(f"{time.time():.9f} -- status shows: {event.any_data}\n")


def focused(event):
    try:
        if not event.detail1:
            return
        parent = event.source.parent
        labels = [target.name for relation in event.source.getRelationSet()
                  if relation.getRelationType() == pyatspi.RELATION_LABELLED_BY
                  for target in (relation.getTarget(i) for i in range(relation.getNTargets()))]
        line = "\t".join([event.source.name, parent.name if parent is not None else ""] + labels) + "\n"
    except Exception:  # the object went away
        return
    with open(focus_file + ".new", "w", encoding="utf-8") as f:
        f.write(line)
    os.replace(focus_file + ".new", focus_file)


pyatspi.Registry.registerEventListener(heard, "object:property-change:accessible-name")
pyatspi.Registry.registerEventListener(focused, "object:state-changed:focused")
print("listening", flush=True)
pyatspi.Registry.start()
