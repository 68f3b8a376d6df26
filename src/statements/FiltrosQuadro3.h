#pragma once
// The classification expressions and WHERE clauses of Quadro 3's sections. Every clause
// binds the period end as :DATAFIM.

#include <string>

#include "statements/ClassificacaoDespesa.h"

namespace edumetra::statements {

// Function, sub-function and category of an expense entry: the ledger's value first, then the
// budget line's (D = DESDIS), then the commitment's (E = DESPES, previous year's programme code).
inline constexpr const char* kFuncaoQ3 =
    "COALESCE(P.CDFUNCAO, D.FUNCAO, SUBSTRING(E.CFPRO_ANT FROM 1 FOR 2))";
inline constexpr const char* kSubfuncaoQ3 =
    "COALESCE(P.CDSUBFUNCAO, D.SUBFUNCAO, SUBSTRING(E.CFPRO_ANT FROM 4 FOR 3))";
inline constexpr const char* kCategoriaQ3 = "COALESCE(P.CDCATEC, E.CATEC, D.CATEC, E.CATEC_ANT)";
// Application group and code of an expense entry; "000" where the ledger has none.
inline constexpr const char* kVingrupoQ3 = "COALESCE(P.VINGRUPO,'000')";
inline constexpr const char* kVincodigoQ3 = "COALESCE(P.VINCODIGO,'000')";

enum class SecaoQ3 { Tipicas, Atipicas };

// One WHERE clause per column: initial and updated appropriation, committed, liquidated, paid.
struct FiltrosSecaoQ3 {
    std::string Filtro1, Filtro2, Filtro3, Filtro4, Filtro5;
};

// The condition the statement's own report appends to the execution filters: no category
// 3.3.90.47.12 and no budget line of modality 71, 73 or 74 (begins with " AND "). The
// classification says where the category and modality are read (the ledger's by default).
std::string exclusaoQuadro3(const ClassificacaoDespesa& classificacao = classificacaoNoDiario());

// The five filters of a section; exclusao is appended to the three execution filters.
FiltrosSecaoQ3 filtrosSecao(SecaoQ3 secao, const std::string& exclusao,
                            const ClassificacaoDespesa& classificacao = classificacaoNoDiario());

}  // namespace edumetra::statements
