#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Queens developers
# SPDX-License-Identifier: MIT
"""The pictures README.md shows from docs/readme/ are, byte for byte, those
the build draws for the help page, and every one of them is shown: a change
to the drawing or to the counts without scripts/update-readme-pictures
fails here.

readme_pictures_check.py SOURCE_DIR BUILT_PICTURES_DIR
"""
import pathlib
import re
import sys

source, built = pathlib.Path(sys.argv[1]), pathlib.Path(sys.argv[2])
readme = (source / "README.md").read_text(encoding="utf-8")
# Markdown pictures, ![...](docs/readme/X), and HTML ones, <img src="docs/readme/X">.
shown = set(re.findall(r'(?:\]\(|src=")docs/readme/([^)"\s]+)', readme))
kept = {p.name for p in (source / "docs/readme").glob("*.svg")}
faults = []
if not shown:
    faults.append("README.md shows no picture from docs/readme/")
for name in sorted(shown - kept):
    faults.append(f"README.md shows docs/readme/{name}, which is not there")
for name in sorted(kept - shown):
    faults.append(f"docs/readme/{name} is not shown in README.md")
for name in sorted(shown & kept):
    drawn = built / name
    if not drawn.is_file():
        faults.append(f"the build draws no {name}")
    elif drawn.read_bytes() != (source / "docs/readme" / name).read_bytes():
        faults.append(f"docs/readme/{name} is not what the build draws now (run scripts/update-readme-pictures)")
for fault in faults:
    print(fault)
print(f"{len(shown)} pictures, {len(faults)} faults")
sys.exit(1 if faults else 0)
