/*
 * Prints a statement by laying out each of its row sets as a separate report and joining the
 * resulting pages into one document. The columns come from colunasDe, and the type of a column
 * alone decides its share of the width, its alignment and its number format. A row set with a
 * DESTAQUE field additionally switches the font line by line.
 */
#include "export/RelatorioTabela.h"

#include <cstdio>

#include "export/ColunasQuadro.h"
#include "platform/report/Layout.h"
#include "platform/report/Report.h"
#include "platform/rowset/RowSet.h"

namespace edumetra::exportacao {

namespace {

using report::Align;

constexpr double kAlturaLinha = 3.6;
constexpr double kTamanhoFonte = 6.5;

report::FontSpec fonte(double tamanho, bool negrito = false) {
    return {QStringLiteral("Roman 20cpi"), tamanho, negrito, false};
}

QString q(const std::string& s) { return QString::fromStdString(s); }

std::string textoData(const db::Date& d) {
    char texto[16];
    std::snprintf(texto, sizeof texto, "%02d/%02d/%04d", d.day, d.month, d.year);
    return texto;
}

// Relative width of a column: text is wider than numbers.
double peso(TipoColuna tipo) {
    switch (tipo) {
    case TipoColuna::Texto: return 3.0;
    case TipoColuna::Inteiro: return 0.6;
    case TipoColuna::Percentual: return 0.8;
    case TipoColuna::Valor: return 1.4;
    }
    // Reached only by a value outside the enumeration; the switch covers each type it names.
    return 1.0;
}

QString formato(TipoColuna tipo) {
    switch (tipo) {
    case TipoColuna::Valor: return QStringLiteral("#,0.00;-#,0.00");
    case TipoColuna::Percentual: return QStringLiteral("0.00 %");
    default: return {};
    }
}

void cabecalho(report::Band& cab, const statements::ResultadoQuadro& r, const std::string& entidade,
               double largura) {
    cab.addLabel({0, 1, largura, 5}, q(entidade), fonte(11, true));
    cab.addLabel({0, 7, largura, 4.5}, q(r.quadro + " - " + r.titulo), fonte(9, true));
    cab.addLabel({0, 12.5, largura, 4}, q("Período: " + textoData(r.de) + "  até  " + textoData(r.ate)), fonte(8));
    cab.addLabel({0, 12.5, largura, 4}, q("R$ " + std::to_string(r.unidade)), fonte(8), Align::Right);
    cab.addRule(0, 17.5, largura);
}

// One row set as a report of its own, laid out into pages.
report::Document tabela(const statements::ResultadoQuadro& r, const statements::ConjuntoQuadro& conjunto,
                        const std::string& entidade) {
    const auto colunas = colunasDe(conjunto);
    // The report runs over a copy of the rows, so the statement's own row set, which is const
    // here, is left alone.
    rowset::RowSet dados(conjunto.nome);
    dados.copyFrom(*conjunto.dados, true);
    const bool temDestaque = dados.fieldIndex("DESTAQUE") >= 0;

    report::Report rel;
    rel.setPage(report::PageSetup::a4Landscape());
    rel.setPipeline(&dados);
    const double largura = rel.page().printableWidth();
    double total = 0;
    for (const auto& c : colunas) total += peso(c.tipo);

    auto& cab = rel.pageHeader();
    cab.setHeight(28);
    cabecalho(cab, r, entidade, largura);
    auto& det = rel.detail();
    det.setHeight(kAlturaLinha);
    std::vector<report::DataField*> campos;
    double esquerda = 0;
    for (const auto& c : colunas) {
        // Weights are shares of the total: one text and two amount columns give 3 + 1.4 + 1.4 =
        // 5.8, so the text gets about 52 % of the width and each amount 24 %.
        const double w = largura * peso(c.tipo) / total;
        const Align alinhamento = c.tipo == TipoColuna::Texto ? Align::Left : Align::Right;
        // Caption and field use the same left edge and width; the 0.8 taken off leaves a gap to
        // the next column.
        cab.addLabel({esquerda, 19, w - 0.8, 8}, q(c.titulo), fonte(kTamanhoFonte, true), alinhamento)
            .setWordWrap(true);
        campos.push_back(&det.addField({esquerda, 0.2, w - 0.8, kAlturaLinha - 0.2}, c.campo,
                                       fonte(kTamanhoFonte), alinhamento, formato(c.tipo)));
        esquerda += w;
    }
    cab.addRule(0, 27.5, largura);
    if (temDestaque) {
        // The same field objects print every line, so the font is set for unmarked lines too;
        // otherwise bold would carry over from a marked one. The callback refers to the local
        // dados and to fields of this report, so the layout has to finish inside this function.
        det.setBeforePrint([&dados, campos] {
            const bool marcada = dados.value("DESTAQUE").asString() == "*";
            for (auto* campo : campos) campo->setFont(fonte(kTamanhoFonte, marcada));
        });
    }
    auto& rodape = rel.pageFooter();
    rodape.setHeight(8);
    rodape.addRule(0, 1.6, largura);
    rodape.addPageNumber({largura - 60, 3, 60, 3.5}, fonte(8), Align::Right);
    return report::layoutReport(rel);
}

}  // namespace

report::Document documentoTabela(const statements::ResultadoQuadro& quadro, const std::string& entidade) {
    report::Document todo;
    todo.page = report::PageSetup::a4Landscape();
    for (const auto& conjunto : quadro.conjuntos) {
        report::Document parte = tabela(quadro, conjunto, entidade);
        todo.pages.insert(todo.pages.end(), parte.pages.begin(), parte.pages.end());
    }
    // Numbers the joined pages as one sequence, so the count does not restart with each row set.
    report::numberPages(todo);
    return todo;
}

}  // namespace edumetra::exportacao
