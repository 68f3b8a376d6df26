#include "statements/ConsultasQuadro4.h"

#include "platform/db/Statement.h"

namespace edumetra::statements {

namespace {

// Cash, bank and investment accounts are debit accounts; the resource control accounts
// are credit accounts.
std::string montante(int quadro, MontanteQ4 m) {
    const bool devedora = quadro == 1;
    switch (m) {
    case MontanteQ4::SaldoAnterior:
        return devedora ? "CAST(COALESCE(SUM(P.DEBIT)-SUM(P.CREDI),0) AS NUMERIC(14,2)) AS SALDO"
                        : "CAST(COALESCE(SUM(P.CREDI)-SUM(P.DEBIT),0) AS NUMERIC(14,2)) AS SALDO";
    case MontanteQ4::Entradas:
        return devedora ? "CAST(COALESCE(SUM(P.DEBIT),0) AS NUMERIC(14,2)) AS ENTRADAS"
                        : "CAST(COALESCE(SUM(P.CREDI),0) AS NUMERIC(14,2)) AS ENTRADAS";
    case MontanteQ4::Saidas: break;
    }
    return devedora ? "CAST(COALESCE(SUM(P.CREDI),0) AS NUMERIC(14,2)) AS SAIDAS"
                    : "CAST(COALESCE(SUM(P.DEBIT),0) AS NUMERIC(14,2)) AS SAIDAS";
}

std::string texto(const db::Statement& st, const char* coluna) {
    return st[coluna].toString();  // "" for NULL
}

}  // namespace

std::string juncoesQuadro4(bool comFontes) {
    std::string juncoes = std::string(
                              " LEFT JOIN DESCON C ON C.CONTA = P.CONTA"
                              " LEFT JOIN VINCODIGO V ON V.VINGRUPO = ") +
                          kVingrupoQ4 + " AND V.VINCODIGO = " + kVincodigoQ4 +
                          " LEFT JOIN TABEMPRESA E ON E.EMPRESA = P.UG";
    if (comFontes) juncoes += " LEFT JOIN FONGRUPO F ON F.FONGRUPO = P.FONGRUPO";
    return juncoes;
}

std::string sqlQuadro4(const std::string& diario, int quadro, MontanteQ4 m,
                       const std::string& filtro) {
    const bool fontes = quadro != 1;
    const bool juntaFontes = fontes || m != MontanteQ4::SaldoAnterior;
    std::string sql = "SELECT P.UG, E.NOME, E.ADM, ";
    if (fontes) sql += "P.FONGRUPO, F.FONGRUPODESC, ";
    sql += std::string(kVingrupoQ4) + " AS VINGRUPO, " + kVincodigoQ4 +
           " AS VINCODIGO, V.VINCODIGONOME, C.BANCO, C.AGENCIA, P.CONTA, C.RECUR, " +
           montante(quadro, m) + " FROM " + diario + " P" + juncoesQuadro4(juntaFontes) + filtro;
    sql += fontes ? " GROUP BY 1,2,3,4,5,6,7,8,9,10,11,12 ORDER BY 1,3,4,5,6"
                  : " GROUP BY 1,2,3,4,5,6,7,8,9,10 ORDER BY 1,3,4,5,7";
    return sql;
}

std::vector<MovimentoQ4> consultaQuadro4(ContextoCalculo& contexto, int quadro, MontanteQ4 m,
                                         const std::string& filtro) {
    db::Statement st(contexto.Transacao(), sqlQuadro4(contexto.Diario(), quadro, m, filtro));
    st.bind("DATAFIM", contexto.Periodo().DataFim);
    st.execute();
    std::vector<MovimentoQ4> linhas;
    while (st.next()) {
        MovimentoQ4 l;
        l.ug = rowset::cellFromDb(st["UG"], rowset::FieldType::Integer);
        l.nome = texto(st, "NOME");
        l.adm = texto(st, "ADM");
        if (quadro != 1) {
            l.fongrupo = texto(st, "FONGRUPO");
            l.fongrupodesc = texto(st, "FONGRUPODESC");
        }
        l.vingrupo = texto(st, "VINGRUPO");
        l.vincodigo = texto(st, "VINCODIGO");
        l.vincodigonome = texto(st, "VINCODIGONOME");
        l.banco = texto(st, "BANCO");
        l.agencia = texto(st, "AGENCIA");
        l.conta = texto(st, "CONTA");
        l.recur = texto(st, "RECUR");
        const db::Value& valor = st[st.columnCount() - 1];
        l.valor = valor.optDouble().value_or(0.0);
        linhas.push_back(std::move(l));
    }
    return linhas;
}

}  // namespace edumetra::statements
