#!/usr/bin/env bash
# Runs clang-tidy with the project's .clang-tidy on every source file of src/ and fails on
# any warning. It reads the compile commands of a configured and built tree (the generated
# headers must exist): build/ by default, or $EDUMETRA_BUILD_DIR.
#
#   cmake --preset dev && cmake --build build     once
#   scripts/check-tidy.sh                         then, as often as needed
#
# $EDUMETRA_TIDY_JOBS sets the number of files checked at once (default: every core).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${EDUMETRA_BUILD_DIR:-$root/build}"
jobs="${EDUMETRA_TIDY_JOBS:-$(nproc)}"

if [ ! -f "$build/compile_commands.json" ]; then
  echo "sem $build/compile_commands.json: configure com 'cmake --preset dev' e compile antes." >&2
  exit 2
fi

saida="$(mktemp)"
trap 'rm -f "$saida"' EXIT
cd "$root"
status=0
# The compile commands are GCC's, and the compiler's own warnings are GCC's to judge: a GCC-only
# flag is no finding, and -Werror (a strict build) does not turn clang's warnings into errors.
find src -name '*.cpp' -print0 | sort -z |
  xargs -0 -P "$jobs" -n 4 clang-tidy -p "$build" --quiet \
    --extra-arg=-Wno-unknown-warning-option --extra-arg=-Wno-error \
    >"$saida" 2>&1 || status=$?
mostra() { grep -vE '^[0-9]+ (warning|error)s? generated\.$' "$saida" || true; }
if grep -qE '(warning|error):' "$saida"; then
  mostra
  echo "clang-tidy: $(grep -cE '(warning|error):' "$saida") aviso(s) em src/." >&2
  exit 1
fi
if [ "$status" -ne 0 ]; then
  mostra
  echo "clang-tidy terminou com erro ($status)." >&2
  exit 1
fi
echo "clang-tidy: src/ sem avisos."
