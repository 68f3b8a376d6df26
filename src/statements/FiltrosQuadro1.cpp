#include "statements/FiltrosQuadro1.h"

#include <vector>

namespace edumetra::statements {

namespace {

const std::vector<std::string>& padroes(CodigosQ1 codigos) {
    static const std::vector<std::string> impostos = {"11120111%", "11130311%", "11130321%",
                                                      "11130341%", "11125001%", "11125301%",
                                                      "11145111%", "11145121%"};
    static const std::vector<std::string> dividaAtiva = {"11120113%", "11130313%", "11130323%",
                                                         "11130343%", "11125003%", "11125303%",
                                                         "11145113%", "11145123%"};
    static const std::vector<std::string> jurosMultas = {
        "11120112%", "11120114%", "11120115%", "11120116%", "11120117%", "11120118%", "11120122%",
        "11120124%", "11120125%", "11120126%", "11120127%", "11120128%", "11125002%", "11125004%",
        "11125005%", "11125006%", "11125007%", "11125008%", "11125302%", "11125304%", "11125305%",
        "11125306%", "11125307%", "11125308%", "11130312%", "11130314%", "11130315%", "11130316%",
        "11130317%", "11130318%", "11130322%", "11130324%", "11130325%", "11130326%", "11130327%",
        "11130328%", "11130342%", "11130344%", "11130345%", "11130346%", "11130347%", "11130348%",
        "11145112%", "11145114%", "11145115%", "11145116%", "11145117%", "11145118%", "11145122%",
        "11145124%", "11145125%", "11145126%", "11145127%", "11145128%"};
    static const std::vector<std::string> federais = {"171151%", "171152%", "171155%", "17196101%"};
    static const std::vector<std::string> estaduais = {"172150%", "172151%", "172152%",
                                                       "17295301%"};
    switch (codigos) {
    case CodigosQ1::Impostos: return impostos;
    case CodigosQ1::DividaAtiva: return dividaAtiva;
    case CodigosQ1::JurosMultas: return jurosMultas;
    case CodigosQ1::Federais: return federais;
    case CodigosQ1::Estaduais: break;
    }
    return estaduais;
}

std::string condicaoCodigos(CodigosQ1 codigos) {
    std::string texto;
    for (const auto& padrao : padroes(codigos)) {
        texto += texto.empty() ? "(" : " OR ";
        texto += "P.CODRE LIKE '" + padrao + "'";
    }
    return texto + ")";
}

std::string filtro(const std::string& contas, CodigosQ1 codigos) {
    return " WHERE (" + contas + ") AND " + condicaoCodigos(codigos) +
           " AND P.DATAE <= :DATAFIM AND P.IE <= 32";
}

using Tipo = LinhaQuadro1::Tipo;

LinhaQuadro1 legenda(int quadro, int seq, const char* titulo) {
    return {Tipo::Legenda, quadro, seq, titulo, CodigosQ1::Impostos, false, ""};
}
LinhaQuadro1 receita(int seq, CodigosQ1 codigos, bool semContas29113 = false) {
    return {Tipo::Receita, 1, seq, "", codigos, semContas29113, ""};
}
LinhaQuadro1 fundeb(int seq, CodigosQ1 codigos) {
    return {Tipo::Fundeb, 2, seq, "", codigos, false, ""};
}
LinhaQuadro1 total(int quadro, int seq, const char* formula) {
    return {Tipo::Total, quadro, seq, "", CodigosQ1::Impostos, false, formula};
}

}  // namespace

const std::vector<LinhaQuadro1>& linhasQuadro1() {
    static const std::vector<LinhaQuadro1> linhas = {
        legenda(1, 1, "A) RECEITAS TOTAIS DE IMPOSTOS E TRANSFERÊNCIAS"),
        legenda(1, 2, "    PROPRIOS"),
        legenda(1, 3, "       IMPOSTOS"),
        receita(4, CodigosQ1::Impostos),
        total(1, 3, "4+"),
        legenda(1, 10, "       DÍVIDA ATIVA DE IMPOSTOS"),
        receita(11, CodigosQ1::DividaAtiva),
        total(1, 10, "11+"),
        legenda(1, 20, "       JUROS E MULTAS DE IMPOSTOS E DE DÍVIDA ATIVA DE IMPOSTOS"),
        receita(21, CodigosQ1::JurosMultas),
        total(1, 20, "21+"),
        total(1, 2, "3+10+20+"),
        legenda(1, 30, "    TRANSFERÊNCIAS"),
        legenda(1, 31, "       FEDERAIS"),
        receita(32, CodigosQ1::Federais),
        total(1, 31, "32+"),
        legenda(1, 40, "       ESTADUAIS"),
        receita(41, CodigosQ1::Estaduais, true),
        total(1, 40, "41+"),
        total(1, 30, "31+40+"),
        legenda(1, kLinhaTotalReceitasQ1, "TOTAL DE RECEITAS"),
        total(1, kLinhaTotalReceitasQ1, "2+30+"),

        legenda(2, 60, "B) DEDUÇÕES PARA FORMAÇÃO DO FUNDEB"),
        legenda(2, 61, "    REDUÇÕES DE TRANSFERÊNCIAS"),
        legenda(2, 62, "       FEDERAIS"),
        fundeb(63, CodigosQ1::Federais),
        total(2, 62, "63+"),
        legenda(2, 70, "       ESTADUAIS"),
        fundeb(71, CodigosQ1::Estaduais),
        total(2, 70, "71+"),
        total(2, 61, "62+70+"),
    };
    return linhas;
}

FiltrosLinha filtrosDaLinha(const LinhaQuadro1& linha) {
    return linha.tipo == LinhaQuadro1::Tipo::Fundeb
               ? filtrosFundeb(linha.codigos)
               : filtrosReceita(linha.codigos, linha.semContas29113);
}

FiltrosLinha filtrosReceita(CodigosQ1 codigos, bool semContas29113) {
    std::string atualizada =
        "P.BALCO LIKE '521%' AND P.BALCO NOT LIKE '521120101%' AND P.BALCO NOT LIKE '521210301%'";
    if (semContas29113) atualizada += " AND P.BALCO NOT LIKE '29113%'";
    return {filtro("P.BALCO LIKE '5211%' AND P.BALCO NOT LIKE '521120101%'", codigos),
            filtro(atualizada, codigos), filtro("P.BALCO LIKE '6212%'", codigos),
            filtro("P.BALCO LIKE '6213%' AND P.BALCO NOT LIKE '6213101%'", codigos)};
}

FiltrosLinha filtrosFundeb(CodigosQ1 codigos) {
    return {filtro("P.BALCO LIKE '521120101%'", codigos),
            filtro("P.BALCO LIKE '521120101%' OR P.BALCO LIKE '521210301%'", codigos),
            filtro("P.BALCO LIKE '621310100%'", codigos),
            {}};
}

}  // namespace edumetra::statements
