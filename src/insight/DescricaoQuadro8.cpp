// Quadro 8 (the summary), part B: each application line repeats net lines of Quadros 6, 5
// and 5.1.

#include "insight/DescricaoQuadros.h"

namespace edumetra::insight {

namespace {

std::vector<std::string> colunas(const std::string& conjunto) {
    if (conjunto == "cdsQ9B") return {"EMPENHADO", "LIQUIDADO", "PAGO"};
    return {};
}

std::optional<OrigemValor> origem(const std::string&, const LinhaConjunto& linha, const std::string& coluna) {
    struct Fonte {
        const char* titulo;
        const char* quadro;
        const char* conjunto;
        const char* filtro;
    };
    static const Fonte fontes[] = {
        {"Recursos Próprios - Ed. Básica", "6", "cdsQ6C", "(ORDEM = 30 OR ORDEM = 31 OR ORDEM = 32)"},
        {"PROFISSIONAIS EDUCAÇÃO BÁSICA* - exceto VAAR (mín. 70%)", "5", "cdsQ5C", "ORDEM = 41"},
        {"PROFISSIONAIS EDUCAÇÃO BÁSICA* - VAAR", "5", "cdsQ5C", "ORDEM = 42"},
        {"OUTRAS", "5", "cdsQ5C", "ORDEM = 43"},
        {"TOTAL (mín. 90%)**", "5", "cdsQ5C", "ORDEM = 40"},
        {"Magistério", "5.1", "cdsQ51B", "ORDEM = 31"},
        {"Total", "5.1", "cdsQ51B", "ORDEM = 30"},
    };
    const std::string titulo = linha["TITULO"].asString();
    for (const auto& f : fontes)
        if (titulo == f.titulo) return OrigemValor{{}, {{f.quadro, f.conjunto, f.filtro, coluna, 1, false}}};
    return std::nullopt;
}

}  // namespace

const DescricaoQuadro& descricaoQuadro8() {
    static const DescricaoQuadro d{"8", colunas, origem};
    return d;
}

}  // namespace edumetra::insight
