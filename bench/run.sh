#!/usr/bin/env bash
# Generates (once) a demo database with 1,000,000 ledger entries and times Quadro 1 for
# the whole fiscal year against one aggregate scan of the ledger, both embedded.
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
