#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Quorvi developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Gives every file of the repository that has none a copyright and licence
# header (REUSE layout): CC0-1.0 for the desktop metadata, GPL-3.0-or-later
# for everything else. Files that already have one are left alone, so it can
# run again after new files come in. Data and pictures, which cannot carry a
# comment, are covered by .reuse/dep5 instead, and the manual pages carry
# theirs written by hand. `reuse lint` checks the result.
set -euo pipefail
# In braces: bash reads the whole script before it runs, so the header this
# script gives itself cannot shift the lines under it.
{
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
common=(--copyright "The Quorvi developers" --year 2026 --skip-existing)

# The desktop entry and the AppStream metadata: CC0, as software centres expect.
git ls-files -z 'packaging/*.metainfo.xml' | xargs -0r reuse annotate "${common[@]}" --license CC0-1.0
git ls-files -z 'packaging/*.desktop' | xargs -0r reuse annotate "${common[@]}" --license CC0-1.0 --style python

# Files whose kind reuse does not know by name but that take # comments.
git ls-files -z .clang-format .clang-tidy .ci/run |
  xargs -0r reuse annotate "${common[@]}" --license GPL-3.0-or-later --style python

# Everything else that can carry a comment; the rest is in .reuse/dep5 (keep
# the two lists in step) or is a licence text.
git ls-files |
  grep -Ev '^(LICENSE|LICENSES/.*|\.reuse/dep5|debian/.*|fuzz/corpus/.*|fuzz/[^/]*\.dict|.*\.(svg|png|jpg|json|webmanifest|license))$' |
  grep -Ev '^(packaging/[^/]*\.(metainfo\.xml|desktop)|\.clang-format|\.clang-tidy|\.ci/run)$' |
  tr '\n' '\0' |
  xargs -0r reuse annotate "${common[@]}" --license GPL-3.0-or-later --skip-unrecognised
exit
}
