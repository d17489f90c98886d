#!/usr/bin/env bash
# Makes the .deb of a build (cpack -G DEB), checks that it holds the game, its data, the desktop
# entry, icon, metainfo, the gzipped man page, the copyright and changelog, and depends on the
# libraries the program links; that lintian finds no error and no warning in it; that the
# metainfo is valid and names its release, licence, content rating and the screenshots kept in
# the tree; then unpacks it into a scratch root (dpkg-deb -x) and starts the unpacked game from
# an unrelated read-only working folder as an ordinary user (check_installed_game.sh): it must
# reach the title with its data and no missing asset and write nothing outside the user's data
# folder. Prints how long each step took.
# Usage: check_package.sh CPACK BUILD TESTS
set -uo pipefail
cpack="$1"
build="$2"
tests="$3"
source_dir="$(cd "$tests/.." && pwd)"
scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT
chmod 755 "$scratch"
fail() { echo "FAILED: $*"; exit 1; }
step_start=$(date +%s.%N)
timings=()
step_done() {
  local now
  now=$(date +%s.%N)
  timings+=("$1 $(awk -v a="$step_start" -v b="$now" 'BEGIN { printf "%.1f s", b - a }')")
  step_start=$now
}

# Quick to make: the check's package is compressed lightly; the build's own cpack uses the default.
"$cpack" -G DEB --config "$build/CPackConfig.cmake" -B "$scratch/package" -D CPACK_DEBIAN_COMPRESSION_TYPE=gzip \
  >"$scratch/cpack.log" 2>&1 || { cat "$scratch/cpack.log"; fail "cpack -G DEB"; }
step_done cpack
debs=("$scratch"/package/*.deb)
[ ${#debs[@]} -eq 1 ] && [ -f "${debs[0]}" ] || fail "no single .deb in $(ls "$scratch/package")"
deb="${debs[0]}"
case "$(basename "$deb")" in kelvane_*_*.deb) ;; *) fail "package name $(basename "$deb")" ;; esac

depends="$(dpkg-deb -f "$deb" Depends)"
for d in libsdl2-2.0-0 libsdl2-mixer-2.0-0 libassimp libpng16 libfreetype libfontconfig libepoxy \
         libc6 libgl1 libegl1 fonts-ipafont-gothic; do
  grep -q "\b$d" <<<"$depends" || fail "Depends lacks $d: $depends"
done
[ "$(dpkg-deb -f "$deb" Section)" = games ] || fail "section $(dpkg-deb -f "$deb" Section)"

contents="$(dpkg-deb -c "$deb")"
for f in ./usr/games/kelvane ./usr/share/games/kelvane/bg/title.png ./usr/share/games/kelvane/voviva/ \
         ./usr/share/applications/org.kelvane.Kelvane.desktop \
         ./usr/share/icons/hicolor/256x256/apps/org.kelvane.Kelvane.png \
         ./usr/share/metainfo/org.kelvane.Kelvane.metainfo.xml ./usr/share/man/man6/kelvane.6.gz \
         ./usr/share/doc/kelvane/copyright ./usr/share/doc/kelvane/changelog.gz; do
  grep -qF " $f" <<<"$contents" || fail "the package lacks $f"
done
if grep -qE " \./usr/share/man/.*\.[0-9]$" <<<"$contents"; then fail "an uncompressed man page: $contents"; fi
# Nothing but /usr, every file root's and readable by all.
if grep -v " \./usr" <<<"$contents" | grep -v " \./$" | grep -q .; then fail "outside /usr: $contents"; fi
if awk '{print $2}' <<<"$contents" | grep -vq "^root/root$"; then fail "a file not owned by root"; fi

# lintian, as an ordinary user when run as root (it unpacks the package): no error and no
# warning, and a status of 0 (1 is an error found, 2 lintian's own failure). The only override
# the package ships is for the Shift-JIS event and room files.
run_as=()
if [ "$(id -u)" -eq 0 ]; then run_as=(runuser -u nobody -- env HOME=/nonexistent); fi
command -v lintian >/dev/null || fail "lintian is missing (scripts/setup test installs it)"
chmod 644 "$deb"
chmod 755 "$scratch/package"
"${run_as[@]}" lintian --display-info --pedantic --show-overrides "$deb" >"$scratch/lintian.log" 2>&1
lintian_status=$?
step_done lintian
if grep -E "^[EW]: " "$scratch/lintian.log"; then fail "lintian found errors or warnings"; fi
[ "$lintian_status" -eq 0 ] || { cat "$scratch/lintian.log"; fail "lintian ended with status $lintian_status"; }
if grep -E "^O: " "$scratch/lintian.log" |
  grep -vE "^O: kelvane: national-encoding \[usr/share/games/kelvane/(event/eve|hit/tikei)[0-9_]+\.txt\]$"; then
  fail "lintian: an override hides more than the Shift-JIS data files"
fi
grep -E "^[IP]: " "$scratch/lintian.log" | cut -d' ' -f1-3 | sort | uniq -c | sed 's/^/lintian: /'

root="$scratch/root"
dpkg-deb -x "$deb" "$root" || fail "dpkg-deb -x"
chmod 755 "$root"
doc="$root/usr/share/doc/kelvane"
version="$(dpkg-deb -f "$deb" Version)"

# The licence: GPL v3 or later, its text at the top of the tree, the copyright in Debian's
# machine-readable format naming it.
cmp -s "$source_dir/COPYING" /usr/share/common-licenses/GPL-3 || fail "COPYING is not the GPL version 3"
[ "$(head -1 "$doc/copyright")" = "Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/" ] ||
  fail "copyright: not the machine-readable format: $(head -1 "$doc/copyright")"
grep -qx "License: GPL-3+" "$doc/copyright" && grep -qF "/usr/share/common-licenses/GPL-3" "$doc/copyright" ||
  fail "copyright: no GPL-3+ licence"
grep -qx "Files: \*" "$doc/copyright" || fail "copyright: no paragraph for every file"

# The man page and changelog: gzip -9n (no name, no time: the same bytes every time) of their text.
for gz in "$root/usr/share/man/man6/kelvane.6.gz" "$doc/changelog.gz"; do
  gzip -t "$gz" || fail "$gz is not gzip"
  header="$(od -An -tx1 -N8 "$gz" | tr -d ' \n')"
  [[ "$header" =~ ^1f8b08[0-9a-f][0-7]00000000$ ]] || fail "$gz keeps a name or a time in its header: $header"
  gzip -dc "$gz" | gzip -9n | cmp -s - "$gz" || fail "$gz is not as gzip -9n writes it"
done
gzip -dc "$root/usr/share/man/man6/kelvane.6.gz" | grep -q "^\.TH KELVANE 6 .*kelvane $version" ||
  fail "the man page's heading does not name $version"
gzip -dc "$doc/changelog.gz" >"$scratch/changelog"
cmp -s "$scratch/changelog" "$source_dir/data/linux/changelog" || fail "changelog.gz is not data/linux/changelog"
[ "$(dpkg-parsechangelog -l "$scratch/changelog" -S Version)" = "$version" ] ||
  fail "the changelog's last entry is not $version"
released="$(date -u -d "$(dpkg-parsechangelog -l "$scratch/changelog" -S Date)" +%F)"

# The metainfo: valid, with this version's release on the changelog's date, the licence, a
# content rating and two or three screenshots, each a picture kept in data/linux/screenshots of
# the size it says.
metainfo="$root/usr/share/metainfo/org.kelvane.Kelvane.metainfo.xml"
appstreamcli validate --no-net "$metainfo" >"$scratch/appstream.log" 2>&1 ||
  { cat "$scratch/appstream.log"; fail "appstreamcli validate"; }
grep -qF "<release version=\"$version\" date=\"$released\"" "$metainfo" ||
  fail "the metainfo has no release $version of $released"
grep -qF "<project_license>GPL-3.0-or-later</project_license>" "$metainfo" || fail "the metainfo names no licence"
grep -qE "<content_rating type=\"oars-1\.[01]\">" "$metainfo" &&
  grep -qE "<content_attribute id=\"violence-fantasy\">(mild|moderate|intense)<" "$metainfo" ||
  fail "the metainfo has no content rating of fantasy violence"
mapfile -t images < <(grep -oE "<image type=\"source\" width=\"[0-9]+\" height=\"[0-9]+\">[^<]+" "$metainfo")
[ ${#images[@]} -ge 2 ] && [ ${#images[@]} -le 3 ] || fail "${#images[@]} screenshots in the metainfo"
[ "$(grep -c "<screenshot type=\"default\">" "$metainfo")" = 1 ] || fail "not one default screenshot"
for image in "${images[@]}"; do
  [[ "$image" =~ width=\"([0-9]+)\"\ height=\"([0-9]+)\"\>https://.+/([^/]+\.png)$ ]] ||
    fail "a screenshot that is no PNG on the web: $image"
  width="${BASH_REMATCH[1]}" height="${BASH_REMATCH[2]}" file="$source_dir/data/linux/screenshots/${BASH_REMATCH[3]}"
  [ -f "$file" ] || fail "the screenshot $file is not in the tree"
  ihdr="$(od -An -tx1 -N24 "$file" | tr -d ' \n')"
  [ "$ihdr" = "89504e470d0a1a0a0000000d49484452$(printf '%08x%08x' "$width" "$height")" ] ||
    fail "$file is not a ${width}x$height PNG"
done
step_done "files, licence, changelog and metainfo"

bash "$tests/check_installed_game.sh" title "$root/usr/games/kelvane" "$root/usr/share/games/kelvane" "$root" ||
  fail "the unpacked game"
step_done "the unpacked game"
echo "$(basename "$deb"): Depends: $depends"
printf 'took: '; printf '%s; ' "${timings[@]}"; echo "load average $(cut -d' ' -f1-3 /proc/loadavg)"
