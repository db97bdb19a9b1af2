#!/usr/bin/env bash
# One end-to-end road under valgrind's memcheck: the optimised client signs in
# against the local test peer, closes the daily sign-in window that opens over
# the city, opens the city hall's panel and its upgrade panel, and quits with
# them open. Every read and write of the whole run, its exit and its static
# destructors included, must be valid: the run fails on any invalid read,
# write or free that memcheck reports, on a step not reached, and on an exit
# that is not 0. `--short` (CI) signs in and quits once the city is there.
#   bench/e2e_memcheck.sh [--short] [build folder]   (default build/run, as scripts/dev run builds it)
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
source "$root/bench/lib/e2e_client.sh"
short=0
if [ "${1:-}" = "--short" ]; then
  short=1
  shift
fi
client_folder "${1:-}"
command -v valgrind >/dev/null || { echo "valgrind is needed (scripts/dev setup)" >&2; exit 2; }
# Under memcheck a frame takes some fifty times as long: each step may wait this long.
limit="${LIMIT:-900}"

start_session
memcheck="$work/memcheck.log"
launcher=(valgrind --tool=memcheck --error-exitcode=99 --track-origins=no --log-file="$memcheck")
start_client

# Whether the object named $1 is shown where a finger reaches it.
reachable() {
  local from
  from=$(lines)
  echo "find $1" >&3
  until since "$from" | grep -q -F -e "control: done find $1 at" -e "nothing named \"$1\""; do
    kill -0 "$client_pid" 2>/dev/null || return 1
    sleep 0.05
  done
  since "$from" | grep "control: done find $1 at" | grep -q -v "unreachable"
}
# Some frames of the client's.
frames() {
  local from
  from=$(lines)
  echo "wait $1" >&3
  until since "$from" | grep -q -F "control: done wait $1"; do
    kill -0 "$client_pid" 2>/dev/null || return 1
    sleep 0.05
  done
}
# Waits until the city's plot $1 can be pressed: the daily sign-in window, which opens by itself over
# the city, is closed first.
city_shown() {
  local end=$(( SECONDS + limit ))
  while [ "$SECONDS" -lt "$end" ]; do
    if reachable dayLogin:close; then
      press dayLogin:close || return 1
    elif reachable "$1"; then
      return 0
    fi
    frames 10 || return 1
  done
  echo "$1 was not reachable within $limit s" >&2
  return 1
}

started=$SECONDS
road=0
if [ "$short" = 1 ]; then
  await "the login screen is shown" && press startButton && await "the game layer is shown" &&
    city_shown citySlot1 && road=1
else
  await "the login screen is shown" && press startButton && await "the game layer is shown" &&
    city_shown citySlot1 && press citySlot1 && await "the tutorial dialog is open" && press noobView &&
    press buildingRightButton && road=1
fi
echo quit >&3 2>/dev/null || true
exec 3>&-
status=0
wait "$client_pid" || status=$?
client_pid=""

invalid="$(grep -c -E 'Invalid (read|write|free)|Mismatched free|uninitialised value' "$memcheck" || true)"
summary="$(grep -m 1 'ERROR SUMMARY' "$memcheck" | sed 's/^==[0-9]*== //' || true)"
what="sign-in, the city hall's upgrade panel, quit"
[ "$short" = 1 ] && what="sign-in to the city, quit"
echo "memcheck road ($what): $(( SECONDS - started )) s, exit $status," \
  "invalid accesses $invalid; $summary"
if [ "$road" != 1 ] || [ "$status" != 0 ] || [ "$invalid" != 0 ]; then
  grep -E -A 12 'Invalid (read|write|free)|Mismatched free|uninitialised value' "$memcheck" | head -n 80 >&2 || true
  tail -n 20 "$log" >&2
  exit 1
fi
