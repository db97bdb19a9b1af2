# Shared by the whole-process scripts of bench/: the optimised client and test
# peer of a build folder, and the peer started on the direct road. Sourced,
# not run.

# Sets `bin`, `peer` and `app` from the build folder $1 (default build/run,
# which scripts/dev run builds); exits with 2 when they are missing.
client_folder() {
  local dir="${1:-$root/build/run}"
  bin="$dir/apps/desktop/sarnholt"
  peer="$dir/tests/peer/sarnholt-peer"
  app="$dir/sample-app"
  local f
  for f in "$bin" "$peer"; do
    [ -x "$f" ] || { echo "missing $f (scripts/dev run builds it)" >&2; exit 2; }
  done
  [ -d "$app" ] || { echo "no sample app folder at $app" >&2; exit 2; }
}

# Starts the peer with its output in $1/peer.out; sets `peer_pid` and the gateway's `url`.
start_peer() {
  local out="$1/peer.out"
  rm -f "$out"
  "$peer" --quiet --direct-road >"$out" &
  peer_pid=$!
  url=""
  for _ in $(seq 100); do
    # The file appears when the peer's process opens it, its first line once it listens.
    if [ -f "$out" ] && [ "$(wc -l <"$out")" -ge 1 ]; then
      url="$(awk 'NR == 1 && $1 == "gateway" { print $2 }' "$out")"
      [ -n "$url" ] && return 0
    fi
    sleep 0.1
  done
  echo "the peer did not start" >&2
  exit 1
}

# The steps below drive a client started with --control: its log in `log`, its
# pid in `client_pid`, its control input on descriptor 3; each waits at most
# `limit` seconds and looks only at the log's lines after a mark (`lines`), so
# that a step done before does not count again.
lines() { wc -l <"$log"; }
since() { tail -n +"$(( $1 + 1 ))" "$log"; }

# Waits for a line holding $1 after line $2 (default: the whole log).
await() {
  local from="${2:-0}" end=$(( SECONDS + limit ))
  until since "$from" | grep -q -F "$1"; do
    kill -0 "$client_pid" 2>/dev/null || { echo "the client ended before \"$1\"" >&2; return 1; }
    [ "$SECONDS" -lt "$end" ] || { echo "no \"$1\" within $limit s" >&2; return 1; }
    sleep 0.05
  done
}
# Presses the object named $1 once it is shown (asked again while nothing of that name is).
press() {
  local end=$(( SECONDS + limit )) from
  while [ "$SECONDS" -lt "$end" ]; do
    from=$(lines)
    echo "press $1" >&3
    until since "$from" | grep -q -F -e "control: done press $1" -e "nothing named \"$1\"" -e "cannot press \"$1\""; do
      kill -0 "$client_pid" 2>/dev/null || { echo "the client ended before pressing $1" >&2; return 1; }
      sleep 0.05
    done
    since "$from" | grep -q -F "control: done press $1" && return 0
    sleep 0.5
  done
  echo "$1 was not shown within $limit s" >&2
  return 1
}
