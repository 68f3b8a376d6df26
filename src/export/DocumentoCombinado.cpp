/*
 * Joins finished reports into one document behind a contents list that is itself laid out as a
 * report. combinaDocumentos lays the contents out twice, copies the pages of the parts behind them
 * and numbers everything at the end. The parts are read through pointers and their pages copied,
 * so the source documents stay unchanged.
 */
#include "export/DocumentoCombinado.h"

#include <cstdint>

#include "core/funcoes.h"
#include "platform/report/Layout.h"
#include "platform/report/Report.h"
#include "platform/rowset/RowSet.h"

namespace edumetra::exports {

namespace {

using report::Align;

report::FontSpec fonte(double tamanho, bool negrito = false) {
    return {QStringLiteral("Roman 20cpi"), tamanho, negrito, false};
}

QString q(const std::string& s) { return QString::fromStdString(s); }

// The contents as a report over one row per part: title and first page.
report::Document sumario(const std::vector<ParteDocumento>& partes, const std::vector<int>& paginas,
                         const CapaDocumento& capa, const report::PageSetup& pagina) {
    // One row per part; paginas is read with the same index as partes and must be as long.
    rowset::RowSet linhas("cdsSumario");
    linhas.addField("TITULO", rowset::FieldType::Text, 255);
    linhas.addField("PAGINA", rowset::FieldType::Integer);
    linhas.createDataSet();
    for (std::size_t i = 0; i < partes.size(); ++i) {
        linhas.append();
        linhas.setValue("TITULO", partes[i].titulo);
        linhas.setValue("PAGINA", static_cast<std::int32_t>(paginas[i]));
        linhas.post();
    }
    linhas.first();

    report::Report r;
    r.setPage(pagina);
    r.setPipeline(&linhas);
    const double largura = pagina.printableWidth();
    auto& cab = r.pageHeader();
    cab.setHeight(36);
    cab.addLabel({0, 2, largura, 5.5}, q(capa.entidade), fonte(12, true));
    cab.addLabel({0, 10, largura, 5}, q(capa.titulo), fonte(11, true));
    // Period and unit share one line: the boxes are the same, one text set to the left and the
    // other to the right.
    cab.addLabel({0, 16, largura, 4}, q(capa.periodo), fonte(9));
    cab.addLabel({0, 16, largura, 4}, q("Valores em " + capa.unidade), fonte(9), Align::Right);
    cab.addRule(0, 22, largura);
    cab.addLabel({0, 24.5, largura - 40, 4}, QStringLiteral("Demonstrativo"), fonte(9, true));
    cab.addLabel({largura - 40, 24.5, 40, 4}, QStringLiteral("Página"), fonte(9, true),
                 Align::Right);
    cab.addRule(0, 30, largura);
    auto& det = r.detail();
    det.setHeight(6);
    // The same split as the captions above, the last 40 of the width for the page number, so
    // figures stand under their caption.
    det.addField({0, 1, largura - 40, 4}, "TITULO", fonte(10));
    det.addField({largura - 40, 1, 40, 4}, "PAGINA", fonte(10), Align::Right, QStringLiteral("0"));
    auto& rodape = r.pageFooter();
    rodape.setHeight(10);
    rodape.addRule(0, 1.6, largura);
    rodape.addPageNumber({largura - 60, 3, 60, 3.5}, fonte(8), Align::Right);
    return report::layoutReport(r);
}

}  // namespace

CapaDocumento capaDosQuadros(const std::string& entidade, const statements::PedidoQuadro& pedido) {
    // A unit of 1000 gives "R$ 1000", which the contents page prints as "Valores em R$ 1000".
    return {entidade, "Demonstrativos do Ensino - Exercício " + std::to_string(pedido.exercicio),
            "Período: " + core::TextoData(pedido.de) + "  até  " + core::TextoData(pedido.ate),
            "R$ " + std::to_string(pedido.unidade)};
}

report::Document combinaDocumentos(const std::vector<ParteDocumento>& partes,
                                   const CapaDocumento& capa) {
    const report::PageSetup pagina = partes.empty() || !partes.front().documento
                                         ? report::PageSetup::a4Landscape()
                                         : partes.front().documento->page;
    // The contents' own length decides where the parts start: lay it out once to count its
    // pages, then again with the real page numbers (the same rows take the same pages).
    auto inicios = [&](int paginasSumario) {
        std::vector<int> paginas;
        // With 2 contents pages and parts of 3 and 5 pages, the parts start on pages 3 and 6. Each
        // part needs its document here, as its page count moves the next start.
        int proxima = paginasSumario + 1;
        for (const auto& parte : partes) {
            paginas.push_back(proxima);
            proxima += static_cast<int>(parte.documento->pages.size());
        }
        return paginas;
    };
    // The 1 is a trial value; only the page count of this layout is kept.
    const int paginasSumario =
        static_cast<int>(sumario(partes, inicios(1), capa, pagina).pages.size());
    report::Document todo = sumario(partes, inicios(paginasSumario), capa, pagina);
    for (const auto& parte : partes) {
        // Taken before the part's pages are added, so it is the zero-based index of its first
        // page: after 2 contents pages the first part gets 2, while the contents list it as page
        // 3.
        todo.outline.emplace_back(static_cast<int>(todo.pages.size()), q(parte.titulo));
        for (report::Page pagina : parte.documento->pages) {
            // The combined document carries the first part's paper, so a page without a setup of
            // its own is given that of its part; a landscape part behind a portrait one keeps its
            // orientation this way.
            if (!pagina.setup) pagina.setup = parte.documento->page;
            todo.pages.push_back(std::move(pagina));
        }
    }
    // Has to wait until the last part is in, or the later pages would be left out of the
    // numbering.
    report::numberPages(todo);
    return todo;
}

}  // namespace edumetra::exports
