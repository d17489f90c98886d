#!/usr/bin/env bash
# Starts an installed (or unpacked) game the way a desktop starts it: no arguments, from a
# working folder that has nothing to do with the game and cannot be written, as an ordinary
# user (nobody, when run as root: root ignores write bits), with a fresh home and no XDG
# variables, headless.
#   title    PROGRAM DATA ROOT: it must reach the title (end cleanly when told to close) with
#            DATA as the installed game folder, the user's data folder for the saves, no line
#            of missing assets or of ones that could not be loaded, and write no file under
#            ROOT, the working folder or the home
#            outside ~/.local/share/kelvane.
#   no-data  PROGRAM: with no game data anywhere it must end with status 1 and say where it
#            looked and how to make the starter data.
set -uo pipefail
mode="$1"
program="$2"
scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT
chmod 755 "$scratch"
work="$scratch/work"
home="$scratch/home"
mkdir -p "$work/Music" "$home"  # a home-like folder: its Music is no game data
chmod 555 "$work"
run_as=()
if [ "$(id -u)" -eq 0 ]; then
  chown nobody "$home"
  run_as=(runuser -u nobody --)
fi
fail() { echo "FAILED: $*"; echo "--- standard error:"; cat "$scratch/err"; exit 1; }

# The sanitizer build's program carries no list of the GL driver's own leaks (the test
# programs do); its leaks are the tests' business, not this check's.
start() {
  (cd "$work" && "${run_as[@]}" env -i PATH=/usr/bin:/bin HOME="$home" \
    SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy MESA_SHADER_CACHE_DISABLE=true \
    ASAN_OPTIONS=detect_leaks=0:intercept_tls_get_addr=0 \
    timeout --preserve-status -s TERM "$1" "$program") >"$scratch/out" 2>"$scratch/err"
}

case "$mode" in
  title)
    data="$3"
    root="$4"
    touch "$scratch/before"
    # SDL turns the TERM into a close of the window: status 0 only from the frame loop's end,
    # after the start-up (settings, the title page, its images, the first report of missing
    # assets) is through.
    start 6
    status=$?
    [ "$status" -eq 0 ] || fail "exit status $status"
    grep -qF "kelvane: game folder $data (installed with the program), save folder $home/.local/share/kelvane (the user's data folder)" \
      "$scratch/err" || fail "the start-up line does not name the installed data and the user's data folder"
    if grep -q "not found" "$scratch/err"; then fail "assets are missing"; fi
    if grep -q "could not be loaded" "$scratch/err"; then fail "assets could not be loaded: $(cat "$scratch/err")"; fi
    written="$(find "$root" "$work" "$home" -newer "$scratch/before" \
      ! -path "$home" ! -path "$home/.local" ! -path "$home/.local/share" ! -path "$home/.local/share/kelvane" \
      ! -path "$home/.local/share/kelvane/*" 2>/dev/null)"
    [ -z "$written" ] || fail "written outside the user's data folder: $written"
    echo "reached the title on $data from $work; nothing written outside $home/.local/share/kelvane"
    ;;
  no-data)
    start 20
    status=$?
    [ "$status" -eq 1 ] || fail "exit status $status, not 1"
    grep -q "^kelvane: no game data found. Looked in:" "$scratch/err" || fail "no message"
    grep -qF "$work (the working directory" "$scratch/err" || fail "the working directory is not named"
    grep -qF "(installed with the program)" "$scratch/err" || fail "the installed data folder is not named"
    grep -qF "make-starter-data $home/.local/share/kelvane" "$scratch/err" || fail "no command for the starter data"
    echo "no data: status 1 and the message"
    ;;
  *)
    echo "usage: check_installed_game.sh title PROGRAM DATA ROOT | no-data PROGRAM" >&2
    exit 2
    ;;
esac
