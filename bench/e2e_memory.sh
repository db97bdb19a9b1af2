#!/usr/bin/env bash
# The whole client's memory over a long play: the optimised headless client
# (the software renderer, 1136 x 640) against the local test peer's sample
# world, pressed through the control input as a finger would, round after
# round: the city's buildings, the chat (its channels, a line sent, the side
# page), the mail box and its reports, the country map dragged about, the
# alliance, the bag, the hero and the more page, each panel opened and
# closed. Reported: the client's peak of resident memory (VmHWM) once the
# first minutes are over and at the end, and how much it grew between them
# (goal: at most 2 %: what a view holds goes when it closes, and the caches
# stay within their bounds).
#   bench/e2e_memory.sh [build folder]     (default build/run, as scripts/dev run builds it)
#   MINUTES=20 WARMUP=3: the play's length and the first minutes, in minutes
#   (CI's short run: MINUTES=0 WARMUP=0, one round).
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
source "$root/bench/lib/e2e_client.sh"
client_folder "${1:-}"
limit="${LIMIT:-60}"
minutes="${MINUTES:-20}"
warmup="${WARMUP:-3}"

start_session
start_client --width 1136 --height 640

settle() { for _ in 1 2 3; do ask "wait 2" >/dev/null; done; }
# Presses $1 when a finger reaches it, and lets the frames after it run; false when it is not there.
visit() {
  pressable "$1" || return 1
  ask "press $1" >/dev/null
  settle
}
# Back, window by window, until the HUD's bottom bar takes a finger again.
hud() {
  local name
  for _ in 1 2 3 4 5 6 7 8; do
    settle
    pressable button_Backpack && pressable button_More && return 0
    for name in MapSearchAlertRender.cancel freeMoneyPrompt:close dayLogin:close chatClose closeButton btn_back; do
      if pressable "$name"; then ask "press $name" >/dev/null; continue 2; fi
    done
    # A panel's back button stands at its top left corner.
    ask "tap 40 48" >/dev/null
  done
  echo "no way back to the HUD" >&2
  return 1
}
# Drags the city until the slot lies in the middle of the screen, then presses it.
city_slot() {
  local at x y w h dx dy
  for _ in 1 2 3; do
    pressable "$1" && break
    at="$(ask "find $1")"
    case "$at" in *"control: done find"*) ;; *) return 1 ;; esac
    read -r x y w h < <(echo "${at#*" at "}" | tr -d ',')
    read -r dx dy < <(awk -v x="$x" -v y="$y" -v w="$w" -v h="$h" 'BEGIN {
      dx = 568 - (x + w / 2); dy = 300 - (y + h / 2)
      print (dx > 400 ? 400 : dx < -400 ? -400 : dx), (dy > 200 ? 200 : dy < -200 ? -200 : dy) }')
    ask "drag $(awk -v dx="$dx" -v dy="$dy" 'BEGIN { print 568 - dx / 2, 300 - dy / 2, 568 + dx / 2, 300 + dy / 2 }') 400" >/dev/null
    settle
  done
  visit "$1"
}

city_round() {
  local slot
  for slot in citySlot1 citySlot7 citySlot5 citySlot6 citySlot8 citySlot12 citySlot16; do
    city_slot "$slot" || continue
    visit noobView || true
    hud
  done
}
chat_round() {
  visit button_chat || return 0
  local tab
  for tab in chatTab1 chatTab2 chatTab0; do visit "$tab" || true; done
  if pressable chatInput; then
    ask "press chatInput" >/dev/null
    ask "type Wolves assemble" >/dev/null
    visit chatSend || true
  fi
  visit chatSideButton && { visit chatEntry_contents || true; }
  hud
}
mail_round() {
  visit button_Mail || return 0
  local tab row
  for tab in mailTab2 mailTab4 mailTab1; do
    visit "$tab" || continue
    for row in mailRow5 mailRow4 mailRow3 mailRow2 mailRow1; do
      visit "$row" || continue
      visit btn_back || ask "tap 40 48" >/dev/null
    done
  done
  hud
}
map_round() {
  visit button_country || return 0
  for _ in $(seq 40); do pressable mainUi.mainButton.gohome && break; ask "wait 2" >/dev/null; done
  local drag
  for drag in "drag 800 300 300 350 400" "drag 300 300 800 250 400" "drag 600 500 600 150 400" "drag 600 150 600 500 400"; do
    ask "$drag" >/dev/null
    settle
  done
  visit mainUi.mainButton.gohome || true
  ask "tap 950 380" >/dev/null
  settle
  hud || true
  visit button_country || true
  for _ in $(seq 40); do pressable citySlot1 && break; ask "wait 2" >/dev/null; done
}
panels_round() {
  local button
  for button in button_Alliance button_Backpack heroHeadButton scoreButton; do
    visit "$button" || continue
    hud
  done
  if visit button_More; then
    visit moreUnit_0 && { visit btn_back || true; }
    hud
  fi
}

sign_in_to_city
hud

start=$SECONDS
after_warmup="" rounds=0
# At least one round, however short the play.
while [ "$rounds" = 0 ] || [ $(( SECONDS - start )) -lt $(( minutes * 60 )) ]; do
  for round in city_round chat_round mail_round map_round panels_round; do
    "$round"
    if [ -z "$after_warmup" ] && [ $(( SECONDS - start )) -ge $(( warmup * 60 )) ]; then
      after_warmup=$(peak_kib)
    fi
  done
  rounds=$(( rounds + 1 ))
done
[ -n "$after_warmup" ] || after_warmup=$(peak_kib)
final=$(peak_kib)

echo "the whole client's memory over $minutes minutes of play ($rounds rounds; headless, software renderer, 1136 x 640):"
awk -v a="$after_warmup" -v b="$final" -v w="$warmup" 'BEGIN {
  growth = (b - a) * 100 / a
  printf "%-36s %8.1f MiB\n", "peak after the first " w " minutes:", a / 1024
  printf "%-36s %8.1f MiB\n", "peak at the end:", b / 1024
  printf "%-36s %8.2f %%  goal <= 2 %%  %s\n", "growth after the first minutes:", growth, growth <= 2 ? "met" : "NOT MET"
}'

echo quit >&3 2>/dev/null || true
exec 3>&-
wait "$client_pid" || true
client_pid=""
