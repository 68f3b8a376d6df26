#!/usr/bin/env bash
# Times every entry of the statement list for the whole fiscal year, all nine printed in one
# batch (`todos`, fourth quarter), the summary against the previous quarter (`comparar 8`),
# the panel of the year's minimums (`painel`, twelve months) and the drill-down of one amount
# (`detalhar 3`, Quadro 3's first line, committed), each as a whole process (start-up, ledger
# check and output included) between two whole-process scans of the ledger
# (`edumetra-cli bench --varredura`: SELECT SUM(DEBIT), SUM(CREDI) FROM CONDIA_TCE WHERE
# DATAE <= ?). Prints, per demo profile, ledger size and access mode, a table: entry,
# seconds, ratio to the mean of the two scans around it, and the process's peak memory
# (maximum resident set), with the machine's load average before and after it.
#
#   bench/run.sh [LANÇAMENTOS...]        default: 1000000 3000000
#
#   EDUMETRA_BENCH_PERFIS   demo profiles to run, default "municipio padrao" (`demo --perfil`)
#   EDUMETRA_BENCH_MODOS    access modes to run, default "embutido servidor"
#
# Demo databases of each profile and size are generated once under bench/data (or
# $EDUMETRA_BENCH_DIR) as PERFIL-LANÇAMENTOS.
# Each database runs embedded and then through the Firebird server named by EDUMETRA_TEST_SERVER
# (with EDUMETRA_TEST_SERVER_USER and _PASSWORD), or else a private one on 127.0.0.1 started
# here as the test script does (the client's memory only is measured there). Starting one
# gives SYSDBA a new password: do not start it beside a test run that uses another server.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${EDUMETRA_BUILD_DIR:-$root/build}"
data="${EDUMETRA_BENCH_DIR:-$root/bench/data}"
cli="$build/src/app/edumetra-cli"
tamanhos=("$@")
[ ${#tamanhos[@]} -gt 0 ] || tamanhos=(1000000 3000000)
read -r -a perfis <<<"${EDUMETRA_BENCH_PERFIS:-municipio padrao}"
read -r -a modos <<<"${EDUMETRA_BENCH_MODOS:-embutido servidor}"

if [ -z "${EDUMETRA_BENCH_SEM_BUILD:-}" ]; then
  "$root/scripts/install-deps.sh"
  "$root/scripts/build.sh"
fi
tmp="$(mktemp -d /tmp/edumetra-bench-XXXXXX)"
if [[ " ${modos[*]} " != *" servidor "* ]]; then
  trap 'rm -rf "$tmp"' EXIT
elif [ -z "${EDUMETRA_TEST_SERVER:-}" ]; then
  export EDUMETRA_TEST_RUN_DIR="$tmp/servidor"
  mkdir -p "$EDUMETRA_TEST_RUN_DIR"
  "$root/scripts/firebird-test-server.sh" start >/dev/null
  trap '"$root/scripts/firebird-test-server.sh" stop >/dev/null; rm -rf "$tmp"' EXIT
  # shellcheck disable=SC1091
  source "$EDUMETRA_TEST_RUN_DIR/env"
else
  trap 'rm -rf "$tmp"' EXIT
fi

# "seconds peak-KB" of one whole process; its output goes nowhere, its errors to stderr.
mede() {
  local inicio fim
  inicio=$(date +%s.%N)
  /usr/bin/time -f "%M" -o "$tmp/memoria" "$@" >/dev/null 2>"$tmp/erros" || { cat "$tmp/erros" >&2; return 1; }
  fim=$(date +%s.%N)
  echo "$(echo "$fim - $inicio" | bc) $(cat "$tmp/memoria")"
}

# Prints one table row: the entry between two scans.
linha() {
  local nome="$1" ini="$2"; shift 2
  local s1 s2 t
  s1=$(mede "$cli" bench --ini "$ini" --varredura | cut -d' ' -f1)
  t=$(mede "$@")
  s2=$(mede "$cli" bench --ini "$ini" --varredura | cut -d' ' -f1)
  read -r seg mem <<<"$t"
  printf '| %s | %.2f | %.2f | %.2f | %d |\n' "$nome" "$seg" "$(echo "($s1 + $s2) / 2" | bc -l)" \
    "$(echo "$seg * 2 / ($s1 + $s2)" | bc -l)" "$((mem / 1024))"
}

carga() {
  cut -d' ' -f1-3 /proc/loadavg
}

tabela() {
  local ini="$1" titulo="$2"
  local periodo=(--de 01/01/2024 --ate 31/12/2024)
  echo
  echo "### $titulo"
  echo
  echo "Load average before: $(carga)"
  echo
  echo "| Entry | Seconds | Scan (s) | × scan | Peak MB |"
  echo "|---|---|---|---|---|"
  local entrada
  for entrada in 1 2 3 4 5 5.1 6 7 8; do
    linha "QUADRO $entrada" "$ini" "$cli" quadro "$entrada" --ini "$ini" "${periodo[@]}" \
      --formato json --saida /dev/null
  done
  rm -rf "$tmp/lote"
  linha "all nine (todos)" "$ini" "$cli" todos --ini "$ini" --trimestre 4 --saida "$tmp/lote"
  linha "comparar 8 (4th quarter)" "$ini" "$cli" comparar 8 --ini "$ini" --trimestre 4 --formato json \
    --saida /dev/null
  linha "painel" "$ini" "$cli" painel --ini "$ini" --formato json --saida /dev/null
  linha "detalhar 3 (line 1, EMPENHADO)" "$ini" "$cli" detalhar 3 --ini "$ini" "${periodo[@]}" \
    --linha 1 --coluna EMPENHADO --formato csv --saida /dev/null
  echo
  echo "Load average after: $(carga)"
}

for perfil in "${perfis[@]}"; do
  for n in "${tamanhos[@]}"; do
    pasta="$data/$perfil-$n"
    if [ ! -f "$pasta/NUVA.INI" ]; then
      echo "Gerando a base de $n lançamentos (perfil $perfil) em $pasta ..." >&2
      "$cli" demo "$pasta" --perfil "$perfil" --lancamentos "$n" >&2
    fi
    # The first run fixes up the bank accounts once; keep it out of the measures.
    "$cli" quadro 1 --ini "$pasta" --trimestre 1 --formato json --saida /dev/null 2>/dev/null
    for modo in "${modos[@]}"; do
      if [ "$modo" = embutido ]; then
        tabela "$pasta" "$perfil profile, $n entries, embedded"
        continue
      fi
      servidor="$tmp/servidor-$perfil-$n"
      mkdir -p "$servidor"
      sed -e "s|^Servidor=.*|Servidor=${EDUMETRA_TEST_SERVER}|" "$pasta/NUVA.INI" >"$servidor/NUVA.INI"
      export ISC_USER="$EDUMETRA_TEST_SERVER_USER" ISC_PASSWORD="$EDUMETRA_TEST_SERVER_PASSWORD"
      tabela "$servidor" "$perfil profile, $n entries, server on 127.0.0.1"
      unset ISC_USER ISC_PASSWORD
    done
  done
done
