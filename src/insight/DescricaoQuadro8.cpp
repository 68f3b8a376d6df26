// Quadro 8 (the summary), part B: each application line repeats net lines of Quadros 6, 5
// and 5.1.

#include "insight/DescricaoQuadros.h"
#include "statements/FiltrosQuadro8.h"

namespace edumetra::insight {

namespace {

std::vector<std::string> colunas(const std::string& conjunto) {
    if (conjunto == "cdsQ9B") return {"EMPENHADO", "LIQUIDADO", "PAGO"};
    return {};
}

std::optional<OrigemValor> origem(const std::string&, const LinhaConjunto& linha,
                                  const std::string& coluna) {
    const std::string titulo = linha["TITULO"].asString();
    for (const auto& l : statements::linhasResumoB())
        if (titulo == l.titulo)
            return OrigemValor{{}, {{l.quadro, l.conjunto, l.filtro, coluna, 1, false}}};
    return std::nullopt;
}

}  // namespace

const RegistroDescricao registro{{"8", colunas, origem}};

}  // namespace edumetra::insight
