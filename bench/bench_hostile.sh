#!/usr/bin/env bash
# Crafted files through the real main window (bench_hostile), each case in a
# process of its own in a fresh sandbox, under /usr/bin/time -v and a hard
# timeout, so every case ends. For each case it prints the time to open or
# refuse the file (or to start, or to refuse an export), the longest stall
# of the event loop from the command until 5 s after it, and the whole
# program's peak resident memory, each the median of the runs. A case that
# hits the timeout runs once and shows ">N s".
#
# Aims: a document under 2 MB opens or is refused within 10 s, never stalls
# over 1 s, peaks under 1 GB; the program starts within 10 s with any library
# or settings file; Export Animation refuses an impossible length within 1 s.
#
#   [FILES=folder] xvfb-run -a -s "-screen 0 1600x1000x24" bench/bench_hostile.sh [build dir] [runs] [timeout s] [case pattern]
set -uo pipefail
cd "$(dirname "$0")/.."
BIN=$(realpath "${1:-build}")/bin/bench_hostile
RUNS=${2:-5}
LIMIT=${3:-60}
PATTERN=${4:-.}
# No case may take the machine's memory from everything else (the window
# alone reserves address space for some gigabytes: a lower cap stops it).
CAP_MB=${CAP_MB:-12288}
work=$(mktemp -d /tmp/bench_hostile.XXXXXX)
trap 'rm -rf "$work"' EXIT
# The files take a couple of minutes to make: FILES names a folder made
# before by bench/make_hostile_files.py to use instead.
files=${FILES:-$work}
[ -n "${FILES:-}" ] || python3 bench/make_hostile_files.py "$work"
F=$files/files
D=$files/docs
sb=$work/sandbox

# A fresh sandbox, with the crafted library or settings file of the case.
fresh() {
  rm -rf "$sb"
  mkdir -p "$sb"/config "$sb"/data/media "$sb"/data/fonts "$sb"/home "$sb"/runtime
  chmod 700 "$sb/runtime"
  local kind=${1%-*} form=${1##*-} path
  case "$kind" in
    themes) path=$sb/config/themes.xml ;;
    template) path=$sb/data/media/template/text/crafted.kvt ;;
    preset) path=$sb/data/media/nodes/crafted.nodetemplate ;;
    style) path=$sb/data/media/styles/crafted.shapestyle ;;
    settings) path=$sb/config/skorva.ini ;;
    *) return ;;
  esac
  mkdir -p "$(dirname "$path")"
  case "$form" in
    fifo) mkfifo "$path" ;;
    *) truncate -s "$form" "$path" ;;
  esac
}

# Runs one case once; sets took, stall, peak (MB), said and timedout.
run_once() {
  local setup=$1 mode=$2 arg=$3
  fresh "$setup"
  (
    ulimit -v $((CAP_MB * 1024))
    exec env NUV_SANDBOX="$sb" HOME="$sb/home" XDG_RUNTIME_DIR="$sb/runtime" XDG_CONFIG_HOME="$sb/home/.config" \
      /usr/bin/time -v -o "$work/time" timeout -k 5 "$LIMIT" "$BIN" "$mode" ${arg:+"$arg"}
  ) >"$work/out" 2>"$work/err"
  local rc=$?
  peak=$(( $(awk -F: '/Maximum resident set size/ {print $2 + 0}' "$work/time" 2>/dev/null || echo 0) / 1024 ))
  # A program that ignored the timeout's TERM is killed with the timeout
  # itself, which then reports only its own size.
  [ "$peak" -ge 10 ] || peak='?'
  said=$(head -1 "$work/out")
  timedout=0
  took='' stall=''
  if [[ $said =~ in\ ([0-9]+)\ ms,\ longest\ stall\ ([0-9]+)\ ms ]]; then
    took=${BASH_REMATCH[1]} stall=${BASH_REMATCH[2]}
  elif [ "$rc" = 124 ] || [ "$rc" = 137 ]; then
    timedout=1 said="killed after ${LIMIT} s"
  else
    said="ended with status $rc: $(grep -v '^$' "$work/err" | tail -1 | cut -c1-100)"
  fi
}

median() { printf '%s\n' "$@" | sort -n | awk '{v[NR] = $1} END {print v[int((NR + 1) / 2)]}'; }

printf '%-26s %-8s %12s %12s %9s %5s  %s\n' case command "time ms" "stall ms" "peak MB" runs outcome
# name | setup | command | file
while IFS='|' read -r name setup mode arg; do
  [[ $name =~ $PATTERN ]] || continue
  times=() stalls=() peaks=()
  for ((run = 1; run <= RUNS; run++)); do
    run_once "$setup" "$mode" "$arg"
    peaks+=("$peak")
    if [ "$timedout" = 1 ] || [ -z "$took" ]; then
      # One run that does not end is the figure, whatever the others did.
      [ ${#times[@]} = 0 ] || said="$said (${#times[@]} runs before it ended in $(median "${times[@]}") ms)"
      times=(">$((LIMIT * 1000))") stalls=('-')
      break
    fi
    times+=("$took") stalls+=("$stall")
  done
  if [ "${times[0]:0:1}" = '>' ] || [ -z "$took" ]; then
    t=${times[0]:-'-'} s=${stalls[0]:-'-'}
  else
    t=$(median "${times[@]}") s=$(median "${stalls[@]}")
  fi
  printf '%-26s %-8s %12s %12s %9s %5s  %s\n' "$name" "$mode" "$t" "$s" "$(median "${peaks[@]}")" "${#peaks[@]}" \
    "$(sed "s|$files/||g" <<<"$said")"
done <<EOF
clean start|none|start|
small document|none|open|$D/small.kvt
star outline, one|none|open|$D/star1.kvt
star outline, two|none|open|$D/star2.kvt
/dev/zero as SVG shape|none|open|$D/shape-zero.kvt
FIFO as SVG shape|none|open|$D/shape-fifo.kvt
/dev/zero as picture|none|open|$D/picture-zero.kvt
FIFO as picture|none|open|$D/picture-fifo.kvt
/dev/zero as video|none|open|$D/video-zero.kvt
FIFO as video|none|open|$D/video-fifo.kvt
/dev/zero as background|none|open|$D/background-zero.kvt
FIFO as background|none|open|$D/background-fifo.kvt
themes.xml FIFO|themes-fifo|start|
themes.xml 1.9 GB|themes-1900M|start|
template FIFO|template-fifo|start|
template 1.9 GB|template-1900M|start|
preset FIFO|preset-fifo|start|
preset 1.9 GB|preset-1900M|start|
style FIFO|style-fifo|start|
style 1.9 GB|style-1900M|start|
settings 1.1 GB|settings-1100M|start|
settings 600 MB|settings-600M|start|
TIFF 23000² deflated|none|open|$D/picture-tif.kvt
WebP 16000²|none|open|$D/picture-webp.kvt
GIF 16000² x 300|none|open|$D/picture-gif.kvt
PNG 1-bit 20000²|none|open|$D/picture-png.kvt
JPEG claiming 65500²|none|open|$D/picture-jpg.kvt
text of 1,000,000 letters|none|open|$D/text-1M.kvt
100,000 rectangles|none|open|$D/rects-100k.kvt
500,000 rectangles|none|open|$D/rects-500k.kvt
200,000 slides|none|open|$D/slides-200k.kvt
text inflating to 255 MB|none|open|$D/text-255MB.kvt
UTF-16 with BOM|none|open|$D/utf16-bom.kvt
UTF-16 without BOM|none|open|$D/utf16-le.kvt
export anilen 80,000,000 s|none|export|$D/export-long.kvt
EOF
