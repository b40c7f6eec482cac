#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Queens developers
# SPDX-License-Identifier: MIT
"""key_times.py TRANSCRIPT [FROM_NOTE]: from a transcript that hear.sh
printed, the time from each key to the first thing Orca said after it that
is not the key's own echo ("tab", "space", "left control", in English or German); prints every key with its
time, then the median and the worst. With FROM_NOTE, only the keys after
the note of that text. A key nothing answered before the next key is
listed as silent and left out of the figures."""

import statistics
import sys

lines = [line.rstrip("\n") for line in open(sys.argv[1], encoding="utf-8")]
start_note = sys.argv[2] if len(sys.argv) > 2 else None
events = []
for line in lines:
    parts = line.split(None, 1)
    if len(parts) < 2:
        continue
    try:
        t = float(parts[0])
    except ValueError:
        continue
    events.append((t, parts[1]))
# Orca's echo of a key, in English and German, which is not the program's answer.
ECHOES = {"left shift", "left control", "return", "umschalt links", "steuerung links", "leerzeichen", "enter", "eingabe"}
counting = start_note is None
times, silent = [], []
for i, (t, text) in enumerate(events):
    if text == "-- " + str(start_note):
        counting = True
    if not counting or not text.startswith("-- key "):
        continue
    key = text[len("-- key "):]
    echo = {key.lower().replace("_", " "), key.lower().split("+")[-1].replace("_", " ")}
    answer = None
    for t2, text2 in events[i + 1:]:
        if text2.startswith("-- key ") or text2.startswith("-- type "):
            break
        if text2.startswith("--") or text2.startswith("program:") or text2.lower() in echo or text2.lower() in ECHOES:
            continue
        answer = (t2 - t, text2)
        break
    if answer is None:
        silent.append(key)
        print(f"  {key:12} silent")
    else:
        times.append(answer[0])
        print(f"  {key:12} {answer[0]:6.3f} s  {answer[1]}")
if times:
    print(f"{len(times)} keys answered, {len(silent)} silent: median {statistics.median(times):.3f} s, "
          f"worst {max(times):.3f} s, over 0.5 s: {sum(1 for x in times if x > 0.5)}")
