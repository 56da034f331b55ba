#!/usr/bin/env bash
# Peak memory of showing a long text, a big picture and a PNG of a few
# hundred bytes whose text chunk claims 1.4 GB: runs
# bench_mediamemory 5 times per case under /usr/bin/time -v and prints the
# median of the maximum resident set sizes. Needs an X server:
#   xvfb-run -a -s "-screen 0 1920x1080x24" bench/bench_mediamemory.sh [build dir]
set -euo pipefail
cd "$(dirname "$0")/.."
BIN=${1:-build}/bin/bench_mediamemory
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
python3 bench/make_big_png.py "$work/big16384.png" 16384
python3 bench/make_lying_png.py "$work/lying.png"
export QT_QPA_PLATFORM=offscreen

measure() {
  local sizes=()
  for run in 1 2 3 4 5; do
    /usr/bin/time -v "$BIN" "$@" >"$work/out" 2>"$work/time" || { cat "$work/out" "$work/time" >&2; return 1; }
    sizes+=("$(awk -F: '/Maximum resident set size/ {print $2 + 0}' "$work/time")")
  done
  local median
  median=$(printf '%s\n' "${sizes[@]}" | sort -n | sed -n 3p)
  printf '%-28s median max RSS %5d MB  (runs: %s KB)  %s\n' "$*" $((median / 1024)) "${sizes[*]}" "$(cat "$work/out")"
}

measure text 20000 | sed "s|$work/||g"
measure image "$work/big16384.png" | sed "s|$work/||g"
measure image "$work/lying.png" | sed "s|$work/||g"
