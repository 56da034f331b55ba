#!/usr/bin/env bash
# Fuzzes the document reader (the *.kvt frame, the XML and the model built
# from it) with libFuzzer, AddressSanitizer and UndefinedBehaviorSanitizer
# for FUZZ_SECONDS (60 by default). The engine is built with clang into
# $BUILD_DIR/fuzz-engine; the seeds are tests/fuzz/document_seeds. Exits
# non-zero when the fuzzer finds a crash, leak or undefined behaviour.
set -euo pipefail
cd "$(dirname "$0")/.."
BUILD_DIR=${BUILD_DIR:-build}
OUT="$BUILD_DIR/fuzz"
ENGINE="$BUILD_DIR/fuzz-engine"
mkdir -p "$OUT/document_corpus"
command -v clang++ >/dev/null || { echo "clang++ is needed (apt-get install clang)" >&2; exit 1; }

SAN="-fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-sanitize=vptr"
cmake -S . -B "$ENGINE" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DNUV_BUILD_TESTS=OFF \
  -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
  -DCMAKE_CXX_FLAGS="-fsanitize=fuzzer-no-link $SAN" \
  -DCMAKE_SHARED_LINKER_FLAGS="$SAN" -DCMAKE_EXE_LINKER_FLAGS="$SAN" >/dev/null
cmake --build "$ENGINE" --target NuvEngine -j"${FUZZ_JOBS:-4}" >/dev/null

clang++ -std=c++17 -g -O1 -fPIC -fsanitize=fuzzer $SAN \
  $(find engine -type d -printf '-I%p ') $(pkg-config --cflags Qt5Widgets Qt5Xml OGRE) \
  tests/fuzz/fuzz_document.cpp -L"$ENGINE/lib" -lNuvEngine -Wl,-rpath,"$PWD/$ENGINE/lib" \
  $(pkg-config --libs Qt5Widgets Qt5Xml OGRE) -o "$OUT/fuzz_document"

"$OUT/fuzz_document" -max_total_time="${FUZZ_SECONDS:-60}" -rss_limit_mb=4096 -malloc_limit_mb=2048 \
  -timeout=30 -dict=tests/fuzz/document.dict -artifact_prefix="$OUT/" "$OUT/document_corpus" tests/fuzz/document_seeds
