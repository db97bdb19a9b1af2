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
