#!/usr/bin/env bash
# Configures and builds into ./build (or $BUILD_DIR), JOBS at a time (all
# cores), with the CMake options in BUILD_OPTIONS and the arguments.
set -euo pipefail
cd "$(dirname "$0")/.."
BUILD_DIR=${BUILD_DIR:-build}
cmake -S . -B "$BUILD_DIR" -DCMAKE_BUILD_TYPE=${BUILD_TYPE:-RelWithDebInfo} ${BUILD_OPTIONS:-} "$@" >/dev/null
cmake --build "$BUILD_DIR" -j"${JOBS:-$(nproc)}"
