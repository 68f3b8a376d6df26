#include "reports/uDm_QuadroEnsino2.h"

#include "core/BaseDados.h"
#include "reports/ContemTextos.h"
#include "reports/Fontes.h"
#include "reports/Modulos.h"

namespace edumetra::reports {

using report::Align;

namespace {

const char* const kEntrada = "2";
const RegistroModulo<TdmQuadroEnsino2> registro{kEntrada};

const char* const kFormatoValor = "#,0.00;-#,0.00";
const char* const kLegendaVersao =
    "Receitas Vinculadas de Educação  -  (Layout de acordo com Quadro 2 - AUDESP)";

// The title and footer rules run from 18.8 to 270.1; period, annex, unit and page number end there.
constexpr MedidasLayout kMedidas{.reguaEsq = 18.8,
                                 .reguaDir = 270.1,
                                 .periodoEsq = 216.7,
                                 .periodoDir = 270.1,
                                 .anexoEsq = 247.9,
                                 .anexoDir = 270.1,
                                 .anexoTopo = 9.8,
                                 .unidadeEsq = 264.2,
                                 .paginaEsq = 253.4};
constexpr double kLargura = kMedidas.reguaDir - kMedidas.reguaEsq;

constexpr double kAltLinha = 4.0;  // one printed line of 8-point text
constexpr double kAltTexto = 3.5;
constexpr double kLarguraValor = 26.7;

// Left edges of the three amounts in group headers, section footer and grand total.
struct Valor {
    const char* campo;
    double esquerda;
};
constexpr Valor kTotais[] = {{"PREV_INICIAL", 182.0}, {"PREV_ATUAL", 212.5}, {"ACUMULADO", 242.9}};

struct Texto {
    const char* campo;
    double esquerda, largura;
};

report::Box caixa(double esquerda, double topo, double largura, double altura = kAltTexto) {
    return {esquerda, topo, largura, altura};
}

void textos(report::Band& banda, std::initializer_list<Texto> campos, bool negrito) {
    for (const Texto& t : campos)
        banda.addField(caixa(t.esquerda, 0.3, t.largura), t.campo, roman(8, negrito));
}

// The group's (or, with no group, the report's) totals of the three amounts, computed ahead.
// Returns the initial-forecast total.
report::SumField& totais(report::Band& banda, const report::Group* grupo, double topo) {
    report::SumField* inicial = nullptr;
    for (const Valor& v : kTotais) {
        report::SumField& soma =
            banda.addSum(caixa(v.esquerda, topo, kLarguraValor), v.campo, grupo, roman(8, true),
                         QString::fromLatin1(kFormatoValor));
        if (!inicial) inicial = &soma;
    }
    return *inicial;
}

}  // namespace

TdmQuadroEnsino2::TdmQuadroEnsino2(const std::string& strConn, const core::Ambiente& ambiente)
    : ModuloRelatorio(kEntrada, strConn, ambiente) {
    MontaPagina();
    Relatorio_.setPipeline(&cdsQ2);
    montaCabecalho();
    montaGrupoQuadro();
    montaGruposFonte();
    montaDetalhe();
    Relatorio_.pageFooter().setHeight(11.9);
    MontaRodape(Relatorio_.pageFooter(), kLegendaVersao, kMedidas);
    montaResumo();
    ContemTextos(Relatorio_);
}

void TdmQuadroEnsino2::montaCabecalho() {
    report::Band& cab = Relatorio_.pageHeader();
    cab.setHeight(30.0);
    MontaBlocoEntidade(cab, kMedidas);
    MontaBlocoTitulo(cab, "Relatório das Receitas Vinculadas de Educação", kMedidas);
}

// Column headings and the section title, printed at each section start and again atop each
// following page of the section; the section's subtotal in the footer.
void TdmQuadroEnsino2::montaGrupoQuadro() {
    report::Group& quadro = Relatorio_.addGroup("QUADRO");
    quadro.setReprintHeader(true);
    report::Band& cab = quadro.header();
    cab.setHeight(15.2);
    constexpr double linha1 = 0.8, linha2 = 4.6, entre = 2.7;
    struct Titulo {
        double esquerda, largura, topo;
        const char* texto;
        Align alinhamento;
    };
    const Titulo titulos[] = {
        {19.8, 7.5, linha1, "Fonte", Align::Left},
        {19.6, 11.1, linha2, "Recurso", Align::Left},
        {33.3, 6.2, linha1, "Cód.", Align::Left},
        {33.1, 7.5, linha2, "Aplic.", Align::Left},
        {44.5, 47.7, entre, "Classificação Econômica da Receita", Align::Left},
        {180.2, 28.6, linha1, "Previsão Inicial", Align::Right},
        {180.2, 28.6, linha2, "do Exercício", Align::Right},
        {210.1, 29.1, linha1, "Previsão Atualizada", Align::Right},
        {210.1, 29.1, linha2, "do Exercício", Align::Right},
        {240.2, 28.8, linha1, "Arrecadação", Align::Right},
        {240.2, 28.8, linha2, "até o Período", Align::Right},
    };
    for (const Titulo& t : titulos)
        cab.addLabel(caixa(t.esquerda, t.topo, t.largura), QString::fromUtf8(t.texto),
                     roman(8, true), t.alinhamento);
    cab.addRule(kMedidas.reguaEsq, 8.7, kLargura);
    ppLblTitulo = &cab.addLabel(caixa(19.6, 9.5, 271.0 - 19.6, 4.2), QString(), roman(9, true),
                                Align::Center);
    cab.addRule(kMedidas.reguaEsq, 14.2, kLargura);
    cab.setBeforePrint([this] { ppGroupHeaderBand1BeforePrint(); });

    report::Band& rodape = quadro.footer();
    rodape.setHeight(kAltLinha + 1.0);
    rodape.addLabel(caixa(19.3, 0.8, 100.0), QStringLiteral("SUBTOTAL DAS RECEITAS"),
                    roman(8, true));
    totais(rodape, &quadro, 0.8);
}

// Source groups start over for each line of a section (transfers, then financial income):
// the line number breaks them even when the source repeats across the two lines.
void TdmQuadroEnsino2::montaGruposFonte() {
    report::Group& linha = Relatorio_.addGroup("SEQ");
    linha.setReprintHeader(true);

    report::Group& fonte = Relatorio_.addGroup("FONGRUPO");
    fonte.setReprintHeader(true);
    fonte.header().setHeight(kAltLinha);
    textos(fonte.header(), {{"FONGRUPO", 19.6, 8.5}, {"FONGRUPODESC", 28.3, 151.9}}, true);
    totais(fonte.header(), &fonte, 0.3).setSuppressRepeated(true);

    // A break on the application group, without a band of its own.
    Relatorio_.addGroup("VINGRUPO").setReprintHeader(true);

    report::Group& codigo = Relatorio_.addGroup("VINCODIGO");
    codigo.setReprintHeader(true);
    codigo.header().setHeight(kAltLinha);
    textos(codigo.header(),
           {{"VINGRUPO", 28.3, 8.5}, {"VINCODIGO", 36.8, 9.2}, {"VINCODIGONOME", 46.0, 134.1}},
           true);
    totais(codigo.header(), &codigo, 0.3);
}

void TdmQuadroEnsino2::montaDetalhe() {
    report::Band& det = Relatorio_.detail();
    det.setHeight(kAltLinha);
    textos(det,
           {{"FONGRUPO", 21.2, 7.1},
            {"VINGRUPO", 28.3, 8.5},
            {"VINCODIGO", 36.8, 9.2},
            {"CODRE", 46.0, 15.9},
            {"NOMRE", 63.5, 116.7}},
           false);
    det.addLabel(caixa(61.9, 0.3, 1.6), QStringLiteral("-"), roman(8));
    const Valor valores[] = {{"PREV_INICIAL", 182.0}, {"PREV_ATUAL", 212.5}, {"ACUMULADO", 242.4}};
    for (const Valor& v : valores)
        det.addField(caixa(v.esquerda, 0.3, kLarguraValor), v.campo, roman(8), Align::Right,
                     QString::fromLatin1(kFormatoValor));
}

// The grand total, the complementation sub-report and, below whatever it prints, the
// signature regions.
void TdmQuadroEnsino2::montaResumo() {
    report::Band& resumo = Relatorio_.summary();
    resumo.setHeight(40.0);
    resumo.setDynamicHeight(true);
    resumo.addRule(kMedidas.reguaEsq, 0.6, kLargura);
    resumo.addLabel(caixa(19.3, 1.3, 30.0), QStringLiteral("TOTAL:"), roman(8, true));
    totais(resumo, nullptr, 1.3);
    const report::SubReport& complementacao = montaComplementacao(resumo, 7.0);
    MontaAssinaturas(resumo, 19.0, {42.1, 109.0, 176.5});
    for (report::Region* regiao : {RegionESQ, RegionCEN, RegionDIR})
        regiao->setShiftRelativeTo(&complementacao);
}

report::SubReport& TdmQuadroEnsino2::montaComplementacao(report::Band& resumo, double topo) {
    report::SubReport& sub = resumo.addSubReport({0.0, topo, 271.0, 5.0});
    report::Report& r = sub.report();
    r.setPipeline(&cdsFundeb);

    report::Band& titulo = r.title();
    titulo.setHeight(17.0);
    titulo.addRule(kMedidas.reguaEsq, 1.0, kLargura);
    titulo.addLabel(caixa(kMedidas.reguaEsq, 1.8, kLargura, 5.2),
                    QStringLiteral("Receitas da Complementação do Fundeb (*)"), roman(12, true),
                    Align::Center);
    titulo.addRule(kMedidas.reguaEsq, 7.6, kLargura);
    struct Coluna {
        double direita;
        const char* linha1;
        const char* linha2;
    };
    const Coluna colunas[] = {{231.7, "Transferências", "Recebidas"},
                              {269.9, "Receitas de Aplicações", "Financeiras"}};
    for (const Coluna& c : colunas) {
        titulo.addLabel(caixa(c.direita - 40.0, 8.5, 40.0), QString::fromUtf8(c.linha1),
                        roman(8, true), Align::Right);
        titulo.addLabel(caixa(c.direita - 40.0, 12.3, 40.0), QString::fromUtf8(c.linha2),
                        roman(8, true), Align::Right);
    }

    report::Band& det = r.detail();
    det.setHeight(4.6);
    det.addField(caixa(22.5, 0.4, 150.0, 4.0), "TITULO", roman(9, true));
    for (const Valor& v : {Valor{"ACUMULADO", 204.8}, Valor{"ACUMULADOF", 243.0}})
        det.addField(caixa(v.esquerda, 0.6, kLarguraValor), v.campo, roman(8), Align::Right,
                     QString::fromLatin1(kFormatoValor));

    report::Band& nota = r.summary();
    nota.setHeight(7.0);
    nota.addLabel(
        caixa(kMedidas.reguaEsq, 2.0, kLargura, 4.6),
        QStringLiteral("(*) Trata-se de detalhamento do quadro de receitas do Fundeb acima."),
        roman(10));
    return sub;
}

void TdmQuadroEnsino2::ppGroupHeaderBand1BeforePrint() {
    const bool vinculadas = cdsQ2.value("QUADRO").asString() == "1";
    ppLblTitulo->setText(vinculadas ? "RECEITAS VINCULADAS (EXCETO FUNDEB)" : "FUNDEB");
}

std::vector<rowset::RowSet*> TdmQuadroEnsino2::ConjuntosImpressos() { return {&cdsQ2, &cdsFundeb}; }

}  // namespace edumetra::reports
