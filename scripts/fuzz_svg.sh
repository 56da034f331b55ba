#!/usr/bin/env bash
# Fuzzes the SVG reader (the XML, path data, lengths and transforms, and
# the outline extruded from it) for FUZZ_SECONDS (60 by default); see
# fuzz_engine.sh. Exits non-zero when the fuzzer finds a crash, hang, leak,
# undefined behaviour or a mesh vertex that is not finite.
exec "$(dirname "$0")/fuzz_engine.sh" svg
