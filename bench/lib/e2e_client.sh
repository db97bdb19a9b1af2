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

# A play's session: a work folder (`work`) that goes at exit with the client
# and the peer, if still running; the headless settings with a fresh
# documents folder; the peer started (see start_peer).
start_session() {
  work="$(mktemp -d)"
  peer_pid="" client_pid=""
  trap end_session EXIT
  export SDL_AUDIODRIVER=dummy SDL_VIDEODRIVER=dummy XDG_DATA_HOME="$work/data"
  start_peer "$work"
}
end_session() {
  [ -n "$client_pid" ] && kill "$client_pid" 2>/dev/null || true
  [ -n "$peer_pid" ] && kill "$peer_pid" 2>/dev/null || true
  rm -rf "$work"
}

# Starts the client headless with --control against the session's peer, the
# arguments given after the common ones: its output in `log`, its pid in
# `client_pid`, its control input on descriptor 3. `launcher` (an array),
# when set, runs it (a valgrind tool).
start_client() {
  log="$work/client.log"
  mkfifo "$work/control"
  ${launcher[@]+"${launcher[@]}"} "$bin" --headless --control --app-dir "$app" --set splash=false \
    --set "gatewayUrl=$url" "$@" <"$work/control" >"$log" 2>&1 &
  client_pid=$!
  exec 3>"$work/control"
  # A client that ended leaves the script to say so, not a broken pipe.
  trap '' PIPE
}

# The steps below drive a client started with --control: its log in `log`, its
# pid in `client_pid`, its control input on descriptor 3; each waits at most
# `limit` seconds and looks only at the log's lines after a mark (`lines`), so
# that a step done before does not count again.
lines() { wc -l <"$log"; }
since() { tail -n +"$(( $1 + 1 ))" "$log"; }
# The control answers among lines: those the client writes to standard output
# (the debug log's stamped copies of them are left out, see `stamps`).
answers() { grep -E '^(control: |\[ERROR\] control: )' || true; }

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
    until since "$from" | answers | grep -q -F -e "control: done press $1" -e "nothing named \"$1\"" -e "cannot press \"$1\""; do
      kill -0 "$client_pid" 2>/dev/null || { echo "the client ended before pressing $1" >&2; return 1; }
      sleep 0.05
    done
    since "$from" | answers | grep -q -F "control: done press $1" && return 0
    sleep 0.5
  done
  echo "$1 was not shown within $limit s" >&2
  return 1
}

# Sends $1 and waits for its answer, its "done" line or a refusal; prints that line.
ask() {
  local from end=$(( SECONDS + limit ))
  from=$(lines)
  echo "$1" >&3
  until since "$from" | answers | grep -q -F -e "control: done $1" -e "[ERROR] control:"; do
    kill -0 "$client_pid" 2>/dev/null || { echo "the client ended before answering \"$1\"" >&2; return 1; }
    [ "$SECONDS" -lt "$end" ] || { echo "no answer to \"$1\" within $limit s" >&2; return 1; }
    sleep 0.02
  done
  since "$from" | answers | grep -m 1 -F -e "control: done $1" -e "[ERROR] control:"
}

# Whether a finger reaches the object named $1 now (shown, not covered, not disabled).
pressable() {
  local found
  found="$(ask "find $1")" || return 1
  case "$found" in *"control: done find $1 at "*" reachable"*) ;; *) return 1 ;; esac
  case "$found" in *", disabled"*) return 1 ;; esac
}

# The client's own stamps, for times that the script's polling must not
# lengthen: its log (standard error) stamps each line "hh:mm:ss.mmm ...", and
# at the debug level (--log-level debug) it logs each control answer there
# too, while the answers on standard output carry no stamp. The log's lines
# after line $2 that hold $1 and carry a stamp, as milliseconds of the day,
# once at least $3 of them (default 1) are there.
stamps() {
  local text="$1" from="$2" count="${3:-1}" end=$(( SECONDS + limit ))
  until [ "$(since "$from" | grep -E '^[0-9]{2}:[0-9]{2}:[0-9]{2}\.[0-9]{3} ' | grep -c -F "$text")" -ge "$count" ]; do
    kill -0 "$client_pid" 2>/dev/null || { echo "the client ended before logging \"$text\"" >&2; return 1; }
    [ "$SECONDS" -lt "$end" ] || { echo "no stamped \"$text\" within $limit s" >&2; return 1; }
    sleep 0.02
  done
  since "$from" | grep -E '^[0-9]{2}:[0-9]{2}:[0-9]{2}\.[0-9]{3} ' | grep -F "$text" |
    awk -F '[:. ]' '{ print (($1 * 60 + $2) * 60 + $3) * 1000 + $4 }'
}

# The lengths of the next $1 frames, one a line, in milliseconds: from the stamps of as many "wait 1" answers.
frame_lengths() {
  local frames="$1" from
  from=$(lines)
  for _ in $(seq "$frames"); do echo "wait 1" >&3; done
  stamps "control: done wait 1" "$from" "$frames" | awk 'NR > 1 { print $1 - p } { p = $1 }'
}

# The client's peak of resident memory so far (VmHWM), in KiB.
peak_kib() { awk '/^VmHWM:/ { print $2 }' "/proc/$client_pid/status"; }

# Closes the daily sign-in window that the sample player's first sign-in of the day opens over the city.
close_sign_in_window() {
  local _
  for _ in 1 2 3 4 5; do
    if pressable dayLogin:close; then
      press dayLogin:close
      return 0
    fi
    ask "wait 10" >/dev/null
  done
}

# Signs in from the login screen and waits until the city stands uncovered: the game layer shown, its
# first frames settled, the scene's curtain gone and the daily sign-in window closed.
sign_in_to_city() {
  local _
  await "the login screen is shown"
  press startButton
  await "the game layer is shown"
  for _ in $(seq 10); do ask "wait 2" >/dev/null; done
  until ! pressable sceneCurtain; do ask "wait 2" >/dev/null; done
  close_sign_in_window
}
