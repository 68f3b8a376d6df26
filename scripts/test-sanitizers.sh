#!/usr/bin/env bash
# Builds the project a second time, with AddressSanitizer and UndefinedBehaviorSanitizer, in
# its own folder (build-sanitizers/, or $EDUMETRA_SANITIZER_BUILD_DIR) and runs the whole
# test suite there, the parsers' mutation loops included. Any report of either sanitizer
# fails the run. Leak detection is off: the Firebird client keeps process-wide state until
# exit on purpose.
#
# Not part of CI (a full second build): run it before merging any change to src/platform/,
# to the parsers of outside text (filter language, NUVA.INI, XML data packets) or to code
# that handles raw buffers. Extra arguments go to ctest (for example: -R Fuzz).
#
# The server tests use the server named by EDUMETRA_TEST_SERVER when it is set; otherwise
# a private server is started on 127.0.0.1 as scripts/test.sh does.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${EDUMETRA_SANITIZER_BUILD_DIR:-$root/build-sanitizers}"

# The sanitizer flags live in CMakePresets.json (preset "asan").
launcher=()
if command -v ccache >/dev/null; then launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache); fi
(cd "$root" && cmake --preset asan -B "$build" "${launcher[@]}" >/dev/null)
cmake --build "$build" -j "${EDUMETRA_BUILD_JOBS:-$(nproc)}"

if [ -z "${EDUMETRA_TEST_SERVER:-}" ]; then
    export EDUMETRA_TEST_RUN_DIR="${EDUMETRA_TEST_RUN_DIR:-$(mktemp -d /tmp/edumetra-san-XXXXXX)}"
    "$root/scripts/firebird-test-server.sh" start
    trap '"$root/scripts/firebird-test-server.sh" stop' EXIT
    # shellcheck disable=SC1091
    source "$EDUMETRA_TEST_RUN_DIR/env"
fi

export ASAN_OPTIONS="detect_leaks=0:abort_on_error=1:strict_string_checks=1:detect_stack_use_after_return=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
cd "$build"
QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j "${EDUMETRA_TEST_JOBS:-2}" --timeout 1800 "$@"
