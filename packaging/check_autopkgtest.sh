#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Quorvi developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Runs the package's installed-package tests (debian/tests: installed-files,
# program-on-x-server and installed-web, each of which must pass) with autopkgtest
# and its null runner, on this machine, against the source package and the
# .deb files that build_package.sh left in DEB_DIR. The null runner installs
# the package and the tests' dependencies here, so it needs root; without,
# the test reports itself skipped. A package that was not installed before is
# removed again afterwards. The test's log and screenshots stay in OUT.
# Usage: check_autopkgtest.sh DEB_DIR OUT
set -euo pipefail
deb_dir=$1
out=$2

if [[ $(id -u) -ne 0 ]]; then
  echo "SKIPPED: autopkgtest's null runner installs the package on this machine: needs root"
  exit 77
fi
shopt -s nullglob
dscs=("$deb_dir"/quorvi_*.dsc)
debs=("$deb_dir"/quorvi_*.deb "$deb_dir"/quorvi-dbgsym_*.deb "$deb_dir"/quorvi-web_*.deb)
((${#dscs[@]} == 1 && ${#debs[@]} == 3)) ||
  { echo "FAIL: expected one .dsc and three .deb files in $deb_dir" >&2; exit 1; }

installed_before=()
for package in quorvi quorvi-dbgsym quorvi-web; do
  [[ "$(dpkg-query -W -f='${Status}' "$package" 2>/dev/null || true)" == "install ok installed" ]] &&
    installed_before+=("$package")
done
restore() {
  local remove=() package
  for package in quorvi-web quorvi-dbgsym quorvi; do
    [[ " ${installed_before[*]} " == *" $package "* ]] && continue
    [[ "$(dpkg-query -W -f='${Status}' "$package" 2>/dev/null || true)" == "install ok installed" ]] &&
      remove+=("$package")
  done
  ((${#remove[@]} == 0)) || dpkg --purge "${remove[@]}" >/dev/null
}
trap restore EXIT

# Another install on this machine (a developer's apt-get, another build's
# package test) may hold the package system's lock, and autopkgtest's own
# dpkg and apt-get would fail at once: the test waits for the lock, up to
# QUORVI_DPKG_LOCK_WAIT seconds (600), then fails saying who holds it; apt-get
# inside autopkgtest waits as long (DPkg::Lock::Timeout), and a run that still
# lost the lock to another install is run again within the same bound.
lock_wait=${QUORVI_DPKG_LOCK_WAIT:-600}
deadline=$((SECONDS + lock_wait))
wait_for_dpkg_lock() {
  /usr/bin/python3 - "$((deadline - SECONDS))" <<'PY' || exit 1
import fcntl, os, subprocess, sys, time
LOCKS = ["/var/lib/dpkg/lock-frontend", "/var/lib/dpkg/lock"]
end = time.monotonic() + max(0, int(sys.argv[1]))
def free(path):
    fd = os.open(path, os.O_RDWR | os.O_CREAT, 0o640)
    try:
        fcntl.lockf(fd, fcntl.LOCK_EX | fcntl.LOCK_NB)
        return True
    except OSError:
        return False
    finally:
        os.close(fd)
waited = False
while not all(free(path) for path in LOCKS):
    if time.monotonic() > end:
        found = subprocess.run(["fuser", "-v"] + LOCKS, capture_output=True, text=True).stderr
        holders = "\n".join(line for line in found.splitlines() if not line.startswith("Cannot stat"))
        sys.exit("FAIL: the package system's lock was still held after %s s:\n%s" % (sys.argv[1], holders))
    if not waited:
        print("waiting for the package system's lock, held by another install", flush=True)
        waited = True
    time.sleep(1)
PY
}
apt_config=$(mktemp)
trap 'rm -f "$apt_config"; restore' EXIT
printf 'DPkg::Lock::Timeout "%d";\n' "$lock_wait" >"$apt_config"
export APT_CONFIG=$apt_config

rm -rf "$out"
status=0
while :; do
  wait_for_dpkg_lock
  status=0
  autopkgtest --output-dir "$out" "${dscs[0]}" "${debs[@]}" -- null >"$out.log" 2>&1 || status=$?
  if ((status == 0 || SECONDS >= deadline)) ||
    ! grep -qE 'dpkg frontend lock|Could not get lock /var/lib/dpkg' "$out.log"; then
    break
  fi
  echo "autopkgtest lost the package system's lock to another install: once more"
  rm -rf "$out"
done
grep -E '^[a-z-]+ +(PASS|FAIL|SKIP|FLAKY)' "$out/summary" 2>/dev/null || true
# 0: every test passed; 2: one was skipped; 8: none ran; anything else failed.
if ((status != 0)); then
  tail -n 40 "$out.log" >&2
  echo "FAIL: autopkgtest exit $status (log $out.log)" >&2
  exit 1
fi
for test in installed-files program-on-x-server installed-web; do
  grep -q "^$test *PASS" "$out/summary" || { echo "FAIL: $test did not pass" >&2; exit 1; }
done
echo "autopkgtest: $(tr '\n' ' ' <"$out/summary")"
