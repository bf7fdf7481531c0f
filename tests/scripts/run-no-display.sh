#!/usr/bin/env bash
# scripts/run without a display stops at once with the game's own line, before it installs or builds
# anything; with --headless it goes on to set up, build and start the game. Run on a copy of the
# script whose setup, cmake and game only leave a mark.
set -uo pipefail
run_script=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/scripts" "$work/bin" "$work/build/dev/app"
cp "$run_script" "$work/scripts/run"
printf '#!/bin/sh\ntouch "%s/setup-ran"\n' "$work" >"$work/scripts/setup"
printf '#!/bin/sh\ntouch "%s/cmake-ran"\n' "$work" >"$work/bin/cmake"
printf '#!/bin/sh\necho "game $*" >"%s/game-ran"\n' "$work" >"$work/build/dev/app/stagefront"
chmod +x "$work/scripts/setup" "$work/bin/cmake" "$work/build/dev/app/stagefront"
failed=0
fail() { echo "FAIL: $*" >&2; failed=1; }

for args in "" "--frames 60" "--seed 4 --verbose"; do
  rm -f "$work"/*-ran
  # shellcheck disable=SC2086
  err=$(env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER PATH="$work/bin:$PATH" bash "$work/scripts/run" $args 2>&1 >/dev/null)
  code=$?
  [[ $code == 1 ]] || fail "'$args': exit $code, expected 1"
  [[ $(printf '%s\n' "$err" | wc -l) == 1 ]] || fail "'$args': expected one line, got: $err"
  [[ $err == "stagefront: cannot open a window: no display"*"--headless"* ]] || fail "'$args': $err"
  for mark in setup cmake game; do [[ ! -e $work/$mark-ran ]] || fail "'$args': $mark ran before the display was checked"; done
done

rm -f "$work"/*-ran
env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER PATH="$work/bin:$PATH" bash "$work/scripts/run" --headless --frames 5 >/dev/null 2>&1 ||
  fail "--headless: exit $?"
for mark in setup cmake; do [[ -e $work/$mark-ran ]] || fail "--headless: $mark did not run"; done
[[ $(cat "$work/game-ran" 2>/dev/null) == "game --headless --frames 5" ]] || fail "--headless: the game was not started with its options"

rm -f "$work"/*-ran
env -u DISPLAY -u WAYLAND_DISPLAY SDL_VIDEODRIVER=dummy DISPLAY=:0 PATH="$work/bin:$PATH" bash "$work/scripts/run" >/dev/null 2>&1 &&
  fail "SDL_VIDEODRIVER=dummy: went on"
[[ ! -e $work/setup-ran ]] || fail "SDL_VIDEODRIVER=dummy: setup ran"
exit $failed
