#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Makes the Debian package with dpkg-buildpackage -us -uc -b, in a copy of the tree in a temporary
# folder (its obj-* build folder and the files it writes beside the tree go with it), and puts it
# at build/quarnel_VERSION_ARCH.deb (or in $QUARNEL_PACKAGE_DIR); prints that path. With
# QUARNEL_PACKAGE_SOURCE=1 the source package (.dsc and .tar.xz) of the same tree goes there too.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
out="${QUARNEL_PACKAGE_DIR:-build}"
name="quarnel_$(dpkg-parsechangelog -S Version)_$(dpkg --print-architecture).deb"

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
mkdir "$work/quarnel"
# The tree as a clean clone would have it, with the changes not yet committed; no build folders.
if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
  git ls-files -co --exclude-standard -z | while IFS= read -r -d '' f; do
    [ -e "$f" ] && printf '%s\0' "$f"
  done | xargs -0 cp --parents -t "$work/quarnel"
else
  tar --exclude='./build*' --exclude='./obj-*' -cf - . | tar -xf - -C "$work/quarnel"
fi
if [ "${QUARNEL_PACKAGE_SOURCE:-}" = 1 ]; then
  (cd "$work" && dpkg-source --build quarnel >/dev/null)
fi
export DEB_BUILD_OPTIONS="${DEB_BUILD_OPTIONS:-parallel=${QUARNEL_JOBS:-$(nproc)}}"
if ! (cd "$work/quarnel" && dpkg-buildpackage -us -uc -b >"$work/build.log" 2>&1); then
  tail -n 60 "$work/build.log" >&2
  echo "dpkg-buildpackage failed" >&2
  exit 1
fi
mkdir -p "$out"
cp "$work/$name" "$out/$name"
if [ "${QUARNEL_PACKAGE_SOURCE:-}" = 1 ]; then
  cp "$work"/*.dsc "$work"/*.tar.xz "$out/"
fi
echo "$out/$name"
