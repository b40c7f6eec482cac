#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Queens developers
# SPDX-License-Identifier: MIT
"""The pictures that README.md and the pages in docs/*.md show from
docs/readme/ are, byte for byte, those the build draws for the help page,
and every one of them is shown on some page: a change to the drawing or to
the counts without scripts/update-readme-pictures fails here. Every other
picture a page shows must be there too.

readme_pictures_check.py SOURCE_DIR BUILT_PICTURES_DIR
"""
import pathlib
import re
import sys

# Markdown pictures, ![...](X), and HTML ones, <img src="X">.
PICTURE = re.compile(r'!\[[^\]]*\]\(([^)\s]+)\)|<img\b[^>]*\bsrc="([^"]+)"')

source, built = pathlib.Path(sys.argv[1]).resolve(), pathlib.Path(sys.argv[2])
readme_dir = source / "docs" / "readme"
pages = [source / "README.md"] + sorted((source / "docs").glob("*.md"))
faults = []
shown = {}  # the name of each picture of docs/readme/ shown, and the first page that shows it
for page in pages:
    page_name = page.relative_to(source)
    for match in PICTURE.finditer(page.read_text(encoding="utf-8")):
        target = match.group(1) or match.group(2)
        if re.match(r"[a-z]+:", target):
            continue  # a web address: not ours to check
        path = (page.parent / target).resolve()
        if path.parent == readme_dir:
            shown.setdefault(path.name, page_name)
        elif not path.is_file():
            faults.append(f"{page_name} shows {target}, which is not there")
kept = {p.name for p in readme_dir.glob("*.svg")}
if not shown:
    faults.append("no page shows a picture from docs/readme/")
for name in sorted(shown.keys() - kept):
    faults.append(f"{shown[name]} shows docs/readme/{name}, which is not there")
for name in sorted(kept - shown.keys()):
    faults.append(f"docs/readme/{name} is shown neither in README.md nor in docs/*.md")
for name in sorted(shown.keys() & kept):
    drawn = built / name
    if not drawn.is_file():
        faults.append(f"the build draws no {name}")
    elif drawn.read_bytes() != (readme_dir / name).read_bytes():
        faults.append(f"docs/readme/{name} is not what the build draws now (run scripts/update-readme-pictures)")
for fault in faults:
    print(fault)
print(f"{len(shown)} pictures of docs/readme/ shown on {len(pages)} pages, {len(faults)} faults")
sys.exit(1 if faults else 0)
