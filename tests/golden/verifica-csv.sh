#!/usr/bin/env bash
# Computes one list entry on the seeded demo municipality, as CSV, for the first quarter in
# R$ 1 and for the whole year in R$ 1000, and compares each output with its checked-in copy.
# A statement with several row sets writes one file per row set (NAME-<row set>.csv).
#
#   verifica-csv.sh CLI ENTRADA PASTA_GOLDEN [ESQUEMA]
#
# ESQUEMA "partes" computes on the demo written on the schema of only the columns the module
# names: the figures must be the same, so it compares with the same copies (and never rewrites
# them).
#
# A copy that differs is shown as "diff -u" and the output kept beside it as
# NAME.csv.<esquema>.actual (removed again once they match).
#
# With EDUMETRA_ATUALIZA_GOLDEN=1 the checked-in copies are rewritten instead; review their
# diff like code before committing it.
set -euo pipefail
cli="$1"
entrada="$2"
golden="$3"
esquema="${4:-completo}"

tmp="$(mktemp -d /tmp/edumetra-golden-XXXXXX)"
trap 'rm -rf "$tmp"' EXIT
"$cli" demo "$tmp/demo" --semente 1 --esquema "$esquema" >/dev/null

status=0
compara() {
    local nome="$1"
    shift
    local base="${nome%.csv}"
    mkdir -p "$tmp/saida"
    "$cli" quadro "$entrada" --ini "$tmp/demo" --formato csv --saida "$tmp/saida/$nome" "$@" 2>/dev/null
    local arquivo
    for arquivo in "$tmp/saida/$base".csv "$tmp/saida/$base"-cds*.csv; do
        [[ -e "$arquivo" ]] || continue
        local copia="$golden/$(basename "$arquivo")"
        if [[ "${EDUMETRA_ATUALIZA_GOLDEN:-}" == 1 && "$esquema" == completo ]]; then
            cp "$arquivo" "$copia"
            echo "atualizado: $copia"
        elif ! diff -u "$copia" "$arquivo"; then
            cp "$arquivo" "$copia.$esquema.actual"
            echo "DIFERENTE: $(basename "$arquivo"), obtido em $copia.$esquema.actual (EDUMETRA_ATUALIZA_GOLDEN=1 regrava depois de revisar)" >&2
            status=1
        else
            rm -f "$copia.$esquema.actual"
        fi
    done
}
compara "quadro-$entrada-trimestre1-unidade1.csv" --trimestre 1 --unidade 1
compara "quadro-$entrada-ano-unidade1000.csv" --de 01/01/2024 --ate 31/12/2024 --unidade 1000
exit "$status"
