#!/usr/bin/env bash
# Configures and builds the project into build/ (or $EDUMETRA_BUILD_DIR).
#
#   scripts/build.sh              everything: both programs and every test suite
#   scripts/build.sh --programas  edumetra and edumetra-cli only; a new build folder is
#                                 configured without the tests (-DEDUMETRA_TESTES=OFF), an
#                                 existing one keeps its setting
#
# The compiler's lines go to <build>/compilacao.log; the terminal shows one progress line
# (and, when the build fails, the failing commands and their messages).
# $EDUMETRA_BUILD_JOBS sets the number of parallel jobs (default: every core).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${EDUMETRA_BUILD_DIR:-$root/build}"
jobs="${EDUMETRA_BUILD_JOBS:-$(nproc)}"

testes=(-DEDUMETRA_TESTES=ON)
alvos=()
case "${1:-}" in
  --programas)
    testes=()
    [ -f "$build/CMakeCache.txt" ] || testes=(-DEDUMETRA_TESTES=OFF)
    alvos=(--target edumetra edumetra-cli edumetra_man) ;;
  "") ;;
  *) echo "uso: $0 [--programas]" >&2; exit 2 ;;
esac

# $EDUMETRA_AVISOS_SAO_ERROS=ON (scripts/test.sh sets it) makes a warning in src/ an error;
# unset, the folder keeps the setting it was configured with.
estrito=()
[ -n "${EDUMETRA_AVISOS_SAO_ERROS:-}" ] && estrito=(-DEDUMETRA_AVISOS_SAO_ERROS="$EDUMETRA_AVISOS_SAO_ERROS")

lancador=()
if command -v ccache >/dev/null; then
  lancador=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache -DCMAKE_C_COMPILER_LAUNCHER=ccache)
fi
mkdir -p "$build"
log="$build/compilacao.log"
if ! cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
     -DCMAKE_EXPORT_COMPILE_COMMANDS=ON "${testes[@]}" "${estrito[@]}" "${lancador[@]}" >"$log" 2>&1; then
  cat "$log" >&2
  exit 1
fi

# Ninja's "[n/N]" lines become one line rewritten in place on a terminal, and a line every
# tenth of the way otherwise (CI logs).
progresso() {
  local terminal=0 ultimo=-1 linha n total passo
  [ -t 2 ] && terminal=1
  while IFS= read -r linha; do
    printf '%s\n' "$linha" >>"$log"
    [[ "$linha" =~ ^\[([0-9]+)/([0-9]+)\] ]] || continue
    n=${BASH_REMATCH[1]} total=${BASH_REMATCH[2]}
    passo=$((n * 10 / total))
    if [ "$terminal" -eq 1 ]; then
      printf '\rCompilando: %d de %d (%d%%)' "$n" "$total" $((n * 100 / total)) >&2
    elif [ "$passo" -ne "$ultimo" ]; then
      printf 'Compilando: %d de %d (%d%%)\n' "$n" "$total" $((n * 100 / total)) >&2
      ultimo=$passo
    fi
  done
  [ "$terminal" -eq 1 ] && printf '\n' >&2
  return 0
}

echo "Compilando em $build (registro: $log)" >&2
if ! cmake --build "$build" -j "$jobs" "${alvos[@]}" 2>&1 | progresso; then
  echo "A compilação falhou:" >&2
  grep -E -A 30 '^FAILED:' "$log" | head -n 120 >&2 || tail -n 60 "$log" >&2
  exit 1
fi
echo "Compilação concluída." >&2
