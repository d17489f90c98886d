#!/usr/bin/env bash
# Runs scripts/setup for each kind with stand-ins for dpkg-query (nothing is installed), apt-get
# (records what it is asked to install) and cmake (does nothing), and fails when a kind does not
# ask for the packages it needs: on a fresh machine those would be missing.
set -uo pipefail
source_dir="$1"
fake="$(mktemp -d)"
trap 'rm -rf "$fake"' EXIT
printf '#!/bin/sh\nexit 1\n' >"$fake/dpkg-query"
printf '#!/bin/sh\necho "apt-get $*" >>"%s/asked"\n' "$fake" >"$fake/apt-get"
printf '#!/bin/sh\nexit 0\n' >"$fake/cmake"
chmod +x "$fake"/*
failed=0
check() {
  local kind="$1"; shift
  rm -f "$fake/asked"
  # Run as root, the script installs through apt-get; otherwise it names the missing packages.
  local said
  said="$(PATH="$fake:$PATH" "$source_dir/scripts/setup" "$kind" 2>&1)"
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
exit "$failed"
