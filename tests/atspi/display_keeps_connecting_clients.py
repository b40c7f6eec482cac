# SPDX-FileCopyrightText: 2027 The Queens developers
# SPDX-License-Identifier: MIT
"""The private X server of with_accessibility_bus.sh keeps a client that is
still connecting when the last connected one leaves. A server that resets
then drops it, and the program started beside the accessibility bus (whose
launcher connects only to set a property) finds no display."""

import os
import socket
import subprocess
import sys
import time

display = os.environ["DISPLAY"].lstrip(":").split(".")[0]
connecting = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
connecting.connect("\0/tmp/.X11-unix/X" + display)  # accepted; its setup not yet sent
time.sleep(0.2)
# The only connected client comes and goes.
subprocess.run(["xdotool", "getdisplaygeometry"], check=True, stdout=subprocess.DEVNULL, timeout=20)
time.sleep(0.5)
connecting.settimeout(1)
try:
    dropped = connecting.recv(1) == b""
except socket.timeout:
    dropped = False
print("FAIL  the server dropped a connecting client" if dropped else "ok    the connecting client is kept", flush=True)
sys.exit(1 if dropped else 0)
