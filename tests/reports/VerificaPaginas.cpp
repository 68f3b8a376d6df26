/*
 * Draws a finished report document onto a recording canvas and looks through the recorded items
 * for faults a reader would see: texts over each other, a missing or misplaced page number, and
 * figures at the top of the body under no heading. The three checks run page by page and append
 * their messages to one shared list, so an empty list means that none was found. Page indexes
 * count from 0 inside the code and from 1 in the messages.
 */
#include "VerificaPaginas.h"

#include <algorithm>
#include <cmath>

#include <QRegularExpression>

#include "platform/report/RecordingCanvas.h"
#include "platform/report/TextMetrics.h"

namespace edumetra::reports::test {

namespace {

using report::RecordedItem;

constexpr double kFolga = 0.15;  // mm: neighbouring lines and cells may touch

bool ehNumero(const QString& texto) {
    // Matches a whole trimmed text such as 1.234,57, -50,00, (200,00) or 12,5 %. A date fails on
    // its slashes, while a code made only of digits and dots counts as a figure.
    static const QRegularExpression numero(QStringLiteral(R"(^\(?-?[0-9.]+(,[0-9]+)?\)?( ?%)?$)"));
    return numero.match(texto.trimmed()).hasMatch();
}

// Where the ink of each line of a text lies: its measured width placed by its alignment, the
// blanks before it skipped.
std::vector<QRectF> tinta(const RecordedItem& item, const report::TextMetrics& metricas) {
    const report::FontSpec fonte{item.family, item.pointSize, item.bold, item.italic};
    const double altura = metricas.lineHeightMm(fonte);
    std::vector<QRectF> retangulos;
    const QStringList linhas = item.text.split(u'\n');
    for (qsizetype i = 0; i < linhas.size(); ++i) {
        const QString& linha = linhas[i];
        const QString limpa = linha.trimmed();
        if (limpa.isEmpty()) continue;
        const double largura = metricas.widthMm(limpa, fonte);
        // The number of leading blanks, since limpa starts with the first character that is not
        // one; only a left-aligned line is shifted by their width.
        const qsizetype antes = linha.indexOf(limpa);
        double esquerda = item.box.left();
        if (item.align == report::Align::Left)
            esquerda += metricas.widthMm(linha.left(antes), fonte);
        else if (item.align == report::Align::Right)
            esquerda = item.box.right() - largura;
        else
            esquerda += (item.box.width() - largura) / 2;
        const double topo = item.box.top() + altura * static_cast<double>(i);
        retangulos.emplace_back(esquerda, topo, largura, altura);
    }
    return retangulos;
}

// Both sides of the shared area must exceed the slack: more than 0.15 mm in width and more than
// 0.3 mm in height. Lines that overlap by 0.2 mm in height pass, however wide the overlap is.
bool sobrepoe(const QRectF& a, const QRectF& b) {
    const QRectF comum = a.intersected(b);
    return comum.width() > kFolga && comum.height() > kFolga * 2;
}

std::string onde(const std::string& nome, int pagina) {
    return nome + ", página " + std::to_string(pagina + 1) + ": ";
}

void sobreposicoes(const report::RecordingCanvas& canvas, int pagina,
                   const report::TextMetrics& metricas, const std::string& nome,
                   std::vector<std::string>& defeitos) {
    std::vector<std::pair<const RecordedItem*, std::vector<QRectF>>> textos;
    for (const RecordedItem& item : canvas.items(pagina))
        if (item.kind == report::ItemKind::Text) textos.emplace_back(&item, tinta(item, metricas));
    for (std::size_t i = 0; i < textos.size(); ++i)
        for (std::size_t j = i + 1; j < textos.size(); ++j)
            for (const QRectF& a : textos[i].second)
                for (const QRectF& b : textos[j].second)
                    if (sobrepoe(a, b)) {
                        defeitos.push_back(onde(nome, pagina) + "\"" +
                                           textos[i].first->text.toStdString() + "\" sobre \"" +
                                           textos[j].first->text.toStdString() + "\"");
                        // Leaves all four loops at once, so a page reports only the first overlap
                        // found and not one message for each pair.
                        goto proximo;
                    }
proximo:;
}

void rodape(const report::RecordingCanvas& canvas, int pagina, const std::string& nome,
            std::vector<std::string>& defeitos) {
    const QString esperado =
        QStringLiteral("Página %1 de %2").arg(pagina + 1).arg(canvas.pageCount());
    const RecordedItem* numero = canvas.findText(pagina, esperado);
    const report::PageSetup& papel = canvas.page(pagina);
    const QRectF folha(0, 0, papel.paperWidth, papel.paperHeight);
    if (!numero)
        defeitos.push_back(onde(nome, pagina) + "sem \"" + esperado.toStdString() + "\"");
    else if (!folha.contains(numero->box))
        defeitos.push_back(onde(nome, pagina) + "rodapé fora da folha");
}

// Where the headings of the page may begin: under the title block, which ends with the second
// rule across the page (the body's top when there are not two).
double fimDoTitulo(const report::RecordingCanvas& canvas, int pagina, double topoCorpo) {
    std::vector<double> reguas;
    for (const RecordedItem& item : canvas.items(pagina))
        if (item.kind == report::ItemKind::Line && std::abs(item.box.height()) < 1e-6 &&
            item.box.width() > canvas.page(pagina).printableWidth() * 0.4)
            reguas.push_back(item.box.top());
    // The rules were collected in drawing order, so they are sorted before the second is taken.
    // With rules at 12 and 30 mm and the body at 35, the answer is 30; with the second rule at 50
    // it is 35.
    std::sort(reguas.begin(), reguas.end());
    return reguas.size() >= 2 ? std::min(reguas[1], topoCorpo) : topoCorpo;
}

bool texto(const RecordedItem& item) {
    return item.kind == report::ItemKind::Text && !item.text.trimmed().isEmpty();
}

// The body's first line of figures: with several figures it needs a heading above it (column
// captions, a group heading); a single figure may be named on its own line.
void cabecaDosNumeros(const report::RecordingCanvas& canvas, int pagina, double topoCorpo,
                      const std::string& nome, std::vector<std::string>& defeitos) {
    const auto& itens = canvas.items(pagina);
    const RecordedItem* primeiro = nullptr;
    for (const RecordedItem& item : itens)
        if (texto(item) && item.box.top() >= topoCorpo - 1e-6 && ehNumero(item.text) &&
            (!primeiro || item.box.top() < primeiro->box.top()))
            primeiro = &item;
    if (!primeiro) return;
    const double titulo = fimDoTitulo(canvas, pagina, topoCorpo);
    int numeros = 0;
    bool rotulo = false, acima = false;
    for (const RecordedItem& item : itens) {
        if (!texto(item)) continue;
        // Tops less than half a millimetre apart count as the same line. The first figure meets
        // its own test, so numeros ends at 1 or more.
        const bool mesmaLinha = std::abs(item.box.top() - primeiro->box.top()) < 0.5;
        if (mesmaLinha && ehNumero(item.text)) ++numeros;
        if (mesmaLinha && !ehNumero(item.text)) rotulo = true;
        // A heading may stand above the body's top, between the title block and the table, but it
        // must end before the figure begins, give or take kFolga.
        if (!ehNumero(item.text) && item.box.top() >= titulo - 1e-6 &&
            item.box.bottom() <= primeiro->box.top() + kFolga)
            acima = true;
    }
    if (acima || (numeros == 1 && rotulo)) return;
    defeitos.push_back(onde(nome, pagina) + "começa por \"" + primeiro->text.toStdString() +
                       "\" sem cabeçalho");
}

}  // namespace

std::vector<std::string> defeitosDasPaginas(const report::Document& documento,
                                            const std::string& nome) {
    report::RecordingCanvas canvas;
    report::drawDocument(documento, canvas);
    const report::TextMetrics metricas;
    std::vector<std::string> defeitos;
    if (canvas.pageCount() == 0) defeitos.push_back(nome + ": nenhuma página");
    for (int pagina = 0; pagina < canvas.pageCount(); ++pagina) {
        sobreposicoes(canvas, pagina, metricas, nome, defeitos);
        rodape(canvas, pagina, nome, defeitos);
        // The top of the body is read from the document with the canvas's page index, so this
        // relies on drawDocument recording one canvas page for each document page, in the same
        // order.
        cabecaDosNumeros(canvas, pagina, documento.pages[static_cast<std::size_t>(pagina)].bodyTop,
                         nome, defeitos);
    }
    return defeitos;
}

}  // namespace edumetra::reports::test
