#!/usr/bin/env bash
# Fuzzes the animated-PNG reader with libFuzzer, AddressSanitizer and
# UndefinedBehaviorSanitizer for FUZZ_SECONDS (60 by default). The seed
# corpus is the set of files the reader's test builds. Exits non-zero when
# the fuzzer finds a crash, leak or undefined behaviour.
set -euo pipefail
cd "$(dirname "$0")/.."
BUILD_DIR=${BUILD_DIR:-build}
OUT="$BUILD_DIR/fuzz"
mkdir -p "$OUT/corpus"
command -v clang++ >/dev/null || { echo "clang++ is needed (apt-get install clang)" >&2; exit 1; }

cmake --build "$BUILD_DIR" --target nuvui_tst_apngreader -j4 >/dev/null
NUV_APNG_CORPUS="$OUT/corpus" QT_QPA_PLATFORM=offscreen "$BUILD_DIR/bin/tests/nuvui_tst_apngreader" >/dev/null

clang++ -std=c++17 -g -O1 -fPIC -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=undefined \
  -DNUVUI_LIBRARY -Inuvui $(pkg-config --cflags Qt5Core) \
  tests/fuzz/fuzz_apng.cpp nuvui/nuvapngreader.cpp nuvui/nuvgifstate.cpp \
  $(pkg-config --libs Qt5Core) -lz -o "$OUT/fuzz_apng"

# Each input goes through a file; memory-backed storage keeps that quick.
tmp=${FUZZ_TMPDIR:-/dev/shm}
[ -w "$tmp" ] || tmp="$OUT"
TMPDIR="$tmp" "$OUT/fuzz_apng" -max_total_time="${FUZZ_SECONDS:-60}" -rss_limit_mb=4096 -malloc_limit_mb=4096 \
  -artifact_prefix="$OUT/" "$OUT/corpus"
