/*
 * Turns a computed statement into a paged document by building a small report for each row set and
 * joining their pages. For a row set, the columns are first fitted to the printable width, which
 * also settles the font size; the header, caption and detail bands are then placed from those
 * widths, and the layout runs over a local copy of the rows. Page numbers come at the very end,
 * over the joined document, so they run through all row sets.
 */
#include "export/RelatorioTabela.h"

#include <algorithm>
#include <cstdio>

#include "core/funcoes.h"
#include "export/ColunasQuadro.h"
#include "platform/report/DisplayFormat.h"
#include "platform/report/Layout.h"
#include "platform/report/Report.h"
#include "platform/report/TextMetrics.h"
#include "platform/rowset/RowSet.h"

namespace edumetra::exports {

namespace {

using report::Align;

// The sizes tried run from 7.5 down to 5.0 in steps of 0.5, six at most; at the smallest the
// columns are accepted as they come out.
constexpr double kMaiorFonte = 7.5;
constexpr double kMenorFonte = 5.0;
constexpr double kEspaco = 1.2;         // mm between columns
constexpr double kMenorTexto = 28.0;    // mm: a text column narrower than this wraps too much
// The second title rule lies at 17.5 mm, so the captions start 1.5 mm below it.
constexpr double kTopoLegendas = 19.0;  // under the title's rules

report::FontSpec fonte(double tamanho, bool negrito = false) {
    return {QStringLiteral("Roman 20cpi"), tamanho, negrito, false};
}

QString q(const std::string& s) { return QString::fromStdString(s); }

QString formato(TipoColuna tipo) {
    switch (tipo) {
    case TipoColuna::Valor: return QStringLiteral("#,0.00;-#,0.00");
    case TipoColuna::Percentual: return QStringLiteral("0.00 %");
    case TipoColuna::Inteiro: return QStringLiteral("0");
    default: return {};
    }
}

// Line numbers and section numbers order the lines; a reader does not need them.
bool imprime(const ColunaQuadro& c) {
    // Both tests must hold: a text column named SEQ is still printed, and so is an integer column
    // of another name.
    return !(c.tipo == TipoColuna::Inteiro &&
             (c.campo == "QUADRO" || c.campo == "SEQ" || c.campo == "ORDEM"));
}

struct ColunaImpressa {
    ColunaQuadro coluna;
    double largura = 0;  // mm, the space after it included
};

// The widest word of a caption: the narrowest width it wraps into.
double maiorPalavra(const report::TextMetrics& m, const QString& texto, const report::FontSpec& f) {
    double maior = 0;
    for (const QString& palavra : texto.split(u' ', Qt::SkipEmptyParts))
        maior = std::max(maior, m.widthMm(palavra, f));
    return maior;
}

// Each printed column as wide as its widest value (and its caption's widest word); numbers keep
// their width, text columns share what is left and wrap. The font shrinks until the numbers fit.
std::vector<ColunaImpressa> ajustaColunas(const std::vector<ColunaQuadro>& colunas,
                                          const rowset::RowSet& dados, double largura,
                                          double& tamanho) {
    const report::TextMetrics m;
    const auto linhas = dados.visibleRows();
    // A text column wider than the narrowest wrap keeps nothing of its own width: it wraps.
    auto larga = [](const ColunaImpressa& c) {
        return c.coluna.tipo == TipoColuna::Texto && c.largura > kMenorTexto;
    };
    // Widths depend on the font, so each size measures everything anew. The size reached stays in
    // the caller's variable, and the printing has to use it for these widths to hold.
    for (tamanho = kMaiorFonte;; tamanho -= 0.5) {
        std::vector<ColunaImpressa> saida;
        double numeros = 0, textos = 0;
        for (const auto& c : colunas) {
            if (!imprime(c)) continue;
            // Measured in bold even for plain lines: a marked line prints in bold, and its wider
            // figures have to fit too.
            double w = maiorPalavra(m, q(c.titulo), fonte(tamanho, true));
            for (const auto& linha : linhas)
                w = std::max(w,
                             m.widthMm(report::formatCell(linha[static_cast<std::size_t>(c.indice)],
                                                          formato(c.tipo)),
                                       fonte(tamanho, true)));
            saida.push_back({c, w + kEspaco});
            (larga(saida.back()) ? textos : numeros) += w + kEspaco;
        }
        const long nTextos = std::count_if(saida.begin(), saida.end(), larga);
        // What the wrapping columns share; narrow text columns count among the numbers, since they
        // keep their width. If 120 mm are left for columns measured at 100 and 50 mm, they get 80
        // and 40 mm.
        const double resto = largura - numeros;
        // With 250 mm of page and 170 mm of fixed columns, 80 mm remain: enough for two wrapping
        // columns (56 mm), but three need 84 mm, so a smaller font is tried.
        if (resto < kMenorTexto * static_cast<double>(nTextos) && tamanho > kMenorFonte) continue;
        // Wide text columns take what the others leave, in proportion to their widest value.
        for (auto& c : saida)
            if (larga(c) && textos > 0) c.largura = std::max(resto, 0.0) * c.largura / textos;
        return saida;
    }
}

void cabecalho(report::Band& cab, const statements::ResultadoQuadro& r, const std::string& entidade,
               double largura) {
    cab.addLabel({0, 0.5, largura, 5}, q(entidade),
                 {QStringLiteral("Draft 10cpi"), 12, true, false});
    cab.addLabel({0, 6.5, largura / 2, 4},
                 q("Período: " + core::TextoData(r.de) + "  até  " + core::TextoData(r.ate)),
                 fonte(9));
    for (const auto& [nome, valor] : r.labels)
        if (nome == "Limite de variação")
            cab.addLabel({largura / 2, 6.5, largura / 2, 4},
                         q("* movimento fora do ritmo anterior em mais de " + valor +
                           ", ou linha nova ou extinta"),
                         fonte(8), Align::Right);
    cab.addRule(0, 11.5, largura);
    // The title leaves 16 mm free on either side, which keeps it clear of the 15 mm unit label on
    // the right.
    cab.addLabel({16, 12.3, largura - 32, 4.6}, q(r.quadro + " - " + r.titulo), fonte(10, true),
                 Align::Center)
        .setFit(report::TextFit::Shrink, 7);
    cab.addLabel({largura - 15, 12.3, 15, 3.5}, q("R$ " + std::to_string(r.unidade)), fonte(8),
                 Align::Right);
    cab.addRule(0, 17.5, largura);
}

// One row set as a report of its own, laid out into pages: its columns fitted to the page,
// their captions atop every page, the marked lines in bold.
report::Document tabela(const statements::ResultadoQuadro& r,
                        const statements::ConjuntoQuadro& conjunto, const std::string& entidade,
                        const std::string& legendaRodape) {
    // The report reads its rows from this local copy, which has to live until layoutReport
    // returns, since the pipeline and the print callback both refer to it.
    rowset::RowSet dados(conjunto.nome);
    dados.copyFrom(*conjunto.dados, true);
    const bool temDestaque = dados.fieldIndex("DESTAQUE") >= 0;

    report::Report rel;
    rel.setPage(report::PageSetup::a4Landscape());
    rel.setPipeline(&dados);
    const double largura = rel.page().printableWidth();
    double tamanho = kMaiorFonte;
    // The column indices come from the original row set and are applied to the copy, so both must
    // have the same field order. The call also sets tamanho, which everything below depends on.
    const auto colunas = ajustaColunas(colunasDe(conjunto), dados, largura, tamanho);

    const report::TextMetrics m;
    const double linha = m.lineHeightMm(fonte(tamanho, true));
    // The caption that wraps into the most lines sets the height for all of them. It is wrapped at
    // the width its label gets, the column less the gap, so that the count matches what is
    // printed.
    int linhasLegenda = 1;
    for (const auto& c : colunas)
        linhasLegenda = std::max(
            linhasLegenda,
            static_cast<int>(
                m.wrap(q(c.coluna.titulo), fonte(tamanho, true), c.largura - kEspaco).size()));
    const double alturaLegendas = linhasLegenda * linha;

    auto& cab = rel.pageHeader();
    cab.setHeight(kTopoLegendas + alturaLegendas + 1.5);
    cabecalho(cab, r, entidade, largura);
    auto& det = rel.detail();
    // One bold line plus 0.2 mm above and below; the dynamic height is there for texts that wrap
    // into more lines.
    det.setHeight(linha + 0.4);
    det.setDynamicHeight(true);
    std::vector<report::DataField*> campos;
    double esquerda = 0;
    for (const auto& c : colunas) {
        const Align alinhamento = c.coluna.tipo == TipoColuna::Texto ? Align::Left : Align::Right;
        const double w = c.largura - kEspaco;
        cab.addLabel({esquerda, kTopoLegendas, w, alturaLegendas}, q(c.coluna.titulo),
                     fonte(tamanho, true), alinhamento)
            .setWordWrap(true);
        auto& campo = det.addField({esquerda, 0.2, w, linha}, c.coluna.campo, fonte(tamanho),
                                   alinhamento, formato(c.coluna.tipo));
        campo.setWordWrap(c.coluna.tipo == TipoColuna::Texto);
        campos.push_back(&campo);
        esquerda += c.largura;
    }
    cab.addRule(0, kTopoLegendas + alturaLegendas + 0.8, largura);
    if (temDestaque) {
        // The font is set on every row, marked or not: setting it for marked rows alone would
        // leave the rows after them in bold.
        det.setBeforePrint([&dados, campos, tamanho] {
            const bool marcada = dados.value("DESTAQUE").asString() == "*";
            for (auto* campo : campos) campo->setFont(fonte(tamanho, marcada));
        });
    }
    auto& rodape = rel.pageFooter();
    rodape.setHeight(8);
    rodape.addRule(0, 1.6, largura);
    rodape.addLabel({0, 3, largura - 60, 3.5}, q(r.quadro + " - " + legendaRodape), fonte(8));
    rodape.addPageNumber({largura - 60, 3, 60, 3.5}, fonte(8), Align::Right);
    return report::layoutReport(rel);
}

}  // namespace

report::Document documentoTabela(const statements::ResultadoQuadro& quadro,
                                 const std::string& entidade, const std::string& rodape) {
    report::Document todo;
    todo.page = report::PageSetup::a4Landscape();
    for (const auto& conjunto : quadro.conjuntos) {
        // Each row set starts on a page of its own, because its pages are laid out separately.
        report::Document parte = tabela(quadro, conjunto, entidade, rodape);
        todo.pages.insert(todo.pages.end(), parte.pages.begin(), parte.pages.end());
    }
    // Has to follow the loop: the total is known only once every part has been appended.
    report::numberPages(todo);
    return todo;
}

}  // namespace edumetra::exports
