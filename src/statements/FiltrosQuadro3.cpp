#include "statements/FiltrosQuadro3.h"

namespace edumetra::statements {

namespace {

std::string condicaoSubfuncao(SecaoQ3 secao, const ClassificacaoDespesa& c) {
    const std::string& sub = c.subfuncao;
    if (secao == SecaoQ3::Tipicas) return sub + " >= 361 AND " + sub + " <= 368";
    return sub + " = 122 OR " + sub + " = 128 OR " + sub + " = 306";
}

// Account condition, period end, function 12, the section's sub-functions, IE other than 34.
std::string filtroBase(const std::string& contas, SecaoQ3 secao, const ClassificacaoDespesa& c) {
    return " WHERE (" + contas + ") AND P.DATAE <= :DATAFIM AND " + c.funcao + " = 12 AND (" +
           condicaoSubfuncao(secao, c) + ") AND P.IE <> 34";
}

const char* const kAplicacao =
    " AND (P.VINGRUPO LIKE '2%' OR P.VINGRUPO = '312' OR P.VINGRUPO = '800' OR"
    " P.VINGRUPO = '801' OR P.VINGRUPO = '900' OR P.VINGRUPO = '901')";

std::string filtroExecucao(const std::string& contas, SecaoQ3 secao, const std::string& exclusao,
                           const ClassificacaoDespesa& c) {
    return filtroBase(contas, secao, c) + kAplicacao + exclusao;
}

}  // namespace

std::string exclusaoQuadro3(const ClassificacaoDespesa& c) {
    return " AND " + c.categoria + " NOT LIKE '3.3.90.47.12%' AND " + c.modalidade + " <> 71 AND " +
           c.modalidade + " <> 73 AND " + c.modalidade + " <> 74";
}

FiltrosSecaoQ3 filtrosSecao(SecaoQ3 secao, const std::string& exclusao,
                            const ClassificacaoDespesa& c) {
    return {
        filtroBase("P.BALCO LIKE '522110100'", secao, c),
        filtroBase("P.BALCO LIKE '5221%' AND P.BALCO NOT LIKE '52213%'", secao, c),
        filtroExecucao("P.BALCO LIKE '62213%' OR P.BALCO LIKE '853210000' OR"
                       " P.BALCO LIKE '853220000' OR P.BALCO LIKE '853230000' OR"
                       " P.BALCO LIKE '853240000'",
                       secao, exclusao, c),
        filtroExecucao("P.BALCO LIKE '622130300' OR P.BALCO LIKE '622130400' OR"
                       " P.BALCO LIKE '853230000' OR P.BALCO LIKE '853240000'",
                       secao, exclusao, c),
        filtroExecucao("P.BALCO LIKE '622130400' OR P.BALCO LIKE '853240000'", secao, exclusao, c),
    };
}

}  // namespace edumetra::statements
