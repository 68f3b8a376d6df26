#!/usr/bin/env bash
# Builds the Debian package of both programs: dist/edumetra_<versão>_<arquitetura>.deb
# (or into the folder given as first argument). Installs what is missing, builds the
# programs only (scripts/build.sh --programas) and runs CPack's DEB generator.
#
#   sudo apt install ./dist/edumetra_*.deb
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${EDUMETRA_BUILD_DIR:-$root/build}"
saida="${1:-$root/dist}"
"$root/scripts/install-deps.sh"
"$root/scripts/build.sh" --programas
mkdir -p "$saida"
saida="$(cd "$saida" && pwd)"
cpack --config "$build/CPackConfig.cmake" -B "$saida" >"$build/pacote.log" 2>&1 || {
  cat "$build/pacote.log" >&2
  exit 1
}
rm -rf "$saida/_CPack_Packages"
ls -1 "$saida"/edumetra_*.deb
