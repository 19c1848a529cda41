#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The package unpacked into a temporary root, seen from a temporary home as a desktop sees it:
# each pattern's MIME type, Quarnel as the default application (also for another package's
# text/ngc), a thumbnail made by running the .thumbnailer's Exec line, and the manual page.
# Nothing is installed on the machine.
set -euo pipefail
folder="$1"
source="$2"
app_id="$3"
fail() { echo "FAIL: $*" >&2; exit 1; }
deb="$(ls "$folder"/quarnel_*.deb)"
[ "$(echo "$deb" | wc -l)" = 1 ] || fail "expected one package in $folder"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
root="$work/root"
dpkg-deb -x "$deb" "$root"
share="$root/usr/share"
# What the system's triggers do once the package is installed.
update-mime-database "$share/mime" 2>/dev/null
update-desktop-database "$share/applications"

export HOME="$work/home" XDG_DATA_HOME="$work/home/.local/share" XDG_CONFIG_HOME="$work/home/.config"
export XDG_DATA_DIRS="$share:/usr/share" XDG_CURRENT_DESKTOP=GNOME
export PATH="$root/usr/bin:$PATH"
unset DISPLAY WAYLAND_DISPLAY XDG_RUNTIME_DIR QT_QPA_PLATFORM
mkdir -p "$XDG_DATA_HOME" "$XDG_CONFIG_HOME" "$work/programs" "$work/thumbnails"

for type in text/x.gcode text/ngc; do
  [ "$(xdg-mime query default $type)" = "$app_id.desktop" ] || fail "default application for $type: $(xdg-mime query default $type)"
done

# The Exec line split into words as a thumbnailer host does (shell quoting), its fields then
# replaced word by word, so the names are passed as arguments and never read as script.
mapfile -t exec_words < <(sed -n 's/^Exec=//p' "$share/thumbnailers/quarnel.thumbnailer" | xargs -n1 printf '%s\n')
extensions="$(grep -o 'pattern="\*\.[^"]*"' "$share/mime/packages/quarnel.xml" | sed 's/pattern="\*\.//; s/"$//')"
for ext in $extensions; do
  program="$work/programs/bracket.$ext"
  cp "$source/examples/bracket.nc" "$program"
  type="$(xdg-mime query filetype "$program")"
  [ "$type" = text/x.gcode ] || fail "bracket.$ext is $type"
  out="$work/thumbnails/$ext.png"
  command=()
  for word in "${exec_words[@]}"; do
    case "$word" in
      %s) command+=(256) ;;
      %i) command+=("$program") ;;
      %o) command+=("$out") ;;
      *) command+=("$word") ;;
    esac
  done
  errors="$("${command[@]}" 2>&1 >/dev/null)" || fail "thumbnailer failed for bracket.$ext: $errors"
  [ -z "$errors" ] || fail "thumbnailer wrote to stderr: $errors"
  file "$out" | grep -q 'PNG image data, 256 x 256, 8-bit/color RGBA' || fail "thumbnail: $(file "$out")"
done

page="$(MANWIDTH=80 man -l "$share/man/man1/quarnel.1.gz" 2>&1)"
for heading in NAME SYNOPSIS OPTIONS "EXIT STATUS" FILES EXAMPLES; do
  echo "$page" | grep -q "^$heading" || fail "manual page lacks $heading"
done
warnings="$(MANWIDTH=80 man --warnings -l "$share/man/man1/quarnel.1.gz" 2>&1 >/dev/null)"
[ -z "$warnings" ] || fail "manual page warnings: $warnings"
echo "installed: types, default application, thumbnails and manual page for: $(echo $extensions)"
