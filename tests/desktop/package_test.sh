#!/usr/bin/env bash
# The Debian package built by CPack: its fields, the files it holds, and lintian without errors.
set -euo pipefail
folder="$1"
source="$2"
version="$3"
fail() { echo "FAIL: $*" >&2; exit 1; }
deb="$(ls "$folder"/quarnel_*.deb)"
[ "$(echo "$deb" | wc -l)" = 1 ] || fail "expected one package in $folder"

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
  /usr/share/applications/quarnel.desktop
  /usr/share/icons/hicolor/scalable/apps/quarnel.svg
  /usr/share/mime/packages/quarnel.xml
  /usr/share/thumbnailers/quarnel.thumbnailer
  /usr/share/man/man1/quarnel.1.gz
  /usr/share/doc/quarnel/copyright
  /usr/share/doc/quarnel/changelog.gz
)
for size in 16 24 32 48 64 128 256; do expected+=("/usr/share/icons/hicolor/${size}x${size}/apps/quarnel.png"); done
for path in "${expected[@]}"; do
  echo "$contents" | grep -qx "$path" || fail "missing $path"
done
# Nothing from the build tree or the tests, nothing outside /usr.
unexpected="$(echo "$contents" | grep -v -e '/$' | grep -v -x -F "$(printf '%s\n' "${expected[@]}")" || true)"
[ -z "$unexpected" ] || fail "unexpected files: $unexpected"

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
dpkg-deb -x "$deb" "$work"
file "$work/usr/bin/quarnel" | grep -q ', stripped' || fail "the binary is not stripped"
cmp -s <(gzip -dc "$work/usr/share/man/man1/quarnel.1.gz") "$source/docs/quarnel.1" || fail "manual page differs from docs/quarnel.1"

# Errors fail the test; warnings are printed.
status=0
report="$(lintian --fail-on error "$deb" 2>&1)" || status=$?
echo "$report" | grep -v 'running with root privileges' || true
[ "$status" = 0 ] || fail "lintian reports errors"
echo "package $deb: $(echo "$contents" | grep -vc '/$') files"
