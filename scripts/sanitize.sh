#!/usr/bin/env bash
# Builds with AddressSanitizer and UndefinedBehaviorSanitizer into its own
# folder (build-asan, or $BUILD_DIR) and runs the whole suite headless with
# leak checking on, JOBS (4) at a time. A test fails on any report; leaks
# that system libraries keep are suppressed by tests/sanitizers/lsan.supp.
# Ends with the number of reports in the tests' output.
#   scripts/sanitize.sh [ctest arguments, e.g. -R engine_]
set -uo pipefail
cd "$(dirname "$0")/.."
export BUILD_DIR=${BUILD_DIR:-build-asan} JOBS=${JOBS:-4} BUILD_OPTIONS="-DNUV_SANITIZE=ON"
scripts/test.sh "$@"
status=$?
log="$BUILD_DIR/Testing/Temporary/LastTest.log"
reports=$(grep -c -E "ERROR: (Address|Leak)Sanitizer|runtime error:" "$log" 2>/dev/null)
echo "Sanitizer reports: ${reports:-none, no test log}"
exit $status
