#include "insight/SomaDeLinhas.h"

#include <vector>

#include "core/ErroUsuario.h"
#include "core/TextoResumido.h"
#include "insight/LegendaLinha.h"

namespace edumetra::insight {

Detalhamento detalhaSoma(const statements::ResultadoQuadro& resultado, const std::string& quadro,
                         const std::string& conjunto, std::size_t primeira, std::size_t ultima,
                         const std::string& coluna) {
    const rowset::RowSet* rs = resultado.conjunto(conjunto);
    if (!rs)
        throw core::ErroUsuario("Conjunto desconhecido: " + core::TextoResumido(conjunto) + ".");
    const int campo = rs->fieldIndex(coluna);
    if (campo < 0)
        throw core::ErroUsuario("Coluna desconhecida: " + core::TextoResumido(coluna) + ".");
    const auto linhas = rs->visibleRows();
    if (primeira < 1 || ultima < primeira || ultima > linhas.size())
        throw core::ErroUsuario("Linhas " + std::to_string(primeira) + " a " +
                                std::to_string(ultima) + " fora do conjunto " + conjunto + ".");
    std::string tituloColuna;
    for (const auto& c : resultado.conjuntos)
        if (c.nome == conjunto) tituloColuna = legendaDaColuna(c, coluna);
    Detalhamento d;
    for (std::size_t linha = primeira; linha <= ultima; ++linha) {
        const rowset::Cell& celula = linhas[linha - 1][static_cast<std::size_t>(campo)];
        if (celula.isNull()) continue;
        Componente c{quadro,
                     conjunto,
                     linha,
                     coluna,
                     legendaDaLinha(*rs, linhas[linha - 1]),
                     celula.asDouble(),
                     1,
                     tituloColuna};
        d.total += c.valor;
        d.componentes.push_back(std::move(c));
    }
    return d;
}

}  // namespace edumetra::insight
