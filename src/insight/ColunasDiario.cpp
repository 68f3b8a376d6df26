#include "insight/ColunasDiario.h"

#include <algorithm>
#include <cctype>
#include <vector>

#include "core/CadCliColunas.h"
#include "platform/db/Statement.h"

namespace edumetra::insight {

namespace {

std::string apara(std::string_view texto) {
    const auto inicio = texto.find_first_not_of(" \t\r\n");
    if (inicio == std::string_view::npos) return {};
    const auto fim = texto.find_last_not_of(" \t\r\n");
    return std::string(texto.substr(inicio, fim - inicio + 1));
}

std::string maiusculas(std::string texto) {
    for (char& c : texto) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return texto;
}

// Field types 7, 8 and 16 (SMALLINT, INTEGER, BIGINT) with scale 0.
constexpr const char* kChavePrimaria =
    "SELECT TRIM(S.RDB$FIELD_NAME), F.RDB$FIELD_TYPE, COALESCE(F.RDB$FIELD_SCALE, 0) "
    "FROM RDB$RELATION_CONSTRAINTS RC "
    "JOIN RDB$INDEX_SEGMENTS S ON S.RDB$INDEX_NAME = RC.RDB$INDEX_NAME "
    "JOIN RDB$RELATION_FIELDS RF ON RF.RDB$RELATION_NAME = RC.RDB$RELATION_NAME "
    "AND RF.RDB$FIELD_NAME = S.RDB$FIELD_NAME "
    "JOIN RDB$FIELDS F ON F.RDB$FIELD_NAME = RF.RDB$FIELD_SOURCE "
    "WHERE RC.RDB$RELATION_NAME = 'CONDIA_TCE' AND RC.RDB$CONSTRAINT_TYPE = 'PRIMARY KEY'";

constexpr const char* kColunas =
    "SELECT TRIM(RDB$FIELD_NAME) FROM RDB$RELATION_FIELDS WHERE RDB$RELATION_NAME = 'CONDIA_TCE'";

std::string coluna(const std::string& nome) { return "P." + core::cadcli::identificador(nome); }

std::string chavePrimaria(db::Transaction& transacao) {
    db::Statement st(transacao, kChavePrimaria);
    st.execute();
    std::vector<std::string> campos;
    bool inteira = true;
    while (st.next()) {
        campos.push_back(st[0].asText());
        const auto tipo = st[1].asInt();
        inteira = inteira && (tipo == 7 || tipo == 8 || tipo == 16) && st[2].asInt() == 0;
    }
    return campos.size() == 1 && inteira ? coluna(campos.front()) : std::string();
}

std::string colunaHistorico(db::Transaction& transacao, std::string_view configurada) {
    const std::string procurada = maiusculas(apara(configurada));
    if (procurada.empty()) return {};
    db::Statement st(transacao, kColunas);
    st.execute();
    std::string achada;
    while (st.next()) {
        const std::string nome = st[0].asText();
        if (nome == apara(configurada)) return coluna(nome);
        if (achada.empty() && maiusculas(nome) == procurada) achada = nome;
    }
    return achada.empty() ? std::string() : coluna(achada);
}

}  // namespace

std::string colunaHistoricoConfigurada(const core::IniFile& nuva) {
    const std::string valor = apara(nuva.read("EDUMETRA", "COLUNA_HISTORICO"));
    return valor.empty() ? std::string(kColunaHistoricoPadrao) : valor;
}

ColunasDiario colunasDoDiario(db::Transaction& transacao, std::string_view historico) {
    return {chavePrimaria(transacao), colunaHistorico(transacao, historico)};
}

}  // namespace edumetra::insight
