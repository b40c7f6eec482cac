#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2027 The Queens developers
# SPDX-License-Identifier: MIT
"""Every link between the project's Markdown pages (README.md, docs/*.md,
results/, its folders' README.md) leads somewhere: to a file or folder that
is there, and, with #anchor, to a heading of that page, named as GitHub
names headings. Web addresses are not followed.

docs_links_check.py SOURCE_DIR
"""
import pathlib
import re
import sys

LINK = re.compile(r"(?<!!)\[[^\]]*\]\(([^)\s]+)\)")
HEADING = re.compile(r"^#{1,6}\s+(.*?)\s*#*\s*$")


def prose_lines(text):
    """The lines outside fenced and indented code blocks, inline code left out."""
    fenced = False
    for line in text.splitlines():
        if line.lstrip().startswith("```"):
            fenced = not fenced
            continue
        if fenced or line.startswith("    ") and not line.lstrip().startswith(("-", "*", "|")):
            continue
        yield re.sub(r"`[^`]*`", "", line)


def anchors(page):
    """The anchors of page's headings, as GitHub makes them: lower case,
    punctuation but - and _ left out, spaces as -, repeats numbered."""
    found, seen = set(), {}
    for line in prose_lines(page.read_text(encoding="utf-8")):
        match = HEADING.match(line)
        if not match:
            continue
        title = re.sub(r"\[([^\]]*)\]\([^)]*\)", r"\1", match.group(1))
        slug = "".join(c for c in title.lower() if c.isalnum() or c in " -_").replace(" ", "-")
        number = seen.get(slug, 0)
        seen[slug] = number + 1
        found.add(slug if number == 0 else f"{slug}-{number}")
    return found


def main(source):
    pages = [source / "README.md", *sorted((source / "docs").glob("*.md")),
             *sorted((source / "results").glob("**/*.md"))]
    faults, links = [], 0
    for page in pages:
        name = page.relative_to(source)
        for line in prose_lines(page.read_text(encoding="utf-8")):
            for target in LINK.findall(line):
                if re.match(r"[a-z]+:", target):
                    continue
                links += 1
                path_part, _, anchor = target.partition("#")
                path = (page.parent / path_part).resolve() if path_part else page
                if not path.exists():
                    faults.append(f"{name} links to {target}: no {path_part} there")
                elif anchor and path.suffix == ".md" and anchor not in anchors(path):
                    faults.append(f"{name} links to {target}: no heading #{anchor} in {path.relative_to(source)}")
    if links == 0:
        faults.append("no link found between the pages")
    for fault in faults:
        print(fault)
    print(f"{links} links on {len(pages)} pages, {len(faults)} faults")
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main(pathlib.Path(sys.argv[1]).resolve()))
