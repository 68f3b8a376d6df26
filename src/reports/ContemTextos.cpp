#include "reports/ContemTextos.h"

namespace edumetra::reports {

namespace {

void contem(report::Container& container);

bool ehValor(const report::TextComponent& texto) {
    if (dynamic_cast<const report::SumField*>(&texto)) return true;
    const auto* campo = dynamic_cast<const report::DataField*>(&texto);
    return campo && !campo->format().isEmpty();
}

void contem(report::Component& componente) {
    if (auto* texto = dynamic_cast<report::TextComponent*>(&componente)) {
        if (texto->wordWrap() || texto->fit() != report::TextFit::Overflow) return;
        const double parte = ehValor(*texto) ? kMenorValor : kMenorTexto;
        texto->setFit(report::TextFit::Shrink, texto->font().pointSize * parte);
    } else if (auto* regiao = dynamic_cast<report::Region*>(&componente)) {
        contem(static_cast<report::Container&>(*regiao));
    } else if (auto* sub = dynamic_cast<report::SubReport*>(&componente)) {
        ContemTextos(sub->report());
    }
}

void contem(report::Container& container) {
    for (const auto& componente : container.components()) contem(*componente);
}

}  // namespace

void ContemTextos(report::Report& relatorio) {
    for (report::Band* banda : {&relatorio.title(), &relatorio.pageHeader(), &relatorio.detail(),
                                &relatorio.summary(), &relatorio.pageFooter()})
        contem(*banda);
    for (const auto& grupo : relatorio.groups()) {
        contem(grupo->header());
        contem(grupo->footer());
    }
}

}  // namespace edumetra::reports
