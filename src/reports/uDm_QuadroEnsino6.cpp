/*
 * Builds the printed statement once, in the constructor, and adjusts it while it prints. Rows of
 * cdsQ6C drive the report itself, while cdsQ6A and cdsQ6B feed two sub-reports placed in the
 * header of the first QUADRO group. The builders store pointers to bands and appropriation columns
 * in members, and the handlers they register use these at print time to show or hide parts
 * according to the current row. Those handlers capture the module and the report holds addresses
 * of its row sets, so the module must stay alive and in place while the report is used.
 */
#include "reports/uDm_QuadroEnsino6.h"

#include <string_view>
#include <vector>

#include "platform/rowset/TextForm.h"
#include "reports/ContemTextos.h"
#include "reports/Fontes.h"
#include "reports/Modulos.h"

namespace edumetra::reports {

using report::Align;

namespace {

const char* const kEntrada = "6";
// The same key goes to the base constructor, so the registration and the module it creates agree
// on one entry.
const RegistroModulo<TdmQuadroEnsino6> registro{kEntrada};

// The part after the semicolon formats negative amounts: -1234.5 keeps its minus sign here and
// loses it with kFormatoReceita.
const char* const kFormatoValor = "#,0.00;-#,0.00";
// Part A prints amounts unsigned: the retention's sign shows only in the net total.
const char* const kFormatoReceita = "#,0.00;#,0.00";
const char* const kFormatoPercentual = "#,0.00 %";
const char* const kLegendaVersao =
    "Aplicação dos Recursos Próprios em Ensino  -  (Layout de acordo com Quadro 6 - AUDESP)";

// The title rules run across the expenditure table; period, annex, unit and page number end there.
constexpr MedidasLayout kMedidas{.reguaEsq = 5.6,
                                 .reguaDir = 277.4,
                                 .periodoEsq = 224.1,
                                 .periodoDir = 277.5,
                                 .anexoEsq = 263.9,
                                 .anexoDir = 277.4,
                                 .anexoTopo = 3.7,
                                 .unidadeEsq = 262.0,
                                 .paginaEsq = 245.0};

constexpr double kAltTexto = 3.5;
// The "2-point" rules of the design, drawn as the signature rule: 1.5 points.
constexpr double kPenaGrossa = 1.5;

// The expenditure table's edges and columns: left edge and width of each field in the
// detail band; the totals of the group headers use their own percentage boxes.
constexpr double kTabelaEsq = 5.6, kTabelaDir = 278.9, kTabelaFim = 277.3;
struct Coluna {
    const char* campo;
    double esquerda, largura;
    double totalEsquerda, totalLargura;
    bool percentual;
};
// The narrower percentage boxes of the totals start further right but end with the detail boxes,
// to within 0.1. For DOTACAO_PER, 124.6 + 14.3 and 125.4 + 13.5 both give 138.9. The last column
// ends at 263.0 + 14.3 = 277.3, which is kTabelaFim, so a change of width must keep these sums.
constexpr Coluna kColunas[] = {
    {"DOTACAO", 93.4, 30.4, 93.4, 30.4, false},
    {"DOTACAO_PER", 124.6, 14.3, 125.4, 13.5, true},
    {"EMPENHADO", 139.4, 30.4, 139.4, 30.4, false},
    {"EMPENHADO_PER", 170.7, 14.3, 171.4, 13.5, true},
    {"LIQUIDADO", 185.5, 30.4, 185.5, 30.4, false},
    {"LIQUIDADO_PER", 216.7, 14.3, 217.5, 13.5, true},
    {"PAGO", 232.0, 30.4, 232.0, 30.4, false},
    {"PAGO_PER", 263.0, 14.3, 263.8, 13.5, true},
};

// The prefix matches both DOTACAO and DOTACAO_PER, so an amount and its percentage are hidden
// together.
bool ehDotacao(const Coluna& c) { return std::string_view(c.campo).starts_with("DOTACAO"); }

QString formato(const Coluna& c) {
    return QString::fromLatin1(c.percentual ? kFormatoPercentual : kFormatoValor);
}

report::Box caixa(double esquerda, double topo, double largura, double altura = kAltTexto) {
    return {esquerda, topo, largura, altura};
}

// The field of the row set's current row with the blanks around it removed.
std::string aparado(const rowset::RowSet& cds, const char* campo) {
    // The explicit std::string gives the caller a text of its own, independent of the field value
    // it was trimmed from.
    return std::string(rowset::text::trim(cds.value(campo).asString()));
}

}  // namespace

// Groups are added from the outside in: the two on QUADRO, then GRUPO and SUBGRUPO. ContemTextos
// comes last because it works on the report as a whole and needs the bands already filled.
TdmQuadroEnsino6::TdmQuadroEnsino6(const std::string& strConn, const core::Ambiente& ambiente)
    : ModuloRelatorio(kEntrada, strConn, ambiente) {
    MontaPagina();
    Relatorio_.setPipeline(&cdsQ6C);
    montaCabecalho();
    montaGrupoQuadro();
    montaGruposDespesas();
    montaDetalhe();
    Relatorio_.pageFooter().setHeight(10.1);
    MontaRodape(Relatorio_.pageFooter(), kLegendaVersao, kMedidas);
    // The 41.8 is repeated as the position handed to MontaAssinaturas, so the band of 62.4 keeps
    // 20.6 for the signatures. Change both together.
    Relatorio_.summary().setHeight(41.8 + 20.6);
    MontaAssinaturas(Relatorio_.summary(), 41.8, {42.1, 109.0, 176.5});
    ContemTextos(Relatorio_);
}

void TdmQuadroEnsino6::montaCabecalho() {
    report::Band& cab = Relatorio_.pageHeader();
    cab.setHeight(30.0);
    MontaBlocoEntidade(cab, kMedidas);
    MontaBlocoTitulo(cab, "Aplicação dos Recursos Próprios em Ensino", kMedidas);
}

// Parts A and B side by side; under the taller of them, the table's heading, in a header of
// its own (a second group on QUADRO) printed again atop every page the table continues on.
void TdmQuadroEnsino6::montaGrupoQuadro() {
    // The 5.5 is a starting height, the sub-reports' top of 0.5 plus their nominal 5.0; the band
    // then grows with their rows.
    report::Band& cab = Relatorio_.addGroup("QUADRO").header();
    cab.setDynamicHeight(true);
    cab.setHeight(5.5);
    montaReceitas(cab);
    montaMinimo(cab);

    // Only this group reprints its header, so a continued page repeats the column heads without
    // parts A and B.
    report::Group& tabela = Relatorio_.addGroup("QUADRO");
    tabela.setReprintHeader(true);
    tabela.header().setHeight(21.0);
    montaCabecalhoDespesas(tabela.header());
}

// Part A: the revenue lines by group and sub-group, a subtotal under the revenues and the
// net revenue (retention included) under the group.
report::SubReport& TdmQuadroEnsino6::montaReceitas(report::Band& banda) {
    report::SubReport& sub = banda.addSubReport({0.0, 0.5, 139.7, 5.0});
    report::Report& r = sub.report();
    r.setPipeline(&cdsQ6A);
    const QString formatoReceita = QString::fromLatin1(kFormatoReceita);

    // GRUPO is added before SUBGRUPO and so encloses it: the net total spans all sub-groups, a
    // subtotal just one.
    report::Group& grupo = r.addGroup("GRUPO");
    report::Band& cab = grupo.header();
    cab.setHeight(13.6);
    cab.addField(caixa(8.7, 0.3, 116.7, 4.0), "GRUPO", roman(9, true), Align::Center);
    cab.addRule(7.9, 4.6, 118.0, kPenaGrossa);
    // Widths are written as right edge minus left edge. The 97.1 is also where VALOR1 ends in the
    // detail band (70.4 + 26.7), which keeps the caption flush with its amounts.
    cab.addLabel(caixa(65.6, 5.4, 97.1 - 65.6), QStringLiteral("Previsão Atualizada"),
                 roman(8, true), Align::Right);
    cab.addLabel(caixa(99.0, 5.4, 124.7 - 99.0), QStringLiteral("Arrecadação"), roman(8, true),
                 Align::Right);
    cab.addLabel(caixa(99.0, 9.0, 124.7 - 99.0), QStringLiteral("até o Período"), roman(8, true),
                 Align::Right);
    cab.addRule(69.1, 12.9, 56.6);

    report::Group& subgrupo = r.addGroup("SUBGRUPO");

    report::Band& det = r.detail();
    det.setHeight(3.4);
    det.addField(caixa(8.5, 0.0, 61.1, 3.4), "TITULO", roman(8));
    det.addField(caixa(70.4, 0.0, 26.7, 3.4), "VALOR1", roman(8), Align::Right, formatoReceita);
    det.addField(caixa(97.9, 0.0, 26.7, 3.4), "VALOR2", roman(8), Align::Right, formatoReceita);

    const std::pair<report::Group*, const char*> rodapes[] = {{&subgrupo, "Subtotal"},
                                                              {&grupo, "Receitas Líquidas"}};
    // Each pass uses the group twice, as owner of the footer and as the scope of its sums. The
    // sums add the signed row values: revenues of 1000 and a retention of -200 give a net of 800,
    // although the retention line itself prints as 200.
    for (const auto& [g, legenda] : rodapes) {
        report::Band& rodape = g->footer();
        rodape.setHeight(4.8);
        rodape.addRule(69.1, 0.4, 56.6);
        rodape.addLabel(caixa(8.5, 1.0, 60.0), QString::fromUtf8(legenda), roman(8, true));
        rodape.addSum(caixa(70.9, 1.0, 26.7), "VALOR1", g, roman(8, true), formatoReceita);
        rodape.addSum(caixa(98.4, 1.0, 26.7), "VALOR2", g, roman(8, true), formatoReceita);
    }
    // The local references end with this method, but the handler runs during printing, so the
    // band's address is kept in a member.
    rodapeSubgrupoA_ = &subgrupo.footer();
    rodapeSubgrupoA_->setBeforePrint([this] { ppGroupFooterBand2BeforePrint(); });
    return sub;
}

// Part B: the minimum on the forecast and on the collection, each caption over its amount.
void TdmQuadroEnsino6::montaMinimo(report::Band& banda) {
    report::Report& r = banda.addSubReport({151.9, 0.5, 126.7, 5.0}).report();
    r.setPipeline(&cdsQ6B);

    report::Group& grupo = r.addGroup("GRUPO");
    report::Band& cab = grupo.header();
    cab.setHeight(5.4);
    cab.addField(caixa(8.7, 0.3, 100.5, 4.0), "GRUPO", roman(9, true), Align::Center);
    cab.addRule(7.9, 4.6, 102.1, kPenaGrossa);

    report::Band& det = r.detail();
    det.setHeight(8.5);
    const std::pair<const char*, const char*> colunas[] = {{"COLUNA1", "VALOR1"},
                                                           {"COLUNA2", "VALOR2"}};
    double esquerda = 7.9;
    // The captions come from the rows (COLUNA1, COLUNA2), not from the layout. The first pair sits
    // at 7.9 and the assignment at the end of the body moves the second to 61.1; a third pair
    // would need a position of its own.
    for (const auto& [legenda, valor] : colunas) {
        det.addField(caixa(esquerda, 0.6, 47.4), legenda, roman(8, true), Align::Right);
        det.addField(caixa(esquerda, 4.4, 47.4), valor, roman(8), Align::Right,
                     QString::fromLatin1(kFormatoValor));
        esquerda = 61.1;
    }

    report::Band& rodape = grupo.footer();
    rodape.setHeight(5.0);
    rodape.addLabel(caixa(7.9, 0.5, 60.0, 4.0), QStringLiteral("TOTAL (25%)"), roman(9, true));
}

// The table's title and its column heads.
void TdmQuadroEnsino6::montaCabecalhoDespesas(report::Band& banda) {
    const double largura = kTabelaDir - kTabelaEsq;
    banda.addRule(kTabelaEsq, 1.0, largura);
    banda.addLabel(caixa(kTabelaEsq, 1.7, largura, 4.0),
                   QStringLiteral("DESPESAS PRÓPRIAS EM EDUCAÇÃO"), roman(9, true), Align::Center);
    banda.addRule(kTabelaEsq, 6.1, largura, kPenaGrossa);
    struct Cabeca {
        double esquerda;
        const char* linha1;
        const char* linha2;
    };
    // One head spans an amount and its percentage: 93.4 + 45.5 = 138.9, the right edge of
    // DOTACAO_PER. The four left edges therefore have to follow kColunas.
    constexpr double kLarguraCabeca = 45.5;
    const Cabeca cabecas[] = {{93.4, "Dotação Atualizada", "(para o Exercício)"},
                              {139.4, "Despesa Empenhada", "(até o Período)"},
                              {185.5, "Despesa Liquidada", "(até o Período)"},
                              {231.8, "Despesa Paga", "(até o Período)"}};
    for (const Cabeca& c : cabecas) {
        banda.addLabel(caixa(c.esquerda, 7.1, kLarguraCabeca), QString::fromUtf8(c.linha1),
                       roman(8, true), Align::Center);
        banda.addLabel(caixa(c.esquerda, 10.6, kLarguraCabeca), QString::fromUtf8(c.linha2),
                       roman(8, true), Align::Center);
        // The rule is drawn in by 0.5 at both ends, so neighbouring heads stay visibly apart: the
        // first rule ends at 138.4 and the second starts at 139.9.
        banda.addRule(c.esquerda + 0.5, 14.5, kLarguraCabeca - 1.0);
    }
    for (const Coluna& c : kColunas)
        banda.addLabel(caixa(c.esquerda, 15.1, c.largura),
                       c.percentual ? QStringLiteral("%") : QStringLiteral("Valor"), roman(8, true),
                       Align::Center);
    banda.addRule(93.4, 19.0, kTabelaFim - 93.4);
}

// The group totals in the table's columns, computed ahead; the appropriation columns are
// remembered so that the GRUPO header can hide them.
void TdmQuadroEnsino6::montaTotais(report::Band& banda, const report::Group& grupo, double topo) {
    for (const Coluna& c : kColunas) {
        // Percentages are totalled like amounts, by adding the rows: 10 % and 15 % give 25 %, with
        // no new ratio taken from the totals.
        report::SumField& soma = banda.addSum(caixa(c.totalEsquerda, topo, c.totalLargura), c.campo,
                                              &grupo, roman(8, true), formato(c));
        if (ehDotacao(c)) colunasDotacao_.push_back(&soma);
    }
}

void TdmQuadroEnsino6::montaGruposDespesas() {
    report::Group& grupo = Relatorio_.addGroup("GRUPO");
    grupo.setKeepTogether(true);
    cabecalhoGrupo_ = &grupo.header();
    cabecalhoGrupo_->setHeight(9.3);
    cabecalhoGrupo_->addRule(kTabelaEsq, 0.3, 278.7 - kTabelaEsq, kPenaGrossa);
    cabecalhoGrupo_->addField(caixa(kTabelaEsq, 0.9, 278.7 - kTabelaEsq, 4.0), "GRUPO",
                              roman(9, true), Align::Center);
    cabecalhoGrupo_->addLabel(caixa(kTabelaEsq, 5.3, 30.0), QStringLiteral("TOTAL"),
                              roman(8, true));
    montaTotais(*cabecalhoGrupo_, grupo, 5.3);
    cabecalhoGrupo_->setBeforePrint([this] { ppGroupHeaderBand4BeforePrint(); });
    rodapeGrupo_ = &grupo.footer();
    rodapeGrupo_->setHeight(4.0);
    rodapeGrupo_->setBeforePrint([this] { ppGroupFooterBand4BeforePrint(); });

    // The caption below ends at 5.6 + 87.3 = 92.9, just short of the first amount column at 93.4,
    // so the totals can share its line.
    report::Group& subgrupo = Relatorio_.addGroup("SUBGRUPO");
    cabecalhoSubgrupo_ = &subgrupo.header();
    cabecalhoSubgrupo_->setHeight(4.0);
    cabecalhoSubgrupo_->addField(caixa(kTabelaEsq, 0.3, 87.3), "SUBGRUPO", roman(8, true));
    montaTotais(*cabecalhoSubgrupo_, subgrupo, 0.3);
    cabecalhoSubgrupo_->setBeforePrint([this] { ppGroupHeaderBand5BeforePrint(); });
}

void TdmQuadroEnsino6::montaDetalhe() {
    report::Band& det = Relatorio_.detail();
    det.setHeight(4.2);
    det.addField(caixa(kTabelaEsq, 0.3, 87.0), "TITULO", roman(8));
    for (const Coluna& c : kColunas) {
        report::DataField& campo = det.addField(caixa(c.esquerda, 0.3, c.largura), c.campo,
                                                roman(8), Align::Right, formato(c));
        // These two join the four sums stored by montaTotais, which makes six components that the
        // GRUPO header handler switches as one.
        if (ehDotacao(c)) colunasDotacao_.push_back(&campo);
    }
    det.addRule(kTabelaEsq, 4.0, kTabelaFim - kTabelaEsq);
    det.setBeforePrint([this] { ppDetailBand1BeforePrint(); });
}

void TdmQuadroEnsino6::RelatorioBeforePrint() {
    // The base step must come first because it settles the signature regions' visibility, which
    // the next statement reads.
    ModuloRelatorio::RelatorioBeforePrint();
    Relatorio_.summary().setVisible(RegionESQ->visible() || RegionCEN->visible() ||
                                    RegionDIR->visible());
}

// The FUNDEB retained line prints as its sub-group heading only, with the same caption and amounts.
void TdmQuadroEnsino6::ppDetailBand1BeforePrint() {
    // Visibility is assigned both ways on each call, so a hidden line does not hide the next. The
    // match is exact after trimming, accents and capitals included; a changed caption in the data
    // would make the line print again.
    Relatorio_.detail().setVisible(aparado(cdsQ6C, "SUBGRUPO") !=
                                   "FUNDEB RETIDO E NÃO APLICADO NO RETORNO");
}

void TdmQuadroEnsino6::ppGroupFooterBand2BeforePrint() {
    // The retention's sub-group gets no subtotal of its own; its amount still counts in the sum of
    // the GRUPO footer.
    rodapeSubgrupoA_->setVisible(aparado(cdsQ6A, "SUBGRUPO") == "RECEITAS");
}

// Deductions and net expenditure have no appropriation: its columns stay hidden until a
// group that has one.
void TdmQuadroEnsino6::ppGroupHeaderBand4BeforePrint() {
    // Besides its own header this governs the SUBGRUPO header and the detail rows below it, so it
    // has to run before they print. A group name other than these two shows the columns.
    const std::string grupo = aparado(cdsQ6C, "GRUPO");
    const bool dotacao = grupo != "DEDUÇÕES" && grupo != "DESPESAS LÍQUIDAS";
    for (report::Component* coluna : colunasDotacao_) coluna->setVisible(dotacao);
}

void TdmQuadroEnsino6::ppGroupFooterBand4BeforePrint() { rodapeGrupo_->setVisible(false); }

void TdmQuadroEnsino6::ppGroupHeaderBand5BeforePrint() {
    // For a row with GRUPO "DEDUÇÕES" and the FUNDEB retained sub-group, this heading shows with
    // its totals while ppDetailBand1BeforePrint hides the row. A blank sub-group is left out, as
    // it would print totals without a caption.
    const std::string grupo = aparado(cdsQ6C, "GRUPO");
    cabecalhoSubgrupo_->setVisible(grupo != "DESPESAS LÍQUIDAS" && grupo != "DESPESAS TOTAIS" &&
                                   !aparado(cdsQ6C, "SUBGRUPO").empty());
}

// The order follows the indexes given to NomeConjunto in the class. The pointers refer to members,
// so they last only as long as the module.
std::vector<rowset::RowSet*> TdmQuadroEnsino6::ConjuntosImpressos() {
    return {&cdsQ6A, &cdsQ6B, &cdsQ6C};
}

}  // namespace edumetra::reports
