#!/usr/bin/env bash
# Fuzzes the document reader (the *.kvt frame, the XML and the model built
# from it) for FUZZ_SECONDS (60 by default); see fuzz_engine.sh. Exits
# non-zero when the fuzzer finds a crash, leak or undefined behaviour.
exec "$(dirname "$0")/fuzz_engine.sh" document
