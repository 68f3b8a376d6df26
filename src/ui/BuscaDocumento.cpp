#include "ui/BuscaDocumento.h"

#include <algorithm>

namespace edumetra::ui {

namespace {

// Lower case without accents: "Educação" and "EDUCACAO" match.
QString semAcentos(const QString& texto) {
    QString saida;
    for (const QChar c : texto.normalized(QString::NormalizationForm_D))
        if (c.category() != QChar::Mark_NonSpacing) saida += c.toLower();
    return saida;
}

}  // namespace

std::vector<Ocorrencia> localizaNoDocumento(const report::Document& documento,
                                            const QString& texto) {
    const QString procurado = semAcentos(texto.trimmed());
    std::vector<Ocorrencia> achadas;
    if (procurado.isEmpty()) return achadas;
    for (std::size_t p = 0; p < documento.pages.size(); ++p) {
        std::vector<Ocorrencia> naPagina;
        for (const report::DrawItem& item : documento.pages[p].items)
            if (item.kind == report::ItemKind::Text && semAcentos(item.text()).contains(procurado))
                naPagina.push_back({static_cast<int>(p) + 1, item.box});
        std::stable_sort(
            naPagina.begin(), naPagina.end(), [](const Ocorrencia& a, const Ocorrencia& b) {
                return a.caixa.top() != b.caixa.top() ? a.caixa.top() < b.caixa.top()
                                                      : a.caixa.left() < b.caixa.left();
            });
        achadas.insert(achadas.end(), naPagina.begin(), naPagina.end());
    }
    return achadas;
}

}  // namespace edumetra::ui
