#include "insight/LegendaLinha.h"

namespace edumetra::insight {

namespace {

// The field's text without surrounding blanks; empty when the row set has no such field.
std::string campo(const rowset::RowSet& conjunto, const std::vector<rowset::Cell>& linha,
                  const char* nome) {
    const int indice = conjunto.fieldIndex(nome);
    if (indice < 0 || linha[static_cast<std::size_t>(indice)].isNull()) return {};
    const std::string texto = linha[static_cast<std::size_t>(indice)].asString();
    const auto inicio = texto.find_first_not_of(' ');
    if (inicio == std::string::npos) return {};
    return texto.substr(inicio, texto.find_last_not_of(' ') - inicio + 1);
}

std::string primeiro(const rowset::RowSet& conjunto, const std::vector<rowset::Cell>& linha,
                     std::initializer_list<const char*> nomes) {
    for (const char* nome : nomes)
        if (std::string texto = campo(conjunto, linha, nome); !texto.empty()) return texto;
    return {};
}

}  // namespace

std::string legendaDaLinha(const rowset::RowSet& conjunto, const std::vector<rowset::Cell>& linha) {
    const std::string nome = primeiro(conjunto, linha, {"NOME", "NOMRE"});
    if (nome.empty()) return campo(conjunto, linha, "TITULO");
    const std::string codigo = primeiro(conjunto, linha, {"CATEC", "CODRE"});
    std::string legenda = codigo.empty() ? nome : codigo + " " + nome;
    for (const char* contexto : {"FUNCAONOME", "VINCODIGONOME"})
        if (std::string texto = campo(conjunto, linha, contexto); !texto.empty())
            legenda += " - " + texto;
    return legenda;
}

std::string legendaDaPosicao(const rowset::RowSet& conjunto, std::size_t posicao) {
    const auto linhas = conjunto.visibleRows();
    if (posicao < 1 || posicao > linhas.size()) return {};
    return legendaDaLinha(conjunto, linhas[posicao - 1]);
}

std::string legendaDaColuna(const statements::ConjuntoQuadro& conjunto, const std::string& coluna) {
    for (const statements::ColunaTexto& c : conjunto.colunasTexto)
        if (c.campo == coluna) return c.titulo;
    return {};
}

}  // namespace edumetra::insight
