#!/usr/bin/env bash
# The army and hero screens in the optimised headless client (the software
# renderer, 1136 x 640) against the local test peer's sample world, pressed
# through the control input as a finger would:
#   - tap to drawn: from the press's frame to the first frame in which the
#     screen's first control can be pressed, for the barracks panel (first
#     and second opening), the full research tree, both skill trees and the
#     generals screen;
#   - the recruit overlay: the longest frame while ten tiles fly in (goal:
#     every frame within 16.7 ms);
#   - the client's peak memory (VmHWM) over the whole road (goal: 160 MiB).
# The frames' times come from the client's own log stamps (milliseconds), so
# the script's polling does not add to them; a drawn time is at most one
# frame late. The daily sign-in window that opens over the city is closed
# first, as a player would. The generals screen with a few hundred generals is measured in
# process by bench_generals_screen.
#   bench/e2e_armies.sh [build folder]        (default build/run, as scripts/dev run builds it)
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
source "$root/bench/lib/e2e_client.sh"
client_folder "${1:-}"
limit="${LIMIT:-60}"

start_session
# At the debug level the log stamps the control answers (see `stamps`).
start_client --log-level debug

# Drags the city until the object named $1 stands in the middle of the stage.
bring_into_view() {
  local at x y w h dx dy
  for _ in 1 2 3 4 5 6; do
    at="$(ask "find $1")"
    read -r x y w h < <(echo "${at#*" at "}")
    x=$(awk -v a="$x" -v b="$w" 'BEGIN { print a + b / 2 }')
    y=$(awk -v a="$y" -v b="$h" 'BEGIN { print a + b / 2 }')
    if awk -v x="$x" -v y="$y" 'BEGIN { exit !(y >= 200 && y <= 420 && x >= 400 && x <= 900) }'; then return 0; fi
    dx=$(awk -v x="$x" 'BEGIN { d = 650 - x; print (d > 150 ? 150 : d < -150 ? -150 : d) }')
    dy=$(awk -v y="$y" 'BEGIN { d = 300 - y; print (d > 150 ? 150 : d < -150 ? -150 : d) }')
    ask "drag $(awk -v dx="$dx" -v dy="$dy" 'BEGIN { print 650 - dx / 2, 300 - dy / 2, 650 + dx / 2, 300 + dy / 2 }') 600" >/dev/null
    ask "wait 2" >/dev/null
  done
  echo "$1 did not come into view" >&2
  return 1
}

# Presses $2 and prints "$1: drawn N ms, pressable M ms": from the press to the
# first frame that draws $3, and to the first in which a finger reaches it.
tap_to_drawn() {
  local from asked pressed found drawn=""
  from=$(lines)
  press "$2"
  pressed=$(stamps "control: done press $2" "$from" | head -n 1)
  for _ in $(seq 2000); do
    asked=$(lines)
    found="$(ask "find $3")"
    case "$found" in
      *"control: done find"*) [ -n "$drawn" ] || drawn=$(( $(stamps "control: done find $3" "$asked" | head -n 1) - pressed )) ;;
    esac
    case "$found" in
      *"control: done find $3 at "*" reachable"*)
        printf '%-28s drawn %4d ms, pressable %4d ms\n' "$1:" "$drawn" \
          $(( $(stamps "control: done find $3" "$asked" | head -n 1) - pressed ))
        return 0 ;;
    esac
  done
  echo "$3 did not become pressable" >&2
  return 1
}

# Leaves the open panels and dialogs by their back and close buttons, top first.
leave() {
  local name
  for _ in 1 2 3 4; do
    for name in closeButton btn_back; do
      if pressable "$name"; then press "$name"; ask "wait 5" >/dev/null; fi
    done
  done
}

sign_in_to_city

echo "army and hero screens, tap to drawn (headless, software renderer, 1136 x 640):"
bring_into_view citySlot7
# A building's panel opens 0.3 s after its tap, once the building has shone: both barracks figures hold that wait.
tap_to_drawn "barracks panel" citySlot7 armyTile1
leave
# Opened again: its pictures and layout are in the caches now.
tap_to_drawn "barracks panel, again" citySlot7 armyTile1
leave
bring_into_view citySlot8
press citySlot8
tap_to_drawn "research tree (category 1)" academyCategory1 researchNode101
leave
tap_to_drawn "hero screen" heroHeadButton btn_skill
tap_to_drawn "hero skill tree" btn_skill skill_3005
tap_to_drawn "monster skill tree" tab_manster skill_4001
leave
tap_to_drawn "generals screen" btn_Generals gItem_0
leave

# Ten tiles flying in: the frames' lengths from their stamps.
bring_into_view citySlot16
press citySlot16
press gymnosTenButton
if pressable alertYes; then press alertYes; fi
frame_lengths 90 |
  awk '{ if ($1 > max) max = $1; sum += $1 }
    END { printf "%-28s longest %d ms, mean %.1f ms over %d frames (goal: each within 16.7 ms)\n", "recruit overlay, ten tiles:", max, sum / NR, NR }'
printf '%-28s %d MiB (goal: 160 MiB)\n' "client peak memory:" $(( $(peak_kib) / 1024 ))

echo quit >&3 2>/dev/null || true
exec 3>&-
wait "$client_pid" || true
client_pid=""
