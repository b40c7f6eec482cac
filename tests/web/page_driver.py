# SPDX-FileCopyrightText: 2027 The Queens developers
# SPDX-License-Identifier: MIT
"""Opens the web page in headless Chromium through ChromeDriver and reads it
as a player and a screen reader meet it: by the controls' accessible names,
the board's cell names and the status line."""

import os
import pathlib

from selenium import webdriver
from selenium.webdriver.chrome.service import Service
from selenium.webdriver.common.by import By
from selenium.webdriver.support.ui import WebDriverWait

PAGE = pathlib.Path(os.environ.get("QUEENS_WEB_PAGE", "build/web/queens.html")).resolve()
CHROMIUM = os.environ.get("QUEENS_CHROMIUM", "/usr/bin/chromium")
CHROMEDRIVER = os.environ.get("QUEENS_CHROMEDRIVER", "/usr/bin/chromedriver")
# A guard against a hang, not a measure: each wait ends as soon as the page is there.
PATIENCE = int(os.environ.get("QUEENS_PATIENCE", "60"))


# Narrower than any desktop window Chromium opens.
PhoneWidest = 500


def start_browser(width=1200, height=900, language=None):
    options = webdriver.ChromeOptions()
    options.binary_location = CHROMIUM
    for argument in ("--headless=new", "--no-sandbox", "--disable-gpu", "--disable-dev-shm-usage",
                     "--no-first-run", "--hide-scrollbars", f"--window-size={width},{height}",
                     "--force-device-scale-factor=1"):
        options.add_argument(argument)
    if language:
        options.add_argument(f"--lang={language}")
        options.add_experimental_option("prefs", {"intl.accept_languages": language})
    driver = webdriver.Chrome(service=Service(CHROMEDRIVER), options=options)
    if width < PhoneWidest:
        # A window is never this narrow: the screen of a phone, touch included.
        try:
            driver.execute_cdp_cmd("Emulation.setDeviceMetricsOverride",
                                   {"width": width, "height": height, "deviceScaleFactor": 2, "mobile": True})
            driver.execute_cdp_cmd("Emulation.setTouchEmulationEnabled", {"enabled": True, "maxTouchPoints": 1})
        except BaseException:
            driver.quit()
            raise
    return driver


class Page:
    """The page open in a browser of its own."""

    def __init__(self, url=None, width=1200, height=900, language=None, puzzle=True):
        self.driver = start_browser(width, height, language)
        try:
            self.driver.get(url or PAGE.as_uri())
            if puzzle:
                self.wait(lambda: self.driver.find_element(By.ID, "window").get_attribute("data-ready") == "yes",
                          "the page never became ready")
        except BaseException:
            self.driver.quit()
            raise

    def close(self):
        self.driver.quit()

    def wait(self, condition, what):
        WebDriverWait(self.driver, PATIENCE, poll_frequency=0.02).until(lambda _: condition(), what)

    def script(self, text, *args):
        return self.driver.execute_script(text, *args)

    # The controls, found as a screen reader names them.
    def control(self, name):
        for element in self.driver.find_elements(By.CSS_SELECTOR, "button, input, select"):
            if element.accessible_name == name:
                return element
        raise AssertionError(f"no control named {name!r}")

    def press(self, name):
        self.control(name).click()

    def set_number(self, name, value):
        box = self.control(name)
        # As typed: the box emptied, the number entered.
        self.script("arguments[0].value = ''; arguments[0].focus();", box)
        box.send_keys(str(value))
        box.send_keys("\t")

    def choose_pace(self, text):
        self.script("const s = arguments[0]; for (const o of s.options) if (o.text === arguments[1]) s.value = o.value;"
                    "s.dispatchEvent(new Event('change'));", self.control("Pace"), text)

    def errors(self):
        """What the page logged as errors (a refused load among them) since last asked."""
        return [entry["message"] for entry in self.driver.get_log("browser") if entry["level"] == "SEVERE"]

    def status(self):
        return self.driver.find_element(By.CSS_SELECTOR, "[role=status]#status").text

    def notice(self):
        return self.script("return document.getElementById('notice').textContent")

    def wait_status(self, text):
        self.wait(lambda: self.status() == text, f"the status line never said {text!r} (it says {self.status()!r})")

    def searching(self):
        return self.driver.find_element(By.ID, "window").get_attribute("data-searching") == "yes"

    def wait_search_end(self):
        self.wait(lambda: not self.searching(), "the search never stopped")

    # The board, as its grid's cells name its squares.
    def cell_names(self):
        return self.script("return [...document.querySelectorAll('[role=grid] [role=gridcell]')]"
                           ".map(c => c.getAttribute('aria-label'))")

    def tap(self, element):
        """A finger's tap on the middle of element."""
        box = self.script("const r = arguments[0].getBoundingClientRect(); return [r.x + r.width / 2, r.y + r.height / 2]",
                          element)
        point = [{"x": box[0], "y": box[1]}]
        self.driver.execute_cdp_cmd("Input.dispatchTouchEvent", {"type": "touchStart", "touchPoints": point})
        self.driver.execute_cdp_cmd("Input.dispatchTouchEvent", {"type": "touchEnd", "touchPoints": []})

    # Keys with Ctrl as the browser gets them from the keyboard, with the
    # editing command the desktop binds to them (Ctrl+C copies, Ctrl+V pastes).
    CommandKeys = {"c": ("KeyC", 67, "copy"), "v": ("KeyV", 86, "paste"), "z": ("KeyZ", 90, None),
                   "y": ("KeyY", 89, None), ",": ("Comma", 188, None), ".": ("Period", 190, None)}

    def ctrl(self, key, shift=False):
        code, virtual, command = self.CommandKeys[key]
        for kind in ("rawKeyDown", "keyUp"):
            event = {"type": kind, "modifiers": 2 | (8 if shift else 0), "key": key.upper() if shift else key,
                     "code": code, "windowsVirtualKeyCode": virtual}
            if command and kind == "rawKeyDown":
                event["commands"] = [command]
            self.driver.execute_cdp_cmd("Input.dispatchKeyEvent", event)

    # The clipboard, which the page may use or not as the test says.
    def allow_clipboard(self, allowed):
        setting = "granted" if allowed else "denied"
        for permission in ({"name": "clipboard-read"}, {"name": "clipboard-write"},
                           {"name": "clipboard-write", "allowWithoutSanitization": True}):
            self.driver.execute_cdp_cmd("Browser.setPermission", {"permission": permission, "setting": setting})

    def clipboard(self):
        return self.driver.execute_async_script(
            "const done = arguments[0]; navigator.clipboard.readText().then(done, (e) => done('refused: ' + e))")

    def set_clipboard(self, text):
        self.driver.execute_async_script(
            "const done = arguments[1]; navigator.clipboard.writeText(arguments[0]).then(() => done(), (e) => done())", text)

    def cell(self, square):
        found = self.driver.find_elements(By.CSS_SELECTOR, f'[role=grid] [role=gridcell][aria-label^="{square} "]')
        if len(found) != 1:
            raise AssertionError(f"no square {square}")
        return found[0]

    def progress(self):
        """The line under the status line: the search's progress, or how well the player does."""
        return self.driver.find_element(By.ID, "progress").text

    def hint_log(self):
        """What became of each hint sought: shown, dropped (the board changed), late (an older question's answer)."""
        return (self.driver.find_element(By.ID, "window").get_attribute("data-hint-log") or "").split()

    def queens(self):
        return sorted(name.split(" ")[0] for name in self.cell_names() if name.endswith(" queen"))
