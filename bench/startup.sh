#!/usr/bin/env bash
# Start-up benchmark: the whole desktop process, from its start to the login
# screen shown (the client's "the login screen is shown" line), on the sample
# app folder, headless (frames are not paced, so this is the work the start-up
# does, not the splash's 1.2 s of screen time). Its anchor in the same run: a
# bare SDL program of the same libraries that opens the same font and shows
# one line of it (bench_startup's BM_BareSdl, to its "the bare SDL frame is
# shown" line); runs of the two alternate, so that a busy machine slows both.
#   bench/startup.sh [binary] [app folder]      RUNS=N (default 10)
# Defaults: the release build of scripts/dev build release.
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
bin="${1:-$root/build/release/apps/desktop/sarnholt}"
app="${2:-$root/build/release/sample-app}"
runs="${RUNS:-10}"
bare="$(dirname "$bin")/../../bench/bench_startup"
[ -x "$bin" ] || { echo "no client at $bin (scripts/dev build release)" >&2; exit 2; }
[ -x "$bare" ] || { echo "no anchor at $bare (scripts/dev build release)" >&2; exit 2; }
[ -d "$app" ] || { echo "no sample app folder at $app" >&2; exit 2; }

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
export SDL_AUDIODRIVER=dummy SDL_VIDEODRIVER=dummy XDG_DATA_HOME="$work/data"

# Milliseconds from the process start to a line it prints, one run: the line, then the command.
once() {
  local want="$1" fifo="$work/out" line start end="" pid
  shift
  rm -f "$fifo"
  mkfifo "$fifo"
  start=$(date +%s%N)
  "$@" >"$fifo" 2>&1 &
  pid=$!
  while IFS= read -r line; do
    case "$line" in
      *"$want"*) end=$(date +%s%N); break ;;
    esac
  done <"$fifo"
  kill "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
  [ -n "$end" ] || { echo "\"$want\" did not come" >&2; exit 1; }
  echo $(( (end - start) / 1000000 ))
}

client() { once "the login screen is shown" "$bin" --headless --app-dir "$app" --frames 3000 "$@"; }
anchor() { once "the bare SDL frame is shown" "$bare" --benchmark_filter=BM_BareSdl; }

# min, median and max of the numbers on standard input, one a line.
spread() {
  sort -n | awk '{ t[NR] = $1 } END { printf "min %5d ms  median %5d ms  max %5d ms", t[1], t[int((NR + 1) / 2)], t[NR] }'
}

median() { sort -n | awk '{ t[NR] = $1 } END { print t[int((NR + 1) / 2)] }'; }

report() {
  local name="$1"; shift
  local times=() anchors=()
  for _ in $(seq "$runs"); do
    times+=("$(client "$@")")
    anchors+=("$(anchor)")
  done
  local mine theirs
  mine="$(printf '%s\n' "${times[@]}" | median)"
  theirs="$(printf '%s\n' "${anchors[@]}" | median)"
  printf '%-28s runs %3d  %s   bare SDL: %s   ratio of medians %.2f\n' "$name" "$runs" \
    "$(printf '%s\n' "${times[@]}" | spread)" "$(printf '%s\n' "${anchors[@]}" | spread)" \
    "$(echo "$mine $theirs" | awk '{ print $1 / ($2 > 0 ? $2 : 1) }')"
}

report "start to login (splash)"
report "start to login (no splash)" --set splash=false
