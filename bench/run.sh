#!/usr/bin/env bash
# Generates (once) a demo database with 1,000,000 ledger entries and times Quadro 1 for
# the whole fiscal year against one aggregate scan of the ledger, both embedded; then times
# every entry of the statement list once.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${EDUMETRA_BUILD_DIR:-$root/build}"
data="${EDUMETRA_BENCH_DIR:-$root/bench/data}"
"$root/scripts/install-deps.sh"
"$root/scripts/build.sh"
if [ ! -f "$data/NUVA.INI" ]; then
  echo "Gerando a base de 1.000.000 de lançamentos em $data ..."
  /usr/bin/time -f "geração: %e s" "$build/src/app/edumetra-cli" demo "$data" --lancamentos 1000000
fi
"$build/src/app/edumetra-cli" bench --ini "$data" --repeticoes "${1:-5}"

# Each entry of the statement list once, for the whole year, as the command line computes it.
for n in 1 2 3 4 5 5.1 6 7 8; do
  /usr/bin/time -f "QUADRO $n: %e s" "$build/src/app/edumetra-cli" quadro "$n" --ini "$data" \
    --de 01/01/2024 --ate 31/12/2024 --formato json --saida /dev/null
done
