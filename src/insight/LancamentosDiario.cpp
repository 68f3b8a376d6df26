#include "insight/LancamentosDiario.h"

#include <map>
#include <optional>

#include "platform/db/Statement.h"

namespace edumetra::insight {

namespace {

std::string texto(const db::Value& v) { return v.optText().value_or(""); }
double valor(const db::Value& v) { return v.optDouble().value_or(0.0); }

// Column 1 is the filter's position; 2 to 6 are the columns every ledger has; the key and the
// description follow when present.
std::string parte(std::size_t indice, const FiltroDiario& f, const ColunasDiario& c) {
    std::string colunas = "P.DATAE, P.BALCO, P.CODRE, P.DEBIT, P.CREDI";
    if (!c.chave.empty()) colunas += ", " + c.chave;
    if (!c.historico.empty()) colunas += ", " + c.historico;
    return "SELECT " + std::to_string(indice) + " AS FILTRO, " + colunas + " FROM CONDIA_TCE P" +
           f.juncoes + f.condicao;
}

std::string consulta(const std::vector<FiltroDiario>& filtros, const ColunasDiario& c) {
    std::string sql;
    for (std::size_t i = 0; i < filtros.size(); ++i)
        sql += (i ? " UNION ALL " : "") + parte(i, filtros[i], c);
    return sql + (c.chave.empty() ? " ORDER BY 2, 3, 4, 5, 6" : " ORDER BY 2, 7");
}

// The filters' own named values, once each; nothing when two filters give one name different
// values (they cannot share one statement then).
std::optional<std::map<std::string, db::Value>> parametros(
    const std::vector<FiltroDiario>& filtros) {
    std::map<std::string, db::Value> todos;
    for (const auto& f : filtros)
        for (const auto& [nome, v] : f.parametros) {
            const auto [it, novo] = todos.emplace(nome, v);
            if (!novo && (it->second.kind() != v.kind() || it->second.toString() != v.toString()))
                return std::nullopt;
        }
    return todos;
}

bool usa(const std::vector<FiltroDiario>& filtros, const char* parametro) {
    for (const auto& f : filtros)
        if (f.condicao.find(parametro) != std::string::npos) return true;
    return false;
}

double montante(const Lancamento& l, Sinal sinal, double somaDoFiltro) {
    const double c = l.credito - l.debito;
    switch (sinal) {
    case Sinal::DebitoMenosCredito: return -c;
    case Sinal::CreditoMenosDebito: return c;
    case Sinal::DeducaoAbsoluta: return somaDoFiltro < 0 ? c : -c;
    case Sinal::Debito: return l.debito;
    case Sinal::Credito: return l.credito;
    }
    return 0;
}

// Each entry signed by the rule of the filter that let it through (a deduction by the sign of
// its filter's whole credit less debit).
void aplicaSinais(std::vector<Lancamento>& lancamentos, const std::vector<std::size_t>& filtroDe,
                  const std::vector<FiltroDiario>& filtros) {
    std::vector<double> creditoMenosDebito(filtros.size(), 0);
    for (std::size_t i = 0; i < lancamentos.size(); ++i)
        creditoMenosDebito[filtroDe[i]] += lancamentos[i].credito - lancamentos[i].debito;
    for (std::size_t i = 0; i < lancamentos.size(); ++i) {
        const auto& f = filtros[filtroDe[i]];
        lancamentos[i].valor =
            montante(lancamentos[i], f.sinal, creditoMenosDebito[filtroDe[i]]) * f.fator;
    }
}

}  // namespace

std::vector<Lancamento> lancamentosDosFiltros(db::Transaction& transacao,
                                              const std::vector<FiltroDiario>& filtros,
                                              const statements::PeriodoEnsino& periodo,
                                              const ColunasDiario& colunas) {
    if (filtros.empty()) return {};
    const auto valores = parametros(filtros);
    if (!valores) {
        std::vector<Lancamento> todos;
        for (const auto& f : filtros) {
            auto parte = lancamentosDosFiltros(transacao, {f}, periodo, colunas);
            todos.insert(todos.end(), parte.begin(), parte.end());
        }
        return todos;
    }
    db::Statement st(transacao, consulta(filtros, colunas));
    if (usa(filtros, ":DATAFIM")) st.bind("DATAFIM", periodo.DataFim);
    if (usa(filtros, ":DATALIMITE")) st.bind("DATALIMITE", db::Date{periodo.Exercicio, 1, 31});
    for (const auto& [nome, v] : *valores) st.bind(nome, v);
    st.execute();
    const std::size_t chave = colunas.chave.empty() ? 0 : 6;
    const std::size_t historico = colunas.historico.empty() ? 0 : (chave ? 7 : 6);
    std::vector<Lancamento> lancamentos;
    std::vector<std::size_t> filtroDe;
    while (st.next()) {
        Lancamento l{st[1].asDate(),
                     std::nullopt,
                     texto(st[2]),
                     texto(st[3]),
                     {},
                     valor(st[4]),
                     valor(st[5]),
                     0};
        if (chave) l.numero = st[chave].optInt();
        if (historico) l.historico = st[historico].toString();
        lancamentos.push_back(std::move(l));
        filtroDe.push_back(static_cast<std::size_t>(st[0].asInt()));
    }
    aplicaSinais(lancamentos, filtroDe, filtros);
    return lancamentos;
}

}  // namespace edumetra::insight
