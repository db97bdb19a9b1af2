#!/usr/bin/env bash
# End-to-end start-up benchmark: the whole desktop process against the local
# test peer, headless, from its start to "cityInitComplete" (the client's log
# line of the first request of the initial batch, which goes out in that
# event's handler; the client logs the frames it sends at the debug level)
# and on to the city drawn with its HUD (the client's "the game layer is
# shown", logged on the first frame without the login and loading scenes),
# and the client's peak memory (VmHWM) at that moment. The start button is
# pressed through the control input as soon as the login screen is shown;
# the time to the login screen is reported on its own. The sign-in's own
# pause before the announcement (named in the log with its length) is part
# of every start; the time to the city drawn is also given without it, which
# is the start-up's own work.
# The runs are first starts (a fresh documents folder, into which the carried
# package is unpacked), then later starts on the folder the last one left.
# Frames are paced at 60 per second, as on a device.
#   bench/e2e_startup.sh [build folder]        RUNS=N (default 5)
# Default build folder: build/run (scripts/dev run builds it).
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
source "$root/bench/lib/e2e_client.sh"
client_folder "${1:-}"
runs="${RUNS:-5}"

work="$(mktemp -d)"
cleanup() { rm -rf "$work"; }
trap cleanup EXIT
export SDL_AUDIODRIVER=dummy SDL_VIDEODRIVER=dummy

now_ms() { echo $(( $(date +%s%N) / 1000000 )); }


# One run: "<ms to login screen> <ms to cityInitComplete> <ms to the city drawn> <peak KiB> <ms of the named pause>".
once() {
  local out="$work/out" control="$work/control" line start login="" city="" drawn="" peak="" pause=0 pid
  rm -f "$out" "$control"
  mkfifo "$out" "$control"
  [ "${later:-}" = 1 ] || rm -rf "$work/data"
  # A fresh peer for every run: it checks one frame counter over a client's life.
  start_peer "$work"
  start=$(now_ms)
  XDG_DATA_HOME="$work/data" "$bin" --headless --control --app-dir "$app" \
    --log-level debug --set "gatewayUrl=$url" "$@" <"$control" >"$out" 2>&1 &
  pid=$!
  exec 3>"$control"
  while IFS= read -r line; do
    case "$line" in
      *"the login screen is shown"*)
        login=$(( $(now_ms) - start ))
        echo "press startButton" >&3 ;;
      *"the announcement is asked for in "*" ms"*)
        pause="${line##*the announcement is asked for in }"
        pause="${pause%% ms*}"
        pause="${pause%%.*}" ;;
      *"5001 {protocol: 5001, action: 1,"*)
        [ -n "$city" ] || city=$(( $(now_ms) - start )) ;;
      *"the game layer is shown"*)
        drawn=$(( $(now_ms) - start ))
        peak=$(awk '/^VmHWM:/ { print $2 }' "/proc/$pid/status")
        echo quit >&3
        break ;;
    esac
  done <"$out"
  exec 3>&-
  cat "$out" >/dev/null 2>&1 || true
  wait "$pid" 2>/dev/null || true
  # Runs are subshells: their peer goes with them.
  kill "$peer_pid" 2>/dev/null || true
  wait "$peer_pid" 2>/dev/null || true
  [ -n "$city" ] && [ -n "$drawn" ] || { echo "the city did not arrive" >&2; exit 1; }
  echo "$login $city $drawn $peak $pause"
}

report() {
  local name="$1"; shift
  local results=()
  for _ in $(seq "$runs"); do results+=("$(once "$@")"); done
  printf '%s\n' "${results[@]}" | sort -n -k3 | awk -v name="$name" -v runs="$runs" '
    { login[NR] = $1; city[NR] = $2; drawn[NR] = $3; own[NR] = $3 - $5; if ($4 > maxpeak) maxpeak = $4 }
    END {
      mid = int((NR + 1) / 2)
      printf "%-26s runs %2d  to login: median %5d ms  to cityInitComplete: %5d ms (median run)  to the city drawn: min %5d  median %5d  max %5d ms (%5d ms without the named pause)  peak memory: max %d MiB\n",
        name, runs, login[mid], city[mid], drawn[1], drawn[mid], drawn[NR], own[mid], maxpeak / 1024
    }'
}

report "start to city (splash)"
report "start to city (no splash)" --set splash=false
# The folder the last first start left: the package is unpacked already.
later=1 report "later start (no splash)" --set splash=false
