#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Quorvi developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Installs the Debian packages one command needs, and only those that are
# missing: a second run is quick and changes nothing.
#   run      building and running: the package's build dependencies
#            (debian/control) without the test-only ones (<!nocheck>) and
#            without debhelper, which only the package build uses, and
#            what the program needs at run time (its Depends)
#   package  building the Debian package with its build-time tests: every
#            build dependency, debhelper included
#   web      building the browser edition: emscripten, node's acorn, the
#            cells' face, and what a test needs on top of it
#   test     everything the tests use: the above, and the display servers,
#            screen reader, compositor, browser, linters and packaging tools
# Usage: setup.sh [--list] run|package|test   (--list: print the packages,
# one a line, and install nothing)
set -euo pipefail
list=no
if [[ "${1:-}" == --list ]]; then
  list=yes
  shift
fi
need=${1:?usage: setup.sh [--list] run|web|package|test}
root=$(cd "$(dirname "$0")/.." && pwd)

# The relations of FIELD in stanza STANZA (1: the source, 2: the binary
# package) of debian/control, one a line, as written.
relations() {
  awk -v want="$2" -v field="$1" '
    /^$/ { stanza++; on = 0; next }
    stanza + 1 != want { next }
    $0 ~ "^" field ":" { on = 1; sub("^" field ":", ""); print; next }
    /^[ \t]/ && on { print; next }
    { on = 0 }' "$root/debian/control" | tr ',' '\n' | sed 's/^[[:space:]]*//; s/[[:space:]]*$//' | grep -v '^$'
}
# A relation's package: the first alternative, without version, architecture
# or profile restriction; substitution variables (${shlibs:Depends}) are none.
package_of() { sed 's/|.*//; s/[[(<].*//; s/[[:space:]]//g' <<<"$1"; }

packages=(build-essential)
while IFS= read -r relation; do
  name=$(package_of "$relation")
  # shellcheck disable=SC2016 # a literal "${", as in ${shlibs:Depends}
  [[ -n "$name" && "$name" != '${'* ]] || continue
  if [[ "$name" == debhelper-compat ]]; then
    [[ "$need" == run ]] && continue
    name=debhelper
  fi
  [[ "$need" == run && "$relation" == *'<!nocheck>'* ]] && continue
  packages+=("$name")
done < <(
  relations Build-Depends 1
  # The browser edition's build, which only the package build and the tests
  # make.
  [[ "$need" == run ]] || relations Build-Depends-Indep 1
  [[ "$need" == run ]] && relations Depends 2
)

# The browser edition: emscripten builds it (its JavaScript tools need node's
# acorn), and the page carries the cells' face, cut down by fontTools to a
# WOFF2 (brotli).
web=(emscripten node-acorn nodejs fonts-liberation2 librsvg2-bin python3-fonttools python3-brotli)

case $need in
  run) ;;
  web) packages=(build-essential cmake "${web[@]}") ;;
  package) packages+=(dpkg-dev xz-utils git) ;;
  test)
    packages+=(
      pkg-config python3 libgmock-dev libbenchmark-dev fonts-dejavu-core
      xvfb xauth x11-apps imagemagick openbox xdotool wmctrl x11-utils
      qt6-wayland weston libweston-10-dev qt6ct
      dbus-daemon dbus-bin at-spi2-core python3-pyatspi
      orca speech-dispatcher speech-dispatcher-audio-plugins python3-speechd espeak-ng locales brltty tmux
      desktop-file-utils appstream dpkg-dev xz-utils git file binutils lintian autopkgtest reuse man-db
      clang-format-14 clang-tidy-14
      # The printed sheet read back and rendered.
      poppler-utils
      clang libclang-rt-14-dev
      "${web[@]}" chromium chromium-driver python3-selenium firefox-esr python3-websocket webkit2gtk-driver
      # The server examples: the tests run each server privately, on the
      # loopback address (where a machine starts services, Debian also
      # starts them as its own, on port 80).
      nginx-light apache2 openssl
    )
    # npm fetches the one test tool Debian lacks. A node from elsewhere (as
    # on these machines) brings its own npm, and Debian's would displace it.
    command -v npm >/dev/null || packages+=(npm)
    ;;
  *)
    echo "usage: setup.sh run|web|package|test" >&2
    exit 2
    ;;
esac

if [[ $list == yes ]]; then
  printf '%s\n' "${packages[@]}"
  exit 0
fi

missing=()
for pkg in "${packages[@]}"; do
  status=$(dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null || true)
  [[ "$status" == "install ok installed" ]] || missing+=("$pkg")
done

if ((${#missing[@]})); then
  sudo=""
  [[ $(id -u) -eq 0 ]] || sudo="sudo"
  echo "Installing: ${missing[*]}"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
