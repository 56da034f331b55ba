#!/usr/bin/env bash
# Idle benchmark: how many CPU-seconds the program uses in a stretch of
# time at rest, with a two-line 3D text document open in a window that
# fills a 1920 x 1080 X server (Xvfb has no window manager to maximise it),
# nothing being done.
#
# Usage: bench/idle_cpu.sh [program] [seconds] [runs]
#   program  default: build/bin/Zelvane3DMaker
#   seconds  measured stretch, default 10
#   runs     default 5; each run starts the program afresh
# Prints the CPU-seconds (user + system) of each run and their median.
set -euo pipefail
cd "$(dirname "$0")/.."
program=$(realpath "${1:-build/bin/Zelvane3DMaker}")
seconds=${2:-10}
runs=${3:-5}
settle=${NUV_IDLE_SETTLE:-8}

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/runtime" && chmod 700 "$work/runtime"

# A document as the program writes it: the XML, zlib-compressed behind its
# length (4 bytes, big-endian).
python3 - "$work/two-lines.kvt" <<'EOF'
import struct, sys, zlib
xml = """<presentation size='1280:720:Pixel:72:Pixel/Inch:1' correctaspectratio='1'
  background="&lt;node type='backgroundnode' backgroundtype='color' backgroundcolor='0.1,0.1,0.15,1'/&gt;">
  <slide id='1' name='main'>
    <node nodeid='2' name='Title' type='basenode' subtype='text' width='110' height='55' depth='1'
          use_euler='1' rotate='12,-18,0' animatestyle='0'>
      <textelement text='Zelvane&#10;3D Maker' font='DejaVu Sans' fontsize='200' fontbold='1' type='1'
                   charalign='1' depth='8' fillcolor='0.95,0.75,0.2' bevelcolor='0.6,0.3,0.1'
                   bevelheight='0.6' bevelround='1'/>
    </node>
  </slide>
</presentation>""".encode()
with open(sys.argv[1], "wb") as f:
    f.write(struct.pack(">I", len(xml)) + zlib.compress(xml, 8))
EOF

# utime + stime of a process, in clock ticks.
cpu_ticks() { awk '{ print $14 + $15 }' "/proc/$1/stat"; }
ticks_per_second=$(getconf CLK_TCK)

results=()
for run in $(seq "$runs"); do
    rm -rf "$work/sandbox" && mkdir -p "$work/sandbox"
    # The program runs as a child of this shell, inside xvfb-run.
    NUV_SANDBOX="$work/sandbox" XDG_RUNTIME_DIR="$work/runtime" \
        xvfb-run -a -s "-screen 0 1920x1080x24" bash -c '
            "$1" -geometry 1920x1080+0+0 "$2" & pid=$!
            sleep "$3"
            if ! kill -0 $pid 2>/dev/null; then echo "the program ended early" >&2; exit 1; fi
            before=$(awk "{ print \$14 + \$15 }" /proc/$pid/stat)
            sleep "$4"
            after=$(awk "{ print \$14 + \$15 }" /proc/$pid/stat)
            kill $pid; wait $pid 2>/dev/null || true
            echo $((after - before)) > "$5"
        ' _ "$program" "$work/two-lines.kvt" "$settle" "$seconds" "$work/ticks" 2>"$work/stderr" || {
        cat "$work/stderr" >&2
        exit 1
    }
    used=$(awk -v t="$(cat "$work/ticks")" -v hz="$ticks_per_second" 'BEGIN { printf "%.2f", t / hz }')
    echo "run $run: ${used} CPU-seconds in ${seconds} s at rest"
    results+=("$used")
done
median=$(printf '%s\n' "${results[@]}" | sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }')
echo "median of $runs: ${median} CPU-seconds in ${seconds} s at rest"
