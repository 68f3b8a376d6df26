#!/usr/bin/env bash
# Installs what is missing, checks the sources' layout against .clang-format, builds (a warning
# in src/ is an error), starts a Firebird server on 127.0.0.1 for the server tests, runs every
# test, and then checks src/ with clang-tidy.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${EDUMETRA_BUILD_DIR:-$root/build}"
"$root/scripts/install-deps.sh"
"$root/scripts/check-format.sh"
EDUMETRA_AVISOS_SAO_ERROS=ON "$root/scripts/build.sh"

export EDUMETRA_TEST_RUN_DIR="${EDUMETRA_TEST_RUN_DIR:-$(mktemp -d /tmp/edumetra-test-XXXXXX)}"
"$root/scripts/firebird-test-server.sh" start
trap '"$root/scripts/firebird-test-server.sh" stop' EXIT
# shellcheck disable=SC1091
source "$EDUMETRA_TEST_RUN_DIR/env"

cd "$build"
QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j 2 --timeout 900
EDUMETRA_BUILD_DIR="$build" "$root/scripts/check-tidy.sh"
