#!/usr/bin/env bash
# Installs what is missing, builds, creates the demo municipality on first use and shows
# its Quadro 1 for the first quarter.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${EDUMETRA_BUILD_DIR:-$root/build}"
"$root/scripts/install-deps.sh"
"$root/scripts/build.sh"
demo="$root/demo"
if [ ! -f "$demo/NUVA.INI" ]; then
  echo "Criando a base de demonstração em $demo ..."
  "$build/src/app/edumetra-cli" demo "$demo"
fi
"$build/src/app/edumetra-cli" quadro 1 --ini "$demo" --trimestre 1
