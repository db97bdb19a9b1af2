#!/usr/bin/env bash
# Instruction counts of the benchmarks that carry an anchor, each beside its
# anchor from the same run, under callgrind: counts stay put where wall times
# swing with the machine's load. Each benchmark marks its phases (see
# bench/Instructions.h); this prints them and the ratio of each to its anchor.
#   bench/instructions.sh [build folder]        (default build/release)
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
dir="${1:-$root/build/release}/bench"
command -v valgrind >/dev/null || { echo "valgrind is needed (scripts/dev setup)" >&2; exit 2; }

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
export SDL_AUDIODRIVER=dummy SDL_VIDEODRIVER=dummy XDG_DATA_HOME="$work/data"

# "<phase>\t<instructions>" for each phase of one benchmark run.
phases() {
  local program="$1" filter="$2"
  rm -f "$work"/callgrind.out*
  [ -x "$dir/$program" ] || { echo "no $dir/$program (scripts/dev build release)" >&2; exit 2; }
  valgrind --tool=callgrind --callgrind-out-file="$work/callgrind.out.%p" \
    "$dir/$program" --benchmark_filter="$filter" --benchmark_min_time=0.01 >/dev/null 2>&1
  awk '/^desc: Trigger: Client Request: / { sub(/^desc: Trigger: Client Request: /, ""); name = $0 }
       /^summary: / && name != "" { print name "\t" $2; name = "" }' "$work"/callgrind.out.*
}

# One line: the phase, its anchor, both counts and the ratio.
report() {
  local label="$1" program="$2" filter="$3" phase="$4" anchor="$5"
  phases "$program" "$filter" | awk -F'\t' -v label="$label" -v phase="$phase" -v anchor="$anchor" '
    $1 == phase { p = $2 } $1 == anchor { a = $2 }
    END {
      if (!p || !a) { printf "%-26s phases missing\n", label; exit 1 }
      printf "%-26s %-15s %14d  %-15s %14d  ratio %.3f\n", label, phase, p, anchor, a, p / a
    }'
}

report "database read" bench_config_database 'BM_AnalyseDatabase' "database read" "lzma decode"
report "display tree, 2000 images" bench_display_frame 'imagesFrame/2000/' "display tree" "raw SDL"
report "display tree, 10000 images" bench_display_frame 'imagesFrame/10000/' "display tree" "raw SDL"
report "login screen idle frame" bench_idle_frame 'BM_LoginIdleFrame' "idle frame" "full frame"
report "frame splitting" bench_frame_split 'BM_SplitFrames' "frame splitter" "plain splitter"
