#include "reports/LayoutQuadro5.h"

#include <iterator>
#include <tuple>
#include <utility>

#include "reports/Fontes.h"

namespace edumetra::reports::quadro5 {

using report::Align;
using report::Box;

namespace {

constexpr double kAltTexto = 3.5;
constexpr double kLarguraCabeca = 45.5;  // a head spans an amount and its percentage
constexpr double kFimColunas = 277.3;

struct Coluna {
    const char* campo;
    double esquerda, largura;
    Align alinhamento;
};
// Appropriation first; amounts centred, percentages right-aligned.
constexpr Coluna kColunas[] = {
    {"DOTACAO", 93.4, 30.4, Align::Center},    {"DOTACAO_PER", 124.6, 14.3, Align::Right},
    {"EMPENHADO", 139.4, 30.4, Align::Center}, {"EMPENHADO_PER", 170.7, 14.3, Align::Right},
    {"LIQUIDADO", 185.5, 30.4, Align::Center}, {"LIQUIDADO_PER", 216.7, 14.3, Align::Right},
    {"PAGO", 232.0, 30.4, Align::Center},      {"PAGO_PER", 263.0, 14.3, Align::Right},
};
constexpr std::size_t kColunasDotacao = 2;

struct Cabeca {
    double esquerda;
    const char* linha1;
    const char* linha2;
};
constexpr Cabeca kCabecas[] = {{93.4, "Dotação Atualizada", "(para o Exercício)"},
                               {139.4, "Despesa Empenhada", "(até o Período)"},
                               {185.5, "Despesa Liquidada", "(até o Período)"},
                               {231.8, "Despesa Paga", "(até o Período)"}};

Box caixa(double esquerda, double topo, double largura, double altura = kAltTexto) {
    return {esquerda, topo, largura, altura};
}

void rotulo(report::Band& banda, Box b, const char* texto, report::FontSpec fonte,
            Align alinhamento = Align::Left) {
    banda.addLabel(b, QString::fromUtf8(texto), std::move(fonte), alinhamento);
}

// A caption line of the VAAT title: text at 67.7 and, when given, its figure at `esquerda`.
report::Label* linhaTitulo(report::Band& banda, double topo, const char* texto, const char* valor,
                           Box caixaValor) {
    rotulo(banda, caixa(67.7, topo, 130.0, 4.2), texto, roman(10));
    if (!valor) return nullptr;
    caixaValor.top = topo;
    // Centred: the design's narrow box widened evenly, so that the amount prints whole in place.
    constexpr double kLarguraValor = 40.0;
    if (caixaValor.width < kLarguraValor) {
        caixaValor.left -= (kLarguraValor - caixaValor.width) / 2;
        caixaValor.width = kLarguraValor;
    }
    return &banda.addLabel(caixaValor, QString::fromUtf8(valor), roman(10, true), Align::Center);
}

}  // namespace

double colunasDespesa(report::Band& banda, double topo, bool comDotacao) {
    for (const Cabeca& c : kCabecas) {
        if (!comDotacao && c.esquerda == kCabecas[0].esquerda) continue;
        rotulo(banda, caixa(c.esquerda, topo, kLarguraCabeca), c.linha1, roman(8, true),
               Align::Center);
        rotulo(banda, caixa(c.esquerda, topo + 3.6, kLarguraCabeca), c.linha2, roman(8, true),
               Align::Center);
        banda.addRule(c.esquerda, topo + 7.6, kLarguraCabeca);
    }
    const std::size_t primeira = comDotacao ? 0 : kColunasDotacao;
    for (std::size_t i = primeira; i < std::size(kColunas); ++i) {
        const Coluna& c = kColunas[i];
        const bool valor = i % 2 == 0;
        rotulo(banda, caixa(c.esquerda, topo + 8.1, c.largura), valor ? "Valor" : "%",
               roman(8, true), c.alinhamento);
    }
    const double inicio = kColunas[primeira].esquerda;
    banda.addRule(inicio, topo + 12.0, kFimColunas - inicio);
    return topo + 12.3;
}

void camposDespesa(report::Band& detalhe, double esquerdaTitulo, bool comDotacao) {
    detalhe.addField(caixa(esquerdaTitulo, 0.35, 87.0), "TITULO", roman(8), Align::Center);
    const std::size_t primeira = comDotacao ? 0 : kColunasDotacao;
    for (std::size_t i = primeira; i < std::size(kColunas); ++i) {
        const Coluna& c = kColunas[i];
        const char* formato = i % 2 == 0 ? kFormatoValor : kFormatoPercentual;
        detalhe.addField(caixa(c.esquerda, 0.35, c.largura), c.campo, roman(8), c.alinhamento,
                         QString::fromLatin1(formato));
    }
}

report::SubReport& resultadoFundeb(report::Band& banda, Box caixaSub, rowset::RowSet& dados) {
    report::SubReport& sub = banda.addSubReport(caixaSub);
    report::Report& r = sub.report();
    r.setPipeline(&dados);

    report::Band& cab = r.addGroup("GRUPO").header();
    cab.setHeight(5.8);
    cab.addField(caixa(8.7, 0.5, 100.5, 4.0), "GRUPO", roman(9, true), Align::Center);
    cab.addRule(8.7, 5.2, 100.5, kReguaGrossa);

    report::Band& det = r.detail();
    det.setHeight(8.5);
    for (const auto& [esquerda, legenda, valor] :
         {std::tuple{7.9, "COLUNA1", "VALOR1"}, std::tuple{61.1, "COLUNA2", "VALOR2"}}) {
        det.addField(caixa(esquerda, 0.3, 47.4), legenda, roman(8, true), Align::Right);
        det.addField(caixa(esquerda, 4.3, 47.4), valor, roman(8), Align::Right,
                     QString::fromLatin1(kFormatoValor));
    }
    return sub;
}

report::Region& aplicacaoVAAT(report::Band& banda, Box caixaParte, rowset::RowSet& dados,
                              const AplicacaoVAAT& partes, report::Label** arrecadado) {
    report::Region& regiao = banda.addRegion(caixaParte);
    report::Report& r =
        regiao.addSubReport({0.0, 0.0, caixaParte.width, caixaParte.height}).report();
    r.setPipeline(&dados);

    report::Band& titulo = r.title();
    titulo.addRule(kTabelaEsq, 0.5, kTabelaLargura);
    rotulo(titulo, caixa(kTabelaEsq, 1.2, kTabelaLargura, 4.6), partes.titulo, roman(10, true),
           Align::Center);
    double y = 6.4;
    titulo.addRule(kTabelaEsq, y, kTabelaLargura, kReguaGrossa);
    if (partes.comArrecadado) {
        *arrecadado =
            linhaTitulo(titulo, y + 0.7, "Total da Complementação da União VAAT arrecadado", "0,00",
                        caixa(205.6, 0, 212.2 - 205.6, 4.2));
        y += 5.5;
        titulo.addRule(kTabelaEsq, y, kTabelaLargura, kReguaGrossa);
    }
    report::Label* minimo = linhaTitulo(titulo, y + 0.7, partes.linhaPercentual, partes.percentual,
                                        caixa(206.1, 0, 10.0, 4.2));
    minimo->setVisible(partes.percentualVisivel);
    minimo->setAlign(Align::Left);
    y += 5.5;
    titulo.addRule(kTabelaEsq, y, kTabelaLargura, kReguaGrossa);
    titulo.setHeight(colunasDespesa(titulo, y + 0.6, false));

    report::Band& det = r.detail();
    det.setHeight(4.2);
    camposDespesa(det, 37.6, false);

    report::Band& resumo = r.summary();
    resumo.setHeight(1.5);
    resumo.addRule(4.0, 0.5, kTabelaLargura, kReguaGrossa);
    return regiao;
}

}  // namespace edumetra::reports::quadro5
