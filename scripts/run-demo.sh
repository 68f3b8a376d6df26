#!/usr/bin/env bash
# Installs what is missing, builds the two programs (no test suite), creates the demo municipality on first use, shows its
# Quadro 1 for the first quarter, writes every statement available as a PDF, and opens the
# desktop program on the demo database when a display is available.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${EDUMETRA_BUILD_DIR:-$root/build}"
cli="$build/src/app/edumetra-cli"
"$root/scripts/install-deps.sh"
"$root/scripts/build.sh" --programas
demo="$root/demo"
if [ ! -f "$demo/NUVA.INI" ]; then
  echo "Criando a base de demonstração em $demo ..."
  "$cli" demo "$demo"
fi
"$cli" quadro 1 --ini "$demo" --trimestre 1

pdfs="$demo/pdf"
mkdir -p "$pdfs"
for n in 1 2 3 4 5 5.1 6 7 8; do
  if "$cli" quadro "$n" --ini "$demo" --trimestre 1 --formato pdf \
       --saida "$pdfs/quadro-$n.pdf" 2>/dev/null; then
    echo "QUADRO $n: $pdfs/quadro-$n.pdf"
  fi
done

if [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
  echo "Abrindo o Edumetra na base de demonstração ..."
  # As the suite's host does: user code 1 of the demo's SENHA (who may publish) at position 2.
  EDUMETRA_INI_DIR="$demo" "$build/src/app/edumetra" "" 1 "Demonstração"
fi
