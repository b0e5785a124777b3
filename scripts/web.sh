#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Quorvi developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Installs what is missing, builds the browser edition into build-web/ and
# serves it on http://localhost:8080/ (this machine only) until Ctrl+C.
# The edition is the folder build-web/quorvi-web: static files that any web
# server can publish as they are. Usage: web.sh [PORT]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
port=${1:-8080}
"$root/scripts/setup.sh" web
# Debian's emscripten finds acorn among Debian's node modules, whichever node
# runs it.
export NODE_PATH=/usr/share/nodejs
emcmake cmake -S "$root" -B "$root/build-web" -DCMAKE_BUILD_TYPE=MinSizeRel -DBUILD_TESTING=OFF >/dev/null
cmake --build "$root/build-web" -j "$(nproc 2>/dev/null || echo 2)"
edition="$root/build-web/quorvi-web"
echo "Quorvi nel browser: http://localhost:$port/  (la cartella: $edition)"
# Bound to the loopback address: nothing outside this machine reaches it.
# The same headers as the server examples in packaging/web.
exec python3 "$root/scripts/web_server.py" "$edition" "$port"
