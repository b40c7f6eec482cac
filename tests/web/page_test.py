#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2027 The Queens developers
# SPDX-License-Identifier: MIT
"""The web page played in headless Chromium: by hand, by GO, with too few
queens, interrupted, on another board, in another language, from the
keyboard, from a web server, and audited by axe-core. Run one test by its
name: page_test.py PageTest.test_by_hand_covers."""

import functools
import http.server
import os
import pathlib
import re
import threading
import unittest
import xml.etree.ElementTree as ET

from selenium.webdriver.common.keys import Keys

from page_driver import PAGE, Page

SOURCE = pathlib.Path(__file__).resolve().parents[2]
AXE = os.environ.get("QUEENS_AXE", "")


def translation(language, context, source):
    """The text as translations/queens_LANG.ts gives it."""
    root = ET.parse(SOURCE / "translations" / f"queens_{language}.ts").getroot()
    for c in root.iter("context"):
        if c.findtext("name") == context:
            for m in c.iter("message"):
                if m.findtext("source") == source:
                    return m.findtext("translation")
    raise AssertionError(f"{language}: no {context} text {source!r}")


# The board as the grid names it, one letter a square: Q a queen, + covered, . not covered.
def picture(page):
    names = page.cell_names()
    side = int(len(names) ** 0.5)
    marks = {"queen": "Q", "covered": "+", "not covered": "."}
    rows = ["".join(marks[n.split(" ", 1)[1]] for n in names[r * side:(r + 1) * side]) for r in range(side)]
    return "\n".join(rows)


def picture_of(names, queen, not_covered):
    """The same for the words of another language: Q, . and + for the rest."""
    marks = lambda state: "Q" if state == queen else "." if state == not_covered else "+"
    return "".join(marks(n.split(" ", 1)[1]) for n in names)


def serve(directory, isolated=False):
    """A static server on the loopback for directory; isolated: with the
    headers that make its pages cross-origin isolated. Returns its server."""
    class Handler(http.server.SimpleHTTPRequestHandler):
        def end_headers(self):
            if isolated:
                self.send_header("Cross-Origin-Opener-Policy", "same-origin")
                self.send_header("Cross-Origin-Embedder-Policy", "require-corp")
            super().end_headers()

        def log_message(self, *args):
            pass

    server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), functools.partial(Handler, directory=str(directory)))
    threading.Thread(target=server.serve_forever, daemon=True).start()
    return server


# The coverings GO finds one after another, as a reader hears them, or the
# status line where it finds none.
def coverings_found(page, side, queens, count):
    page.set_number("Board", side)
    page.press("solve")
    page.set_number("Queens", queens)
    page.choose_pace("fast")
    found = []
    for _ in range(count):
        page.press("GO")
        page.wait_search_end()
        solved = page.status() == "puzzle solved. Press GO for more solutions."
        if solved:
            page.wait(lambda: page.notice() != "", "the covering was not told")
        found.append(page.notice() if solved else page.status())
    return found


def what_the_page_shows(page, what):
    """The square the hint marks ("c4 up" round a queen to take up), the
    board's side, the cell with the focus, the clipboard, or the clipboard
    field (its label, text and whether the text is selected; None when hidden)."""
    if what == "hint":
        return page.script(
            "const m = document.getElementById('hintMark'); if (m.hidden) return null;"
            "const r = m.getBoundingClientRect(), x = r.x + r.width / 2, y = r.y + r.height / 2;"
            "const cell = [...document.querySelectorAll('[role=gridcell]')].find(c => {"
            " const b = c.getBoundingClientRect(); return b.left < x && x < b.right && b.top < y && y < b.bottom; });"
            "return cell.getAttribute('aria-label').split(' ')[0] + (m.classList.contains('takeUp') ? ' up' : '')")
    if what == "side":
        return round(len(page.cell_names()) ** 0.5)
    if what == "focus":
        return page.script("return document.activeElement.getAttribute('aria-label')")
    if what == "clipboard":
        return page.clipboard()
    if what == "field":
        return page.script(
            "const f = document.getElementById('clipboardText'); if (document.getElementById('clipboardArea').hidden) return null;"
            "return [f.labels[0].textContent, f.value, document.activeElement === f && f.value !== ''"
            " && f.selectionStart === 0 && f.selectionEnd === f.value.length]")
    raise AssertionError(f"nothing called {what}")


class PageTest(unittest.TestCase):
    def serve(self, isolated=False):
        server = serve(PAGE.parent, isolated)
        self.addCleanup(server.server_close)
        self.addCleanup(server.shutdown)
        return f"http://127.0.0.1:{server.server_address[1]}/{PAGE.name}"

    def open(self, **kwargs):
        page = Page(**kwargs)
        self.addCleanup(page.close)
        return page

    def test_by_hand_covers(self):
        page = self.open()
        self.assertEqual(page.status(), "welcome at the queens puzzle")
        page.press("try")
        page.cell("a8").click()
        self.assertEqual(page.cell("a8").get_attribute("aria-label"), "a8 queen")
        self.assertEqual(page.cell("h1").get_attribute("aria-label"), "h1 covered")
        page.cell("b8").click()  # on a8's row
        self.assertEqual(page.status(), "field already covered")
        for square in ("c7", "e6", "b5"):
            page.cell(square).click()
            self.assertEqual(page.status(), "")
        self.assertIn(".", picture(page))
        page.driver.switch_to.active_element.send_keys("q")
        open_squares = picture(page).count(".")
        self.assertGreater(open_squares, 0)
        self.assertEqual(page.notice(), f"queens on a8, c7, e6, b5. squares not covered: {open_squares}")
        page.cell("d4").click()
        self.assertEqual(page.status(), "all fields covered")
        self.assertEqual(picture(page).replace("Q", "+"), "\n".join(["+" * 8] * 8))
        # A queen taken up again uncovers its squares.
        page.cell("d4").click()
        self.assertEqual(page.cell("d4").get_attribute("aria-label"), "d4 not covered")
        self.assertEqual(page.queens(), ["a8", "b5", "c7", "e6"])
        self.assertEqual(page.errors(), [], "opened from a file")

    def test_go_finds_the_first_covering_then_the_next(self):
        page = self.open()
        page.press("solve")
        self.assertEqual(page.status(), "click GO to solve")
        page.set_number("Queens", 5)
        page.press("GO")
        page.wait_search_end()
        self.assertEqual(page.status(), "puzzle solved. Press GO for more solutions.")
        self.assertEqual(page.notice(), "puzzle solved: queens on a8, c7, e6, b5, d4. Press GO for more solutions.")
        first = page.queens()
        self.assertEqual(first, ["a8", "b5", "c7", "d4", "e6"])
        page.press("GO")
        page.wait_search_end()
        self.assertEqual(page.status(), "puzzle solved. Press GO for more solutions.")
        second = page.queens()
        self.assertEqual(len(second), 5)
        self.assertNotEqual(second, first)
        self.assertNotIn(".", picture(page), "the next covering covers the board")
        # The search goes on in its order: the next covering's queens, as put down, come later in it.
        order = lambda names: [(8 - int(n[1:])) * 8 + ord(n[0]) - ord("a") for n in names]
        said = page.notice().removeprefix("puzzle solved: queens on ").split(". ")[0].split(", ")
        self.assertEqual(sorted(said), second)
        self.assertGreater(order(said), order(["a8", "c7", "e6", "b5", "d4"]))

    def test_too_few_queens_find_no_solution(self):
        page = self.open()
        page.press("solve")
        # At the normal pace on 8 x 8: the plain search, every placement tried.
        for count in (1, 2, 3, 4):
            with self.subTest(queens=count):
                page.set_number("Queens", count)
                page.press("GO")
                page.wait_search_end()
                self.assertEqual(page.status(), "no solution")
                self.assertEqual(page.queens(), [])
                self.assertIn(f"no covering of 8 × 8 uses fewer than 5 queens · ", page.script(
                    "return document.getElementById('progress').textContent"))
                page.press("GO")
                self.assertEqual(page.status(), "click RESET first")
                page.press("reset")
                self.assertEqual(page.status(), "")

    def test_reset_interrupts_a_search(self):
        page = self.open()
        # 14 queens, the fewest, on 26 x 26 at a few steps a second: no
        # covering comes for many seconds, however slowly the test goes on
        # (with fewer the line says so, and shows no estimate).
        page.set_number("Board", 26)
        page.press("solve")
        page.set_number("Queens", 14)
        page.choose_pace("step")
        page.press("GO")
        self.assertEqual(page.status(), "solving puzzle...")
        # A screen reader hears the line without its dots.
        self.assertEqual(page.script("const s = document.getElementById('status').cloneNode(true);"
                                     " s.querySelectorAll('[aria-hidden=true]').forEach(e => e.remove());"
                                     " return s.textContent"), "solving puzzle")
        page.wait(lambda: page.queens() != [], "the search never put a queen down")
        # The progress line, once the search has run a while: its steps and
        # time, then the whole search's estimate.
        line = re.compile(r"\d+ steps? in 0:\d\d · the whole search: (about [\d.]+ %|< 0\.01 %) done · "
                          r"(estimating|about [\d:]+ left|more than a day left)")
        progress = lambda: page.script("return document.getElementById('progress').textContent")
        page.wait(lambda: line.fullmatch(progress()), f"no estimate on the progress line: {progress()!r}")
        self.assertTrue(page.searching())
        page.press("reset")
        self.assertEqual(page.status(), "search interrupted")
        self.assertFalse(page.searching())
        self.assertEqual(set(name.split(" ", 1)[1] for name in page.cell_names()), {"not covered"})
        page.press("GO")  # a fresh search from the start
        self.assertEqual(page.status(), "solving puzzle...")

    def test_board_size_change(self):
        page = self.open()
        # Typed digit by digit: 12 is taken whole, the 8 queens chosen kept.
        page.set_number("Queens", 8)
        page.set_number("Board", 12)
        self.assertEqual(len(page.cell_names()), 144)
        self.assertEqual(page.control("Queens").get_attribute("value"), "8")
        page.control("Board").send_keys(Keys.ARROW_DOWN)  # a step of the box
        self.assertEqual(len(page.cell_names()), 121)
        page.set_number("Board", 5)
        names = page.cell_names()
        self.assertEqual(len(names), 25)
        self.assertEqual(names[0], "a5 not covered")
        self.assertEqual(names[-1], "e1 not covered")
        self.assertEqual(page.control("Queens").get_attribute("value"), "5", "the number of queens clamped to the side")
        self.assertEqual(page.script("return document.getElementById('boardSideRest').textContent"), "× 5")
        page.press("solve")
        page.press("GO")
        page.wait_search_end()
        self.assertEqual(page.status(), "puzzle solved. Press GO for more solutions.")
        self.assertNotIn(".", picture(page))
        page.set_number("Board", 30)  # past the largest
        self.assertEqual(len(page.cell_names()), 26 * 26)

    def test_japanese(self):
        page = self.open(url=PAGE.as_uri() + "?lang=ja")
        self.assertEqual(page.script("return document.documentElement.lang"), "ja")
        self.assertEqual(page.status(), translation("ja", "MainWindow", "welcome at the queens puzzle"))
        question = page.script("return document.getElementById('question').textContent")
        self.assertEqual(question, translation("ja", "MainWindow", "how many queens are needed to cover a chessboard?"))
        for source in ("reset", "GO", "solve", "try", "Queens", "Board", "Pace"):
            page.control(translation("ja", "MainWindow", source))
        page.cell("a8").click()
        self.assertEqual(page.cell("a8").get_attribute("aria-label"), "a8 " + translation("ja", "BoardAccessible", "queen"))

    def test_russian_plural_forms_of_the_steps(self):
        forms = [f.text for f in next(m for c in ET.parse(SOURCE / "translations" / "queens_ru.ts").getroot().iter("context")
                                      for m in c.iter("message") if m.findtext("source") == "%1 steps in %2")
                 .iter("numerusform")]
        page = self.open(url=PAGE.as_uri() + "?lang=ru")
        page.press(translation("ru", "MainWindow", "solve"))
        page.set_number(translation("ru", "MainWindow", "Queens"), 8)  # no covering on the way
        progress = lambda: page.script("return document.getElementById('progress').textContent")
        # Russian has three forms: 21 (one), 2 to 4 and 22 (few), 5 to 20 (many).
        taken = 0
        for steps, form in ((1, None), (2, 1), (4, 1), (5, 2), (20, 2), (21, 0), (22, 1)):
            while taken < steps:
                page.driver.switch_to.active_element.send_keys(Keys.CONTROL, ".")  # one step
                taken += 1
            with self.subTest(steps=steps):
                if form is None:
                    expected = translation("ru", "SearchProgressLine", "1 step in %1").replace("%1", "0:00")
                else:
                    expected = forms[form].replace("%1", str(steps)).replace("%2", "0:00")
                self.assertEqual(progress(), expected)

    def test_browser_language_chooses_the_texts(self):
        page = self.open(language="de")
        self.assertEqual(page.status(), translation("de", "MainWindow", "welcome at the queens puzzle"))
        page.press(translation("de", "MainWindow", "solve"))
        self.assertEqual(page.status(), translation("de", "MainWindow", "click GO to solve"))

    def test_keyboard_play(self):
        page = self.open()
        focused = lambda: page.script("const e = document.activeElement; return e.getAttribute('aria-label') || e.id")
        self.assertEqual(focused(), "resetBox")
        order = []
        for _ in range(6):
            page.driver.switch_to.active_element.send_keys(Keys.TAB)
            order.append(focused())
        # GO is disabled in try mode and so left out, as in the window.
        self.assertEqual(order, ["solveBox", "tryBox", "queenCountBox", "boardSide", "pace", "a8 not covered"])
        board = lambda: page.driver.switch_to.active_element
        board().send_keys(Keys.ARROW_LEFT)
        page.wait(lambda: page.notice() == "edge of the board", "the edge was not told")
        for key in (Keys.ARROW_RIGHT, Keys.ARROW_DOWN):
            board().send_keys(key)
        self.assertEqual(focused(), "b7 not covered")
        board().send_keys(Keys.SPACE)
        self.assertEqual(focused(), "b7 queen")
        board().send_keys(Keys.END)
        self.assertEqual(focused(), "h7 covered")
        board().send_keys(Keys.HOME)
        board().send_keys(Keys.PAGE_DOWN)
        board().send_keys(Keys.RETURN)
        self.assertEqual(focused(), "a1 queen")
        board().send_keys(Keys.CONTROL, Keys.HOME)
        self.assertEqual(focused(), "a8 covered")
        board().send_keys(Keys.RETURN)
        self.assertEqual(page.status(), "field already covered")
        # Solve mode and GO from the keyboard: Shift+Tab back to the buttons, Return presses them.
        for _ in range(4):
            board().send_keys(Keys.SHIFT, Keys.TAB)
        self.assertEqual(focused(), "tryBox")
        board().send_keys(Keys.SHIFT, Keys.TAB)
        board().send_keys(Keys.RETURN)
        self.assertEqual(page.status(), "click GO to solve")
        board().send_keys(Keys.SHIFT, Keys.TAB)
        self.assertEqual(focused(), "goBox")
        board().send_keys(Keys.RETURN)
        page.wait_search_end()
        self.assertEqual(page.status(), "no solution")
        # The one-step key: a fresh search's first queen.
        page.press("reset")
        board().send_keys(Keys.CONTROL, ".")
        self.assertEqual(page.queens(), ["a8"])
        # The reader's keys: the queens, and the search's progress.
        board().send_keys("q")
        self.assertEqual(page.notice(), "queens on a8")
        board().send_keys("p")
        self.assertEqual(page.notice(), "no covering of 8 × 8 uses fewer than 5 queens, 1 step in 0:00")

    def test_phone_width(self):
        page = self.open(width=360, height=740)
        widths = page.script("return [document.documentElement.scrollWidth, document.documentElement.clientWidth,"
                             " document.getElementById('boardArea').getBoundingClientRect().right]")
        self.assertLessEqual(widths[0], widths[1], "the page scrolls sideways")
        self.assertLessEqual(widths[2], widths[1])
        self.assertEqual(widths[1], 360)
        # Every square at least 40 pixels each way, for a finger.
        self.assertGreaterEqual(page.script("return document.querySelector('[role=gridcell]').getBoundingClientRect().width"), 40)
        page.tap(page.control("try"))
        self.assertEqual(page.status(), "solve puzzle by yourself")
        page.tap(page.cell("c3"))  # a tap is a click
        self.assertEqual(page.cell("c3").get_attribute("aria-label"), "c3 queen")
        page.tap(page.cell("c3"))
        self.assertEqual(page.cell("c3").get_attribute("aria-label"), "c3 not covered")

    def test_from_a_web_server_fetching_nothing(self):
        page = self.open(url=self.serve())
        self.assertEqual(page.script("return performance.getEntriesByType('resource').map(e => e.name)"), [])
        self.assertEqual(page.errors(), [])
        self.assertEqual(page.driver.find_element("id", "window").get_attribute("data-helpers"), "0")
        page.press("try")
        page.cell("e4").click()
        self.assertEqual(page.cell("e4").get_attribute("aria-label"), "e4 queen")
        # The hint's worker comes from the page itself too.
        page.cell("e4").send_keys("h")
        page.wait(lambda: page.hint_log()[-1:] == ["shown"], "no hint shown")
        self.assertRegex(page.status(), r"^hint: a queen on [a-h][1-8]$")
        self.assertEqual(page.script("return performance.getEntriesByType('resource').map(e => e.name)"), [])
        self.assertEqual(page.errors(), [])

    def test_helper_threads_where_isolated_find_the_same_coverings(self):
        alone = self.open()
        isolated = self.open(url=self.serve(isolated=True))
        self.assertFalse(alone.script("return self.crossOriginIsolated"))
        self.assertTrue(isolated.script("return self.crossOriginIsolated"))
        cores = isolated.script("return navigator.hardwareConcurrency")
        self.assertEqual(alone.driver.find_element("id", "window").get_attribute("data-helpers"), "0")
        self.assertEqual(isolated.driver.find_element("id", "window").get_attribute("data-helpers"),
                         str(min(7, max(0, cores - 1))))
        self.assertEqual(isolated.script("return performance.getEntriesByType('resource').map(e => e.name)"), [])
        # The hint's worker runs beside the helper threads as it does alone.
        for page in (alone, isolated):
            page.set_number("Board", 8)
            page.press("try")
            page.cell("a8").click()
            page.cell("a8").send_keys("h")
            page.wait_status("hint: a queen on c7")
        # Boards where the cut hands its scans to the helpers (from 10 x 10,
        # four queens left); 11 x 11 has two coverings with five queens.
        for side, queens, count in ((11, 5, 3), (12, 7, 12), (14, 8, 4)):
            with self.subTest(side=side, queens=queens):
                expected = coverings_found(alone, side, queens, count)
                self.assertEqual(len(set(expected)), count, expected)
                self.assertEqual(coverings_found(isolated, side, queens, count), expected)
        self.assertEqual(alone.errors(), [])
        self.assertEqual(isolated.errors(), [])

    def test_every_help_page_links_the_page(self):
        help_dir = pathlib.Path(os.environ["QUEENS_HELP_DIR"])
        pages = sorted(help_dir.glob("help*.html"))
        self.assertEqual(len(pages), 11, [p.name for p in pages])
        for help_page in pages:
            with self.subTest(page=help_page.name):
                self.assertEqual(help_page.read_text(encoding="utf-8").count('href="web/queens.html"'), 1)
        # Followed from the English page, the link opens the puzzle, ready to play.
        page = self.open(url=(help_dir / "help.html").as_uri(), puzzle=False)
        page.driver.find_element("css selector", 'a[href="web/queens.html"]').click()
        page.wait(lambda: page.script("const w = document.getElementById('window');"
                                      " return w !== null && w.dataset.ready === 'yes'"), "the link did not open the page")

    # The player's tools as the window's keys give them: each row an action,
    # then what the page shows (the queens, the status line, the board's
    # side, the square the hint marks) and what a screen reader is told
    # beside the status line. None: not checked in that row.
    def play_tools(self, page, rows):
        for name, action, queens, status, notice, extra in rows:
            with self.subTest(name):
                page.script("document.getElementById('notice').textContent = ''")
                action()
                if notice is not None:
                    page.wait(lambda: page.notice() == notice, f"{name}: told {page.notice()!r}, not {notice!r}")
                if queens is not None:
                    self.assertEqual(page.queens(), sorted(queens), name)
                if status is not None:
                    # A hint's answer comes when the worker gives it.
                    page.wait(lambda: page.status() == status, f"{name}: the status line says {page.status()!r}, not {status!r}")
                for what, expected in (extra or {}).items():
                    # A clipboard's answer comes when the browser gives it.
                    page.wait(lambda: what_the_page_shows(page, what) == expected,
                              f"{name}: {what} is {what_the_page_shows(page, what)!r}, not {expected!r}")

    def test_player_tools_by_key(self):
        page = self.open()
        page.allow_clipboard(True)
        page.press("try")
        page.cell("a8").click()
        page.cell("c7").click()
        # Each key pressed on the board, where the cursor is.
        on_board = lambda: page.script("document.querySelector('[role=gridcell][tabindex=\"0\"]').focus()")
        key = lambda k: lambda: (on_board(), page.driver.switch_to.active_element.send_keys(k))
        ctrl = lambda k, shift=False: lambda: (on_board(), page.ctrl(k, shift))
        paste = lambda text: lambda: (page.set_clipboard(text), on_board(), page.ctrl("v"))
        self.play_tools(page, [
            ("Ctrl+Z takes c7 back", ctrl("z"), ["a8"], "", "undone: queens on a8", {"side": 8}),
            ("Ctrl+Z to the empty board", ctrl("z"), [], "", "undone: no queens on the board", None),
            ("Ctrl+Z at the start", ctrl("z"), [], "nothing to undo", "", None),
            ("Ctrl+Shift+Z puts a8 back", ctrl("z", shift=True), ["a8"], "", "redone: queens on a8", None),
            ("Ctrl+Y puts c7 back", ctrl("y"), ["a8", "c7"], "", "redone: queens on a8, c7", None),
            ("Ctrl+Y at the end", ctrl("y"), ["a8", "c7"], "nothing to redo", "", None),
            ("Ctrl+C copies the board", ctrl("c"), None, None, "copied: 8×8: a8 c7", {"clipboard": "8×8: a8 c7"}),
            ("Ctrl+V opens another board", paste("11×11: a1 c2"), ["a1", "c2"], "",
             "position opened: queens on a1, c2", {"side": 11}),
            ("Ctrl+Z takes the paste back", ctrl("z"), ["a8", "c7"], "", "undone: queens on a8, c7", {"side": 8}),
            ("Ctrl+V a covering of queens-solve --list", paste("a8 c7 e6 b5 d4\n"), ["a8", "c7", "e6", "b5", "d4"],
             "all fields covered", "position opened: queens on a8, c7, e6, b5, d4", None),
            ("Ctrl+V two queens on one diagonal", paste("b5 d7"), ["a8", "c7", "e6", "b5", "d4"],
             "b5 and d7 are on one diagonal", "", None),
            ("Ctrl+V no square", paste("8×8: z9"), None, "'z9' is not a square of 8 × 8", "", None),
            ("H on a covered board", key("h"), None, "all fields covered", None, {"hint": None}),
            ("Ctrl+Z, then H", lambda: (ctrl("z")(), key("h")()),
             ["a8", "c7"], "hint: a queen on e6", None, {"hint": "e6"}),
            ("a queen on the hint", lambda: page.cell("e6").click(), ["a8", "c7", "e6"], "", None, {"hint": None}),
            ("N goes to the next open square", key("n"), None, None, None, {"focus": "b5 not covered"}),
            ("N again", key("n"), None, None, None, {"focus": "g5 not covered"}),
        ])
        # On 5 x 5 two queens that no covering with the fewest keeps.
        page.set_number("Board", 5)
        self.play_tools(page, [
            ("Ctrl+V a5 c4", paste("a5 c4"), ["a5", "c4"], "", "position opened: queens on a5, c4", None),
            ("H names a queen to take up", key("h"), None, "no covering with 3 queens keeps these; take up c4", None,
             {"hint": "c4 up"}),
            ("Ctrl+V 3 queens that cover", paste("a5 d4 c2"), None, "all fields covered", None, {"hint": None}),
            ("N on a covered board", key("n"), None, None, "every square is covered", None),
            ("Ctrl+, in try mode", ctrl(","), None, None, "in try mode undo takes a queen back", None),
            ("Ctrl+. in try mode", ctrl("."), None, None, "steps are played in solve mode", None),
        ])
        # The search's step back, in solve mode.
        page.set_number("Board", 8)
        page.press("solve")
        page.set_number("Queens", 5)
        page.choose_pace("step")
        progress = lambda: page.script("return document.getElementById('progress').textContent")
        self.play_tools(page, [
            ("H in solve mode", key("h"), None, None, "hints are given in try mode", None),
            ("Ctrl+V in solve mode", paste("a1"), None, None, "positions are pasted in try mode", None),
            # Undo is the player's, in either mode, while no search runs.
            ("Ctrl+Z takes the new side back", ctrl("z"), ["a5", "d4", "c2"], None,
             "undone: queens on a5, d4, c2", {"side": 5}),
            ("Ctrl+Y brings it again", ctrl("y"), [], None, "redone: no queens on the board", {"side": 8}),
            ("Ctrl+, before a step", ctrl(","), None, "no step to go back to", "", None),
            ("Ctrl+. three times", lambda: [ctrl(".")() for _ in range(3)], ["a8", "c7", "e6"], None, None, None),
            ("Ctrl+, a step back", ctrl(","), ["a8", "c7"], "solving puzzle...", "step 2 back: queens on a8, c7", None),
            ("Ctrl+. forward again", ctrl("."), ["a8", "c7", "e6"], None, None, None),
        ])
        self.assertRegex(progress(), r"^3 steps in \d+:\d\d$")  # the time is the machine's
        # A search that runs long at the fast pace: the fewest queens of 26 x 26.
        page.set_number("Board", 26)
        page.set_number("Queens", 14)
        page.choose_pace("fast")
        page.press("GO")
        self.play_tools(page, [
            ("Ctrl+Z while the search runs", ctrl("z"), None, "solving puzzle...", "the search is running", None),
            ("Ctrl+Y while the search runs", ctrl("y"), None, "solving puzzle...", "the search is running", None),
            ("Ctrl+, while the search runs", ctrl(","), None, "solving puzzle...", "the search is running", None),
            ("Ctrl+. while the search runs", ctrl("."), None, "solving puzzle...", "the search is running", None),
        ])
        self.assertTrue(page.searching())
        page.press("reset")
        self.assertEqual(page.errors(), [])

    def test_player_tools_by_touch(self):
        page = self.open(width=360, height=740)
        page.allow_clipboard(True)
        page.tap(page.control("try"))
        page.tap(page.cell("a8"))
        page.tap(page.cell("c7"))
        tap = lambda name: lambda: page.tap(page.control(name))
        self.play_tools(page, [
            ("Undo", tap("Undo"), ["a8"], "", "undone: queens on a8", None),
            ("Redo", tap("Redo"), ["a8", "c7"], "", "redone: queens on a8, c7", None),
            ("Hint", tap("Hint"), None, "hint: a queen on e6", None, {"hint": "e6"}),
            ("Copy", tap("Copy"), None, None, "copied: 8×8: a8 c7", {"clipboard": "8×8: a8 c7", "field": None}),
            ("Paste", lambda: (page.set_clipboard("8×8: a8 c7 e6 b5 d4"), page.tap(page.control("Paste"))),
             ["a8", "c7", "e6", "b5", "d4"], "all fields covered", "position opened: queens on a8, c7, e6, b5, d4", None),
        ])
        # Where the browser refuses the clipboard, a field holds the position to copy, or takes one.
        page.allow_clipboard(False)
        self.play_tools(page, [
            ("Copy refused", tap("Copy"), None, None, None, {"field": ["Copy", "8×8: a8 c7 e6 b5 d4", True]}),
            ("Paste refused", tap("Paste"), None, None, None, {"field": ["Paste", "", False]}),
            ("a position typed in the field", lambda: page.driver.switch_to.active_element.send_keys("a1 c2\n"),
             ["a1", "c2"], "", "position opened: queens on a1, c2", {"field": None}),
        ])
        # The buttons' texts in another language: the desktop's names of its edit
        # commands (Qt's), the hint's as the window's hint line begins.
        german = self.open(url=PAGE.as_uri() + "?lang=de", width=360, height=740)
        for name in ("Rückgängig", "Wiederherstellen", "Tipp", "Kopieren", "Einfügen"):
            german.control(name)
        german.tap(german.cell("a8"))
        german.tap(german.control("Tipp"))
        german.wait_status(translation("de", "MainWindow", "hint: a queen on %1").replace("%1", "c7"))
        # The reader's words in German too, the squares left among them.
        german.cell("a8").send_keys("q")
        open_squares = picture_of(german.cell_names(), translation("de", "BoardAccessible", "queen"),
                                  translation("de", "BoardAccessible", "not covered")).count(".")
        self.assertEqual(german.notice(), translation("de", "MainWindow", "queens on %1").replace("%1", "a8") + ". "
                         + translation("de", "ReaderWords", "squares not covered: %1").replace("%1", str(open_squares)))

    def test_the_answer_line_and_the_best_per_board(self):
        page = self.open()
        page.press("try")
        page.set_number("Board", 11)
        url = page.driver.current_url
        # Coverings of 11 x 11 (queens-solve --list): with 6 queens, and with the fewest, 5.
        six, five = "a1 e2 j3 k5 b8 h11".split(), "d2 j4 f6 b8 h10".split()
        open_squares = lambda: picture(page).count(".")
        click = lambda squares: lambda: [page.cell(square).click() for square in squares]
        # Each row: what the player does, then the status line, the line under
        # it and what a reader is told (None: not checked).
        rows = [
            ("one queen", click(six[:1]), "", lambda: f"1 queen · {open_squares()} squares not covered", None),
            ("three queens", click(six[1:3]), "", lambda: f"3 queens · {open_squares()} squares not covered", None),
            ("covered with six", click(six[3:]), "all fields covered",
             lambda: "with 6 queens; the fewest that cover 11 × 11 is 5 · a new best",
             "all fields covered. with 6 queens; the fewest that cover 11 × 11 is 5, a new best"),
            ("one taken up", click(six[5:]), "", lambda: f"5 queens · {open_squares()} squares not covered", None),
            ("covered with six again", click(six[5:]), "all fields covered",
             lambda: "with 6 queens; the fewest that cover 11 × 11 is 5 · your best on 11 × 11: 6 queens", None),
            ("undone", lambda: page.ctrl("z"), "", lambda: f"5 queens · {open_squares()} squares not covered", None),
            ("redone: no new best", lambda: page.ctrl("y"), "all fields covered",
             lambda: "with 6 queens; the fewest that cover 11 × 11 is 5 · your best on 11 × 11: 6 queens", None),
            ("reset", lambda: page.press("reset"), None, lambda: "", None),
            ("covered with the fewest", click(five), "all fields covered",
             lambda: "with 5 queens: the fewest there is · a new best",
             "all fields covered. with 5 queens: the fewest there is, a new best"),
            ("solve mode", lambda: page.press("solve"), None, lambda: "", None),
            ("try mode again", lambda: page.press("try"), None, lambda: "with 5 queens: the fewest there is · a new best", None),
            # The best is kept by the browser: the page opened again knows it.
            ("the page opened again", lambda: (page.driver.get(url), page.wait(
                lambda: page.driver.find_element("id", "window").get_attribute("data-ready") == "yes", "not ready"),
                page.press("try"), page.set_number("Board", 11), click(six)()), "all fields covered",
             lambda: "with 6 queens; the fewest that cover 11 × 11 is 5 · your best on 11 × 11: 5 queens", None),
            ("another board has no best yet", lambda: (page.set_number("Board", 5), click(["a5", "d4", "c2"])()),
             "all fields covered", lambda: "with 3 queens: the fewest there is · a new best", None),
        ]
        for name, action, status, answer, notice in rows:
            with self.subTest(name):
                page.script("document.getElementById('notice').textContent = ''")
                action()
                if status is not None:
                    page.wait_status(status)
                self.assertEqual(page.progress(), answer(), name)
                if notice is not None:
                    page.wait(lambda: page.notice() == notice, f"{name}: told {page.notice()!r}, not {notice!r}")
        # In German, with the plural forms of the translation.
        german = self.open(url=PAGE.as_uri() + "?lang=de")
        german.press(translation("de", "MainWindow", "try"))
        for square in ("a8", "c7", "e6", "b5"):
            german.cell(square).click()
        self.assertEqual(german.progress(), f"4 Damen · {picture_of(german.cell_names(), translation('de', 'BoardAccessible', 'queen'), translation('de', 'BoardAccessible', 'not covered')).count('.')} Felder nicht bedroht")
        german.cell("d4").click()
        self.assertEqual(german.progress(), "mit 5 Damen: weniger geht nicht · neue Bestleistung")
        self.assertEqual(page.errors(), [])

    def test_a_long_hint_leaves_the_page_answering(self):
        page = self.open()
        page.press("try")
        page.set_number("Board", 26)
        # 26 x 26 takes the hint its whole time (then "no hint: ...").
        page.cell("a1").click()
        page.cell("a1").send_keys("h")
        self.assertEqual(page.status(), "Hint …")
        self.assertEqual(page.hint_log(), ["seeking"])
        # A key and a click answered while the hint is sought: each seen
        # before the hint's answer, which would come only after the page's
        # thread is free again if the hint held it.
        page.cell("a1").send_keys("q")
        page.wait(lambda: page.notice() == f"queens on a1. squares not covered: {picture(page).count('.')}", "Q not answered")
        self.assertEqual(page.hint_log(), ["seeking"], "the hint came first")
        page.cell("b2").click()  # covered by a1: refused, the board stays
        page.wait_status("field already covered")
        self.assertEqual(page.hint_log(), ["seeking"], "the hint came first")
        # A queen put down meanwhile: the question is dropped, its late answer with it.
        page.cell("c5").click()
        self.assertEqual(page.hint_log(), ["seeking", "dropped"])
        self.assertEqual(page.status(), "")
        self.assertEqual(page.progress(), f"2 queens · {picture(page).count('.')} squares not covered")
        self.assertEqual(page.cell("c5").get_attribute("aria-label"), "c5 queen")
        # Asked again on this board, the hint answers, and only for it.
        page.cell("c5").send_keys("h")
        self.assertEqual(page.status(), "Hint …")
        page.wait_status("no hint: this board takes too long to answer")
        self.assertEqual(page.hint_log(), ["seeking", "dropped", "seeking", "shown"])
        # H again while a hint is sought for the same board asks nothing new;
        # on a board answered at once the hint shows, and the worker goes on serving.
        page.cell("c5").send_keys("h")
        page.cell("c5").send_keys("h")
        page.wait_status("no hint: this board takes too long to answer")
        self.assertEqual(page.hint_log()[4:], ["seeking", "shown"])
        page.set_number("Board", 8)
        page.cell("a8").click()
        page.cell("a8").send_keys("h")
        page.wait_status("hint: a queen on c7")
        self.assertEqual(page.hint_log()[6:], ["seeking", "shown"])
        self.assertEqual(page.errors(), [])

    def test_a_hint_where_no_worker_runs(self):
        # A browser that refuses the worker, or one whose worker fails: the
        # hint is sought on the page's thread, as the window seeks it.
        refusals = {
            "no worker from a blob": "window.Worker = class { constructor() { throw new Error('refused'); } };",
            "a worker that fails": "window.Worker = class { constructor() { setTimeout(() => this.onerror("
                                   "new Event('error')), 0); } postMessage() {} terminate() {} };",
        }
        for name, refusal in refusals.items():
            with self.subTest(name):
                page = self.open()
                page.driver.execute_cdp_cmd("Page.addScriptToEvaluateOnNewDocument", {"source": refusal})
                page.driver.get(PAGE.as_uri())
                page.wait(lambda: page.driver.find_element("id", "window").get_attribute("data-ready") == "yes", "not ready")
                page.press("try")
                page.cell("a8").click()
                page.cell("a8").send_keys("h")
                page.wait_status("hint: a queen on c7")
                self.assertEqual(page.hint_log()[-1:], ["here"])
                self.assertEqual(what_the_page_shows(page, "hint"), "c7")

    def test_axe_finds_no_violation(self):
        if not AXE or not pathlib.Path(AXE).is_file():
            raise unittest.SkipTest("axe-core is not installed (scripts/test installs it)")
        axe = pathlib.Path(AXE).read_text(encoding="utf-8")
        for width, setup in ((1200, "start"), (1200, "played"), (360, "played"), (1200, "tools"), (360, "tools"),
                             (1200, "answer"), (360, "answer"), (1200, "seeking")):
            with self.subTest(width=width, board=setup):
                page = self.open(width=width, height=900)
                if setup == "played":
                    page.cell("a8").click()
                    page.press("solve")
                if setup == "tools":
                    # The hint's ring on the board, and the field of a refused clipboard.
                    page.cell("a8").click()
                    page.allow_clipboard(False)
                    page.script("document.getElementById('pasteTool').click()")
                    page.wait(lambda: not page.script("return document.getElementById('clipboardArea').hidden"),
                              "no field for a refused clipboard")
                    page.cell("a8").send_keys("h")
                    page.wait(lambda: not page.script("return document.getElementById('hintMark').hidden"), "no hint shown")
                if setup == "answer":
                    # The answer line under the status line, for a covering by hand.
                    for square in ("a8", "c7", "e6", "b5", "d4"):
                        page.cell(square).click()
                    page.wait_status("all fields covered")
                    self.assertEqual(page.progress(), "with 5 queens: the fewest there is · a new best")
                if setup == "seeking":
                    # A long hint under way: the status line says the page is looking.
                    page.set_number("Board", 26)
                    page.cell("a1").click()
                    page.cell("a1").send_keys("h")
                    self.assertEqual(page.status(), "Hint …")
                page.script(axe)
                result = page.driver.execute_async_script(
                    "const done = arguments[arguments.length - 1];"
                    "axe.run(document, {resultTypes: ['violations']}).then(r => done(r.violations.map("
                    "v => v.id + ': ' + v.help + ' ' + v.nodes.map(n => n.target.join(' ')).join(', '))))")
                self.assertEqual(result, [])


if __name__ == "__main__":
    program = unittest.main(exit=False)
    result = program.result
    # Every test asked for skipped: ctest's "skipped", not "passed".
    if result.testsRun and len(result.skipped) == result.testsRun:
        raise SystemExit(77)
    raise SystemExit(0 if result.wasSuccessful() else 1)
