#!/usr/bin/env bash
# Checks that every tracked C++ source and header is laid out as .clang-format says, and
# lists the files that are not. With --corrige it rewrites them in place instead.
#
# The layout depends on clang-format's version: this is the one Debian 12 installs (14).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
cd "$root"

formatador="$(command -v clang-format-14 || command -v clang-format || true)"
if [ -z "$formatador" ]; then
  echo "clang-format não encontrado: instale com scripts/install-deps.sh." >&2
  exit 2
fi

if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
  mapfile -d '' arquivos < <(git ls-files -z -- '*.cpp' '*.h')
else  # a copy without git: the project's own folders
  mapfile -d '' arquivos < <(find src tests db bench \( -name '*.cpp' -o -name '*.h' \) -print0 | sort -z)
fi
if [ "${1:-}" = "--corrige" ]; then
  printf '%s\0' "${arquivos[@]}" | xargs -0 -n 50 "$formatador" -i
  exit 0
fi

fora=()
for arquivo in "${arquivos[@]}"; do
  "$formatador" --dry-run -Werror "$arquivo" >/dev/null 2>&1 || fora+=("$arquivo")
done
if [ ${#fora[@]} -gt 0 ]; then
  printf '  %s\n' "${fora[@]}" >&2
  echo "clang-format: ${#fora[@]} arquivo(s) fora do formato; corrija com scripts/check-format.sh --corrige." >&2
  exit 1
fi
echo "clang-format: ${#arquivos[@]} arquivos no formato."
