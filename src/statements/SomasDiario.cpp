#include "statements/SomasDiario.h"

#include <algorithm>
#include <array>
#include <map>
#include <optional>

#include "platform/db/Error.h"
#include "platform/db/Statement.h"
#include "statements/ClassificacaoDespesa.h"
#include "statements/RegistrosPorHash.h"

namespace edumetra::statements::somas {

namespace {

// The ledger columns the statements filter, join or group on as they are.
constexpr std::array<const char*, 8> kChaves = {"UG",    "IE",       "BALCO",    "CODRE",
                                                "CONTA", "FONGRUPO", "VINGRUPO", "VINCODIGO"};
constexpr const char* kDiario = "CONDIA_TCE";

// A classification the statements resolve through the entry's budget line and commitment,
// summed resolved: its column in the sums, its expression over the ledger, and the text
// columns ("TABLE.COLUMN") its expression chooses among, the first one the ledger's own.
struct Resolvida {
    const char* coluna;
    std::string (*expressao)();
    std::array<const char*, 4> fontes;
};

const std::array<Resolvida, 3> kResolvidas = {{
    {"FUNCAO",
     [] { return classificacaoNoDiario().funcao; },
     {"CONDIA_TCE.CDFUNCAO", "DESDIS.FUNCAO", "DESPES.CFPRO_ANT", nullptr}},
    {"SUBFUNCAO",
     [] { return classificacaoNoDiario().subfuncao; },
     {"CONDIA_TCE.CDSUBFUNCAO", "DESDIS.SUBFUNCAO", "DESPES.CFPRO_ANT", nullptr}},
    {"CATEC",
     [] { return classificacaoNoDiario().categoria; },
     {"CONDIA_TCE.CDCATEC", "DESPES.CATEC", "DESDIS.CATEC", "DESPES.CATEC_ANT"}},
}};
// The budget line's modality, taken as it is.
constexpr const char* kModalidade = "MODALIDADE";

// Column name -> its type as DDL spells it.
using Tipos = std::map<std::string, std::string>;

std::string tipoNumerico(const char* inteiro, int precisao, int escala, int precisaoPadrao) {
    if (escala >= 0) return inteiro;
    return "NUMERIC(" + std::to_string(precisao > 0 ? precisao : precisaoPadrao) + "," +
           std::to_string(-escala) + ")";
}

std::string tipoTexto(const char* tipo, int tamanho, const db::Statement& st) {
    std::string texto = std::string(tipo) + "(" + std::to_string(tamanho) + ")";
    if (!st[5].isNull()) texto += " CHARACTER SET " + st[5].asText();
    if (!st[6].isNull()) texto += " COLLATE " + st[6].asText();
    return texto;
}

// The DDL type of the current row of the column query; nothing for a type not handled here.
std::optional<std::string> tipoColuna(const db::Statement& st) {
    const int tipo = static_cast<int>(st[1].asInt());
    const int precisao = static_cast<int>(st[2].asInt());
    const int escala = static_cast<int>(st[3].asInt());
    const int tamanho = static_cast<int>(st[4].asInt());
    switch (tipo) {
    case 7: return tipoNumerico("SMALLINT", precisao, escala, 4);
    case 8: return tipoNumerico("INTEGER", precisao, escala, 9);
    case 16: return tipoNumerico("BIGINT", precisao, escala, 18);
    case 10: return std::string("FLOAT");
    case 27: return tipoNumerico("DOUBLE PRECISION", precisao, escala, 15);
    case 12: return std::string("DATE");
    case 13: return std::string("TIME");
    case 35: return std::string("TIMESTAMP");
    case 23: return std::string("BOOLEAN");
    case 14: return tipoTexto("CHAR", tamanho, st);
    case 37: return tipoTexto("VARCHAR", tamanho, st);
    default: return std::nullopt;
    }
}

// The columns of a table with their types; nothing when a type is not handled.
std::optional<Tipos> colunas(db::Transaction& tr, const char* tabela) {
    db::Statement st(
        tr,
        "SELECT TRIM(RF.RDB$FIELD_NAME), F.RDB$FIELD_TYPE, COALESCE(F.RDB$FIELD_PRECISION, 0),"
        " COALESCE(F.RDB$FIELD_SCALE, 0), COALESCE(F.RDB$CHARACTER_LENGTH, F.RDB$FIELD_LENGTH),"
        " TRIM(CS.RDB$CHARACTER_SET_NAME), TRIM(CO.RDB$COLLATION_NAME)"
        " FROM RDB$RELATION_FIELDS RF JOIN RDB$FIELDS F ON F.RDB$FIELD_NAME = RF.RDB$FIELD_SOURCE"
        " LEFT JOIN RDB$CHARACTER_SETS CS ON CS.RDB$CHARACTER_SET_ID = F.RDB$CHARACTER_SET_ID"
        " LEFT JOIN RDB$COLLATIONS CO ON CO.RDB$CHARACTER_SET_ID = F.RDB$CHARACTER_SET_ID"
        " AND CO.RDB$COLLATION_ID = COALESCE(RF.RDB$COLLATION_ID, F.RDB$COLLATION_ID, 0)"
        " WHERE RF.RDB$RELATION_NAME = ?");
    st.bind(0, std::string(tabela));
    st.execute();
    Tipos resultado;
    while (st.next()) {
        auto tipo = tipoColuna(st);
        if (!tipo) return std::nullopt;
        resultado[st[0].asText()] = *tipo;
    }
    return resultado;
}

// A sum of the ledger's amount column keeps its scale with the widest precision.
std::string tipoSoma(const std::string& tipo) {
    const auto virgula = tipo.find(',');
    if (tipo.rfind("NUMERIC(", 0) == 0 && virgula != std::string::npos)
        return "NUMERIC(18," + tipo.substr(virgula + 1);
    if (tipo == "SMALLINT" || tipo == "INTEGER" || tipo == "BIGINT") return "BIGINT";
    return "DOUBLE PRECISION";
}

// The characters of a text type ("VARCHAR(3) CHARACTER SET ..."); nothing for another type.
std::optional<int> largura(const std::string& tipo) {
    for (const char* prefixo : {"CHAR(", "VARCHAR("})
        if (tipo.rfind(prefixo, 0) == 0) return std::stoi(tipo.substr(std::string(prefixo).size()));
    return std::nullopt;
}

// A resolved classification holds any value of its sources as it is: text as wide as the
// widest source, varying, so that no blank is added or taken away, in the ledger column's
// character set and collation.
std::optional<std::string> tipoResolvido(const Resolvida& r, const Tipos& tipos) {
    const auto propria = tipos.find(r.fontes[0]);
    if (propria == tipos.end()) return std::nullopt;
    int maior = 0;
    for (const char* fonte : r.fontes) {
        if (!fonte) continue;
        const auto it = tipos.find(fonte);
        const auto n = it == tipos.end() ? std::nullopt : largura(it->second);
        if (!n) return std::nullopt;
        maior = std::max(maior, *n);
    }
    const std::string& tipo = propria->second;
    return "VARCHAR(" + std::to_string(maior) + tipo.substr(tipo.find(')'));
}

// The columns the sums table must have for the ledger and its registers as they are now.
std::optional<Tipos> colunasEsperadas(const Tipos& tipos) {
    auto tipo = [&](const std::string& coluna) {
        const auto it = tipos.find(coluna);
        return it == tipos.end() ? std::nullopt : std::optional<std::string>(it->second);
    };
    Tipos esperadas;
    for (const char* chave : kChaves) {
        const auto t = tipo(std::string(kDiario) + "." + chave);
        if (!t) return std::nullopt;
        esperadas[chave] = *t;
    }
    for (const auto& r : kResolvidas) {
        const auto t = tipoResolvido(r, tipos);
        if (!t) return std::nullopt;
        esperadas[r.coluna] = *t;
    }
    const auto modalidade = tipo(std::string("DESDIS.") + kModalidade);
    const auto data = tipo("CONDIA_TCE.DATAE");
    const auto debito = tipo("CONDIA_TCE.DEBIT");
    const auto credito = tipo("CONDIA_TCE.CREDI");
    if (!modalidade || !data || !debito || !credito) return std::nullopt;
    esperadas[kModalidade] = *modalidade;
    esperadas["DATAE"] = *data;
    esperadas["DEBIT"] = tipoSoma(*debito);
    esperadas["CREDI"] = tipoSoma(*credito);
    return esperadas;
}

// The types of the ledger's, the budget lines' and the commitments' columns, by "TABLE.COLUMN".
std::optional<Tipos> tiposFontes(db::Transaction& tr) {
    Tipos tipos;
    for (const char* tabela : {kDiario, "DESDIS", "DESPES"}) {
        const auto c = colunas(tr, tabela);
        if (!c) return std::nullopt;
        for (const auto& [nome, tipo] : *c) tipos[std::string(tabela) + "." + nome] = tipo;
    }
    return tipos;
}

// What the database holds under the table's name.
enum class Situacao { Ausente, Temporaria, Outra };

Situacao situacaoTabela(db::Transaction& tr) {
    db::Statement st(tr, "SELECT RDB$RELATION_TYPE FROM RDB$RELATIONS WHERE RDB$RELATION_NAME = ?");
    st.bind(0, std::string(kTabela));
    st.execute();
    if (!st.next()) return Situacao::Ausente;
    // 5: global temporary, rows deleted at each transaction's end.
    return !st[0].isNull() && st[0].asInt() == 5 ? Situacao::Temporaria : Situacao::Outra;
}

std::string sqlCriacao(const Tipos& esperadas) {
    std::string sql = std::string("CREATE GLOBAL TEMPORARY TABLE ") + kTabela + " (";
    bool primeira = true;
    for (const auto& [nome, tipo] : esperadas) {
        sql += (primeira ? "" : ", ") + nome + " " + tipo;
        primeira = false;
    }
    return sql + ") ON COMMIT DELETE ROWS";
}

// Drops a table that no longer matches and creates it anew, with the index on the account.
// Every user of the database may use it: its rows are private to the transaction that
// wrote them, and the ledger it copies from keeps its own rights.
void recria(db::Connection& conexao, bool existe, const Tipos& esperadas) {
    db::Transaction tr = conexao.begin();
    if (existe) db::execute(tr, std::string("DROP TABLE ") + kTabela);
    db::execute(tr, sqlCriacao(esperadas));
    tr.commit();
    db::Transaction complemento = conexao.begin();
    db::execute(complemento,
                std::string("CREATE INDEX ") + kTabela + "_BALCO ON " + kTabela + " (BALCO)");
    db::execute(complemento,
                std::string("GRANT SELECT, INSERT, UPDATE, DELETE ON ") + kTabela + " TO PUBLIC");
    complemento.commit();
}

// True when the table is there and shaped for the ledger; nothing when it cannot be.
std::optional<bool> confere(db::Connection& conexao, Tipos& esperadas, Situacao& situacao) {
    db::Transaction tr = conexao.begin();
    const auto tipos = tiposFontes(tr);
    const auto previstas = tipos ? colunasEsperadas(*tipos) : std::nullopt;
    if (!previstas) return std::nullopt;
    esperadas = *previstas;
    situacao = situacaoTabela(tr);
    return situacao == Situacao::Temporaria && colunas(tr, kTabela) == esperadas;
}

// The sums' grouped columns and, in the same order, what each reads on the ledger (P), with
// the registers' joins when a resolved classification is among them: hash joins when the
// budget lines' numbers allow them, outer joins otherwise.
struct Agrupamento {
    std::string colunas, expressoes, juncoes;
};

bool pedeRegistros(const Colunas& pedidas) {
    for (const auto& r : kResolvidas)
        if (pedidas.count(r.coluna)) return true;
    return pedidas.count(kModalidade) > 0;
}

Agrupamento agrupamento(const Colunas& pedidas, const std::string& condicao = "",
                        const std::optional<Fichas>& fichas = std::nullopt) {
    Agrupamento a;
    auto junta = [&](const std::string& coluna, const std::string& expressao) {
        if (!pedidas.count(coluna)) return;
        a.colunas += (a.colunas.empty() ? "" : ", ") + coluna;
        a.expressoes += (a.expressoes.empty() ? "" : ", ") + expressao;
    };
    for (const char* chave : kChaves) junta(chave, std::string("P.") + chave);
    const std::size_t semRegistros = a.colunas.size();
    for (const auto& r : kResolvidas) junta(r.coluna, r.expressao());
    junta(kModalidade, classificacaoNoDiario().modalidade);
    if (a.colunas.size() != semRegistros)
        a.juncoes = fichas ? juncoesPorHash(condicao) : classificacaoNoDiario().juncoes;
    return a;
}

}  // namespace

bool garanteTabela(db::Connection& conexao) {
    try {
        Tipos esperadas;
        Situacao situacao = Situacao::Ausente;
        const auto pronta = confere(conexao, esperadas, situacao);
        if (!pronta) return false;
        if (*pronta) return true;
        // A table of that name that is not ours (not temporary) may hold somebody's data.
        if (situacao == Situacao::Outra) return false;
        try {
            recria(conexao, situacao == Situacao::Temporaria, esperadas);
        } catch (const db::Error&) {
            // Another program may have created it meanwhile: what counts is the table now.
        }
        return confere(conexao, esperadas, situacao).value_or(false);
    } catch (const db::Error&) {
        return false;
    }
}

const Colunas& todasColunas() {
    static const Colunas todas = [] {
        Colunas c(kChaves.begin(), kChaves.end());
        for (const auto& r : kResolvidas) c.insert(r.coluna);
        c.insert(kModalidade);
        return c;
    }();
    return todas;
}

std::string colunasInseridas(const Colunas& colunas) {
    const Agrupamento a = agrupamento(colunas);
    return a.colunas.empty() ? std::string() : a.colunas + ", DATAE, DEBIT, CREDI";
}

std::size_t chavesAgrupadas(const Colunas& colunas) {
    std::size_t n = 0;
    for (const auto& c : todasColunas()) n += colunas.count(c);
    return n;
}

std::optional<Fichas> fichasDoPasse(db::Transaction& tr, const Colunas& colunas) {
    return pedeRegistros(colunas) ? fichasContiguas(tr) : std::nullopt;
}

std::string consultaAgrupada(const Colunas& colunas, std::size_t cortes,
                             const std::string& condicao, const std::optional<Fichas>& fichas) {
    const Agrupamento a = agrupamento(colunas, condicao, fichas);
    std::string intervalo;
    for (std::size_t i = 1; i <= cortes; ++i)
        intervalo += " WHEN P.DATAE <= :CORTE" + std::to_string(i) + " THEN " + std::to_string(i);
    if (!intervalo.empty()) intervalo = ", CASE" + intervalo + " END";
    // Grouped by position: Firebird then evaluates each expression once per entry.
    std::string posicoes;
    for (std::size_t i = 1; i <= chavesAgrupadas(colunas); ++i)
        posicoes += std::to_string(i) + ", ";
    return "SELECT " + a.expressoes + ", MAX(P.DATAE), SUM(P.DEBIT), SUM(P.CREDI) FROM " + kDiario +
           " P" + a.juncoes + " WHERE P.DATAE <= :DATAFIM" + condicao + " GROUP BY " + posicoes +
           "P.DEBIT IS NULL, P.CREDI IS NULL" + intervalo;
}

void ligaCortes(db::Statement& st, const std::vector<db::Date>& cortes) {
    for (std::size_t i = 0; i < cortes.size(); ++i)
        st.bind("CORTE" + std::to_string(i + 1), cortes[i]);
}

bool preenche(db::Transaction& transacao, const db::Date& dataFim, const Colunas& colunas,
              const std::vector<db::Date>& cortes) {
    const std::string inseridas = colunasInseridas(colunas);
    if (inseridas.empty()) return false;
    try {
        const auto fichas = fichasDoPasse(transacao, colunas);
        db::Statement st(transacao, std::string("INSERT INTO ") + kTabela + " (" + inseridas +
                                        ") " +
                                        consultaAgrupada(colunas, cortes.size(), "", fichas));
        st.bind("DATAFIM", dataFim);
        ligaCortes(st, cortes);
        if (fichas) ligaFichas(st, *fichas);
        st.execute();
        return true;
    } catch (const db::Error&) {
        return false;
    }
}

}  // namespace edumetra::statements::somas
