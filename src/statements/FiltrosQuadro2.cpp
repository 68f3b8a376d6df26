#include "statements/FiltrosQuadro2.h"

#include <vector>

namespace edumetra::statements {

namespace {

const char* const kPrevisaoInicial = "P.BALCO LIKE '5211%'";
const char* const kPrevisaoAtualizada = "P.BALCO LIKE '521%'";
const char* const kArrecadacao = "P.BALCO LIKE '6212%'";
const char* const kDeducoes = "(P.BALCO LIKE '6213%' AND P.BALCO NOT LIKE '6213101%')";
const char* const kRecebido =
    "(P.BALCO LIKE '6212%' OR (P.BALCO LIKE '6213%' AND P.BALCO NOT LIKE '6213101%'))";

// "(P.campo LIKE 'a' OR P.campo LIKE 'b' ...)"
std::string algumPadrao(const std::string& campo, const std::vector<std::string>& padroes) {
    std::string texto;
    for (const auto& padrao : padroes) {
        texto += texto.empty() ? "(" : " OR ";
        texto += campo + " LIKE '" + padrao + "'";
    }
    return texto + ")";
}

std::string filtro(const std::string& contas, const std::string& receita) {
    return " WHERE " + contas + " AND (" + receita + ") AND P.DATAE <= :DATAFIM AND P.IE <= 32";
}

const std::string kReceitaEstadual =
    "P.FONGRUPO IN ('07') AND (P.CODRE LIKE '21125001%' OR P.CODRE LIKE '21225001%')";

// Transfers of programmes of application groups 204 to 206 (code 17225201).
std::string programasEstaduais() {
    return "(P.FONGRUPO IN ('02','05') AND " + algumPadrao("P.VINGRUPO", {"204%", "205%", "206%"}) +
           " AND P.CODRE LIKE '17225201%')";
}

// Earmarked transfers as forecast; fontes is the list of source groups of the first
// alternative, e.g. "'02','05'".
std::string transferenciasPrevistas(const std::string& fontes) {
    static const std::vector<std::string> codigos = {
        "17145001%", "17145101%", "17145201%", "17145301%", "17145501%", "17145601%", "17145801%",
        "17149901%", "17245101%", "17295201%", "17615101%", "17915101%", "241250%",   "24145101%",
        "24295101%", "24325101%", "24415101%", "24615101%", "24915101%"};
    return "(P.FONGRUPO IN (" + fontes + ") AND " + algumPadrao("P.CODRE", codigos) + ") OR (" +
           kReceitaEstadual + ") OR " + programasEstaduais();
}

// Earmarked transfers as collected (and deducted): by application group.
std::string transferenciasRecebidas() {
    static const std::vector<std::string> grupos = {
        "200%", "201%", "202%", "207%", "210%", "212%", "213%", "220%", "230%", "232%", "233%",
        "240%", "242%", "243%", "280%", "281%", "282%", "283%", "284%", "285%", "286%", "287%",
        "288%", "291%", "292%", "293%", "294%", "295%", "296%", "297%", "298%", "299%"};
    return "(P.FONGRUPO IN ('02','05') AND " + algumPadrao("P.VINGRUPO", grupos) +
           " AND P.CODRE NOT LIKE '1321%') OR (P.FONGRUPO IN ('07') AND P.VINGRUPO LIKE '203%' AND "
           "(P.CODRE LIKE '21125001%' OR P.CODRE LIKE '21225001%')) OR " +
           programasEstaduais();
}

FiltrosLinhaQ2 filtrosLinha(const std::string& previsaoInicial, const std::string& previsaoAtual,
                            const std::string& recebida) {
    return {filtro(kPrevisaoInicial, previsaoInicial),
            filtro(kPrevisaoAtualizada, previsaoAtual),
            filtro(kArrecadacao, recebida),
            filtro(kDeducoes, recebida),
            {}};
}

}  // namespace

FiltrosLinhaQ2 filtrosQuadro2(LinhaQ2 linha) {
    switch (linha) {
    case LinhaQ2::TransferenciasVinculadas:
        return filtrosLinha(transferenciasPrevistas("'02','05'"),
                            transferenciasPrevistas("'02','05','06'"), transferenciasRecebidas());
    case LinhaQ2::AplicacoesVinculadas: {
        const std::string aplicacoes =
            "P.FONGRUPO IN ('01','02','05','07') AND P.CODRE LIKE '1321%' AND "
            "P.VINGRUPO NOT LIKE '26%' AND P.VINGRUPO NOT LIKE '27%' AND P.VINGRUPO LIKE '2%'";
        return filtrosLinha(aplicacoes, aplicacoes, aplicacoes);
    }
    case LinhaQ2::TransferenciasFundeb: {
        const std::string previstas =
            "P.FONGRUPO IN ('02','05') AND (P.CODRE LIKE '17515001%' OR P.CODRE LIKE '1715%')";
        const std::string recebidas =
            "P.FONGRUPO IN ('02','05') AND (P.CODRE LIKE '175150%' OR P.CODRE LIKE '1715%') AND "
            "(P.VINGRUPO LIKE '26%' OR P.VINGRUPO LIKE '27%') AND P.VINGRUPO NOT LIKE '263'";
        return filtrosLinha(previstas, previstas, recebidas);
    }
    case LinhaQ2::AplicacoesFundeb: break;
    }
    const std::string aplicacoes =
        "P.FONGRUPO IN ('02','05') AND P.CODRE LIKE '1321%' AND "
        "(P.VINGRUPO LIKE '26%' OR P.VINGRUPO LIKE '27%')";
    return filtrosLinha(aplicacoes, aplicacoes, aplicacoes);
}

FiltrosLinhaQ2 filtrosComplementacao(ComplementacaoQ2 complementacao) {
    std::string codigo = "17155101%", vinculo = "001";
    if (complementacao == ComplementacaoQ2::VAAT) codigo = "17155001%", vinculo = "002";
    if (complementacao == ComplementacaoQ2::VAAR) codigo = "17155201%", vinculo = "003";
    const std::string receita = "P.CODRE LIKE '" + codigo + "'";
    const std::string rendimento = "P.VINGRUPO = '263' AND P.VINCODIGO = '" + vinculo + "'";
    // An entry without application group or code is not financial income: it counts as a
    // transfer (a plain NOT over the comparison would drop it from both).
    const std::string semRendimento =
        "P.VINGRUPO IS DISTINCT FROM '263' OR P.VINCODIGO IS "
        "DISTINCT FROM '" +
        vinculo + "'";
    const std::string transferencia = receita + " AND (" + semRendimento + ")";
    return {filtro(kPrevisaoInicial, transferencia), filtro(kPrevisaoAtualizada, transferencia),
            filtro(kPrevisaoAtualizada, rendimento), filtro(kRecebido, transferencia),
            filtro(kRecebido, rendimento)};
}

}  // namespace edumetra::statements
