// The layout parts every report module shares: page, entity block, title block, footer
// and signature regions. Measures in millimetres from the band's top-left corner.

#include <algorithm>

#include "reports/Fontes.h"
#include "reports/ModuloRelatorio.h"

namespace edumetra::reports {

using report::Align;
using report::Box;

namespace {

constexpr double kMenorAssinatura = 5.0;  // points
constexpr double kFolgaAssinaturas =
    4.0;  // mm between the table and the signature blocks, at least
constexpr int kLinhasComAssinaturas = 2;

}  // namespace

void ModuloRelatorio::MontaPagina() {
    Relatorio_.setPage(report::PageSetup::a4Landscape(6.35));
    Relatorio_.setNoDataText(QStringLiteral("Nenhum registro para imprimir"));
}

void ModuloRelatorio::MontaBlocoEntidade(report::Band& cab, const MedidasLayout& m) {
    cab.addImage({18.5, 2.9, 18.0, 17.5}, "LOGO", &ppLogo);
    cab.addField({42.1, 3.7, 190.0, 5.0}, "CLNT1", draft(12, true)).setPipeline(&ppCliente);
    cab.addField({42.1, 9.8, 150.0, 3.5}, "ENDERE", roman(8)).setPipeline(&ppCliente);
    cab.addField({42.1, 15.6, 40.0, 3.5}, "CGC", roman(8)).setPipeline(&ppCliente);
    cab.addLabel({83.3, 15.6, 23.5, 3.5}, QStringLiteral("Ensino Exercício:"), roman(8));
    cab.addField({107.2, 15.6, 15.0, 3.5}, "MEXER", roman(8)).setPipeline(&ppCliente);
    ppPeriodo = &cab.addLabel({m.periodoEsq, 15.9, m.periodoDir - m.periodoEsq, 4.0}, QString(),
                              roman(9), Align::Right);
    // Right-aligned: a box wider to the left than the design's lets "Anexo V.1" print whole.
    const double anexo = std::max(m.anexoDir - m.anexoEsq, 25.0);
    cab.addLabel({m.anexoDir - anexo, m.anexoTopo, anexo, 3.5},
                 QString::fromStdString(Chaves().anexo), courier(8), Align::Right);
}

void ModuloRelatorio::MontaBlocoTitulo(report::Band& cab, const std::string& titulo,
                                       const MedidasLayout& m) {
    const double largura = m.reguaDir - m.reguaEsq;
    cab.addRule(m.reguaEsq, 22.5, largura);
    TITULO = &cab.addLabel({m.reguaEsq, 23.5, largura, 4.6}, QString::fromStdString(titulo),
                           roman(11, true), Align::Center);
    // Right-aligned: room to the left for "R$ 1000".
    const double unidade = std::max(m.reguaDir - m.unidadeEsq, 20.0);
    ppUnidade = &cab.addLabel({m.reguaDir - unidade, 23.5, unidade, 3.5}, QStringLiteral("R$ 1"),
                              roman(8), Align::Right);
    cab.addRule(m.reguaEsq, 28.6, largura);
}

void ModuloRelatorio::MontaRodape(report::Band& rodape, const std::string& legenda,
                                  const MedidasLayout& m) {
    rodape.addRule(m.reguaEsq, 1.6, m.reguaDir - m.reguaEsq);
    ppLabelVersao = &rodape.addLabel({m.reguaEsq, 2.6, m.paginaEsq - m.reguaEsq, 3.5},
                                     QString::fromStdString(legenda), roman(8));
    rodape.addPageNumber({m.paginaEsq, 6.3, m.reguaDir - m.paginaEsq, 3.5}, roman(8), Align::Right);
}

report::Region& ModuloRelatorio::regiaoAssinatura(report::Band& banda, double esquerda, double topo,
                                                  const std::string& lado) {
    report::Region& regiao = banda.addRegion({esquerda, topo, 64.0, 20.6});
    regiao.setVisible(false);
    const double margem = (64.0 - 57.2) / 2;
    // Pen width 2 of the design (screen pixels): 1.5 points.
    regiao.addRule(margem, 4.8, 57.2, 1.5);
    const std::pair<std::string, double> linhas[] = {
        {"NOME_", 7.2}, {"CARGO_", 10.8}, {"CPF_", 14.8}};
    for (const auto& [campo, topoCampo] : linhas) {
        report::DataField& texto =
            regiao.addField({margem, topoCampo, 57.2, 3.5}, campo + lado, draft(8), Align::Center);
        texto.setPipeline(&DBPAssinatura);
        // Names of 50 characters still print whole; longer texts are cut at the block's edge.
        texto.setFit(report::TextFit::Shrink, kMenorAssinatura);
    }
    return regiao;
}

// The signatures stay with the end of the table: the blank above them gives way first, and
// when that is not enough the last two lines of the table go with them to the next page.
void ModuloRelatorio::MontaAssinaturas(report::Band& banda, double topo,
                                       const std::array<double, 3>& esquerdas) {
    banda.setTightenTo(kFolgaAssinaturas);
    banda.setKeepWith(kLinhasComAssinaturas);
    RegionESQ = &regiaoAssinatura(banda, esquerdas[0], topo, "ESQUERDA");
    RegionCEN = &regiaoAssinatura(banda, esquerdas[1], topo, "CENTRO");
    RegionDIR = &regiaoAssinatura(banda, esquerdas[2], topo, "DIREITA");
}

}  // namespace edumetra::reports
