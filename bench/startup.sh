#!/usr/bin/env bash
# Start-up benchmark: the whole desktop process, from its start to the login
# screen shown (the client's "the login screen is shown" line), on the sample
# app folder, headless (frames are not paced, so this is the work the start-up
# does, not the splash's 1.2 s of screen time).
#   bench/startup.sh [binary] [app folder]      RUNS=N (default 10)
# Defaults: the release build of scripts/dev build release.
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
bin="${1:-$root/build/release/apps/desktop/sarnholt}"
app="${2:-$root/build/release/sample-app}"
runs="${RUNS:-10}"
[ -x "$bin" ] || { echo "no client at $bin (scripts/dev build release)" >&2; exit 2; }
[ -d "$app" ] || { echo "no sample app folder at $app" >&2; exit 2; }

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
export SDL_AUDIODRIVER=dummy SDL_VIDEODRIVER=dummy XDG_DATA_HOME="$work/data"

# Milliseconds from the process start to the line, one run.
once() {
  local fifo="$work/out" line start end="" pid
  rm -f "$fifo"
  mkfifo "$fifo"
  start=$(date +%s%N)
  "$bin" --headless --app-dir "$app" --frames 3000 "$@" >"$fifo" 2>&1 &
  pid=$!
  while IFS= read -r line; do
    case "$line" in
      *"the login screen is shown"*) end=$(date +%s%N); break ;;
    esac
  done <"$fifo"
  kill "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
  [ -n "$end" ] || { echo "the login screen was not shown" >&2; exit 1; }
  echo $(( (end - start) / 1000000 ))
}

report() {
  local name="$1"; shift
  local times=() t
  for _ in $(seq "$runs"); do times+=("$(once "$@")"); done
  sorted=$(printf '%s\n' "${times[@]}" | sort -n)
  min=$(echo "$sorted" | head -n1)
  median=$(echo "$sorted" | sed -n "$(( (runs + 1) / 2 ))p")
  max=$(echo "$sorted" | tail -n1)
  printf '%-28s runs %3d  min %5d ms  median %5d ms  max %5d ms\n' "$name" "$runs" "$min" "$median" "$max"
}

report "start to login (splash)"
report "start to login (no splash)" --set splash=false
