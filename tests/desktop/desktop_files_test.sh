#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The desktop entry and the AppStream metainfo are valid, named after the app id, and name exactly
# the types the MIME XML defines and text/ngc, as does the thumbnailer; with the XML added to the
# system's database, every pattern gives the NC program type to a program, in any case, while the
# binary files that share a pattern keep their own type; with a package's text/ngc for *.ngc
# present too, an .ngc program's type is one of those claimed.
set -euo pipefail
source="$1"
app_id="$2"
resources="$source/app/resources"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

desktop="$resources/$app_id.desktop"
metainfo="$resources/$app_id.metainfo.xml"
desktop-file-validate "$desktop" || fail "desktop-file-validate"
# The window's X11 class (WM_CLASS) is the program's name, as Qt takes it from the application's
# name: the desktop groups the window under this entry.
grep -qx 'StartupWMClass=quarnel' "$desktop" || fail "the desktop entry's StartupWMClass is not the window's class, quarnel"
# Pedantic, offline; the one note allowed is that the validator does not know the .invalid domain.
report="$(appstreamcli validate --pedantic --no-net "$metainfo" 2>&1)" || fail "appstreamcli validate: $report"
notes="$(echo "$report" | grep -E '^[EWI]:' | grep -v "cid-maybe-not-rdns $app_id\$" || true)"
[ -z "$notes" ] || fail "appstreamcli validate --pedantic: $notes"
grep -q "<id>$app_id</id>" "$metainfo" || fail "metainfo id is not $app_id"
grep -q "<launchable type=\"desktop-id\">$app_id.desktop</launchable>" "$metainfo" || fail "metainfo launchable"

types_defined="$(grep -o '<mime-type type="[^"]*"' "$resources/quarnel-mime.xml" | cut -d'"' -f2 | sort)"
# Besides our own, the types other packages give NC programs: LinuxCNC's text/ngc for *.ngc.
types_claimed="$(printf '%s\n' $types_defined text/ngc | sort)"
listed() { grep "^MimeType=" "$1" | cut -d= -f2 | tr ';' '\n' | sed '/^$/d' | sort; }
[ "$(listed "$desktop")" = "$types_claimed" ] || fail "desktop entry types differ from $(echo $types_claimed)"
[ "$(listed "$resources/quarnel.thumbnailer")" = "$types_claimed" ] || fail "thumbnailer types differ from $(echo $types_claimed)"
metainfo_types="$(grep -o '<mediatype>[^<]*' "$metainfo" | cut -d'>' -f2 | sort)"
[ "$metainfo_types" = "$types_claimed" ] || fail "metainfo types differ from $(echo $types_claimed)"

# The Exec line's words as a thumbnailer host splits them (shell quoting), with its fields filled in.
thumbnail_command() {  # SIZE IN OUT
  local word
  while IFS= read -r word; do
    case "$word" in
      %s) printf '%s\n' "$1" ;;
      %i) printf '%s\n' "$2" ;;
      %o) printf '%s\n' "$3" ;;
      *) printf '%s\n' "$word" ;;
    esac
  done < <(sed -n 's/^Exec=//p' "$resources/quarnel.thumbnailer" | xargs -n1 printf '%s\n')
}
# File managers keep a thumbnail only when the command exits with 0: a partial one (3) must count
# as made, an unreadable program (1) or a usage error (2) must not. A stand-in quarnel exits with each.
mkdir -p "$work/bin"
for status in 0 3 1 2; do
  printf '#!/bin/sh\n[ "$1 $2 $3 $4" = "--thumbnail 128 in.nc out.png" ] || exit 9\nexit %s\n' "$status" >"$work/bin/quarnel"
  chmod +x "$work/bin/quarnel"
  mapfile -t command < <(thumbnail_command 128 in.nc out.png)
  result=0
  PATH="$work/bin:$PATH" "${command[@]}" || result=$?
  case "$status" in
    0 | 3) [ "$result" = 0 ] || fail "the thumbnailer fails when quarnel exits with $status" ;;
    *) [ "$result" != 0 ] || fail "the thumbnailer succeeds when quarnel exits with $status" ;;
  esac
done

mkdir -p "$work/share/mime/packages" "$work/home" "$work/files"
# Against freedesktop's own database only: what other installed packages claim (LinuxCNC's package
# claims *.ngc as text/ngc) depends on the machine, not on our file.
cp /usr/share/mime/packages/freedesktop.org.xml "$resources/quarnel-mime.xml" "$work/share/mime/packages/"
update-mime-database "$work/share/mime" 2>/dev/null || fail "update-mime-database"
type_of() {
  HOME="$work/home" XDG_DATA_HOME="$work/home" XDG_DATA_DIRS="$work/share" \
    gio info -a standard::content-type "$1" | sed -n 's/^ *standard::content-type: //p'
}

extensions="$(grep -o 'pattern="\*\.[^"]*"' "$resources/quarnel-mime.xml" | sed 's/pattern="\*\.//; s/"$//')"
[ -n "$extensions" ] || fail "no patterns in the XML"
for ext in $extensions; do
  upper="$(echo "$ext" | tr a-z A-Z)"
  # A tape with its lone "%" line (which the system alone takes for MATLAB) and a bare program.
  printf '%%\r\nN10 G01 X10 Y20\r\nM30\r\n' >"$work/files/tape.$ext"
  printf 'G0 X0 Y0\nG1 X10\n' >"$work/files/bare.$upper"
  for f in "$work/files/tape.$ext" "$work/files/bare.$upper"; do
    [ "$(type_of "$f")" = "text/x.gcode" ] || fail "$(basename "$f") is $(type_of "$f")"
  done
done

# A netCDF file and an ISO 9660 disc image are not programs.
printf 'CDF\001\000\000\000\000' >"$work/files/data.nc"
[ "$(type_of "$work/files/data.nc")" = "application/x-netcdf" ] || fail "netCDF file is $(type_of "$work/files/data.nc")"
head -c 32769 /dev/zero >"$work/files/disc.iso"
printf 'CD001\001' >>"$work/files/disc.iso"
head -c 4096 /dev/zero >>"$work/files/disc.iso"
case "$(type_of "$work/files/disc.iso")" in
  text/x.gcode) fail "a disc image is taken for a program" ;;
esac
# With another package's text/ngc for *.ngc in the user's database (as LinuxCNC's defines it), an
# .ngc program may take either type: the desktop entry and the thumbnailer claim both.
mkdir -p "$work/ngc-home/mime/packages"
cp "$source/tests/fixtures/ngc_mime.xml" "$work/ngc-home/mime/packages/"
update-mime-database "$work/ngc-home/mime" 2>/dev/null || fail "update-mime-database with text/ngc"
for f in "$work/files/tape.ngc" "$work/files/bare.NGC"; do
  type="$(HOME="$work/home" XDG_DATA_HOME="$work/ngc-home" XDG_DATA_DIRS="$work/share" \
    gio info -a standard::content-type "$f" | sed -n 's/^ *standard::content-type: //p')"
  echo "$types_claimed" | grep -qx "$type" || fail "with text/ngc defined, $(basename "$f") is $type, not claimed"
done
# The bare program, checked last, has no "%" line to tell it: the other package's type takes it.
[ "$type" = text/ngc ] || fail "the text/ngc package did not take *.ngc: the check above proves nothing"
echo "types resolve: $(echo $extensions)"
