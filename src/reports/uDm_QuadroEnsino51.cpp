#include "reports/uDm_QuadroEnsino51.h"

#include <vector>

#include "reports/ContemTextos.h"
#include "reports/Fontes.h"
#include "reports/Modulos.h"

namespace edumetra::reports {

using report::Align;

namespace {

const char* const kEntrada = "5.1";
const RegistroModulo<TdmQuadroEnsino51> registro{kEntrada};

const char* const kFormatoValor = "#,0.00;-#,0.00";
const char* const kFormatoPercentual = "#,0.00 %";
const char* const kLegendaVersao =
    "Aplicação com Recursos do FUNDEF - Saldo de Exercícios Anteriores  -  (Layout de acordo com "
    "Quadro 5.1 - AUDESP)";

// The rules run from 5.3 to 278.6; period, annex, unit and page number end near there.
constexpr MedidasLayout kMedidas{.reguaEsq = 5.3,
                                 .reguaDir = 278.6,
                                 .periodoEsq = 224.1,
                                 .periodoDir = 277.5,
                                 .anexoEsq = 262.2,
                                 .anexoDir = 277.4,
                                 .anexoTopo = 3.7,
                                 .unidadeEsq = 265.0,
                                 .paginaEsq = 245.0};
constexpr double kLargura = kMedidas.reguaDir - kMedidas.reguaEsq;

constexpr double kAltTexto = 3.5;
constexpr double kRegraDupla = 2.0;  // the 2-point rules under section and group captions

// The expenditure table: an amount column and its percentage beside it, four times.
struct Coluna {
    const char* valor;
    double esquerdaValor;
    const char* percentual;
    double esquerdaPercentual;
    double esquerdaTitulo;  // the two-line head spans both columns
    const char* titulo;
    const char* subtitulo;
};
constexpr double kLarguraValor = 30.4;
constexpr double kLarguraPercentual = 14.3;
constexpr double kLarguraTitulo = 45.5;
constexpr Coluna kColunas[] = {
    {"DOTACAO", 93.4, "DOTACAO_PER", 124.6, 93.4, "Dotação Atualizada", "(para o Exercício)"},
    {"EMPENHADO", 139.4, "EMPENHADO_PER", 170.7, 139.4, "Despesa Empenhada", "(até o Período)"},
    {"LIQUIDADO", 185.5, "LIQUIDADO_PER", 216.7, 185.5, "Despesa Liquidada", "(até o Período)"},
    {"PAGO", 232.0, "PAGO_PER", 263.0, 231.8, "Despesa Paga", "(até o Período)"},
};

report::Box caixa(double esquerda, double topo, double largura, double altura = kAltTexto) {
    return {esquerda, topo, largura, altura};
}

// Caption/value lines of parts A and C: both bold, the value right-aligned.
void linhasValor(report::Band& detalhe) {
    detalhe.setHeight(3.4);
    detalhe.addField(caixa(8.7, 0.0, 89.2, 3.4), "TITULO", roman(8, true));
    detalhe.addField(caixa(100.3, 0.0, 24.3, 3.4), "VALOR", roman(8, true), Align::Right,
                     QString::fromLatin1(kFormatoValor));
}

}  // namespace

TdmQuadroEnsino51::TdmQuadroEnsino51(const std::string& strConn, const core::Ambiente& ambiente)
    : ModuloRelatorio(kEntrada, strConn, ambiente) {
    MontaPagina();
    Relatorio_.setPipeline(&cdsQ51B);
    montaCabecalho();
    montaGrupoQuadro();
    montaGruposAplicacao();
    montaDetalhe();
    Relatorio_.pageFooter().setHeight(11.9);
    MontaRodape(Relatorio_.pageFooter(), kLegendaVersao, kMedidas);
    montaResumo();
    ContemTextos(Relatorio_);
}

void TdmQuadroEnsino51::montaCabecalho() {
    report::Band& cab = Relatorio_.pageHeader();
    cab.setHeight(34.9);
    MontaBlocoEntidade(cab, kMedidas);
    MontaBlocoTitulo(cab, "Aplicações com Recursos do FUNDEF", kMedidas);
    // The subtitle's 11-point line needs the room down to 33.4; the rule goes under it.
    cab.addLabel(caixa(kMedidas.reguaEsq, 28.9, kLargura, 4.5),
                 QStringLiteral("Saldo de Exercícios Anteriores"), roman(11), Align::Center);
    cab.addRule(kMedidas.reguaEsq, 33.6, kLargura);
}

// The resources to apply (sub-report A) and, below whatever it prints, the heading of the
// expenditure table, in a header of its own (a second group on QUADRO) printed again atop
// every page the table continues on.
void TdmQuadroEnsino51::montaGrupoQuadro() {
    report::Band& cab = Relatorio_.addGroup("QUADRO").header();
    cab.setDynamicHeight(true);
    cab.setHeight(5.0);

    report::Report& a = cab.addSubReport({0.0, 0.0, kLargura + kMedidas.reguaEsq, 5.0}).report();
    a.setPipeline(&cdsQ51A);
    a.title().setHeight(5.0);
    a.title().addLabel(caixa(8.7, 0.4, 150.0, 4.2),
                       QStringLiteral("RECEITAS DE EXERCÍCIOS ANTERIORES NÃO APLICADAS"),
                       roman(9, true));
    linhasValor(a.detail());

    report::Group& tabela = Relatorio_.addGroup("QUADRO");
    tabela.setReprintHeader(true);
    report::Band& colunas = tabela.header();
    constexpr double t = 1.0;
    colunas.addRule(kMedidas.reguaEsq, t, kLargura);
    colunas.addLabel(caixa(5.6, t + 0.8, 278.9 - 5.6, 4.2),
                     QStringLiteral("DESPESAS COM RECURSOS DO FUNDEF"), roman(9, true),
                     Align::Center);
    colunas.addRule(kMedidas.reguaEsq, t + 5.4, kLargura, kRegraDupla);
    for (const Coluna& c : kColunas) {
        colunas.addLabel(caixa(c.esquerdaTitulo, t + 6.2, kLarguraTitulo),
                         QString::fromUtf8(c.titulo), roman(8, true), Align::Center);
        colunas.addLabel(caixa(c.esquerdaTitulo, t + 9.7, kLarguraTitulo),
                         QString::fromUtf8(c.subtitulo), roman(8, true), Align::Center);
        colunas.addRule(c.esquerdaTitulo, t + 13.4, kLarguraTitulo);
        colunas.addLabel(caixa(c.esquerdaValor, t + 14.0, kLarguraValor), QStringLiteral("Valor"),
                         roman(8, true), Align::Right);
        colunas.addLabel(caixa(c.esquerdaPercentual, t + 14.0, kLarguraPercentual),
                         QStringLiteral("%"), roman(8, true), Align::Right);
    }
    colunas.addRule(93.4, t + 18.0, 277.3 - 93.4);
    colunas.setHeight(t + 18.8);
}

// Application, deductions and net expenditure, each group kept together on a page; the
// sub-group line prints also where the sub-group is empty.
void TdmQuadroEnsino51::montaGruposAplicacao() {
    report::Group& grupo = Relatorio_.addGroup("GRUPO");
    grupo.setKeepTogether(true);
    report::Band& cabGrupo = grupo.header();
    cabGrupo.setHeight(5.6);
    cabGrupo.addField(caixa(5.6, 0.4, 278.7 - 5.6, 4.2), "GRUPO", roman(9, true), Align::Center);
    cabGrupo.addRule(kMedidas.reguaEsq, 5.0, kLargura, kRegraDupla);

    report::Band& cabSubgrupo = Relatorio_.addGroup("SUBGRUPO").header();
    cabSubgrupo.setHeight(4.8);
    cabSubgrupo.addField(caixa(5.6, 0.3, 92.9 - 5.6, 4.0), "SUBGRUPO", roman(9, true),
                         Align::Center);
    cabSubgrupo.addRule(kMedidas.reguaEsq, 4.4, kLargura);
}

void TdmQuadroEnsino51::montaDetalhe() {
    report::Band& det = Relatorio_.detail();
    det.setHeight(4.2);
    det.addField(caixa(5.6, 0.4, 92.6 - 5.6), "TITULO", roman(8), Align::Center);
    for (const Coluna& c : kColunas) {
        det.addField(caixa(c.esquerdaValor, 0.4, kLarguraValor), c.valor, roman(8), Align::Right,
                     QString::fromLatin1(kFormatoValor));
        det.addField(caixa(c.esquerdaPercentual, 0.4, kLarguraPercentual), c.percentual, roman(8),
                     Align::Right, QString::fromLatin1(kFormatoPercentual));
    }
}

// The balance still to apply (sub-report C) and, below it, the signatures. The band is only
// as high as what it shows, so hidden signatures take no room on the page.
void TdmQuadroEnsino51::montaResumo() {
    report::Band& resumo = Relatorio_.summary();
    resumo.setDynamicHeight(true);
    resumo.setHeight(6.0);

    report::SubReport& saldo = resumo.addSubReport({0.0, 0.0, kLargura + kMedidas.reguaEsq, 5.0});
    report::Report& c = saldo.report();
    c.setPipeline(&cdsQ51C);
    c.title().setHeight(2.6);
    c.title().addRule(kMedidas.reguaEsq, 0.4, 123.0, kRegraDupla);
    c.title().addRule(kMedidas.reguaEsq, 1.6, kLargura);
    linhasValor(c.detail());

    MontaAssinaturas(resumo, 6.0, {42.1, 109.0, 176.5});
    for (report::Region* regiao : {RegionESQ, RegionCEN, RegionDIR})
        regiao->setShiftRelativeTo(&saldo);
}

std::vector<rowset::RowSet*> TdmQuadroEnsino51::ConjuntosImpressos() {
    return {&cdsQ51A, &cdsQ51B, &cdsQ51C};
}

}  // namespace edumetra::reports
