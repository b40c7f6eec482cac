# SPDX-FileCopyrightText: 2026 The Queens developers
# SPDX-License-Identifier: MIT
# Writes one help page from its .html.in: the version, and what the build's
# pictures show (FACTS, written with them), in place of its @NAME@s; the
# window's picture is the one in the page's language (HELP_WINDOW_PICTURE).
# Run with -DIN=... -DOUT=... -DHELP_WINDOW_PICTURE=... -DFACTS=... -DPROJECT_VERSION=... -P
include(${FACTS})
configure_file(${IN} ${OUT} @ONLY)
