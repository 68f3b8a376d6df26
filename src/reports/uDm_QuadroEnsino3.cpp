#include "reports/uDm_QuadroEnsino3.h"

#include "reports/ContemTextos.h"
#include "reports/Fontes.h"
#include "reports/Modulos.h"

namespace edumetra::reports {

using report::Align;

namespace {

const char* const kEntrada = "3";
const RegistroModulo<TdmQuadroEnsino3> registro{kEntrada};

const char* const kFormatoValor = "#,0.00;-#,0.00";
const char* const kLegendaVersao =
    "Despesas com Educação  -  (Layout de acordo com Quadro 3 - AUDESP)";

// The title rules, the shading and the footer run from 5.3 to 278.6; period, annex, unit and
// page number end there.
const MedidasLayout kMedidas{.reguaEsq = 5.3,
                             .reguaDir = 278.6,
                             .periodoEsq = 225.2,
                             .periodoDir = 278.6,
                             .anexoEsq = 256.4,
                             .anexoDir = 278.6,
                             .anexoTopo = 9.8,
                             .unidadeEsq = 264.6,
                             .paginaEsq = 245.0};
constexpr double kLargura = 278.6 - 5.3;  // from the left to the right end of the rules

constexpr double kAltLinha = 4.0;  // one printed line of 8-point text
constexpr double kAltTexto = 3.5;
constexpr double kLarguraValor = 20.3;

// The five amounts and the left edges of their columns, the same in every band.
struct Coluna {
    const char* campo;
    double esquerda;
    const char* linha1;
    const char* linha2;
};
constexpr Coluna kValores[] = {{"INICIAL", 170.4, "Dotação", "Inicial"},
                               {"ATUALIZADO", 191.8, "Dotação", "Atualizada"},
                               {"EMPENHADO", 213.3, "Despesa", "Empenhada"},
                               {"LIQUIDADO", 235.5, "Despesa", "Liquidada"},
                               {"PAGO", 257.2, "Despesa", "Paga"}};

struct Texto {
    const char* campo;
    double esquerda, largura;
};

report::Box caixa(double esquerda, double topo, double largura) {
    return {esquerda, topo, largura, kAltTexto};
}

// Bold texts of a group header on one line.
void textos(report::Band& banda, std::initializer_list<Texto> campos) {
    for (const Texto& t : campos)
        banda.addField(caixa(t.esquerda, 0.3, t.largura), t.campo, roman(8, true));
}

// The group's (or, with no group, the report's) totals of the five amounts, computed ahead.
void totais(report::Band& banda, const report::Group* grupo, double topo) {
    for (const Coluna& c : kValores)
        banda.addSum(caixa(c.esquerda, topo, kLarguraValor), c.campo, grupo, roman(8, true),
                     QString::fromLatin1(kFormatoValor));
}

}  // namespace

TdmQuadroEnsino3::TdmQuadroEnsino3(const std::string& strConn, const core::Ambiente& ambiente)
    : ModuloRelatorio(kEntrada, strConn, ambiente) {
    MontaPagina();
    Relatorio_.setPipeline(&cdsQ3);
    montaCabecalho();
    montaGrupos();
    montaDetalhe();
    Relatorio_.pageFooter().setHeight(11.9);
    MontaRodape(Relatorio_.pageFooter(), kLegendaVersao, kMedidas);
    montaResumo();
    // Every run starts with the same shading: the first detail line plain, the second shaded,
    // however many lines the previous run printed.
    Relatorio_.setBeforePrint([this] {
        RelatorioBeforePrint();
        ppShape2->setVisible(true);
    });
    ContemTextos(Relatorio_);
}

void TdmQuadroEnsino3::montaCabecalho() {
    report::Band& cab = Relatorio_.pageHeader();
    cab.setHeight(41.0);
    MontaBlocoEntidade(cab, kMedidas);
    montaTitulo(cab);
    montaColunas(cab);
}

// Title and subtitle between two rules, the unit at the right of the title line.
void TdmQuadroEnsino3::montaTitulo(report::Band& cab) {
    cab.addRule(kMedidas.reguaEsq, 22.5, kLargura);
    TITULO = &cab.addLabel({kMedidas.reguaEsq, 23.5, kLargura, 4.6},
                           QStringLiteral("Despesas com Educação"), roman(11, true), Align::Center);
    ppUnidade =
        &cab.addLabel(caixa(kMedidas.unidadeEsq, 23.5, kMedidas.reguaDir - kMedidas.unidadeEsq),
                      QStringLiteral("R$ 1"), roman(8), Align::Right);
    cab.addLabel({kMedidas.reguaEsq, 28.2, kLargura, 3.8},
                 QStringLiteral(
                     "Despesas Orçamentárias com Recursos Próprios, Vinculados, FUNDEF e FUNDEB do "
                     "Exercício e de Exercícios Anteriores"),
                 roman(9, false, true), Align::Center);
    cab.addRule(kMedidas.reguaEsq, 32.3, kLargura);
}

// The column headings on two lines and the closing rule.
void TdmQuadroEnsino3::montaColunas(report::Band& cab) {
    constexpr double linha1 = 33.0, linha2 = 36.5;
    struct Titulo {
        double esquerda, largura;
        const char* texto1;
        const char* texto2;
    };
    const Titulo titulos[] = {{5.3, 11.0, "Função", nullptr},
                              {16.9, 11.0, "Sub", "Função"},
                              {28.3, 13.0, "Fonte", "Recurso"},
                              {42.1, 12.0, "Aplic.", "Cód."}};
    for (const Titulo& t : titulos) {
        cab.addLabel(caixa(t.esquerda, linha1, t.largura), QString::fromUtf8(t.texto1),
                     roman(8, true));
        if (t.texto2)
            cab.addLabel(caixa(t.esquerda, linha2, t.largura), QString::fromUtf8(t.texto2),
                         roman(8, true));
    }
    cab.addLabel(caixa(62.4, (linha1 + linha2) / 2, 60.0),
                 QStringLiteral("Classificação Econômica"), roman(8, true));
    for (const Coluna& c : kValores) {
        cab.addLabel(caixa(c.esquerda, linha1, kLarguraValor), QString::fromUtf8(c.linha1),
                     roman(8, true), Align::Right);
        cab.addLabel(caixa(c.esquerda, linha2, kLarguraValor), QString::fromUtf8(c.linha2),
                     roman(8, true), Align::Right);
    }
    cab.addRule(kMedidas.reguaEsq, 40.3, kLargura);
}

// Groups, outermost first; none reprints its header on later pages and every footer is
// empty. Each section starts a new page.
void TdmQuadroEnsino3::montaGrupos() {
    report::Group& quadro = Relatorio_.addGroup("QUADRO");
    quadro.setNewPage(true);
    quadro.header().setHeight(kAltLinha);
    textos(quadro.header(), {{"TITULO", 5.3, 163.2}});
    totais(quadro.header(), &quadro, 0.3);

    report::Group& subfuncao = Relatorio_.addGroup("SUBFUNCAO");
    subfuncao.header().setHeight(kAltLinha);
    textos(subfuncao.header(), {{"SUBFUNCAO", 12.4, 8.8}, {"FUNCAONOME", 21.2, 147.4}});
    totais(subfuncao.header(), &subfuncao, 0.3);

    report::Group& fonte = Relatorio_.addGroup("FONGRUPO");
    fonte.header().setHeight(kAltLinha);
    textos(fonte.header(), {{"FONGRUPO", 20.6, 7.7}, {"FONGRUPODESC", 28.3, 140.2}});
    totais(fonte.header(), &fonte, 0.3);

    // A break on the application group, without a band of its own.
    Relatorio_.addGroup("VINGRUPO");

    report::Group& codigo = Relatorio_.addGroup("VINCODIGO");
    codigo.header().setHeight(kAltLinha);
    textos(codigo.header(),
           {{"VINGRUPO", 28.3, 8.5}, {"VINCODIGO", 36.8, 8.7}, {"VINCODIGONOME", 45.5, 139.4}});
    totais(codigo.header(), &codigo, 0.3);
}

void TdmQuadroEnsino3::montaDetalhe() {
    report::Band& det = Relatorio_.detail();
    det.setHeight(kAltLinha);
    // Behind the texts: added first, drawn first.
    ppShape2 = &det.addShape({kMedidas.reguaEsq, 0.0, kLargura, kAltLinha}, QColor(233, 233, 233));
    const Texto campos[] = {{"FUNCAO", 5.3, 7.1},     {"SUBFUNCAO", 12.4, 8.2},
                            {"FONGRUPO", 20.6, 7.7},  {"VINGRUPO", 28.3, 8.5},
                            {"VINCODIGO", 36.8, 9.2}, {"CATEC", 46.0, 18.3},
                            {"NOME", 65.9, 103.5}};
    for (const Texto& t : campos)
        det.addField(caixa(t.esquerda, 0.3, t.largura), t.campo, roman(8));
    det.addLabel(caixa(64.3, 0.3, 1.6), QStringLiteral("-"), roman(8));
    for (const Coluna& c : kValores)
        det.addField(caixa(c.esquerda, 0.3, kLarguraValor), c.campo, roman(8), Align::Right,
                     QString::fromLatin1(kFormatoValor));
    det.setBeforePrint([this] { ppDetailBand1BeforePrint(); });
}

// A rule, the grand totals of both sections and the signature regions.
void TdmQuadroEnsino3::montaResumo() {
    report::Band& resumo = Relatorio_.summary();
    resumo.setHeight(34.0);
    resumo.addRule(kMedidas.reguaEsq, 0.6, kLargura);
    resumo.addLabel(caixa(5.3, 1.3, 30.0), QStringLiteral("TOTAL:"), roman(8, true));
    totais(resumo, nullptr, 1.3);
    MontaAssinaturas(resumo, 10.0, {42.1, 109.0, 176.5});
}

void TdmQuadroEnsino3::ppDetailBand1BeforePrint() { ppShape2->setVisible(!ppShape2->visible()); }

std::vector<rowset::RowSet*> TdmQuadroEnsino3::ConjuntosImpressos() { return {&cdsQ3}; }

}  // namespace edumetra::reports
