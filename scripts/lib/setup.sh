# SPDX-FileCopyrightText: 2026 The Queens developers
# SPDX-License-Identifier: MIT
# Sourced by scripts/run and scripts/test: installs what the build needs on
# Debian or Ubuntu, then configures and builds in Release.
# shellcheck shell=bash

cd "$(dirname "${BASH_SOURCE[0]}")/../.." || exit 1
ROOT=$PWD

# The xvfb and slurm lines are for two tests: the screen reader's, which talks to
# the window over the accessibility bus (AT-SPI) on a private X server and
# D-Bus session, and the Slurm job array's, on a one-node cluster of its own.
queens_packages=(build-essential cmake ninja-build qt6-base-dev qt6-base-private-dev libgtest-dev libbenchmark-dev nlohmann-json3-dev fonts-liberation
  desktop-file-utils appstream help2man man-db groff-base reuse dpkg-dev file lintian
  xvfb dbus-x11 at-spi2-core python3-pyatspi xdotool
  slurm-wlm munge libcli11-dev nettle-dev
  # The translations: lupdate and lrelease, Qt's own texts, the Japanese and Chinese glyphs;
  # po4a and polib for the help page's.
  qt6-l10n-tools qt6-tools-dev qt6-translations-l10n fonts-noto-cjk po4a python3-polib
  # Coverings drawn as SVG pictures.
  qt6-svg-dev
  # The web page: WebAssembly, and headless Chromium to play it in (npm for its accessibility audit).
  emscripten chromium chromium-driver python3-selenium)
# npm for the audit, unless a Node.js of its own brought it.
command -v npm >/dev/null 2>&1 || queens_packages+=(npm)

queens_install_missing() {
  if ! command -v dpkg-query >/dev/null 2>&1; then
    echo "queens: not a Debian or Ubuntu system; make sure these are installed: ${queens_packages[*]}" >&2
    return 0
  fi
  local missing=() p
  for p in "${queens_packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  local sudo=()
  if [ "$(id -u)" -ne 0 ]; then
    if command -v sudo >/dev/null 2>&1 && sudo -n true 2>/dev/null; then
      sudo=(sudo)
    else
      echo "queens: missing packages; install them with:" >&2
      echo "  sudo apt-get install ${missing[*]}" >&2
      exit 1
    fi
  fi
  echo "queens: installing ${missing[*]}"
  "${sudo[@]}" apt-get update -qq &&
    DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null ||
    { echo "queens: apt-get could not install ${missing[*]}" >&2; exit 1; }
}

# queens_install_web_tools: axe-core, which the web page's tests audit it
# with, from npm at the version tests/web/package-lock.json names.
queens_install_web_tools() {
  [ -f "$ROOT/tests/web/node_modules/axe-core/axe.min.js" ] && return 0
  command -v npm >/dev/null 2>&1 || { echo "queens: npm missing: the web page's audit is skipped" >&2; return 0; }
  npm ci --prefix "$ROOT/tests/web" --no-audit --no-fund --loglevel=error >/dev/null ||
    { echo "queens: npm could not install axe-core" >&2; exit 1; }
}

# queens_build PRESET [CMAKE ARGS...]: configures and builds with a preset of
# CMakePresets.json. In CI (CI=true) every compiler warning fails the build.
queens_build() {
  local preset=$1
  shift
  cmake --preset "$preset" -DQUEENS_WARNINGS_AS_ERRORS="${CI:+ON}" "$@" >/dev/null && cmake --build --preset "$preset" ||
    { echo "queens: the $preset build failed" >&2; exit 1; }
}

# The fuzz targets are built with the fuzz preset (clang): see scripts/fuzz.
