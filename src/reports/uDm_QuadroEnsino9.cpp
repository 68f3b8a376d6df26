#include "reports/uDm_QuadroEnsino9.h"

#include "reports/ContemTextos.h"
#include "reports/Fontes.h"
#include "reports/Modulos.h"

namespace edumetra::reports {

using report::Align;

namespace {

const char* const kEntrada = "8";
const RegistroModulo<TdmQuadroEnsino9> registro{kEntrada};

const char* const kTitulo = "Quadro Resumo da Aplicação Em Educação";
const char* const kLegendaVersao =
    "Quadro Resumo da Aplicação Em Educação Receitas e Aplicações Mínimas  -  "
    "(Layout de acordo com Quadro 9 - AUDESP) ";
const char* const kFormatoValor = "#,0.00;-#,0.00";
const char* const kFormatoPercentual = "#,0.00 %";

// The title rules run from 18.8 to 274.4; period, annex, unit and page number end there.
const MedidasLayout kMedidas{.reguaEsq = 18.8,
                             .reguaDir = 274.4,
                             .periodoEsq = 220.9,
                             .periodoDir = 274.3,
                             .anexoEsq = 260.8,
                             .anexoDir = 274.3,
                             .anexoTopo = 9.8,
                             .unidadeEsq = 262.4,
                             .paginaEsq = 232.8};
constexpr double kLargura = 274.4 - 18.8;
constexpr double kAltTexto = 3.5;

// Part A's two columns: left edge and width of each sub-report, and the height of the
// left column's title band (the right column starts level with the left one's first group).
constexpr double kColunaEsq = 18.8, kLarguraEsq = 125.7;
constexpr double kColunaDir = 152.1, kLarguraDir = 132.6;
constexpr double kAltTituloA = 6.9;

report::Box caixa(double esquerda, double topo, double largura, double altura = kAltTexto) {
    return {esquerda, topo, largura, altura};
}

// An amount of part B and its percentage: field, left edge of the amount, left edge of the
// percentage, and the column caption.
struct ColunaB {
    const char* campo;
    const char* campoPer;
    double esquerda, esquerdaPer;
    const char* legenda;
};
constexpr double kLarguraValorB = 30.4, kLarguraPerB = 20.1;
constexpr ColunaB kColunasB[] = {{"EMPENHADO", "EMPENHADO_PER", 119.6, 150.5, "Empenhado"},
                                 {"LIQUIDADO", "LIQUIDADO_PER", 171.2, 202.1, "Liquidado"},
                                 {"PAGO", "PAGO_PER", 223.0, 254.3, "Pago"}};

}  // namespace

TdmQuadroEnsino9::TdmQuadroEnsino9(const std::string& strConn, const core::Ambiente& ambiente)
    : ModuloRelatorio(kEntrada, strConn, ambiente) {
    MontaPagina();
    Relatorio_.setPipeline(&cdsQ9B);
    montaCabecalho();
    montaQuadroA();
    montaGruposB();
    montaDetalheB();
    montaRodape();
    Relatorio_.summary().setHeight(41.8);
    MontaAssinaturas(Relatorio_.summary(), 19.2, {42.1, 109.0, 176.5});
    Relatorio_.setBeforePrint([this] {
        RelatorioBeforePrint();
        ajustaResumo();
    });
    ContemTextos(Relatorio_);
}

void TdmQuadroEnsino9::montaCabecalho() {
    report::Band& cab = Relatorio_.pageHeader();
    cab.setHeight(29.1);
    MontaBlocoEntidade(cab, kMedidas);
    MontaBlocoTitulo(cab, kTitulo, kMedidas);
}

// Part A prints once, in the header of the group on QUADRO (part B has one value there):
// two sub-reports side by side, each as tall as its rows.
void TdmQuadroEnsino9::montaQuadroA() {
    report::Band& cab = Relatorio_.addGroup("QUADRO").header();
    cab.setHeight(5.0);
    cab.setDynamicHeight(true);

    report::Report& esquerda = cab.addSubReport({kColunaEsq, 0.0, kLarguraEsq, 5.0}).report();
    esquerda.setPipeline(&cdsQ9A1);
    report::Band& titulo = esquerda.title();
    titulo.setHeight(kAltTituloA);
    titulo.addLabel(caixa(0.0, 0.6, kLargura, 4.6), QStringLiteral("Receitas e Aplicações Mínimas"),
                    roman(11, true), Align::Center);
    titulo.addRule(0.0, 5.8, kLargura);
    montaColunaA(esquerda, 9);

    report::Report& direita =
        cab.addSubReport({kColunaDir, kAltTituloA, kLarguraDir, 5.0}).report();
    direita.setPipeline(&cdsQ9A2);
    montaColunaA(direita, 8);
}

// One column of part A: a group per GRUPO with its caption, "Valor" and a closing rule; a
// line per row with its caption and the amount as the statement formatted it.
void TdmQuadroEnsino9::montaColunaA(report::Report& coluna, double tamanhoGrupo) {
    report::Group& grupo = coluna.addGroup("GRUPO");
    report::Band& cab = grupo.header();
    cab.setHeight(5.0);
    cab.addField(caixa(0.0, 0.8, 90.5, 4.0), "GRUPO", roman(tamanhoGrupo, true));
    cab.addLabel(caixa(91.3, 0.8, 30.4, 4.0), QStringLiteral("Valor"), roman(9, true),
                 Align::Right);
    grupo.footer().setHeight(1.6);
    grupo.footer().addRule(0.0, 0.6, 121.7);

    report::Band& det = coluna.detail();
    det.setHeight(3.4);
    det.addField(caixa(0.0, 0.0, 90.0, 3.4), "TITULO", roman(8));
    det.addField(caixa(90.8, 0.0, 31.0, 3.4), "VALOR", roman(8), Align::Right);
}

void TdmQuadroEnsino9::montaGruposB() {
    report::Group& grupo = Relatorio_.addGroup("GRUPO");
    report::Band& cab = grupo.header();
    cab.setHeight(5.3);
    cab.addField(caixa(18.8, 0.8, 83.6, 4.0), "GRUPO", roman(9, true));
    for (const ColunaB& c : kColunasB) {
        cab.addLabel(caixa(c.esquerda + 0.5, 0.8, 29.9, 4.0), QString::fromUtf8(c.legenda),
                     roman(9, true), Align::Right);
        // The percent sign over the right end of the percentage column.
        cab.addLabel(caixa(c.esquerdaPer + kLarguraPerB - 3.1, 0.8, 3.1, 4.0), QStringLiteral("%"),
                     roman(9, true), Align::Right);
    }
    grupo.footer().setHeight(0.8);
    grupo.footer().addRule(18.8, 0.3, kLargura);

    // The lines of one caption print together on one page.
    Relatorio_.addGroup("TITULO").setKeepTogether(true);
}

void TdmQuadroEnsino9::montaDetalheB() {
    report::Band& det = Relatorio_.detail();
    det.setHeight(5.0);
    det.addField(caixa(18.8, 0.8, 83.6), "TITULO", roman(8));
    for (const ColunaB& c : kColunasB) {
        det.addField(caixa(c.esquerda, 0.8, kLarguraValorB), c.campo, roman(8), Align::Right,
                     QString::fromLatin1(kFormatoValor));
        // An empty percentage ("OUTRAS") prints nothing.
        det.addField(caixa(c.esquerdaPer, 0.8, kLarguraPerB), c.campoPer, roman(8), Align::Right,
                     QString::fromLatin1(kFormatoPercentual));
    }
}

void TdmQuadroEnsino9::montaRodape() {
    report::Band& rodape = Relatorio_.pageFooter();
    rodape.setHeight(13.8);
    rodape.addRule(18.8, 2.7, kLargura);
    // The caption runs above the page number, so it may reach the right end.
    ppLabelVersao =
        &rodape.addLabel(caixa(18.8, 3.8, 256.5), QString::fromUtf8(kLegendaVersao), roman(8));
    rodape.addPageNumber(caixa(kMedidas.paginaEsq, 7.6, 41.5), roman(8), Align::Right);
}

// After the signature regions are set: the summary band prints only when one of them shows.
void TdmQuadroEnsino9::ajustaResumo() {
    bool algumaVisivel = false;
    for (const report::Region* regiao : {RegionESQ, RegionCEN, RegionDIR})
        algumaVisivel = algumaVisivel || regiao->visible();
    ppSummaryBand1().setVisible(algumaVisivel);
}

std::vector<rowset::RowSet*> TdmQuadroEnsino9::ConjuntosImpressos() {
    return {&cdsQ9A1, &cdsQ9A2, &cdsQ9B};
}

}  // namespace edumetra::reports
