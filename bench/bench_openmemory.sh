#!/usr/bin/env bash
# Peak memory of File > Open in the main window: a small document (the
# program's own share), 1,000 objects (texts and ellipses, as bench_open
# makes them), a document whose one picture is a PNG of a few hundred bytes
# with a text chunk claiming 1.4 GB, and a 1.5 GB file of junk.
# Runs bench_openmemory 5 times per case under /usr/bin/time -v and prints
# the median of the maximum resident set sizes. Needs an X server:
#   xvfb-run -a -s "-screen 0 1920x1080x24" bench/bench_openmemory.sh [build dir]
set -euo pipefail
cd "$(dirname "$0")/.."
BIN=${1:-build}/bin/bench_openmemory
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
python3 bench/make_lying_png.py "$work/lying.png"
python3 - "$work" <<'PY'
import struct, sys, zlib
work = sys.argv[1]
def document(path, node):
    xml = ("<presentation size='1280:720:Pixel:72:Pixel/Inch:1'><slide id='1' name='main'>%s</slide>"
           "</presentation>" % node).encode()
    open(path, "wb").write(struct.pack(">I", len(xml)) + zlib.compress(xml, 8))
document(work + "/small.kvt", "")
# Every other node a text with its own words, the rest ellipses.
nodes = []
for n in range(1000):
    pos = "%d,%d,0" % (n % 100 - 50, (n // 100) % 60 - 30)
    nodes.append("<node nodeid='%d' name='Shape %d' type='basenode' width='2' height='2' pos='%s'>"
                 "<shapeelement shapetype='ellipse' fillcolor='0,0.5,1'/></node>" % (n + 1, n + 1, pos) if n % 2 else
                 "<node nodeid='%d' name='Text %d' type='basenode' subtype='text' width='6' height='2' pos='%s'>"
                 "<textelement text='Node %d' fillcolor='1,0,0'/></node>" % (n + 1, n + 1, pos, n + 1))
document(work + "/1000 objects.kvt", "".join(nodes))
document(work + "/lying picture.kvt", "<node nodeid='2' type='imagenode' image='%s/lying.png' width='40' "
         "height='40' depth='0' animatestyle='0'/>" % work)
PY
truncate -s 1500M "$work/junk.kvt"

measure() {
  local sizes=()
  for run in 1 2 3 4 5; do
    HOME="$work" XDG_RUNTIME_DIR="$work" /usr/bin/time -v "$BIN" "$1" >"$work/out" 2>"$work/time" \
      || { cat "$work/out" "$work/time" >&2; return 1; }
    sizes+=("$(awk -F: '/Maximum resident set size/ {print $2 + 0}' "$work/time")")
  done
  local median
  median=$(printf '%s\n' "${sizes[@]}" | sort -n | sed -n 3p)
  printf '%-20s median max RSS %5d MB  (runs: %s KB)  %s\n' "$(basename "$1")" $((median / 1024)) "${sizes[*]}" \
    "$(cat "$work/out")"
}

measure "$work/small.kvt" | sed "s|$work/||g"
measure "$work/1000 objects.kvt" | sed "s|$work/||g"
measure "$work/lying picture.kvt" | sed "s|$work/||g"
measure "$work/junk.kvt" | sed "s|$work/||g"
