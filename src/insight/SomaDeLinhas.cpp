#include "insight/SomaDeLinhas.h"

#include <vector>

#include "core/ErroUsuario.h"
#include "core/TextoResumido.h"

namespace edumetra::insight {

namespace {

// The caption in field `campo` of the row, without its indentation (none when `campo` < 0).
std::string titulo(const std::vector<rowset::Cell>& linha, int campo) {
    if (campo < 0 || linha[static_cast<std::size_t>(campo)].isNull()) return {};
    const std::string texto = linha[static_cast<std::size_t>(campo)].asString();
    const auto inicio = texto.find_first_not_of(' ');
    if (inicio == std::string::npos) return {};
    return texto.substr(inicio, texto.find_last_not_of(' ') - inicio + 1);
}

}  // namespace

std::string tituloDaLinha(const rowset::RowSet& conjunto, std::size_t linha) {
    const auto linhas = conjunto.visibleRows();
    if (linha < 1 || linha > linhas.size()) return {};
    return titulo(linhas[linha - 1], conjunto.fieldIndex("TITULO"));
}

Detalhamento detalhaSoma(const statements::ResultadoQuadro& resultado, const std::string& quadro,
                         const std::string& conjunto, std::size_t primeira, std::size_t ultima,
                         const std::string& coluna) {
    const rowset::RowSet* rs = resultado.conjunto(conjunto);
    if (!rs) throw core::ErroUsuario("Conjunto desconhecido: " + core::TextoResumido(conjunto) + ".");
    const int campo = rs->fieldIndex(coluna);
    if (campo < 0) throw core::ErroUsuario("Coluna desconhecida: " + core::TextoResumido(coluna) + ".");
    const auto linhas = rs->visibleRows();
    if (primeira < 1 || ultima < primeira || ultima > linhas.size())
        throw core::ErroUsuario("Linhas " + std::to_string(primeira) + " a " + std::to_string(ultima) +
                                " fora do conjunto " + conjunto + ".");
    const int campoTitulo = rs->fieldIndex("TITULO");
    Detalhamento d;
    for (std::size_t linha = primeira; linha <= ultima; ++linha) {
        const rowset::Cell& celula = linhas[linha - 1][static_cast<std::size_t>(campo)];
        if (celula.isNull()) continue;
        Componente c{quadro, conjunto, linha, coluna, titulo(linhas[linha - 1], campoTitulo), celula.asDouble(), 1};
        d.total += c.valor;
        d.componentes.push_back(std::move(c));
    }
    return d;
}

}  // namespace edumetra::insight
