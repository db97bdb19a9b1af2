#!/usr/bin/env bash
# The whole client's road in the optimised headless client (the software
# renderer, 1136 x 640) against the local test peer's sample world, pressed
# through the control input as a finger would, in the order of the
# end-to-end road: sign-in, the city hall upgraded and sped up, a march to
# the farm and back, a skill, the shop and bag, the tasks, free gold's
# alliance and its hub, an alliance and a private line, the mail box, the own
# page and the rankings, the music switch, logout. Reported:
#   - start to city drawn: from the process's start to the client's "the game
#     layer is shown" (the start button pressed as soon as the login screen shows);
#   - frame times by segment: after every press of a segment, the next
#     second's frames (their lengths from the client's own log stamps, in
#     milliseconds; frames are paced at 60 a second, as on a device, so a
#     frame over 16.7 ms is one whose work did not fit): median, slowest and
#     how many went over 16.7 ms (stamps are whole milliseconds, so a paced
#     frame reads as 16 or 17 ms: over means 18 ms or more);
#   - the client's peak memory (VmHWM) over the whole road.
#   bench/e2e_whole_road.sh [build folder]     (default build/run, as scripts/dev run builds it)
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
source "$root/bench/lib/e2e_client.sh"
client_folder "${1:-}"
limit="${LIMIT:-60}"
# Frames looked at after each press.
frames="${FRAMES:-60}"

now_ms() { echo $(( $(date +%s%N) / 1000000 )); }

start_session
started=$(now_ms)
# At the debug level the log stamps the control answers (see `stamps`).
start_client --width 1136 --height 640 --log-level debug

settle() { for _ in 1 2 3; do ask "wait 2" >/dev/null; done; }

segment=0
# The next $frames frames' lengths, added to the segment's file.
sample() { frame_lengths "$frames" >>"$work/frames.$segment"; }
# Presses $1 once it is shown, then samples the frames that follow.
tap() {
  press "$1"
  sample
}
# Starts a segment of the report.
begin() {
  segment=$(( segment + 1 ))
  echo "$1" >>"$work/segments"
}
# Waits until an object named $1 is shown.
shown() {
  local end=$(( SECONDS + limit ))
  until ask "find $1" | grep -q -F "control: done find $1"; do
    [ "$SECONDS" -lt "$end" ] || { echo "$1 was not shown within $limit s" >&2; return 1; }
    ask "wait 2" >/dev/null
  done
}
# Back, window by window, by a dialog's close button or a panel's back button, until the HUD's
# bottom bar takes a finger again.
hud() {
  for _ in 1 2 3 4 5 6 7 8; do
    settle
    if pressable closeButton; then ask "press closeButton" >/dev/null
    elif pressable btn_back; then ask "press btn_back" >/dev/null
    elif pressable button_Backpack && pressable button_More; then return 0
    else ask "tap 40 48" >/dev/null
    fi
  done
  echo "no way back to the HUD" >&2
  return 1
}
# Drags the view until the object named $1 stands near the stage's middle.
bring_into_view() {
  local at x y w h
  for _ in 1 2 3 4 5; do
    at="$(ask "find $1")"
    read -r x y w h < <(echo "${at#*" at "}" | tr -d ',')
    read -r x y < <(awk -v x="$x" -v y="$y" -v w="$w" -v h="$h" 'BEGIN { print x + w / 2, y + h / 2 }')
    if awk -v x="$x" -v y="$y" 'BEGIN { exit !(x > 250 && x < 886 && y > 130 && y < 510) }' &&
      ! echo "$at" | grep -q unreachable; then return 0; fi
    ask "drag $(awk -v x="$x" -v y="$y" 'BEGIN { dx = 568 - x; dy = 320 - y; print 568 - dx / 2, 320 - dy / 2, 568 + dx / 2, 320 + dy / 2 }') 600" >/dev/null
    settle
  done
  echo "$1 did not come into view" >&2
  return 1
}

begin "sign-in"
await "the login screen is shown"
press startButton
sample
await "the game layer is shown"
drawn=$(( $(now_ms) - started ))
for _ in $(seq 10); do ask "wait 2" >/dev/null; done
until ! ask "find sceneCurtain" | grep -q "control: done find"; do ask "wait 2" >/dev/null; done
close_sign_in_window
sample

begin "city hall upgraded, sped up"
bring_into_view citySlot1
tap citySlot1
await "the tutorial dialog is open"
tap noobView
tap buildingRightButton
tap buildingRightButton
tap queueStripButton
# The peer's job is within the free time: the strip's button asks to finish
# it free, without the item panel, and the item's row comes only for a
# longer job.
if pressable "useItem:1001&400001&3600&0&1"; then tap "useItem:1001&400001&3600&0&1"; fi
hud

begin "march to the farm and back"
tap button_country
shown mapObject2001
until ! ask "find sceneCurtain" | grep -q "control: done find"; do ask "wait 2" >/dev/null; done
bring_into_view mapObject2001
tap mapObject2001
tap map.country.resourceNullRender.occupy
tap sendTroopsMax
tap generalSlot
tap generalChoice101
tap sendTroopsGo
sample
# Gathering: the follow pop-up goes when the march arrives.
end=$(( SECONDS + limit ))
while ask "find MapMarchingRender" | grep -q "control: done find" && [ "$SECONDS" -lt "$end" ]; do sample; done
bring_into_view mapObject2001
tap mapObject2001
tap map.country.resourceSelfRender.back
sample
tap button_country
until ! ask "find sceneCurtain" | grep -q "control: done find"; do ask "wait 2" >/dev/null; done

begin "hero skill learnt"
tap heroHeadButton
tap btn_skill
tap skill_3005
tap btn_learn
hud

begin "shop and bag"
tap button_Backpack
tap shop:subTab:2
tap "shop:buy:1001&400001&300&0&1"
tap chooser:buy
tap alertYes
tap shopBag:tab:bag
tap bag:subTab:2
hud

begin "tasks"
tap questClaimButton
tap questTaskButton
tap task.daytask
hud

begin "free gold, alliance, hub"
tap freeCashButton
tap alliance:join41
tap freeMoneyComplete:sure
tap button_Alliance
tap alliance:hub0
hud

begin "chat: alliance and private lines"
tap button_chat
tap chatTab1
press chatInput
ask "type Wolves assemble" >/dev/null
tap chatSend
tap chatSideButton
tap chatEntry_contents
tap chatFriend70001
press chatInput
ask "type Meet me at the gate" >/dev/null
tap chatSend
tap chatClose
hud

begin "mail: a battle report, an answer"
tap button_Mail
tap mailTab2
tap mailRow5
ask "tap 40 48" >/dev/null
settle
tap mailTab1
tap mailRow1
tap mailReply
press mailContent
ask "type Dusk it is." >/dev/null
tap mailSend
hud

begin "own page and rankings"
tap scoreButton
hud
tap button_More
tap moreUnit_0
tap btn_back

begin "music off and on"
tap moreUnit_1
tap settingOff_musicopen2
tap settingOn_musicopen2
tap btn_back
hud

begin "logout"
from=$(lines)
echo "publisher-logout" >&3
await "the login screen is shown" "$from"
sample
peak=$(awk '/^VmHWM:/ { print $2 }' "/proc/$client_pid/status")

echo "the whole client's road (headless, software renderer, 1136 x 640):"
printf '%-36s %d ms\n' "start to city drawn:" "$drawn"
printf '%-36s %8s %8s %8s %8s\n' "frame times by segment (ms)" frames median slowest ">16.7"
n=0
while IFS= read -r name; do
  n=$(( n + 1 ))
  sort -n "$work/frames.$n" | awk -v name="$name" '
    { v[NR] = $1; if ($1 > 17) over++ }
    END { printf "  %-34s %8d %8d %8d %8d\n", name, NR, v[int((NR + 1) / 2)], v[NR], over }'
done <"$work/segments"
printf '%-36s %d MiB\n' "client peak memory:" $(( peak / 1024 ))

echo quit >&3 2>/dev/null || true
exec 3>&-
wait "$client_pid" || true
client_pid=""
