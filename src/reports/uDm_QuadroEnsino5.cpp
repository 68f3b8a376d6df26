/*
 * Lays out the FUNDEB statement as one report fed by five row sets. The expenditure rows of cdsQ5C
 * drive the main bands; the other four sets feed parts placed inside them, A and B in the first
 * group header, D and E in the summary. The constructor builds the layout once and keeps pointers
 * to the bands and the label that change later. Handlers then decide, mostly from the caption in
 * the current row, what shows. VinculaResultado writes the collected VAAT total into a label
 * obtained in montaResumo, and VaatArrecadado reads the text back from it.
 */
#include "reports/uDm_QuadroEnsino5.h"

#include "platform/report/DisplayFormat.h"
#include "reports/ContemTextos.h"
#include "reports/Fontes.h"
#include "reports/LayoutQuadro5.h"
#include "reports/Modulos.h"
#include "statements/UClasseEnsinoQuadro5.h"

namespace edumetra::reports {

using report::Align;
using report::Box;
using namespace quadro5;

namespace {

const char* const kEntrada = "5";
const RegistroModulo<TdmQuadroEnsino5> registro{kEntrada};

const char* const kLegendaVersao =
    "Aplicação com Recursos do FUNDEB  -  (Layout de acordo com Quadro 5 - AUDESP)";
// This text and the next are compared with GRUPO character by character in the footer handlers, so
// a different accent, hyphen or space on either side changes which footers print.
const char* const kAplicacaoMinima = "APLICAÇÃO MÍNIMA - PROFISSIONAIS DA EDUCAÇÃO BÁSICA";
const char* const kDespesasLiquidas = "DESPESAS LÍQUIDAS";
const char* const kNotaProfissionais =
    "*No percentual de aplicação dos profissionais da educação não são considerados os valores "
    "relativos ao "
    "VAAR, conforme Art. 26 da Lei 14.113/2020";
const char* const kNotaFundeb =
    "**No percentual de aplicação dos recursos do FUNDEB são considerados os valores relativos à "
    "Complementação "
    "da União, conforme § 3º do Art. 25 da Lei 14.113/2020";

// Title and footer rules across the expenditure table; annex and period end at 277.5.
constexpr MedidasLayout kMedidas{.reguaEsq = kTabelaEsq,
                                 .reguaDir = kTabelaEsq + kTabelaLargura,
                                 .periodoEsq = 224.1,
                                 .periodoDir = 224.1 + 53.4,
                                 .anexoEsq = 265.6,
                                 .anexoDir = 265.6 + 11.9,
                                 .anexoTopo = 3.7,
                                 .unidadeEsq = 262.9,
                                 .paginaEsq = 248.9};

constexpr double kAltTexto = 3.5;
constexpr double kLarguraPagina = 284.3;

Box caixa(double esquerda, double topo, double largura, double altura = kAltTexto) {
    return {esquerda, topo, largura, altura};
}

std::string campoTexto(const rowset::RowSet& dados, const char* campo) {
    return dados.value(campo).asString();
}

}  // namespace

TdmQuadroEnsino5::TdmQuadroEnsino5(const std::string& strConn, const core::Ambiente& ambiente)
    : ModuloRelatorio(kEntrada, strConn, ambiente) {
    MontaPagina();
    Relatorio_.setPipeline(&cdsQ5C);
    montaCabecalho();
    montaGrupoQuadro();
    montaGrupoDespesas();
    montaDetalhe();
    Relatorio_.pageFooter().setHeight(11.9);
    MontaRodape(Relatorio_.pageFooter(), kLegendaVersao, kMedidas);
    montaResumo();
    ContemTextos(Relatorio_);
}

void TdmQuadroEnsino5::montaCabecalho() {
    report::Band& cab = Relatorio_.pageHeader();
    cab.setHeight(30.0);
    MontaBlocoEntidade(cab, kMedidas);
    MontaBlocoTitulo(cab, "Aplicações com Recursos do FUNDEB", kMedidas);
}

// Receipts and retention side by side; under the taller of them, the expenditure table's
// heading, in a header of its own (a second group on QUADRO) printed again atop every page
// the table continues on.
void TdmQuadroEnsino5::montaGrupoQuadro() {
    report::Band& cab = Relatorio_.addGroup("QUADRO").header();
    // The 5.5 set below is only the room for the starting boxes of parts A and B, 0.5 + 5.0. Their
    // real height depends on their rows, so the band has to grow with them.
    cab.setDynamicHeight(true);
    cab.setHeight(5.5);
    montaReceitas(cab);
    resultadoFundeb(cab, caixa(151.9, 0.5, 126.7, 5.0), cdsQ5B);

    report::Group& tabela = Relatorio_.addGroup("QUADRO");
    // Reprinting is set on this second group alone, so continuation pages repeat the table heading
    // but not the receipts and the retention result.
    tabela.setReprintHeader(true);
    report::Band& colunas = tabela.header();
    colunas.addRule(kTabelaEsq, 0.5, kTabelaLargura);
    colunas.addLabel(caixa(kTabelaEsq, 1.1, kTabelaLargura, 4.0),
                     QStringLiteral("DESPESAS COM RECURSOS DO FUNDEB"), roman(9, true),
                     Align::Center);
    colunas.addRule(kTabelaEsq, 5.5, kTabelaLargura, kReguaGrossa);
    // The column headings start at 6.1, under the rule at 5.5. The value colunasDespesa returns
    // becomes the band's height, so no separate figure has to be kept in step with the headings.
    colunas.setHeight(colunasDespesa(colunas, 6.1, true));
}

// Part A: receipts grouped by GRUPO; the group footer totals the receipts.
void TdmQuadroEnsino5::montaReceitas(report::Band& banda) {
    report::Report& r = banda.addSubReport(caixa(0.0, 0.5, 139.7, 5.0)).report();
    // The sub-report steps through its own rows: fields added to its bands come from cdsQ5A, not
    // from the cdsQ5C of the main report.
    r.setPipeline(&cdsQ5A);
    report::Group& grupo = r.addGroup("GRUPO");

    cabecalhoReceitas_ = &grupo.header();
    cabecalhoReceitas_->setHeight(13.6);
    cabecalhoReceitas_->addField(caixa(8.7, 0.5, 116.7, 4.0), "GRUPO", roman(9, true),
                                 Align::Center);
    cabecalhoReceitas_->addRule(7.9, 5.0, 131.2, kReguaGrossa);
    cabecalhoReceitas_->addLabel(caixa(80.2, 5.6, 111.7 - 80.2),
                                 QStringLiteral("Previsão Atualizada"), roman(8, true),
                                 Align::Right);
    cabecalhoReceitas_->addLabel(caixa(113.5, 5.6, 139.2 - 113.5), QStringLiteral("Arrecadação"),
                                 roman(8, true), Align::Right);
    cabecalhoReceitas_->addLabel(caixa(113.5, 9.2, 139.2 - 113.5), QStringLiteral("até o Período"),
                                 roman(8, true), Align::Right);
    cabecalhoReceitas_->addRule(83.6, 13.0, 56.6);
    cabecalhoReceitas_->setBeforePrint([this] { ppGroupHeaderBand1BeforePrint(); });

    report::Band& det = r.detail();
    det.setHeight(3.4);
    det.addField(caixa(8.5, 0.0, 75.7, 3.4), "TITULO", roman(8));
    // Both columns end under their captions: 85.0 + 26.7 is 111.7 and 112.5 + 26.7 is 139.2, the
    // right edges given to the header labels.
    for (const auto& [campo, esquerda] : {std::pair{"VALOR1", 85.0}, std::pair{"VALOR2", 112.5}})
        det.addField(caixa(esquerda, 0.0, 26.7, 3.4), campo, roman(8), Align::Right,
                     QString::fromLatin1(kFormatoValor));

    rodapeReceitas_ = &grupo.footer();
    rodapeReceitas_->setHeight(4.8);
    rodapeReceitas_->addRule(83.6, 0.3, 56.6);
    rodapeReceitas_->addLabel(caixa(8.5, 0.8, 70.0), QStringLiteral("Total da Receita"),
                              roman(8, true));
    for (const auto& [campo, esquerda] : {std::pair{"VALOR1", 85.5}, std::pair{"VALOR2", 113.0}})
        rodapeReceitas_->addSum(caixa(esquerda, 0.8, 26.7), campo, &grupo, roman(8, true),
                                QString::fromLatin1(kFormatoValor));
    rodapeReceitas_->setBeforePrint([this] { ppGroupFooterBand1BeforePrint(); });
}

// Line groups kept on one page, the footnotes after the net lines; deduction sub-groups.
void TdmQuadroEnsino5::montaGrupoDespesas() {
    report::Group& grupo = Relatorio_.addGroup("GRUPO");
    grupo.setKeepTogether(true);
    report::Band& cab = grupo.header();
    cab.setHeight(5.8);
    cab.addField(caixa(kTabelaEsq, 0.5, 278.7 - kTabelaEsq, 4.0), "GRUPO", roman(9, true),
                 Align::Center);
    cab.addRule(kTabelaEsq, 5.2, kTabelaLargura, kReguaGrossa);

    rodapeGrupo_ = &grupo.footer();
    // Each GRUPO has this footer, and its handler hides it for all but the net lines. The second
    // note ends at 5.6 + 3.5 = 9.1, within the 10.0.
    rodapeGrupo_->setHeight(10.0);
    const report::FontSpec arial{QStringLiteral("Arial"), 8, true, false};
    rodapeGrupo_->addLabel(caixa(10.8, 1.6, 268.1), QString::fromUtf8(kNotaProfissionais), arial);
    rodapeGrupo_->addLabel(caixa(10.8, 5.6, 268.1), QString::fromUtf8(kNotaFundeb), arial);
    rodapeGrupo_->setBeforePrint([this] { ppGroupFooterBand4BeforePrint(); });

    // Nested in GRUPO, so sub-groups start afresh with each line group. The band is kept because
    // its handler hides caption and rule together.
    cabecalhoSubgrupo_ = &Relatorio_.addGroup("SUBGRUPO").header();
    cabecalhoSubgrupo_->setHeight(5.2);
    cabecalhoSubgrupo_->addField(caixa(kTabelaEsq, 0.4, 92.9 - kTabelaEsq, 4.0), "SUBGRUPO",
                                 roman(9, true), Align::Center);
    cabecalhoSubgrupo_->addRule(kTabelaEsq, 4.7, kTabelaLargura);
    cabecalhoSubgrupo_->setBeforePrint([this] { ppGroupHeaderBand5BeforePrint(); });
}

void TdmQuadroEnsino5::montaDetalhe() {
    report::Band& det = Relatorio_.detail();
    det.setHeight(4.2);
    camposDespesa(det, kTabelaEsq, true);
}

// Parts D and E one under the other, the signatures under E. The band prints whole: where it
// does not fit under the expenditure table it starts a page.
void TdmQuadroEnsino5::montaResumo() {
    report::Band& resumo = Relatorio_.summary();
    resumo.setDynamicHeight(true);
    resumo.setHeight(57.4);
    const AplicacaoVAAT capital{
        "Recursos recebidos a título de Complementação da União VAAT - Aplicação em Despesas de "
        "Capital - art. 27 "
        "Lei 14.113/2020",
        "Percentual mínimo de aplicação - Despesa de Capital", "15%", true, true};
    // Only part D is given the address of PP_VAAT_ARRECADADO and so supplies the label.
    // VaatArrecadado and VinculaResultado use that pointer directly, so this has to run in the
    // constructor, before either of them.
    const report::Region& d = aplicacaoVAAT(resumo, caixa(0.0, 0.5, kLarguraPagina, 16.0), cdsQ5D,
                                            capital, &PP_VAAT_ARRECADADO);
    const AplicacaoVAAT infantil{
        "Recursos recebidos a título de Complementação da União VAAT - Aplicação em Educação "
        "Infantil - art. 28 "
        "caput e art. 28, parágrafo único, da Lei 14.113/2020",
        "Percentual mínimo de aplicação - Educação Infantil", "50%", false, false};
    report::Region& e =
        aplicacaoVAAT(resumo, caixa(0.0, 17.0, kLarguraPagina, 15.0), cdsQ5E, infantil, nullptr);
    // The tops 0.5, 17.0 and 36.8 are starting places. Part E shifts with part D and the
    // signatures with part E, so growth in D moves the whole chain down; tying the signatures to D
    // instead would miss growth in E.
    e.setShiftRelativeTo(&d);
    MontaAssinaturas(resumo, 36.8, {42.1, 109.0, 176.5});
    for (report::Region* regiao : {RegionESQ, RegionCEN, RegionDIR}) regiao->setShiftRelativeTo(&e);
}

std::string TdmQuadroEnsino5::VaatArrecadado() const {
    return PP_VAAT_ARRECADADO->text().toStdString();
}

void TdmQuadroEnsino5::ppGroupFooterBand1BeforePrint() {
    // Looks at the current row of cdsQ5A, the sub-report's set. Rule, caption and sums sit in this
    // one band, so they disappear together for the minimum-application group.
    rodapeReceitas_->setVisible(campoTexto(cdsQ5A, "GRUPO") != kAplicacaoMinima);
}

void TdmQuadroEnsino5::ppGroupHeaderBand1BeforePrint() {
    // Acts on the components and leaves the band's own visibility alone.
    for (const auto& componente : cabecalhoReceitas_->components()) componente->setVisible(true);
}

void TdmQuadroEnsino5::ppGroupFooterBand4BeforePrint() {
    rodapeGrupo_->setVisible(campoTexto(cdsQ5C, "GRUPO") == kDespesasLiquidas);
}

void TdmQuadroEnsino5::ppGroupHeaderBand5BeforePrint() {
    // A caption of blanks counts as empty: two spaces trim to nothing and hide the band, so such
    // rows follow without a sub-group line. The conversion to QString is there for trimmed().
    cabecalhoSubgrupo_->setVisible(
        !QString::fromStdString(campoTexto(cdsQ5C, "SUBGRUPO")).trimmed().isEmpty());
}

std::vector<rowset::RowSet*> TdmQuadroEnsino5::ConjuntosImpressos() {
    return {&cdsQ5A, &cdsQ5B, &cdsQ5C, &cdsQ5D, &cdsQ5E};
}

void TdmQuadroEnsino5::VinculaResultado(const statements::ResultadoQuadro& resultado) {
    // Without this call the base class would not receive the result, and only the label below
    // would change.
    ModuloRelatorio::VinculaResultado(resultado);
    // The total may be absent from the map. The label then gets zero with two decimals, rather
    // than keeping the amount of an earlier result.
    const auto vaat = resultado.totais.find("ARRECADADO_VAAT");
    PP_VAAT_ARRECADADO->setText(report::formatNumber(
        vaat == resultado.totais.end() ? 0.0 : vaat->second, QStringLiteral("#,0.00")));
}

}  // namespace edumetra::reports
