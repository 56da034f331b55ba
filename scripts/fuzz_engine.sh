#!/usr/bin/env bash
# Fuzzes one reader of the engine, tests/fuzz/fuzz_<name>.cpp, with
# libFuzzer, AddressSanitizer and UndefinedBehaviorSanitizer for
# FUZZ_SECONDS (60 by default). The engine is built with clang into
# $BUILD_DIR/fuzz-engine; the seeds are tests/fuzz/<name>_seeds, the
# dictionary tests/fuzz/<name>.dict. An input that runs longer than
# FUZZ_TIMEOUT seconds (30) counts as a hang. Exits non-zero when the
# fuzzer finds a crash, hang, leak or undefined behaviour.
#   scripts/fuzz_engine.sh document|svg
set -euo pipefail
cd "$(dirname "$0")/.."
NAME=${1:?which target: document or svg}
BUILD_DIR=${BUILD_DIR:-build}
OUT="$BUILD_DIR/fuzz"
ENGINE="$BUILD_DIR/fuzz-engine"
mkdir -p "$OUT/${NAME}_corpus"
command -v clang++ >/dev/null || { echo "clang++ is needed (apt-get install clang)" >&2; exit 1; }

SAN="-fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-sanitize=vptr"
cmake -S . -B "$ENGINE" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DNUV_BUILD_TESTS=OFF \
  -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
  -DCMAKE_CXX_FLAGS="-fsanitize=fuzzer-no-link $SAN" \
  -DCMAKE_SHARED_LINKER_FLAGS="$SAN" -DCMAKE_EXE_LINKER_FLAGS="$SAN" >/dev/null
cmake --build "$ENGINE" --target NuvEngine -j"${FUZZ_JOBS:-4}" >/dev/null

clang++ -std=c++17 -g -O1 -fPIC -fsanitize=fuzzer $SAN \
  $(find engine -type d -printf '-I%p ') $(pkg-config --cflags Qt5Widgets Qt5Xml OGRE) \
  "tests/fuzz/fuzz_$NAME.cpp" -L"$ENGINE/lib" -lNuvEngine -Wl,-rpath,"$PWD/$ENGINE/lib" \
  $(pkg-config --libs Qt5Widgets Qt5Xml OGRE) -o "$OUT/fuzz_$NAME"

# Leaks that system libraries keep (fontconfig's caches) are not ours.
export LSAN_OPTIONS="suppressions=$PWD/tests/sanitizers/lsan.supp${LSAN_OPTIONS:+:$LSAN_OPTIONS}"

# Inputs that go through a file are written to memory-backed storage.
tmp=${FUZZ_TMPDIR:-/dev/shm}
[ -w "$tmp" ] || tmp="$OUT"
TMPDIR="$tmp" "$OUT/fuzz_$NAME" -max_total_time="${FUZZ_SECONDS:-60}" -rss_limit_mb=4096 -malloc_limit_mb=2048 \
  -timeout="${FUZZ_TIMEOUT:-30}" -dict="tests/fuzz/$NAME.dict" -artifact_prefix="$OUT/${NAME}_" \
  "$OUT/${NAME}_corpus" "tests/fuzz/${NAME}_seeds"
