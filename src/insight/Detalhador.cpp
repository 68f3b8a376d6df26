#include "insight/Detalhador.h"

#include "insight/LegendaLinha.h"

#include <algorithm>

#include "core/ErroUsuario.h"
#include "core/TextoResumido.h"
#include "insight/DescricaoQuadros.h"
#include "insight/LancamentosDiario.h"
#include "statements/CatalogoQuadros.h"
#include "statements/UClasseEnsinoQuadro3.h"

namespace edumetra::insight {

using core::ErroUsuario;

namespace {

const statements::ConjuntoQuadro& conjuntoPedido(const statements::ResultadoQuadro& r,
                                                 const std::string& nome) {
    if (nome.empty() && !r.conjuntos.empty()) return r.conjuntos.front();
    std::string nomes;
    for (const auto& c : r.conjuntos) {
        if (c.nome == nome) return c;
        nomes += (nomes.empty() ? "" : ", ") + c.nome;
    }
    throw ErroUsuario("Conjunto desconhecido: " + core::TextoResumido(nome) + " (use " + nomes +
                      ").");
}

// The rows of the row set that pass the filter, as positions (from 1) in its visible order.
std::vector<std::size_t> posicoesFiltradas(const rowset::RowSet& conjunto,
                                           const std::string& filtro) {
    rowset::RowSet copia(conjunto.name());
    copia.copyFrom(conjunto);
    copia.setFilter(filtro);
    copia.setFiltered(true);
    const auto filtradas = copia.visibleRows();
    std::vector<bool> achada(filtradas.size(), false);
    std::vector<std::size_t> posicoes;
    const auto todas = conjunto.visibleRows();
    for (std::size_t i = 0; i < todas.size(); ++i) {
        for (std::size_t k = 0; k < filtradas.size(); ++k) {
            if (achada[k] || filtradas[k] != todas[i]) continue;
            achada[k] = true;
            posicoes.push_back(i + 1);
            break;
        }
    }
    return posicoes;
}

}  // namespace

const statements::ResultadoQuadro& Detalhador::resultado(const std::string& quadro) {
    return calculado(quadro, kConjuntoQ3Base);
}

void Detalhador::usaResultado(const std::string& quadro,
                              const statements::ResultadoQuadro& calculado) {
    statements::ResultadoQuadro copia;
    copia.quadro = calculado.quadro;
    copia.titulo = calculado.titulo;
    copia.de = calculado.de;
    copia.ate = calculado.ate;
    copia.unidade = calculado.unidade;
    copia.labels = calculado.labels;
    copia.totais = calculado.totais;
    for (const auto& c : calculado.conjuntos) {
        auto dados = std::make_unique<rowset::RowSet>(c.nome);
        dados->copyFrom(*c.dados);
        copia.conjuntos.push_back({c.nome, std::move(dados), c.colunasTexto});
    }
    resultados_.insert_or_assign(quadro, std::move(copia));
}

// The entry is computed once; Quadro 3's rows without its own exclusions (a second computation)
// only when a request names that row set, which Quadros 5, 5.1 and 6 sum.
const statements::ResultadoQuadro& Detalhador::calculado(const std::string& quadro,
                                                         const std::string& conjunto) {
    const auto* entrada = statements::quadroCatalogo(quadro);
    if (!entrada)
        throw ErroUsuario("Quadro desconhecido: " + core::TextoResumido(quadro) + " (use " +
                          statements::entradasPorExtenso() + ").");
    auto it = resultados_.find(entrada->entrada);
    if (it == resultados_.end())
        it = resultados_.emplace(entrada->entrada, statements::calculaQuadro(*entrada, contexto_))
                 .first;
    auto& r = it->second;
    const bool doProprio =
        conjunto.empty() || std::find(entrada->conjuntos.begin(), entrada->conjuntos.end(),
                                      conjunto) != entrada->conjuntos.end();
    if (entrada->entrada == "3" && !doProprio && !r.conjunto(kConjuntoQ3Base)) {
        auto base = std::make_unique<rowset::RowSet>(kConjuntoQ3Base);
        statements::TEnsinoQ3::GeraQuadro(contexto_, *base, "");
        r.conjuntos.push_back({kConjuntoQ3Base, std::move(base), {}});
    }
    return r;
}

std::vector<std::string> Detalhador::colunasDetalhaveis(const std::string& quadro,
                                                        const std::string& conjunto) {
    const auto* d = descricaoQuadro(quadro);
    return d ? d->colunas(conjunto) : std::vector<std::string>{};
}

const ColunasDiario& Detalhador::colunasDiario() {
    if (!colunasDiario_) colunasDiario_ = colunasDoDiario(contexto_.Transacao(), colunaHistorico_);
    return *colunasDiario_;
}

std::vector<Componente> Detalhador::componentes(const ReferenciaLinhas& ref) {
    const auto& pedido = conjuntoPedido(calculado(ref.quadro, ref.conjunto), ref.conjunto);
    const auto& conjunto = *pedido.dados;
    const auto linhas = conjunto.visibleRows();
    std::vector<Componente> lista;
    for (std::size_t posicao : posicoesFiltradas(conjunto, ref.filtro)) {
        const LinhaConjunto linha(conjunto, linhas[posicao - 1]);
        lista.push_back({statements::quadroCatalogo(ref.quadro)->entrada, pedido.nome, posicao,
                         ref.coluna, legendaDaLinha(conjunto, linhas[posicao - 1]),
                         linha[ref.coluna].asDouble(), ref.fator,
                         legendaDaColuna(pedido, ref.coluna)});
    }
    double soma = 0;
    for (const auto& c : lista) soma += c.fator * c.valor;
    if (ref.absoluto && soma < 0)
        for (auto& c : lista) c.fator = -c.fator;
    return lista;
}

Detalhamento Detalhador::detalha(const ValorPedido& pedido) {
    const auto& r = calculado(pedido.quadro, pedido.conjunto);
    const auto& conjunto = conjuntoPedido(r, pedido.conjunto);
    const auto linhas = conjunto.dados->visibleRows();
    if (pedido.linha < 1 || pedido.linha > linhas.size())
        throw ErroUsuario("Linha inválida: " + std::to_string(pedido.linha) + " (o conjunto " +
                          conjunto.nome + " tem " + std::to_string(linhas.size()) + " linhas).");
    if (conjunto.dados->fieldIndex(pedido.coluna) < 0)
        throw ErroUsuario("Coluna desconhecida: " + core::TextoResumido(pedido.coluna) +
                          " (conjunto " + conjunto.nome + ").");
    const auto colunas =
        colunasDetalhaveis(statements::quadroCatalogo(pedido.quadro)->entrada, conjunto.nome);
    const auto coluna = std::find(colunas.begin(), colunas.end(), pedido.coluna);
    const LinhaConjunto linha(*conjunto.dados, linhas[pedido.linha - 1]);
    const auto* descricao = descricaoQuadro(statements::quadroCatalogo(pedido.quadro)->entrada);
    if (coluna == colunas.end() || !descricao)
        throw ErroUsuario("O valor da coluna " + pedido.coluna + " do conjunto " + conjunto.nome +
                          " do " + r.quadro + " não pode ser detalhado.");

    Detalhamento d;
    if (linha[*coluna].isNull()) return d;
    const auto origem = descricao->origem(conjunto.nome, linha, *coluna);
    if (!origem)
        throw ErroUsuario("O valor da linha " + std::to_string(pedido.linha) + ", coluna " +
                          *coluna + ", do " + r.quadro + " não pode ser detalhado.");
    d.lancamentos = lancamentosDosFiltros(contexto_.Transacao(), origem->filtros,
                                          contexto_.Periodo(), colunasDiario());
    for (const auto& l : d.lancamentos) d.total += l.valor;
    for (const auto& ref : origem->componentes) {
        for (auto& c : componentes(ref)) {
            d.total += c.fator * c.valor;
            d.componentes.push_back(std::move(c));
        }
    }
    std::stable_sort(d.lancamentos.begin(), d.lancamentos.end(),
                     [](const Lancamento& a, const Lancamento& b) {
                         return a.data != b.data ? a.data < b.data : a.numero < b.numero;
                     });
    return d;
}

}  // namespace edumetra::insight
