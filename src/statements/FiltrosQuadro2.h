#pragma once
// The WHERE clauses of Quadro 2's lines. Every clause binds the period end as :DATAFIM.

#include <string>

namespace edumetra::statements {

// Filtro1 initial forecast, Filtro2 updated forecast, Filtro3 collection (or, on a
// complementation line, the updated forecast of its financial income), Filtro4 deductions
// (complementation: transfers received), Filtro5 financial income received (complementation
// lines only).
struct FiltrosLinhaQ2 {
    std::string Filtro1, Filtro2, Filtro3, Filtro4, Filtro5;
};

// The four detail lines: earmarked transfers and financial income outside FUNDEB (section 1),
// FUNDEB transfers and financial income (section 2).
enum class LinhaQ2 {
    TransferenciasVinculadas,
    AplicacoesVinculadas,
    TransferenciasFundeb,
    AplicacoesFundeb
};
FiltrosLinhaQ2 filtrosQuadro2(LinhaQ2 linha);

// The federal complementation lines of FUNDEB.
enum class ComplementacaoQ2 { VAAF, VAAT, VAAR };
FiltrosLinhaQ2 filtrosComplementacao(ComplementacaoQ2 complementacao);

}  // namespace edumetra::statements
