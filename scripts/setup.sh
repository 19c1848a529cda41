#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Installs the Debian packages that are missing, quiet when all are there. "viewer" (the default of
# run.sh) installs what building and running the viewer needs; "test" (build.sh, test.sh,
# package.sh) adds the test, fuzzing and packaging toolchain.
set -euo pipefail

viewer=(
  g++ cmake ninja-build
  qt6-base-dev libpng-dev qt6-l10n-tools qt6-translations-l10n libqt6svg6
  fonts-terminus
)
toolchain=(
  pkg-config qt6-svg-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  clang-14 libclang-rt-14-dev
  xvfb xauth xdotool fonts-dejavu-core dbus-daemon at-spi2-core python3-pyatspi
  time
  dpkg-dev debhelper devscripts appstream desktop-file-utils shared-mime-info libglib2.0-bin xdg-utils lintian man-db file
  mandoc
)
case "${1:-test}" in
  viewer) packages=("${viewer[@]}") ;;
  test) packages=("${viewer[@]}" "${toolchain[@]}") ;;
  *) echo "usage: scripts/setup.sh [viewer|test]" >&2; exit 2 ;;
esac

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
sudo=""
if [ "$(id -u)" -ne 0 ]; then
  command -v sudo >/dev/null || { echo "Need root or sudo to install: ${missing[*]}" >&2; exit 1; }
  sudo="sudo"
fi
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update -qq
$sudo apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
