#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2027 The Queens developers
# SPDX-License-Identifier: MIT
"""The web page against the native program, in one run: the cut search's
steps a second through the page's adapter, natively and as WebAssembly in
headless Chromium; how soon the page opened from a file is ready to play;
and its size, gzipped. Prints a Markdown table.

    bench/web_page_bench.py [BUILD_DIR]   (default: build)"""

import gzip
import pathlib
import statistics
import subprocess
import sys

ROOT = pathlib.Path(__file__).resolve().parents[1]
sys.path.insert(0, str(ROOT / "tests" / "web"))

# (side, queens, steps): boards whose steps take from microseconds to a millisecond.
WORKLOADS = [(8, 5, 2_000_000), (10, 5, 200_000), (12, 7, 20_000), (14, 8, 2_000)]
# With the cut's helper threads: a board where the scans are long.
HELPED = (14, 8, 2_000)
OPENINGS = 7
RUNS = 3


def main():
    build = pathlib.Path(sys.argv[1] if len(sys.argv) > 1 else ROOT / "build").resolve()
    page_file = build / "web" / "queens.html"
    native = build / "web" / "queens_page_steps"
    import os
    os.environ["QUEENS_WEB_PAGE"] = str(page_file)
    from page_driver import Page
    from page_test import serve

    rows = []
    page = Page()
    try:
        for side, queens, steps in WORKLOADS:
            native_rates, wasm_rates = [], []
            for _ in range(RUNS):
                taken, seconds = subprocess.run([str(native), str(side), str(queens), str(steps)], check=True,
                                                capture_output=True, text=True).stdout.split()
                native_rates.append(float(taken) / float(seconds))
                taken, ms = page.script("const t = performance.now(); const n = window.queensBenchSteps(...arguments);"
                                        "return [n, performance.now() - t];", side, queens, steps)
                wasm_rates.append(taken / (ms / 1000))
            n, w = statistics.median(native_rates), statistics.median(wasm_rates)
            rows.append(f"| {side} × {side}, {queens} queens, {steps:,} steps | {n:,.0f} | {w:,.0f} | {w / n:.2f} |")
        def ready_times(url):
            times = []
            for _ in range(OPENINGS):
                page.driver.get(url)
                page.wait(lambda: page.script("return document.getElementById('window').dataset.ready") == "yes",
                          "not ready")
                times.append(page.script("return performance.getEntriesByName('queens-ready')[0].startTime"))
            return times

        ready = ready_times(page_file.as_uri())
        server = serve(page_file.parent, isolated=True)
        try:
            isolated = ready_times(f"http://127.0.0.1:{server.server_address[1]}/{page_file.name}")
            helpers = page.script("return document.getElementById('window').dataset.helpers")
            # The cut's helper threads, where the page is cross-origin isolated, against the native ones.
            side, queens, steps = HELPED
            native_rates, wasm_rates = [], []
            for _ in range(RUNS):
                taken, seconds = subprocess.run([str(native), str(side), str(queens), str(steps), helpers], check=True,
                                                capture_output=True, text=True).stdout.split()
                native_rates.append(float(taken) / float(seconds))
                taken, ms = page.script("const t = performance.now(); const n = window.queensBenchSteps(...arguments);"
                                        "return [n, performance.now() - t];", side, queens, steps, -1)
                wasm_rates.append(taken / (ms / 1000))
            n, w = statistics.median(native_rates), statistics.median(wasm_rates)
            rows.append(f"| {side} × {side}, {queens} queens, {steps:,} steps, {helpers} helper threads | {n:,.0f} | "
                        f"{w:,.0f} | {w / n:.2f} |")
        finally:
            server.shutdown()
            server.server_close()
    finally:
        page.close()

    raw = page_file.read_bytes()
    print("| cut search | native steps/s | WebAssembly steps/s | WebAssembly ÷ native |")
    print("| --- | ---: | ---: | ---: |")
    print("\n".join(rows))
    print()
    print("| page | value |")
    print("| --- | ---: |")
    print(f"| ready to play, opened from a file (median of {OPENINGS}; slowest) | "
          f"{statistics.median(ready):.0f} ms; {max(ready):.0f} ms |")
    print(f"| ready to play, cross-origin isolated from a local server, {helpers} helper threads "
          f"(median; slowest) | {statistics.median(isolated):.0f} ms; {max(isolated):.0f} ms |")
    print(f"| size | {len(raw) / 1024:.0f} KB |")
    print(f"| size gzipped (-9) | {len(gzip.compress(raw, 9)) / 1024:.0f} KB |")


if __name__ == "__main__":
    main()
