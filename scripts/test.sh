#!/usr/bin/env bash
# Installs what is missing, builds and runs the whole test suite headless:
# Qt draws off screen, and OGRE's GL renders on a virtual X server.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh
scripts/build.sh
export QT_QPA_PLATFORM=offscreen
export XDG_RUNTIME_DIR=$(mktemp -d)
chmod 700 "$XDG_RUNTIME_DIR"
cd "${BUILD_DIR:-build}"
exec xvfb-run -a -s "-screen 0 1280x1024x24" ctest --output-on-failure -j"${JOBS:-$(nproc)}" "$@"
