#!/usr/bin/env bash
# Runs scripts/setup for each kind with stand-ins for dpkg-query (nothing is installed), apt-get
# (records what it is asked to install) and cmake (does nothing), and fails when a kind does not
# ask for the packages it needs: on a fresh machine those would be missing. Then runs scripts/play
# (below) on what it says while it builds and starts the game.
set -uo pipefail
source_dir="$1"
fake="$(mktemp -d)"
trap 'rm -rf "$fake"' EXIT
printf '#!/bin/sh\nexit 1\n' >"$fake/dpkg-query"
printf '#!/bin/sh\necho "apt-get $*" >>"%s/asked"\n' "$fake" >"$fake/apt-get"
printf '#!/bin/sh\nexit 0\n' >"$fake/cmake"
chmod +x "$fake"/*
# The scripts run from a copy of them, so that what they write stays out of the source tree.
tree="$fake/tree"
mkdir -p "$tree/scripts"
cp "$source_dir/scripts/setup" "$source_dir/scripts/play" "$tree/scripts/"
failed=0
check() {
  local kind="$1"; shift
  rm -f "$fake/asked"
  # Run as root, the script installs through apt-get; otherwise it names the missing packages.
  local said
  said="$(PATH="$fake:$PATH" "$tree/scripts/setup" "$kind" 2>&1)"
  [ -f "$fake/asked" ] && said+=$'\n'"$(cat "$fake/asked")"
  local p
  for p in "$@"; do
    if ! grep -qw -- "$p" <<<"$said"; then
      echo "scripts/setup $kind does not ask for $p"
      failed=1
    fi
  done
}
check play libsdl2-dev libassimp-dev
check release libsdl2-dev cmake dpkg-dev file
check test libsdl2-dev libgtest-dev vorbis-tools desktop-file-utils appstream lintian dpkg-dev file
check fuzz clang libclang-rt-dev libgtest-dev
check coverage gcovr libsdl2-dev

# scripts/play on a fresh clone, in a copy of the scripts with the packages there, a stand-in
# cmake whose build prints a compiler's lines (a warning among them) and stand-ins of what it
# builds: the build stays quiet yet says its progress and the warning, and the script says
# when it writes the starter data (only the first time) and starts the game.
rm -rf "$tree/build"
mkdir -p "$fake/installed"
printf '#!/bin/sh\necho "install ok installed"\n' >"$fake/installed/dpkg-query"
cat >"$fake/installed/cmake" <<'STAND_IN'
#!/usr/bin/env bash
[ "$1" = "--build" ] || exit 0
[ -n "${BUILD_FAILS:-}" ] && { echo "src/a.cpp:1:1: error: the build broke"; exit 2; }
for i in $(seq 0 99); do echo "[ $i%] Building CXX object src/file$i.cpp.o"; done
echo "src/b.cpp:2:2: warning: a warning of the compiler's"
mkdir -p "$2/tools"
printf '#!/bin/sh\nmkdir -p "$1/bg"\n' >"$2/tools/make-starter-data"
printf '#!/bin/sh\necho "the game: $*"\n' >"$2/kelvane"
chmod +x "$2/tools/make-starter-data" "$2/kelvane"
echo "[100%] Built target kelvane"
STAND_IN
chmod +x "$fake/installed"/*
play() { (cd "$fake" && PATH="$fake/installed:$PATH" KELVANE_GAME_DIR= "$tree/scripts/play" "$@" 2>&1); }
expect() {  # what, text, said
  grep -qF -- "$2" <<<"$3" || { echo "scripts/play does not say $1 ($2); it said:"; echo "$3"; failed=1; }
}
said="$(play --window)"
expect "that it builds the game" "setup: building the game in build/release" "$said"
expect "how far the build is" "setup: 50% built" "$said"
expect "the compiler's warning" "setup: the compiler gave 1 warning(s): see build/release/build.log" "$said"
expect "that it writes the starter data" "play: writing the starter data into $tree/build/starter-data" "$said"
expect "that it starts the game" "play: starting the game on $tree/build/starter-data" "$said"
expect "the game's own line" "the game: --data-dir $tree/build/starter-data --window" "$said"
if grep -q "Building CXX" <<<"$said"; then echo "scripts/play shows the compiler's lines"; failed=1; fi
lines="$(wc -l <<<"$said")"
[ "$lines" -le 12 ] || { echo "scripts/play said $lines lines:"; echo "$said"; failed=1; }
grep -q "Building CXX object src/file99.cpp.o" "$tree/build/release/build.log" ||
  { echo "the build's log does not hold the compiler's lines"; failed=1; }
touch -d '+1 minute' "$tree/build/starter-data/.generated"
said="$(play)"
if grep -q "writing the starter data" <<<"$said"; then echo "scripts/play wrote the starter data again"; failed=1; fi
said="$(BUILD_FAILS=1 play)"
status=$?
[ "$status" -ne 0 ] || { echo "scripts/play went on after a failed build"; failed=1; }
expect "why the build failed" "src/a.cpp:1:1: error: the build broke" "$said"
if grep -q "play: starting the game" <<<"$said"; then echo "scripts/play started the game after a failed build"; failed=1; fi
exit "$failed"
