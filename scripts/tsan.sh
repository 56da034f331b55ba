#!/usr/bin/env bash
# Builds with ThreadSanitizer into its own folder (build-tsan, or $BUILD_DIR)
# and runs headless, JOBS (4) at a time, the tests that start threads: mesh
# builds, picture, video and model loads, library lists, package copies,
# exports, frame layers and the large documents. A test fails on any report;
# reports that lie wholly inside system libraries built without the
# sanitizer (Qt, Mesa, OGRE) are suppressed by tests/sanitizers/tsan.supp.
# Ends with the number of reports in the tests' output.
#   scripts/tsan.sh [ctest arguments, e.g. -R engine_, in place of the threaded tests]
set -uo pipefail
cd "$(dirname "$0")/.."
threaded='^(engine_tst_(meshbuilds|meshbuildshutdown|framelayer|viewframes|picture|multitexture|svgdocument|model|video|videodecoder|videoshutdown|videoviews)'
threaded+='|nuvui_tst_(nuvlistfiller|nuvsaveaspackage|packageending|exportvideo|nuvtextureselector)'
threaded+='|app_tst_(largedocuments|largepictures|sharedpictures|modelreading|packagesave|librarystart|libraryfiles|librarymedia|animationexport|documents|programend))$'
[ $# -gt 0 ] || set -- -R "$threaded"
export BUILD_DIR=${BUILD_DIR:-build-tsan} JOBS=${JOBS:-4} BUILD_OPTIONS="-DNUV_TSAN=ON ${BUILD_OPTIONS:-}"
scripts/test.sh "$@"
status=$?
log="$BUILD_DIR/Testing/Temporary/LastTest.log"
reports=$(grep -c "WARNING: ThreadSanitizer:" "$log" 2>/dev/null)
echo "ThreadSanitizer reports: ${reports:-none, no test log}"
exit $status
