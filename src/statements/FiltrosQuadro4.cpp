#include "statements/FiltrosQuadro4.h"

namespace edumetra::statements {

namespace {

// Bank accounts of application group 200 with application code 003 stay out of "BANCOS".
// An entry without any application code reads as "000", as in the selected columns, so
// that it is not lost to the three-valued logic of NOT.
const char* const kSemVinculo200003 =
    " AND NOT (COALESCE(P.VINGRUPO, C.VINGRUPO) LIKE '200%'"
    " AND COALESCE(P.VINCODIGO, C.VINCODIGO, '000') LIKE '003%')";

std::string filtro(const std::string& contas, const char* tiposLancamento) {
    return " WHERE (" + contas + ") AND P.DATAE <= :DATAFIM" +
           " AND COALESCE(P.VINGRUPO, C.VINGRUPO) LIKE '2%' AND " + tiposLancamento;
}

}  // namespace

const std::vector<LinhaQuadro4>& linhasQuadro4() {
    static const std::vector<LinhaQuadro4> linhas = {
        {1, 1, "DISPONIBILIDADES", "CAIXA", "P.BALCO LIKE '111110100'"},
        {1, 2, "DISPONIBILIDADES", "BANCOS",
         "(P.BALCO LIKE '111110200' OR P.BALCO LIKE '1111106%' OR P.BALCO LIKE '111111900'"
         " OR P.BALCO LIKE '111113000')" +
             std::string(kSemVinculo200003)},
        {1, 3, "APLICAÇÕES FINANCEIRAS", "POUPANÇA", "P.BALCO LIKE '111115002'"},
        {1, 4, "APLICAÇÕES FINANCEIRAS", "FUNDO DE APLICAÇÃO FINANCEIRA",
         "P.BALCO LIKE '111115001' OR P.BALCO LIKE '111115003' OR P.BALCO LIKE '111115004'"},
        {1, 5, "APLICAÇÕES FINANCEIRAS", "OUTRAS APLICAÇÕES", "P.BALCO LIKE '111115099'"},
        {2, 6, "DO EXERCÍCIO", "",
         "(P.BALCO LIKE '821110100' OR P.BALCO LIKE '82112%' OR P.BALCO LIKE '82113%')"
         " AND P.FONGRUPO IN ('01','02','03','04','05','07','08')"},
        {2, 7, "DE EXERCÍCIOS ANTERIORES", "",
         "P.BALCO LIKE '821110200' AND P.FONGRUPO IN ('91','92','93','94','95','97','98')"},
    };
    return linhas;
}

FiltrosLinhaQ4 filtrosQuadro4(const LinhaQuadro4& linha) {
    if (linha.Quadro == 1)
        return {filtro(linha.Contas, "P.IE <= 3"), filtro(linha.Contas, "P.IE > 3 AND P.IE < 33")};
    return {filtro(linha.Contas, "P.IE < 2"), filtro(linha.Contas, "P.IE >= 2 AND P.IE < 33")};
}

}  // namespace edumetra::statements
