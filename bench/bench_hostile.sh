#!/usr/bin/env bash
# Crafted files through the real main window (bench_hostile), each case in a
# process of its own in a fresh sandbox, under /usr/bin/time -v and a hard
# timeout, so every case ends. For each case it prints the time to open or
# refuse the file (or to start, to refuse or finish an export, to save a
# package, or to add or refuse a picture), for an open the time until the
# view first showed the whole document and until it first showed it with
# every picture decoded too,
# the longest stall of the event loop from the command until 5 s after it
# (and after the whole document showed), the whole program's peak resident
# memory, and the time the program took to end once its window was closed,
# each the median of the runs. A case whose first run is
# killed at the timeout is not repeated (killed runs would only give the
# timeout again as the median): it shows ">N", 1 in "runs" and "run once" in
# its outcome. A program that does not end by itself once its window is
# closed shows the end as ">N".
#
# Aims: a picture added with the tool box never stalls the window over 1 s;
# a document under 2 MB opens or is refused within 10 s, never stalls
# over 1 s, peaks under 1 GB (a document at 95 % of every budget at once
# too); 10,000 ordinary objects open, not refused,
# within 10 s; the program starts within 10 s with any library or settings
# file; Export Animation refuses an impossible length within 1 s; exports
# of documents under 2 MB never stall over 1 s and finish or say what
# failed; Export Image at the largest render size (16384²) never stalls over
# 1 s and peaks under 1.5 GB; Save As Package of 300 files never stalls over
# 1 s; a received package's links never bring another file into a package
# nor let one be written outside it ("0 entries beside the package folder
# changed"); the program ends within 2 s of its window closing.
#
#   [FILES=folder] xvfb-run -a -s "-screen 0 1600x1000x24" bench/bench_hostile.sh [build dir] [runs] [timeout s] [case name ...]
#   bench/bench_hostile.sh --list
#
# With case names (as the first column shows them, quoted), only those
# cases run; MATCH=regex runs the cases whose names match instead.
set -uo pipefail
cd "$(dirname "$0")/.."
LISTING=0
[ "${1:-}" = --list ] && LISTING=1 && set --
BIN=$(realpath "${1:-build}")/bin/bench_hostile
RUNS=${2:-5}
LIMIT=${3:-60}
CHOSEN=("${@:4}")
MATCH=${MATCH:-}
# No case may take the machine's memory from everything else (the window
# alone reserves address space for some gigabytes: a lower cap stops it).
CAP_MB=${CAP_MB:-12288}
# The cases: name | setup | command | file ($D: the crafted documents, $F:
# the crafted media files, $S: the build's media tree, $R: the received
# packages a "received:" set-up copied into the sandbox).
cases() {
  sed '1,/^__CASES__$/d' "$0"
}

if [ "$LISTING" = 1 ]; then
  cases | cut -d'|' -f1
  exit 0
fi

chosen() {
  local name=$1 c
  if [ -n "$MATCH" ]; then
    [[ $name =~ $MATCH ]]
    return
  fi
  [ ${#CHOSEN[@]} = 0 ] && return 0
  for c in "${CHOSEN[@]}"; do
    [ "$c" = "$name" ] && return 0
  done
  return 1
}

for c in "${CHOSEN[@]}"; do
  cases | cut -d'|' -f1 | grep -qxF -- "$c" || { echo "no case named \"$c\" (see --list)" >&2; exit 2; }
done

work=$(mktemp -d /tmp/bench_hostile.XXXXXX)
trap 'rm -rf "$work"' EXIT
# The files take several minutes to make: FILES names a folder made before
# by bench/make_hostile_files.py to use instead.
files=${FILES:-$work}
[ -n "${FILES:-}" ] || python3 bench/make_hostile_files.py "$work" >/dev/null
F=$files/files
D=$files/docs
# The media tree the build staged, with the shipped templates.
S=$(dirname "$BIN")/../SharedSupport
sb=$work/sandbox

# A fresh sandbox, with the crafted library or settings file of the case.
fresh() {
  rm -rf "$sb"
  mkdir -p "$sb"/config "$sb"/data/media "$sb"/data/fonts "$sb"/home "$sb"/runtime
  chmod 700 "$sb/runtime"
  # A library made by make_hostile_files.py, linked rather than copied:
  # the program only reads it.
  if [[ $1 == library:* ]]; then
    local tree=$files/library/${1#library:}/media
    cp -al "$tree/." "$sb/data/media/" 2>/dev/null || cp -a "$tree/." "$sb/data/media/"
    return
  fi
  # A received package, copied with its links, as the user keeps it.
  if [[ $1 == received:* ]]; then
    mkdir -p "$sb/home/received"
    cp -a "$files/received/${1#received:}" "$sb/home/received/"
    return
  fi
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

now_ms() { date +%s%3N; }

# Runs one case once; sets took, full, shown, stall, peak (MB), ended (ms from the
# window's close to the program's end), said and timedout.
run_once() {
  local setup=$1 mode=$2 arg=$3
  fresh "$setup"
  (
    ulimit -v $((CAP_MB * 1024))
    exec env NUV_SANDBOX="$sb" HOME="$sb/home" XDG_RUNTIME_DIR="$sb/runtime" XDG_CONFIG_HOME="$sb/home/.config" \
      /usr/bin/time -v -o "$work/time" timeout -k 5 "$LIMIT" "$BIN" "$mode" ${arg:+"$arg"}
  ) >"$work/out" 2>"$work/err"
  local rc=$? exited
  exited=$(now_ms)
  peak=$(( $(awk -F: '/Maximum resident set size/ {print $2 + 0}' "$work/time" 2>/dev/null || echo 0) / 1024 ))
  # A program that ignored the timeout's TERM is killed with the timeout
  # itself, which then reports only its own size.
  [ "$peak" -ge 10 ] || peak='?'
  said=$(head -1 "$work/out")
  timedout=0
  took='' stall='' full='' shown='' ended=''
  if [[ $said =~ in\ ([0-9]+)\ ms,\ longest\ stall\ ([0-9]+)\ ms ]]; then
    took=${BASH_REMATCH[1]} stall=${BASH_REMATCH[2]}
  elif [ "$rc" = 124 ] || [ "$rc" = 137 ]; then
    timedout=1 said="killed after ${LIMIT} s"
  else
    said="ended with status $rc: $(grep -v '^$' "$work/err" | tail -1 | cut -c1-100)"
  fi
  full=$(sed -n 's/^full frame in \([0-9]*\) ms$/\1/p' "$work/out")
  grep -q '^no full frame$' "$work/out" && full=none
  shown=$(sed -n 's/^pictures shown in \([0-9]*\) ms$/\1/p' "$work/out")
  local closed
  closed=$(sed -n 's/^closing the window at \([0-9]*\)$/\1/p' "$work/out")
  if [ -n "$closed" ]; then
    ended=$((exited - closed))
    { [ "$rc" = 124 ] || [ "$rc" = 137 ]; } && ended=">$ended"
  fi
}

median() { printf '%s\n' "$@" | sort -n | awk '{v[NR] = $1} END {print v[int((NR + 1) / 2)]}'; }

# The median of figures that may be missing ('' or '-'), "none" (no full
# frame) or bounds (">N", a program killed): the first of those wins.
figure() {
  local v
  for v in "$@"; do
    case "$v" in '' | -) echo -; return ;; none | '>'*) echo "$v"; return ;; esac
  done
  median "$@"
}

# Pads by characters, not bytes: case names hold "²".
pad() {
  local LC_ALL=C.UTF-8 text=$1 room
  room=$(($2 - ${#text}))
  printf '%s%*s' "$text" $((room > 0 ? room : 0)) ''
}

row() { printf '%s %-8s %10s %10s %10s %10s %8s %9s %5s  %s\n' "$(pad "$1" 36)" "${@:2}"; }

echo "Each figure is the median of $RUNS runs; a case killed at the ${LIMIT} s timeout in its first run was run once (runs = 1)."
row case command "time ms" "full ms" "shown ms" "stall ms" "peak MB" "end ms" runs outcome
while IFS='|' read -r -u 3 name setup mode arg; do
  chosen "$name" || continue
  arg=${arg//\$D/$D}
  arg=${arg//\$F/$F}
  arg=${arg//\$S/$S}
  arg=${arg//\$R/$sb/home/received}
  times=() fulls=() showns=() stalls=() peaks=() ends=()
  for ((run = 1; run <= RUNS; run++)); do
    run_once "$setup" "$mode" "$arg"
    peaks+=("$peak")
    if [ "$timedout" = 1 ] || [ -z "$took" ]; then
      # One run that does not end is the figure, whatever the others did;
      # a first run killed at the timeout is not repeated.
      if [ ${#times[@]} = 0 ]; then
        [ "$timedout" = 1 ] && said="$said; run once"
      else
        said="$said in run $run (the ${#times[@]} runs before it ended in $(median "${times[@]}") ms)"
      fi
      times=(">$((LIMIT * 1000))") stalls=('-') fulls=('-') showns=('-') ends=("${ended:--}")
      break
    fi
    times+=("$took") stalls+=("$stall") fulls+=("${full:--}") showns+=("${shown:--}") ends+=("${ended:--}")
  done
  if [ "${times[0]:0:1}" = '>' ] || [ -z "$took" ]; then
    t=${times[0]:-'-'} s=${stalls[0]:-'-'}
  else
    t=$(median "${times[@]}") s=$(median "${stalls[@]}")
  fi
  if [ "$mode" = open ]; then fl=$(figure "${fulls[@]}") sh=$(figure "${showns[@]}"); else fl=- sh=-; fi
  row "$name" "$mode" "$t" "$fl" "$sh" "$s" "$(median "${peaks[@]}")" "$(figure "${ends[@]}")" "${#peaks[@]}" \
    "$(sed "s|$files/||g" <<<"$said")"
done 3< <(cases)
exit 0
__CASES__
clean start|none|start|
small document|none|open|$D/small.kvt
template 01_red_title|none|open|$S/media/template/text/01_red_title.kvt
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
one node, 30,000 attributes|none|open|$D/attrs-30k.kvt
one node, 300,000 attributes|none|open|$D/attrs-300k.kvt
one shape, 100,000 attributes|none|open|$D/shape-attrs-100k.kvt
500 nodes x 1,000 attributes|none|open|$D/attrs-many.kvt
PNG chunks over 900 MB of zeros|none|open|$D/png-zeros-900M.kvt
PNG chunks over 100 MB of zeros|none|open|$D/png-zeros-100M.kvt
PNG 1-bit 9999² x 100|none|open|$D/png9999-x100.kvt
PNG 1-bit 9999² x 200|none|open|$D/png9999-x200.kvt
TIFF 10000², 10 fills x 3 layers|none|open|$D/tif-layers-10x3.kvt
PNG 1-bit 9999², 100 spellings|none|open|$D/png9999-spellings.kvt
video 8K x 20|none|open|$D/video-8k-x20.kvt
video 320x240 x 500|none|open|$D/video-small-x500.kvt
SVG star of 9,700 crossings x 50|none|open|$D/svgstar-x50.kvt
SVG star of 9,700 crossings x 500|none|open|$D/svgstar-x500.kvt
SVG star of 9,700 crossings x 2,000|none|open|$D/svgstar-x2000.kvt
text shape of 200,000 letters|none|open|$D/textshape-200k.kvt
revolved profile, 2,000 points|none|open|$D/profile-2k.kvt
revolved profile, 20,000 points|none|open|$D/profile-20k.kvt
revolved profile, 200,000 points|none|open|$D/profile-200k.kvt
polygon of 100,000 points|none|open|$D/polygon-100k.kvt
polygon of 1,000,000 points|none|open|$D/polygon-1M.kvt
2,000 texts of 25 letters|none|open|$D/texts-2000-plain.kvt
2,000 texts, bevel, shadow, mirror|none|open|$D/texts-2000-bevelled.kvt
2,000 texts, 2,000 missing fonts|none|open|$D/texts-2000-fonts.kvt
10,000 like texts, bevel, shadow, mirror|none|open|$D/like-texts-10000.kvt
1,900 nodes x 253 attributes|none|open|$D/attrs-1900x253.kvt
50,000 key frames|none|open|$D/keyframes-50k.kvt
500,000 key frames|none|open|$D/keyframes-500k.kvt
2,000 objects|none|open|$D/objects-2000.kvt
5,000 objects|none|open|$D/objects-5000.kvt
10,000 objects|none|open|$D/objects-10000.kvt
20 presets, icons 9999²|library:presets-icons9999|start|
20 styles, icons 9999²|library:styles-icons9999|start|
20 presets, icons 4096²|library:presets-icons4096|start|
20 styles, icons 4096²|library:styles-icons4096|start|
100,000 presets|library:presets-100k|start|
100,000 templates|library:templates-100k|start|
Save As Package, 300 pictures|none|package|$D/package300.kvt
6 phone photos as pictures|none|open|$D/photos-pictures-6.kvt
10 phone photos as pictures|none|open|$D/photos-pictures-10.kvt
20 phone photos as pictures|none|open|$D/photos-pictures-20.kvt
6 phone photos as fills|none|open|$D/photos-fills-6.kvt
10 phone photos as fills|none|open|$D/photos-fills-10.kvt
20 phone photos as fills|none|open|$D/photos-fills-20.kvt
6 phone photos one a slide|none|open|$D/photos-slides-6.kvt
10 phone photos one a slide|none|open|$D/photos-slides-10.kvt
20 phone photos one a slide|none|open|$D/photos-slides-20.kvt
nine 1080p videos|none|open|$D/videos-1080p-9.kvt
four 4K clips|none|open|$D/videos-4k-4.kvt
nine 1080p videos playing|none|play|$D/videos-1080p-9.kvt
four 4K clips playing|none|play|$D/videos-4k-4.kvt
progressive JPEG 10000² CMYK, 11,000 scans|none|open|$D/jpeg-prog-10000-cmyk.kvt
progressive JPEG 4000² grey, 19,000 scans|none|open|$D/jpeg-prog-4000-grey.kvt
progressive JPEG 2000² RGB, 3,000 scans|none|open|$D/jpeg-prog-2000-rgb.kvt
export, JPEG 10000² CMYK, 11,000 scans|none|export|$D/jpeg-prog-10000-cmyk-export.kvt
GIF 10000² of long LZW codes|none|open|$D/gif-slow-10000.kvt
GIF 5000² of long LZW codes|none|open|$D/gif-slow-5000.kvt
export, GIF 10000² of long LZW codes|none|export|$D/gif-slow-10000-export.kvt
export, SVG picture of 20,000 layers|none|export|$D/svg-layers-20000-export.kvt
Export Image, small document|none|image|$D/small.kvt
Export Image, JPEG 10000² CMYK, 11,000 scans|none|image|$D/jpeg-prog-10000-cmyk.kvt
Export Image, GIF 10000² of long LZW codes|none|image|$D/gif-slow-10000.kvt
Export Image, 16 ICOs saying 256² over PNG 9999²|none|image|$D/ico-lying-9999-x16.kvt
Export Image, BMP RLE8 10000² of 1 KB|none|image|$D/bmp-rle-10000.kvt
Export Image, SVG picture of 20,000 layers|none|image|$D/svg-layers-20000.kvt
16 ICOs saying 256² over PNG 9999²|none|open|$D/ico-lying-9999-x16.kvt
16 ICOs saying 256² over PNG 4000²|none|open|$D/ico-lying-4000-x16.kvt
BMP RLE8 10000² of 1 KB|none|open|$D/bmp-rle-10000.kvt
BMP RLE8 5000² of 1 KB|none|open|$D/bmp-rle-5000.kvt
3 tiled TIFFs 10000²|none|open|$D/tif-tiled-10000-x3.kvt
3 tiled TIFFs 5000²|none|open|$D/tif-tiled-5000-x3.kvt
SVG picture of 20,000 layers|none|open|$D/svg-layers-20000.kvt
SVG picture of 2,000 layers|none|open|$D/svg-layers-2000.kvt
SVG picture of dense dashes|none|open|$D/svg-dashes-2000.kvt
NFF tess 7 x 20|none|open|$D/nff-tess7-x20.kvt
NFF tess 7 x 500|none|open|$D/nff-tess7-x500.kvt
gradient stops, 1,000,000 pieces|none|open|$D/gradient-stops-1M.kvt
gradient stops, 5,000,000 pieces|none|open|$D/gradient-stops-5M.kvt
gradient stops, 20,000,000 pieces|none|open|$D/gradient-stops-20M.kvt
SVG shape of 500 layers|none|open|$D/drawing-layers-500.kvt
SVG shape of 1,000 layers|none|open|$D/drawing-layers-1000.kvt
SVG shape of 5,000 layers|none|open|$D/drawing-layers-5000.kvt
SVG shape of 20,000 layers|none|open|$D/drawing-layers-20000.kvt
SVG shape of 1,000 dashes|none|open|$D/drawing-dashes-1000.kvt
SVG shape of 5,000 dashes|none|open|$D/drawing-dashes-5000.kvt
SVG shape of 20,000 dashes|none|open|$D/drawing-dashes-20000.kvt
200 texts of 25 I|none|open|$D/glyphs-I-200-plain.kvt
2,000 texts of 25 I|none|open|$D/glyphs-I-2000-plain.kvt
200 texts of 25 I, bevel, shadow, mirror|none|open|$D/glyphs-I-200-bevelled.kvt
2,000 texts of 25 I, bevel, shadow, mirror|none|open|$D/glyphs-I-2000-bevelled.kvt
32 texts of 25 snowmen, bevel, shadow, mirror|none|open|$D/glyphs-snowman-32-bevelled.kvt
200 texts of 25 snowmen|none|open|$D/glyphs-snowman-200-plain.kvt
2,000 texts of 25 snowmen|none|open|$D/glyphs-snowman-2000-plain.kvt
200 texts of 25 snowmen, bevel, shadow, mirror|none|open|$D/glyphs-snowman-200-bevelled.kvt
2,000 texts of 25 snowmen, bevel, shadow, mirror|none|open|$D/glyphs-snowman-2000-bevelled.kvt
65 missing fonts|none|open|$D/fonts-65.kvt
10,000 texts, 20,000 missing fonts|none|open|$D/fonts-20000.kvt
every budget at 95 %|none|open|$D/budgets-95.kvt
every budget at 95 %, texts bevelled|none|open|$D/budgets-95-bevelled.kvt
Package of received linked pictures|received:linked-picture|package|$R/linked-picture/logo/logo.kvt
Package in place, received linked media|received:linked-media|repackage|$R/linked-media/logo/logo.kvt
photo over the frame, 39 thumbnails|none|open|$D/photo-and-39-thumbnails.kvt
Export Image, photo over the frame, 39 thumbnails|none|image|$D/photo-and-39-thumbnails.kvt
Export Image 10000²|none|image|$D/image-10000.kvt
Export Image 16384²|none|image|$D/image-16384.kvt
add: phone photo|none|add|$F/photo00.jpg
add: PNG of 3,000 compressed texts|none|add|$F/texts-3000.png
add: JPEG of 60 MB of header segments|none|add|$F/segments-60MB.jpg
add: SVG named .png, 8 pictures 4000²|none|add|$F/svg-pictures.png
add: progressive JPEG 10000², 450 scans|none|add|$F/jpeg-prog-10000-450.jpg
