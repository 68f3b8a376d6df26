/*
 * Lays out the statement of education's financial movement as one banded report over a single row
 * set, cdsQ4. The constructor builds the bands once: page header, nested groups, detail line,
 * footer and signatures. Labels whose wording varies by section start empty and are kept as
 * pointers. While printing, the before-print handlers read the current row, chiefly its QUADRO,
 * then fill those labels and show or hide group headers. Sections "1" and "2" thus share one set
 * of groups, and the order in which the groups are added is their nesting.
 */
#include "reports/uDm_QuadroEnsino4.h"

#include <cmath>

#include "reports/ContemTextos.h"
#include "reports/Fontes.h"
#include "reports/Modulos.h"

namespace edumetra::reports {

using report::Align;

namespace {

const char* const kEntrada = "4";
const RegistroModulo<TdmQuadroEnsino4> registro{kEntrada};

// Lines and totals alike print a negative amount with its sign, so that a total reads as the
// sum of the lines under it.
const char* const kFormatoValor = "#,0.00;-#,0.00";
const char* const kLegendaVersao =
    "Movimentação Financeira da Educação -  (Layout de acordo com Quadro 4 - AUDESP)";

// The title rules run from 8.2 to 272.3; period, annex, unit and page number end there.
const MedidasLayout kMedidas{.reguaEsq = 8.2,
                             .reguaDir = 272.3,
                             .periodoEsq = 218.9,
                             .periodoDir = 272.3,
                             .anexoEsq = 258.8,
                             .anexoDir = 272.3,
                             .anexoTopo = 9.8,
                             .unidadeEsq = 262.3,
                             .paginaEsq = 245.6};

constexpr double kAltLinha = 4.0;  // one printed line of 8-point text
constexpr double kAltTexto = 3.5;

// The four amounts: field, left edge and right edge of the total in the group headers and
// the section footer (right edges those of the detail columns).
struct ColunaTotal {
    const char* campo;
    double esquerda, direita;
};
constexpr ColunaTotal kTotais[] = {{"SALDO_ANT", 171.4, 191.8},
                                   {"ENTRADAS", 194.7, 219.4},
                                   {"SAIDAS", 222.2, 242.7},
                                   {"SALDO", 247.4, 267.8}};

report::Box caixa(double esquerda, double topo, double largura) {
    return {esquerda, topo, largura, kAltTexto};
}

// A label right-aligned so that it ends at `direita`.
report::Label& aDireita(report::Band& banda, double direita, double topo, double largura,
                        const char* texto) {
    // The left edge is derived: for the previous balance, 196.4 - 29.2 gives 167.2, where the
    // SALDO_ANT box of the detail line begins.
    return banda.addLabel(caixa(direita - largura, topo, largura), QString::fromUtf8(texto),
                          roman(8, true), Align::Right);
}

}  // namespace

TdmQuadroEnsino4::TdmQuadroEnsino4(const std::string& strConn, const core::Ambiente& ambiente)
    : ModuloRelatorio(kEntrada, strConn, ambiente) {
    MontaPagina();
    Relatorio_.setPipeline(&cdsQ4);
    montaCabecalho();
    montaGrupos();
    montaDetalhe();
    Relatorio_.pageFooter().setHeight(11.9);
    MontaRodape(Relatorio_.pageFooter(), kLegendaVersao, kMedidas);
    Relatorio_.summary().setHeight(34.0);
    MontaAssinaturas(Relatorio_.summary(), 10.0, {42.1, 109.0, 176.5});
    ContemTextos(Relatorio_);
}

void TdmQuadroEnsino4::montaCabecalho() {
    report::Band& cab = Relatorio_.pageHeader();
    cab.setHeight(30.0);
    MontaBlocoEntidade(cab, kMedidas);
    MontaBlocoTitulo(cab, "Movimentação Financeira da Educação", kMedidas);
}

// Groups, outermost first. The rows come ordered by entity, so an entity's lines are
// together; the outermost group on the entity makes every entity start its sections anew
// even when two neighbouring entities print the same section.
void TdmQuadroEnsino4::montaGrupos() {
    Relatorio_.addGroup("UG");
    report::Group& quadro = Relatorio_.addGroup("QUADRO");
    montaGrupoQuadro(quadro);

    report::Group& adm = Relatorio_.addGroup("ADM");
    cabecalhoAdm_ = &montaGrupoSimples(adm, &adm);
    ppAdm = &cabecalhoAdm_->addLabel(caixa(8.2, 0.3, 150.0), QString(), roman(8, true));
    // The lambda holds `this`, so the module has to stay at the same address for as long as the
    // report can call it. The same goes for the other handlers.
    cabecalhoAdm_->setBeforePrint([this] { ppGroupHeaderBand1BeforePrint(); });

    // The line-group caption: breaks where the line group changes, so that a group's total
    // (section A's "DISPONIBILIDADES" over cash and banks) covers all of its lines.
    report::Group& seq = Relatorio_.addGroup("GRUPO");
    // The null argument leaves this caption without sums. GRUPO is grouped on again further in,
    // and that inner header shows where this one is hidden.
    cabecalhoSeq_ = &montaGrupoSimples(seq, nullptr);
    ppSEQ = &cabecalhoSeq_->addLabel(caixa(8.2, 0.3, 158.0), QString(), roman(8, true));
    cabecalhoSeq_->setBeforePrint([this] { ppGroupHeaderBand7BeforePrint(); });

    // This header has no handler that hides it, so it serves both sections. Its boxes join edge to
    // edge: 8.2 + 10.9 is 19.1, 19.1 + 6.3 is 25.4, and 25.4 + 141.0 ends at 166.4, left of the
    // first total at 171.4.
    report::Group& ug = Relatorio_.addGroup("UG");
    report::Band& cabUg = montaGrupoSimples(ug, &ug);
    cabUg.addLabel(caixa(8.2, 0.3, 10.9), QStringLiteral("Órgão:"), roman(8, true));
    cabUg.addField(caixa(19.1, 0.3, 6.3), "UG", roman(8, true));
    cabUg.addField(caixa(25.4, 0.3, 141.0), "NOMEEMPRESA", roman(8, true));

    report::Group& fonte = Relatorio_.addGroup("FONGRUPO");
    cabecalhoFonte_ = &montaGrupoSimples(fonte, &fonte);
    cabecalhoFonte_->addField(caixa(26.7, 0.3, 9.5), "FONGRUPO", roman(8, true));
    cabecalhoFonte_->addField(caixa(36.2, 0.3, 130.2), "FONGRUPODESC", roman(8, true));
    cabecalhoFonte_->setBeforePrint([this] { ppGroupHeaderBand3BeforePrint(); });

    // Nested inside FONGRUPO, this second group on GRUPO totals the lines of one group within one
    // source, while the outer one spans the sources.
    report::Group& grupo = Relatorio_.addGroup("GRUPO");
    cabecalhoGrupo_ = &montaGrupoSimples(grupo, &grupo);
    cabecalhoGrupo_->addField(caixa(26.7, 0.3, 139.4), "GRUPO", roman(8, true));
    cabecalhoGrupo_->setBeforePrint([this] { ppGroupHeaderBand4BeforePrint(); });

    report::Group& titulo = Relatorio_.addGroup("TITULO");
    cabecalhoTitulo_ = &montaGrupoSimples(titulo, &titulo);
    cabecalhoTitulo_->addField(caixa(32.3, 0.3, 133.6), "TITULO", roman(8, true));
    cabecalhoTitulo_->setBeforePrint([this] { ppGroupHeaderBand5BeforePrint(); });
}

// Section title and the two heading lines, reprinted atop each page of the section; the
// footer carries the section's totals.
void TdmQuadroEnsino4::montaGrupoQuadro(report::Group& grupo) {
    grupo.setNewPage(true);
    grupo.setReprintHeader(true);
    report::Band& cab = grupo.header();
    cab.setHeight(16.2);
    const double largura = kMedidas.reguaDir - kMedidas.reguaEsq;
    // Left empty here, as are ppOrgao and ppNome: their wording depends on the section, which is
    // known only when the header prints.
    ppLblQuadro = &cab.addLabel({8.2, 0.8, 150.0, 4.0}, QString(), roman(9, true));
    cab.addRule(8.2, 5.6, largura);
    cab.addLabel(caixa(8.2, 6.3, 91.0 - 8.2), QStringLiteral("Classificação Contábil"),
                 roman(8, true), Align::Center);
    cab.addLabel(caixa(92.3, 6.3, 166.4 - 92.3), QStringLiteral("Domicílio Bancário"),
                 roman(8, true), Align::Center);
    // The two balance headings end where the debit/credit mark ends, not the amount: the mark's
    // box at 192.4 is 4.0 wide and so reaches 196.4. The movement heading spans both movement
    // columns, from 196.8 to 242.6.
    aDireita(cab, 196.4, 6.3, 29.2, "Saldo Ex. Anterior");
    aDireita(cab, 242.6, 6.3, 45.8, "Movimento até o Trimestre");
    aDireita(cab, 272.3, 6.3, 28.6, "Saldo Atual");
    cab.addRule(8.2, 10.3, largura);
    ppOrgao = &cab.addLabel(caixa(8.2, 11.0, 10.3), QString(), roman(8, true));
    cab.addLabel(caixa(18.5, 11.0, 13.8), QStringLiteral("Código"), roman(8, true));
    ppNome = &cab.addLabel(caixa(32.3, 11.0, 59.3), QString(), roman(8, true));
    // These left edges repeat those of BANCO, AGENCIA, CONTA and CONTANOME in montaDetalhe; change
    // both together.
    const std::pair<const char*, double> colunas[] = {
        {"Banco", 92.1}, {"Agência", 102.9}, {"Conta", 116.7}, {"Nome", 137.6}};
    for (const auto& [texto, esquerda] : colunas)
        cab.addLabel(caixa(esquerda, 11.0, 20.0), QString::fromUtf8(texto), roman(8, true));
    aDireita(cab, 196.4, 11.0, 29.2, "Saldo D/");
    aDireita(cab, 219.4, 11.0, 22.6, "Entradas");
    aDireita(cab, 242.7, 11.0, 22.8, "Saídas");
    aDireita(cab, 272.3, 11.0, 28.6, "Valor D/");
    cab.addRule(8.2, 15.0, largura);
    cab.setBeforePrint([this] { ppGroupHeaderBand6BeforePrint(); });

    report::Band& rodape = grupo.footer();
    rodape.setHeight(6.0);
    rodape.addRule(8.2, 0.6, largura);
    rodape.addLabel(caixa(8.2, 1.3, 30.0), QStringLiteral("TOTAL:"), roman(8, true));
    montaTotais(rodape, &grupo, 1.3);
}

// A one-line header band with the group's totals (none when `totais` is null).
report::Band& TdmQuadroEnsino4::montaGrupoSimples(report::Group& grupo,
                                                  const report::Group* totais) {
    report::Band& cab = grupo.header();
    cab.setHeight(kAltLinha);
    if (totais) montaTotais(cab, totais, 0.3);
    return cab;
}

void TdmQuadroEnsino4::montaTotais(report::Band& banda, const report::Group* grupo, double topo) {
    // Headers and the section footer share these columns; only the group to sum over and the
    // vertical position differ. The group passed must be the band's own, or the band would show
    // the total of another scope.
    for (const ColunaTotal& c : kTotais)
        banda.addSum(caixa(c.esquerda, topo, c.direita - c.esquerda), c.campo, grupo,
                     roman(8, true), QString::fromLatin1(kFormatoValor));
}

void TdmQuadroEnsino4::montaDetalhe() {
    report::Band& det = Relatorio_.detail();
    det.setHeight(kAltLinha);
    struct Campo {
        const char* nome;
        double esquerda, largura;
    };
    const Campo textos[] = {{"VINGRUPO", 18.5, 6.1},       {"VINCODIGO", 24.6, 6.1},
                            {"VINCODIGONOME", 32.3, 59.3}, {"BANCO", 92.1, 10.8},
                            {"AGENCIA", 102.9, 13.8},      {"CONTA", 116.7, 20.9},
                            {"CONTANOME", 137.6, 28.8}};
    for (const Campo& c : textos) det.addField(caixa(c.esquerda, 0.3, c.largura), c.nome, roman(8));
    // The hyphen fills the gap between code and name: VINCODIGO ends at 24.6 + 6.1 = 30.7, the
    // hyphen is 1.6 wide, and VINCODIGONOME starts at 32.3.
    det.addLabel(caixa(30.7, 0.3, 1.6), QStringLiteral("-"), roman(8));
    const Campo valores[] = {{"SALDO_ANT", 167.2, 24.6},
                             {"ENTRADAS", 196.8, 22.6},
                             {"SAIDAS", 219.9, 22.8},
                             {"SALDO", 243.7, 24.1}};
    for (const Campo& c : valores)
        det.addField(caixa(c.esquerda, 0.3, c.largura), c.nome, roman(8), Align::Right,
                     QString::fromLatin1(kFormatoValor));
    ppTipoAnt_ = &det.addField(caixa(192.4, 0.3, 4.0), "TIPOANT", roman(8), Align::Right);
    ppTipo_ = &det.addField(caixa(268.3, 0.3, 4.0), "TIPO", roman(8), Align::Right);
    det.setBeforePrint([this] { ppDetailBandBeforePrint(); });
}

// A zero balance is neither debit nor credit: its mark is left blank.
void TdmQuadroEnsino4::ppDetailBandBeforePrint() {
    const auto naoZero = [this](const char* campo) {
        // The limit is half of the last printed decimal: 0.004 shows as 0.00 and loses its mark,
        // while -0.01 keeps it, since the sign is dropped before comparing.
        return std::abs(cdsQ4.value(campo).asDouble()) >= 0.005;
    };
    // Set in both directions for each line, so a mark hidden on one row comes back on the next.
    ppTipoAnt_->setVisible(naoZero("SALDO_ANT"));
    ppTipo_->setVisible(naoZero("SALDO"));
}

// Reads the row the set stands on at the moment of the call, so the answer fits the band being
// printed only when asked from a before-print handler.
std::string TdmQuadroEnsino4::quadroAtual() const { return cdsQ4.value("QUADRO").asString(); }

void TdmQuadroEnsino4::ppGroupHeaderBand6BeforePrint() {
    const std::string quadro = quadroAtual();
    // The two headings change roles: in section "2" the source stands first and "Órgão" moves to
    // the name column. Any other value leaves the labels with the text they had.
    if (quadro == "1") {
        ppLblQuadro->setText("A) MOVIMENTAÇÃO BANCÁRIA");
        ppOrgao->setText("Órgão");
        ppNome->setText("Nome");
    } else if (quadro == "2") {
        ppLblQuadro->setText("B) MOVIMENTAÇÃO POR FONTE DE RECURSOS");
        ppOrgao->setText("Fonte");
        ppNome->setText("Órgão");
    }
}

void TdmQuadroEnsino4::ppGroupHeaderBand1BeforePrint() {
    cabecalhoAdm_->setVisible(quadroAtual() == "1");
    // Only "D" gives the direct administration; any other value, an empty one included, gets the
    // indirect caption. The text is set even when the band is hidden.
    ppAdm->setText(cdsQ4.value("ADM").asString() == "D" ? "ÓRGÃOS DA ADMINISTRAÇÃO DIRETA"
                                                        : "ÓRGÃOS DA ADMINISTRAÇÃO INDIRETA");
}

void TdmQuadroEnsino4::ppGroupHeaderBand7BeforePrint() {
    cabecalhoSeq_->setVisible(quadroAtual() == "2");
    ppSEQ->setText(cdsQ4.value("GRUPO").asString());
}

void TdmQuadroEnsino4::ppGroupHeaderBand3BeforePrint() {
    // This header is hidden for "1" alone and the two below for "2" alone, whereas the ADM and
    // line-group captions need an exact match to show. A further section value would therefore
    // show these three and hide those two.
    cabecalhoFonte_->setVisible(quadroAtual() != "1");
}

void TdmQuadroEnsino4::ppGroupHeaderBand4BeforePrint() {
    cabecalhoGrupo_->setVisible(quadroAtual() != "2");
}

void TdmQuadroEnsino4::ppGroupHeaderBand5BeforePrint() {
    cabecalhoTitulo_->setVisible(quadroAtual() != "2");
}

std::vector<rowset::RowSet*> TdmQuadroEnsino4::ConjuntosImpressos() { return {&cdsQ4}; }

}  // namespace edumetra::reports
