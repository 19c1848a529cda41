#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The Debian package made by dpkg-buildpackage: its fields, the files it holds, the DEP-5 copyright
# with the Expat licence, a stripped and hardened binary, and lintian -E --pedantic on the binary
# and the source package with nothing left but the notes explained in lintian_expected.
set -euo pipefail
folder="$1"
source="$2"
version="$3"
app_id="$4"
fail() { echo "FAIL: $*" >&2; exit 1; }
deb="$folder/quarnel_${version}_$(dpkg --print-architecture).deb"
[ -f "$deb" ] || fail "no $deb"
dsc="$folder/quarnel_${version}.dsc"
[ -f "$dsc" ] || fail "no $dsc"

field() { dpkg-deb -f "$deb" "$1"; }
[ "$(field Package)" = quarnel ] || fail "Package: $(field Package)"
[ "$(field Version)" = "$version" ] || fail "Version: $(field Version), the project's is $version"
[ -n "$(field Maintainer)" ] || fail "no Maintainer"
[ -n "$(field Description)" ] || fail "no Description"
field Depends | grep -q 'libqt6widgets6' || fail "Depends lacks the computed Qt libraries: $(field Depends)"
field Recommends | grep -qw 'fonts-terminus' || fail "Recommends: $(field Recommends)"

contents="$(dpkg-deb -c "$deb" | awk '{print $6}' | sed 's|^\./|/|')"
expected=(
  /usr/bin/quarnel
  "/usr/share/applications/$app_id.desktop"
  "/usr/share/metainfo/$app_id.metainfo.xml"
  /usr/share/icons/hicolor/scalable/apps/quarnel.svg
  /usr/share/mime/packages/quarnel.xml
  /usr/share/thumbnailers/quarnel.thumbnailer
  /usr/share/man/man1/quarnel.1.gz
  /usr/share/doc/quarnel/copyright
  /usr/share/doc/quarnel/changelog.gz
)
for ts in "$source"/app/translations/quarnel_*.ts; do
  expected+=("/usr/share/quarnel/translations/$(basename "${ts%.ts}").qm")
done
for size in 16 24 32 48 64 128 256; do expected+=("/usr/share/icons/hicolor/${size}x${size}/apps/quarnel.png"); done
for example in "$source"/examples/*.nc; do expected+=("/usr/share/doc/quarnel/examples/$(basename "$example")"); done
for path in "${expected[@]}"; do
  echo "$contents" | grep -qx "$path" || fail "missing $path"
done
# Nothing from the build tree or the tests, nothing outside /usr.
unexpected="$(echo "$contents" | grep -v -e '/$' | grep -v -x -F "$(printf '%s\n' "${expected[@]}")" || true)"
[ -z "$unexpected" ] || fail "unexpected files: $unexpected"

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
dpkg-deb -x "$deb" "$work"
binary="$work/usr/bin/quarnel"
file "$binary" | grep -q ', stripped' || fail "the binary is not stripped"
readelf -S "$binary" | grep -q '\.comment' && fail "the binary keeps its .comment section"
# Position independent, fortified, stack protector, read-only relocations bound at start-up. The
# control-flow mark (IBT, SHSTK) cannot be had on Debian 12: its C library's start files lack it, so
# the linker drops it from every program there (/usr/bin/ls too), though ours is built for it.
hardening-check --quiet --nocfprotection "$binary" || fail "hardening-check: $(hardening-check "$binary")"
cmp -s <(gzip -dc "$work/usr/share/man/man1/quarnel.1.gz") "$source/docs/quarnel.1" || fail "manual page differs from docs/quarnel.1"
copyright="$work/usr/share/doc/quarnel/copyright"
head -n 1 "$copyright" | grep -qx 'Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/' ||
  fail "copyright is not in the machine-readable format"
grep -qx 'License: Expat' "$copyright" || fail "copyright names no Expat licence"

# lintian at --pedantic with the experimental tags (-E): every tag it gives must be one of those
# explained in lintian_expected.
report="$(lintian -E --pedantic --display-info "$deb" "$dsc" 2>&1 | { grep -v 'running with root privileges' || true; })"
[ -z "$report" ] || echo "$report"
tags="$(echo "$report" | { grep -E '^[EWIPX]: ' || true; } | sed -E 's/^[EWIPX]: [^:]+: ([^ ]+).*/\1/' | sort -u)"
allowed="$({ grep -v -e '^#' -e '^$' "$(dirname "$0")/lintian_expected" || true; } | cut -d' ' -f1 | sort -u)"
unexplained="$(comm -23 <(echo "$tags" | sed '/^$/d') <(echo "$allowed"))"
[ -z "$unexplained" ] || fail "lintian tags not explained in lintian_expected: $unexplained"
echo "package $deb: $(echo "$contents" | grep -vc '/$') files"
