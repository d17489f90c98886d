#!/usr/bin/env bash
# Makes the .deb of a build (cpack -G DEB), checks that it holds the game, its data, the desktop
# entry, icon, metainfo and man page and depends on the libraries the program links, unpacks it
# into a scratch root (dpkg-deb -x) and starts the unpacked game from an unrelated read-only
# working folder as an ordinary user (check_installed_game.sh): it must reach the title with its
# data and no missing asset and write nothing outside the user's data folder.
# Usage: check_package.sh CPACK BUILD TESTS
set -uo pipefail
cpack="$1"
build="$2"
tests="$3"
scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT
chmod 755 "$scratch"
fail() { echo "FAILED: $*"; exit 1; }

# Quick to make: the check's package is compressed lightly; the build's own cpack uses the default.
"$cpack" -G DEB --config "$build/CPackConfig.cmake" -B "$scratch/package" -D CPACK_DEBIAN_COMPRESSION_TYPE=gzip \
  >"$scratch/cpack.log" 2>&1 || { cat "$scratch/cpack.log"; fail "cpack -G DEB"; }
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
         ./usr/share/metainfo/org.kelvane.Kelvane.metainfo.xml ./usr/share/man/man6/kelvane.6; do
  grep -qF " $f" <<<"$contents" || fail "the package lacks $f"
done
# Nothing but /usr, every file root's and readable by all.
if grep -v " \./usr" <<<"$contents" | grep -v " \./$" | grep -q .; then fail "outside /usr: $contents"; fi
if awk '{print $2}' <<<"$contents" | grep -vq "^root/root$"; then fail "a file not owned by root"; fi

root="$scratch/root"
dpkg-deb -x "$deb" "$root" || fail "dpkg-deb -x"
chmod 755 "$root"
bash "$tests/check_installed_game.sh" title "$root/usr/games/kelvane" "$root/usr/share/games/kelvane" "$root" ||
  fail "the unpacked game"
echo "$(basename "$deb"): Depends: $depends"
