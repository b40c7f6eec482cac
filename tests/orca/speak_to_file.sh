#!/bin/sh
# SPDX-FileCopyrightText: 2026 The Queens developers
# SPDX-License-Identifier: MIT
# speak_to_file.sh FILE TEXT: speech-dispatcher's "synthesizer" for hearing
# tests: appends one line to FILE, the time in seconds since 1970 and TEXT
# with its SSML markup taken off, instead of sounding it.
file=$1
shift
text=$(printf '%s' "$*" | tr '\n' ' ' | sed -e 's/<[^>]*>//g' -e 's/&apos;/'"'"'/g' -e 's/&quot;/"/g' \
  -e 's/&lt;/</g' -e 's/&gt;/>/g' -e 's/&amp;/\&/g' -e 's/  */ /g' -e 's/^ //' -e 's/ $//')
[ -n "$text" ] && printf '%s %s\n' "$(date +%s.%N)" "$text" >>"$file"
exit 0
