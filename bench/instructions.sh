#!/usr/bin/env bash
# Instruction counts of the benchmarks that carry an anchor, each beside its
# anchor from the same run, under callgrind: counts stay put where wall times
# swing with the machine's load. Each benchmark marks its phases (see
# bench/Instructions.h); this prints them and the ratio of each to its anchor.
#   bench/instructions.sh [--short] [build folder]        (default build/release)
# --short (CI's run, so that no line rots unseen): the programs run without
# callgrind and each line checks only that its phases are there; the lines
# of memory, which run without callgrind anyway, print their figures.
# The run fails on a line without its figures and on a goal not met: a short
# run judges only the memory lines (a peak or a heap's size is the same
# after a few iterations as after many), a full run every line.
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
short=0
if [ "${1:-}" = --short ]; then
  short=1
  shift
fi
dir="${1:-$root/build/release}/bench"
[ "$short" = 1 ] || command -v valgrind >/dev/null || { echo "valgrind is needed (scripts/dev setup)" >&2; exit 2; }

work="$(mktemp -d)"
# A line whose figures are missing, or whose goal is not met (its awk exits
# 3), does not stop the others; the run fails at its end.
missing=0 unmet=0
failed() { if [ "$1" = 3 ]; then unmet=$((unmet + 1)); else missing=1; fi; }
finish() {
  local status=$?
  rm -rf "$work"
  [ "$unmet" = 0 ] || echo "goals not met: $unmet"
  [ "$status" -ne 0 ] || [ "$missing" = 0 ] || status=1
  [ "$status" -ne 0 ] || [ "$unmet" = 0 ] || status=1
  exit "$status"
}
trap finish EXIT
export SDL_AUDIODRIVER=dummy SDL_VIDEODRIVER=dummy XDG_DATA_HOME="$work/data"

# "<phase>\t<instructions>" for each phase of one benchmark run.
program_phases() {
  local program="$1" filter="$2" kept
  # One run serves every report on the same benchmarks.
  kept="$work/phases.$(printf '%s %s' "$program" "$filter" | md5sum | cut -c1-16)"
  if [ -f "$kept" ]; then cat "$kept"; return; fi
  program_run "$program" "$filter" | tee "$kept"
}

program_run() {
  local program="$1" filter="$2"
  rm -f "$work"/callgrind.out*
  [ -x "$dir/$program" ] || { echo "no $dir/$program (scripts/dev build release)" >&2; exit 2; }
  if [ "$short" = 1 ]; then
    # Each phase as it names itself, counted as one.
    SARNHOLT_PHASES=1 "$dir/$program" --benchmark_filter="$filter" --benchmark_min_time=0.01 2>&1 >/dev/null |
      awk '/^instruction phase: / { sub(/^instruction phase: /, ""); print $0 "\t1" }'
    return
  fi
  valgrind --tool=callgrind --callgrind-out-file="$work/callgrind.out.%p" \
    "$dir/$program" --benchmark_filter="$filter" --benchmark_min_time=0.01 >/dev/null 2>&1
  awk '/^desc: Trigger: Client Request: / { sub(/^desc: Trigger: Client Request: /, ""); name = $0 }
       /^summary: / && name != "" { print name "\t" $2; name = "" }' "$work"/callgrind.out.*
}

# The phases of one benchmark program, or the start-up's whole processes (below).
phases() {
  if [ "$1" = startup ]; then startup; else program_phases "$@"; fi
}

# "<instructions>" of a whole process from its start to the first return
# from a function (callgrind's --dump-after), library loading included.
upto() {
  local function="$1"
  shift
  if [ "$short" = 1 ]; then
    "$@" >/dev/null 2>&1 && echo 1
    return
  fi
  rm -f "$work"/callgrind.out*
  valgrind --tool=callgrind --callgrind-out-file="$work/callgrind.out.%p" --dump-after="$function" \
    "$@" >/dev/null 2>&1 || true
  awk '/^summary: / { print $2; exit }' "$work"/callgrind.out.*.1 2>/dev/null
}

# One line: the phase, its anchor, both counts, the ratio and, where the
# ratio has a goal, the goal and whether it is met.
report() {
  local label="$1" program="$2" filter="$3" phase="$4" anchor="$5" goal="${6:-}"
  phases "$program" "$filter" | awk -F'\t' -v label="$label" -v phase="$phase" -v anchor="$anchor" -v goal="$goal" -v short="$short" '
    $1 == phase { p = $2 } $1 == anchor { a = $2 }
    END {
      if (!p || !a) { printf "%-26s phases missing\n", label; exit 1 }
      if (short) { printf "%-26s %-15s %14s  %-15s %14s  (a short run counts nothing)\n", label, phase, "there", anchor, "there"; exit }
      line(label, phase, p, anchor, a, goal)
      if (goal != "" && p / a > goal + 0) exit 3
    }
    function line(label, phase, p, anchor, a, goal,   ratio, met) {
      ratio = p / a
      met = goal == "" ? "" : (ratio <= goal + 0 ? "met" : "NOT MET")
      printf "%-26s %-15s %14.0f  %-15s %14.0f  ratio %7.3f  goal %6s  %s\n", label, phase, p, anchor, a, ratio,
        goal == "" ? "-" : "<=" goal, met
    }' || failed $?
}

# The database read's peak of resident memory beside what the finished store
# keeps, from a run outside valgrind (which counts memory of its own).
memory() {
  local goal="$1"
  "$dir/bench_config_database" --benchmark_filter=BM_AnalyseDatabase 2>/dev/null | awk -v goal="$goal" '
    /BM_AnalyseDatabase/ {
      for (i = 1; i <= NF; ++i) {
        if ($i ~ /^peak_MiB=/) { sub(/^peak_MiB=/, "", $i); peak = $i }
        if ($i ~ /^store_MiB=/) { sub(/^store_MiB=/, "", $i); store = $i }
      }
    }
    END {
      if (!peak || !store) { print "database read memory       figures missing"; exit 1 }
      ratio = peak / store
      printf "%-26s %-15s %11.1f MiB  %-15s %11.1f MiB  ratio %7.3f  goal %6s  %s\n", "database read memory",
        "peak", peak, "finished store", store, ratio, "<=" goal, ratio <= goal + 0 ? "met" : "NOT MET"
      if (ratio > goal + 0) exit 3
    }' || failed $?
}

report "database read" bench_config_database 'BM_AnalyseDatabase' "database read" "lzma decode" 1.2
# The same decode as the read's, in its pieces: the reading's own cost, and
# what decoding in those pieces is counted beside one whole piece.
report "database read, own decode" bench_config_database 'BM_AnalyseDatabase' "database read" "decode as read"
report "decode, the read's pieces" bench_config_database 'BM_AnalyseDatabase' "decode as read" "lzma decode"
memory 1.3
report "display tree, 2000 images" bench_display_frame 'imagesFrame/2000/' "display tree" "raw SDL"
report "display tree, 10000 images" bench_display_frame 'imagesFrame/10000/' "display tree" "raw SDL"
report "login screen idle frame" bench_idle_frame 'BM_LoginIdleFrame' "idle frame" "full frame"
report "frame splitting" bench_frame_split 'BM_SplitFrames' "frame splitter" "plain splitter"
# The country map's frame with 100,000 objects beside the same view with 10,000,
# and with 1,000 (the scaling, no goal); so too a pan's frames, whose objects
# come into view and leave it. A zoomed frame beside the same copies
# drawn unscaled: zoomed out, the goal is 1.5; zoomed in, the copies cover
# more pixels than unscaled, so no goal.
for zoom in 80 100 150; do
  filter="countryFrame/zoomPercent:$zoom/objects:(1000|10000|100000)/keptCopies:1\$"
  report "country map, zoom $zoom %" bench_country_frame "$filter" "country frame 100000" "country frame 10000" 1.2
  report "country 1000, zoom $zoom %" bench_country_frame "$filter" "country frame 1000" "country frame 10000"
  report "country pan, zoom $zoom %" bench_country_frame "$filter" "country pan 100000" "country pan 10000" 1.2
  case "$zoom" in
    80) report "country zoom $zoom % scaled" bench_country_frame "$filter" "country frame 10000" "country unscaled 10000" 1.5 ;;
    150) report "country zoom $zoom % scaled" bench_country_frame "$filter" "country frame 10000" "country unscaled 10000" ;;
  esac
done
# The country map's peak of resident memory with 100,000 objects beside the
# same view with 10,000, each from a process of its own outside valgrind (a
# peak only grows): what each of the 90,000 objects off view adds, in KiB.
country_memory() {
  local goal="$1" peaks=()
  for objects in 10000 100000; do
    peaks+=("$("$dir/bench_country_frame" --benchmark_min_time=0.01 \
      --benchmark_filter="countryFrame/zoomPercent:100/objects:$objects/keptCopies:1\$" 2>/dev/null |
      awk '/countryFrame/ { for (i = 1; i <= NF; ++i) if ($i ~ /^peakMiB=/) { sub(/^peakMiB=/, "", $i); print $i } }')")
  done
  awk -v small="${peaks[0]}" -v large="${peaks[1]}" -v goal="$goal" 'BEGIN {
    if (small == "" || large == "") { print "country map memory         figures missing"; exit 1 }
    each = (large - small) * 1024 / 90000
    printf "%-26s %-15s %11.1f MiB  %-15s %11.1f MiB  %6.3f KiB an object  goal %6s  %s\n", "country map memory",
      "peak 100000", large, "peak 10000", small, each, "<=" goal, each <= goal + 0 ? "met" : "NOT MET"
    if (each > goal + 0) exit 3
  }'
}
country_memory 1 || failed $?
# The chat's side page at the store's longest lists (1,000 friends, 100
# rooms) beside 100 each, and a list of its friend rows at 100,000 entries
# beside 100: a scrolled frame and a one-row refresh cost what is seen (goal
# 1.2); a refresh with new data for every entry is linear at most (the goal
# is the lengths' ratio).
report "side page scroll" bench_chat_side_page 'scrollTheSidePage/each:(100|1000)/step:12$' \
  "side page scroll 1000" "side page scroll 100" 1.2
report "side page refresh" bench_chat_side_page 'refreshTheSidePage/each:(100|1000)$' \
  "side page refresh 1000" "side page refresh 100" 1.2
report "friend rows scroll" bench_chat_side_page 'scrollTheFriendRows/entries:(100|100000)$' \
  "rows scroll 100000" "rows scroll 100" 1.2
report "friend rows refresh one" bench_chat_side_page 'refreshOneFriendRow/entries:(100|100000)$' \
  "rows refresh one 100000" "rows refresh one 100" 1.2
report "friend rows refresh all" bench_chat_side_page 'refreshEveryFriendRow/entries:(100|100000)$' \
  "rows refresh all 100000" "rows refresh all 100" 1000
# The peak of resident memory of the longest beside the shortest, each from a
# process of its own outside valgrind (a peak only grows).
peak_ratio() {
  local label="$1" program="$2" small="$3" large="$4" goal="$5" peaks=()
  for filter in "$small" "$large"; do
    peaks+=("$("$dir/$program" --benchmark_min_time=0.01 --benchmark_filter="$filter" 2>/dev/null |
      awk '{ for (i = 1; i <= NF; ++i) if ($i ~ /^peak_MiB=/) { sub(/^peak_MiB=/, "", $i); print $i } }')")
  done
  awk -v label="$label" -v small="${peaks[0]}" -v large="${peaks[1]}" -v goal="$goal" 'BEGIN {
    if (small == "" || large == "") { printf "%-26s figures missing\n", label; exit 1 }
    ratio = large / small
    printf "%-26s %-15s %11.1f MiB  %-15s %11.1f MiB  ratio %7.3f  goal %6s  %s\n", label,
      "peak longest", large, "peak shortest", small, ratio, "<=" goal, ratio <= goal + 0 ? "met" : "NOT MET"
    if (ratio > goal + 0) exit 3
  }' || failed $?
}
# One line: a phase beside the count the same phase had before a change
# (written here), with its goal.
report_before() {
  local label="$1" program="$2" filter="$3" phase="$4" before="$5" goal="$6"
  phases "$program" "$filter" | awk -F'\t' -v label="$label" -v phase="$phase" -v before="$before" -v goal="$goal" -v short="$short" '
    $1 == phase { p = $2 }
    END {
      if (!p) { printf "%-26s phases missing\n", label; exit 1 }
      if (short) { printf "%-26s %-15s %14s  (a short run counts nothing)\n", label, phase, "there"; exit }
      ratio = p / before
      printf "%-26s %-15s %14.0f  %-15s %14.0f  ratio %7.3f  goal %6s  %s\n", label, phase, p, "before", before,
        ratio, "<=" goal, ratio <= goal + 0 ? "met" : "NOT MET"
      if (ratio > goal + 0) exit 3
    }' || failed $?
}

# One line: a counter of one benchmark run beside a counter of another (or
# the same), each run in a process of its own outside valgrind.
figures_ratio() {
  local label="$1" program="$2" filter="$3" counter="$4" anchorFilter="$5" anchorCounter="$6"
  local name="$7" anchorName="$8" unit="$9" goal="${10}" figure anchor
  figure="$(counter_of "$program" "$filter" "$counter")"
  anchor="$(counter_of "$program" "$anchorFilter" "$anchorCounter")"
  awk -v label="$label" -v f="$figure" -v a="$anchor" -v name="$name" -v an="$anchorName" -v unit="$unit" \
    -v goal="$goal" 'BEGIN {
    if (f == "" || a == "" || a + 0 == 0) { printf "%-26s figures missing\n", label; exit 1 }
    ratio = f / a
    printf "%-26s %-15s %11.1f %s  %-15s %11.1f %s  ratio %7.3f  goal %6s  %s\n", label, name, f, unit, an, a, unit,
      ratio, "<=" goal, ratio <= goal + 0 ? "met" : "NOT MET"
    if (ratio > goal + 0) exit 3
  }' || failed $?
}

# The value of one counter of a benchmark run (a "k" or "M" suffix multiplied out).
counter_of() {
  local program="$1" filter="$2" counter="$3"
  "$dir/$program" --benchmark_min_time=0.01 --benchmark_filter="$filter" 2>/dev/null |
    awk -v c="$counter" '{ for (i = 1; i <= NF; ++i) if (index($i, c "=") == 1) {
      v = substr($i, length(c) + 2); m = 1
      if (v ~ /k$/) { m = 1e3; sub(/k$/, "", v) } else if (v ~ /M$/) { m = 1e6; sub(/M$/, "", v) }
      print v * m; exit } }'
}

peak_ratio "side page memory" bench_chat_side_page 'scrollTheSidePage/each:100/step:12$' \
  'scrollTheSidePage/each:1000/step:12$' 1.2
peak_ratio "friend rows memory" bench_chat_side_page 'scrollTheFriendRows/entries:100$' \
  'scrollTheFriendRows/entries:100000$' 1.2
# The forge's equipment bag at the store's 5,000 pieces beside 100, and the
# honor shop at its 1,000 offers beside 100: a scrolled frame and a refresh
# that changes one cell or row cost what is seen (goal 1.2), and so does the
# peak of memory; a refresh with new data (the capacity, the offers) is
# linear at most (the goal is the lengths' ratio).
report "bag scroll" bench_equipment_bag 'scrollTheBag/pieces:(100|5000)$' "bag scroll 5000" "bag scroll 100" 1.2
report "bag refresh one" bench_equipment_bag 'refreshOneCell/pieces:(100|5000)$' \
  "bag refresh one 5000" "bag refresh one 100" 1.2
report "bag refresh all" bench_equipment_bag 'refreshEveryCell/pieces:(100|5000)$' \
  "bag refresh all 5000" "bag refresh all 100" 50
peak_ratio "bag memory" bench_equipment_bag 'scrollTheBag/pieces:100$' 'scrollTheBag/pieces:5000$' 1.2
report "honor shop scroll" bench_honor_shop 'scrollTheHonorShop/goods:(100|1000)$' \
  "honor scroll 1000" "honor scroll 100" 1.2
report "honor shop refresh one" bench_honor_shop 'refreshOneHonorRow/goods:(100|1000)$' \
  "honor refresh one 1000" "honor refresh one 100" 1.2
report "honor shop refresh all" bench_honor_shop 'refreshEveryHonorRow/goods:(100|1000)$' \
  "honor refresh all 1000" "honor refresh all 100" 10
peak_ratio "honor shop memory" bench_honor_shop 'scrollTheHonorShop/goods:100$' \
  'scrollTheHonorShop/goods:1000$' 1.2
# The alliance member page at 100 members beside 10,000 (the benchmark sets
# the player record's member limit that the store holds to 10,000): a
# scrolled frame and a refresh after one member in view was sent again cost
# what is seen (goal 1.2); a refresh after the whole list was answered anew
# is linear at most (the goal is the lengths' ratio); the peak memory of each
# length from a process of its own.
report "members scroll" bench_alliance_views 'scrollMemberList/members:(100|10000)/' \
  "members scroll 10000" "members scroll 100" 1.2
report "members refresh one" bench_alliance_views 'refreshOneMember/members:(100|10000)/' \
  "members refresh one 10000" "members refresh one 100" 1.2
report "members refresh all" bench_alliance_views 'refreshEveryMember/members:(100|10000)/' \
  "members refresh all 10000" "members refresh all 100" 100
peak_ratio "members memory" bench_alliance_views 'scrollMemberList/members:100/' \
  'scrollMemberList/members:10000/' 1.2
# A mail's items in the reader, four thousand from one frame beside ten, each
# shown with its frame: rows go only to the items the page shows.
report "mail items" bench_mail_views 'showAMailsItems/items:(10|4000)$' "mail items 4000" "mail items 10"
# The generals screen at 1,200 kinds beside 100: a refresh of both tabs (each
# sorts its list) is linear at most (goal 12), a scrolled frame of the roster
# costs what is seen (goal 1.2); the peak memory of each length.
report "generals refresh" bench_generals_screen 'refreshBothTabs/generals:(100|1200)$' \
  "generals refresh 1200" "generals refresh 100" 12
report "generals scroll" bench_generals_screen 'scrollTheRoster/generals:(100|1200)$' \
  "generals scroll 1200" "generals scroll 100" 1.2
peak_ratio "generals memory" bench_generals_screen 'scrollTheRoster/generals:100$' \
  'scrollTheRoster/generals:1200$' 1.2
# The item-use panel (a building job's speed-ups) at the stores' limits
# (1,000 offers in the shop, 5,000 stacks in the bag) beside 100 offers and
# 500 stacks, each step with its frame: a refresh after an offer changed
# (the offers listed again) is linear at most (goal 10); a refresh after a
# stack's count changed (the rows in view read again), a scrolled frame and
# the peak memory of each length cost what is seen (goal 1.2).
report "use-item refresh" bench_use_item_refresh 'refreshKeys/offers:(100|1000)/' \
  "use-item refresh 1000" "use-item refresh 100" 10
report "use-item refresh one" bench_use_item_refresh 'refreshOneStack/offers:(100|1000)/' \
  "use-item refresh one 1000" "use-item refresh one 100" 1.2
report "use-item scroll" bench_use_item_refresh 'scrollTheList/offers:(100|1000)/' \
  "use-item scroll 1000" "use-item scroll 100" 1.2
peak_ratio "use-item memory" bench_use_item_refresh 'scrollTheList/offers:100/' \
  'scrollTheList/offers:1000/' 1.2
# Text fields cost what their glyphs cover, not their boxes: 40 fields
# reading "Lv.12" in boxes 550 px wide beside the same in boxes 60 px wide,
# a frame of them standing and a frame in which each is written anew.
report "text in wide boxes" bench_display_frame 'textBoxesFrame' "text frame 550" "text frame 60" 1.2
report "text written, wide boxes" bench_display_frame 'textBoxesFrame' "text written 550" "text written 60" 1.2
# The chat panel on world chat: its frames as it stands, and frames in which
# a line arrives in every channel, beside what the same frames counted
# before text fields were drawn as their glyphs and opaque pieces scaled
# were copied rather than blended (goal 0.6).
report_before "chat frame" bench_chat_lines 'pushToEveryChannel' "chat frame" 53287174 0.6
report_before "chat lines frame" bench_chat_lines 'pushToEveryChannel' "chat lines frame" 64352003 0.6
# Memory held once, each length in a process of its own outside valgrind:
# the sample UI pack's pictures, all drawn, beside their pixels; the UI
# font's faces after fields at twelve sizes beside one size; the country
# map's two grid layers (beyond their cells' values) for the kingdom of
# 180 x 720 cells beside a map of the block of cells a layer visits.
figures_ratio "pictures held" bench_memory_held 'picturesHeld' heap_MiB 'picturesHeld' pixels_MiB \
  "heap" "pixels" MiB 1.1
figures_ratio "font faces, 12 sizes" bench_memory_held 'fontsHeld/sizes:12/' faces_MiB 'fontsHeld/sizes:1/' \
  faces_MiB "12 sizes" "1 size" MiB 1.1
figures_ratio "map layers, kingdom" bench_iso_frame 'layerMemory/rows:180/' layers_KiB 'layerMemory/rows:60/' \
  layers_KiB "kingdom" "view" KiB 1.2
# Whole processes: the client started headless without the splash, to its
# login screen shown, on a fresh documents folder (the first start) and again
# on the folder it left (a later start, which finds the decoded UI atlas),
# beside the bare SDL program (bench/startup.cpp). The goal is the issue's
# 100 ms beside the bare program's 31 ms; bench/startup.sh times the three.
startup() {
  if [ ! -f "$work/startup" ]; then
    local client="$dir/../apps/desktop/sarnholt" app="$dir/../sample-app" first later bare
    [ -x "$client" ] || { echo "no $client (scripts/dev build release)" >&2; exit 2; }
    rm -rf "$XDG_DATA_HOME"
    first="$(upto 'game::LoginMain::initialize()' "$client" --headless --app-dir "$app" --frames 120 --set splash=false)"
    later="$(upto 'game::LoginMain::initialize()' "$client" --headless --app-dir "$app" --frames 120 --set splash=false)"
    bare="$(upto '*bareSdl*' "$dir/bench_startup" --benchmark_filter=BM_BareSdl)"
    printf 'first start\t%s\nlater start\t%s\nbare SDL\t%s\n' "$first" "$later" "$bare" >"$work/startup"
  fi
  cat "$work/startup"
}
report "start to login, first" startup '' "first start" "bare SDL" 3.2
report "start to login, later" startup '' "later start" "bare SDL" 3.2
