#!/usr/bin/env bash
# The Debian package of this build tree: built by CPack into a temporary folder (gzip, the
# quick compression), its control fields and files checked, unpacked into a temporary root
# with dpkg-deb -x, and the installed programs run from there: both --version, and
# edumetra-cli demo, quadro and diagnostico on the demo municipality.
#
#   PacoteTest.sh BUILD_DIR VERSION CPACK
set -euo pipefail
build="$1" versao="$2" cpack="$3"
tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT

falha() { echo "FALHA: $*" >&2; exit 1; }

if ! EDUMETRA_DEB_COMPRESSAO=gzip "$cpack" --config "$build/CPackConfig.cmake" -B "$tmp/pacote" \
       >"$tmp/cpack.log" 2>&1; then
  cat "$tmp/cpack.log" >&2
  falha "cpack não gerou o pacote"
fi
debs=("$tmp"/pacote/edumetra_*.deb)
[ -f "${debs[0]}" ] || falha "nenhum edumetra_*.deb em $tmp/pacote"
deb="${debs[0]}"

# Control fields.
[ "$(dpkg-deb -f "$deb" Package)" = edumetra ] || falha "nome do pacote"
[ "$(dpkg-deb -f "$deb" Version)" = "$versao" ] || falha "versão do pacote: $(dpkg-deb -f "$deb" Version)"
depende="$(dpkg-deb -f "$deb" Depends)"
for p in libfbclient2 firebird3.0-server-core libqt6widgets6 libqt6printsupport6 libqt6charts6 \
         qt6-qpa-plugins fonts-liberation2 fonts-dejavu-core qt6-translations-l10n; do
  grep -q "\\b$p\\b" <<<"$depende" || falha "Depends sem $p: $depende"
done
! grep -qi poppler <<<"$depende" || falha "Depends não deve exigir o poppler: $depende"

# Files, links and the configuration folder.
raiz="$tmp/raiz"
dpkg-deb -x "$deb" "$raiz"
for f in usr/lib/edumetra/edumetra usr/lib/edumetra/edumetra-cli \
         usr/share/applications/edumetra.desktop \
         usr/share/icons/hicolor/scalable/apps/edumetra.svg \
         usr/share/icons/hicolor/16x16/apps/edumetra.png \
         usr/share/icons/hicolor/48x48/apps/edumetra.png \
         usr/share/icons/hicolor/256x256/apps/edumetra.png \
         usr/share/man/man1/edumetra-cli.1.gz \
         usr/share/edumetra/exemplos/NUVA.INI.local usr/share/edumetra/exemplos/NUVA.INI.servidor \
         usr/share/edumetra/esquema/schema.sql \
         usr/share/doc/edumetra/guia-instalacao.md usr/share/doc/edumetra/guia-contador.md; do
  [ -f "$raiz/$f" ] || falha "falta $f no pacote"
done
[ -x "$raiz/usr/lib/edumetra/edumetra-cli" ] || falha "edumetra-cli não é executável"
[ -d "$raiz/etc/edumetra" ] || falha "falta a pasta /etc/edumetra"
[ ! -e "$raiz/etc/edumetra/NUVA.INI" ] || falha "o pacote não deve trazer um NUVA.INI pronto"
[ "$(readlink "$raiz/usr/bin/edumetra")" = ../lib/edumetra/edumetra ] || falha "link /usr/bin/edumetra"
[ "$(readlink "$raiz/usr/bin/edumetra-cli")" = ../lib/edumetra/edumetra-cli ] || falha "link /usr/bin/edumetra-cli"
[ "$(readlink "$raiz/usr/lib/edumetra/NUVA.INI")" = /etc/edumetra/NUVA.INI ] || falha "link do NUVA.INI"
[ "$(readlink "$raiz/usr/lib/edumetra/edumetra.credenciais")" = /etc/edumetra/edumetra.credenciais ] ||
  falha "link do edumetra.credenciais"
if dpkg-deb -c "$deb" | grep -q '\./usr/lib/edumetra/.*\.so'; then falha "bibliotecas do projeto no pacote"; fi

# Menu entry and man page.
desktop="$raiz/usr/share/applications/edumetra.desktop"
grep -qx 'Exec=edumetra' "$desktop" || falha "Exec da entrada do menu"
grep -qx 'Icon=edumetra' "$desktop" || falha "Icon da entrada do menu"
grep -q '^Categories=Office;' "$desktop" || falha "a entrada não está no menu Escritório"
if command -v desktop-file-validate >/dev/null; then desktop-file-validate "$desktop"; fi
man="$(gzip -dc "$raiz/usr/share/man/man1/edumetra-cli.1.gz")"
grep -q '^\.SH NOME' <<<"$man" || falha "página de manual sem NOME"
grep -q 'diagnostico' <<<"$man" || falha "página de manual sem o comando diagnostico"

# The installed programs, run from the temporary root.
cli="$raiz/usr/bin/edumetra-cli"
[ "$("$cli" --version)" = "edumetra-cli $versao" ] || falha "edumetra-cli --version"
[ "$("$raiz/usr/bin/edumetra" --version)" = "edumetra $versao" ] || falha "edumetra --version"
"$cli" demo "$tmp/demo" >"$tmp/demo.log" 2>&1 || { cat "$tmp/demo.log" >&2; falha "edumetra-cli demo"; }
"$cli" quadro 1 --ini "$tmp/demo" --trimestre 1 >"$tmp/quadro1.txt" 2>"$tmp/quadro1.err" ||
  { cat "$tmp/quadro1.err" >&2; falha "edumetra-cli quadro 1"; }
grep -q 'RECEITAS' "$tmp/quadro1.txt" || falha "Quadro 1 sem receitas"
if ! "$cli" diagnostico --ini "$tmp/demo" >"$tmp/diagnostico.txt" 2>&1; then
  cat "$tmp/diagnostico.txt" >&2
  falha "edumetra-cli diagnostico na base de demonstração"
fi
grep -q "NUVA.INI" "$tmp/diagnostico.txt" || falha "diagnóstico sem a linha do NUVA.INI"
echo "pacote ok: $(basename "$deb")"
