#!/usr/bin/env bash
# One end-to-end road under valgrind's memcheck: the optimised client signs in
# against the local test peer, opens the city hall's panel and its upgrade
# panel, and quits with them open. Every read and write of the whole run, its
# exit and its static destructors included, must be valid: the run fails on
# any invalid read, write or free that memcheck reports, and on an exit that
# is not 0. Too slow for the timed CI run; the benchmarks run it.
#   bench/e2e_memcheck.sh [build folder]        (default build/run, as scripts/dev run builds it)
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
source "$root/bench/lib/e2e_client.sh"
client_folder "${1:-}"
command -v valgrind >/dev/null || { echo "valgrind is needed (scripts/dev setup)" >&2; exit 2; }
# Under memcheck a frame takes some fifty times as long: each step may wait this long.
limit="${LIMIT:-900}"

work="$(mktemp -d)"
peer_pid="" client_pid=""
cleanup() {
  [ -n "$client_pid" ] && kill "$client_pid" 2>/dev/null || true
  [ -n "$peer_pid" ] && kill "$peer_pid" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
export SDL_AUDIODRIVER=dummy SDL_VIDEODRIVER=dummy XDG_DATA_HOME="$work/data"

start_peer "$work"

log="$work/client.log" memcheck="$work/memcheck.log"
mkfifo "$work/control"
valgrind --tool=memcheck --error-exitcode=99 --track-origins=no --log-file="$memcheck" \
  "$bin" --headless --control --app-dir "$app" --set splash=false --set "gatewayUrl=$url" \
  <"$work/control" >"$log" 2>&1 &
client_pid=$!
exec 3>"$work/control"
trap '' PIPE

started=$SECONDS
road=0
await "the login screen is shown" && press startButton && await "the game layer is shown" &&
  press citySlot1 && await "the tutorial dialog is open" && press noobView && press buildingRightButton &&
  road=1
echo quit >&3 2>/dev/null || true
exec 3>&-
status=0
wait "$client_pid" || status=$?
client_pid=""

invalid="$(grep -c -E 'Invalid (read|write|free)|Mismatched free|uninitialised value' "$memcheck" || true)"
summary="$(grep -m 1 'ERROR SUMMARY' "$memcheck" | sed 's/^==[0-9]*== //' || true)"
echo "memcheck road (sign-in, the city hall's upgrade panel, quit): $(( SECONDS - started )) s, exit $status," \
  "invalid accesses $invalid; $summary"
if [ "$road" != 1 ] || [ "$status" != 0 ] || [ "$invalid" != 0 ]; then
  grep -E -A 12 'Invalid (read|write|free)|Mismatched free|uninitialised value' "$memcheck" | head -n 80 >&2 || true
  tail -n 20 "$log" >&2
  exit 1
fi
