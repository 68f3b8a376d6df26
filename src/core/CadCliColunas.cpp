#include "core/CadCliColunas.h"

#include <algorithm>
#include <cctype>
#include <set>
#include <utility>

#include "platform/db/Statement.h"

namespace edumetra::core::cadcli {

namespace {

struct ColunaGarantida {
    const char* tabela;
    const char* coluna;
    const char* tipo;
};

// The thirteen (table, column, type) pairs, in the order they are added.
constexpr ColunaGarantida kColunas[] = {
    {"CADCLI", "EST", "VARCHAR(2)"},
    {"CADCLI", "MEXER", "VARCHAR(4)"},
    {"CADCLI", "CGC", "VARCHAR(18)"},
    {"CADCLI", "CLNT1", "VARCHAR(80)"},
    {"CADCLI", "CONTROLE_RESERVA", "VARCHAR(1)"},
    {"CADCLI", "CID", "VARCHAR(30)"},
    {"CADCLI", "SEMXML", "VARCHAR(1)"},
    {"CADCLI", "CICLO_PPA", "INTEGER"},
    {"CADCLI", "PCASP", "VARCHAR(1)"},
    {"CADCLI", "CIDADE_IBGE", "VARCHAR(7)"},
    {"CADCLI", "CARREGA_XML", "VARCHAR(1)"},
    {"CADCLI", "EMPRESA", "INTEGER"},
    {"TABEMPRESA", "TIPO", "INTEGER"},
};

using Par = std::pair<std::string, std::string>;

std::set<Par> colunasExistentes(db::Connection& conexao) {
    auto tr = conexao.begin();
    db::Statement consulta(tr,
                           "SELECT TRIM(RDB$RELATION_NAME), TRIM(RDB$FIELD_NAME) "
                           "FROM RDB$RELATION_FIELDS "
                           "WHERE RDB$RELATION_NAME IN ('CADCLI', 'TABEMPRESA')");
    consulta.execute();
    std::set<Par> existentes;
    while (consulta.next()) existentes.emplace(consulta[0].toString(), consulta[1].toString());
    tr.commit();
    return existentes;
}

void adiciona(db::Connection& conexao, const ColunaGarantida& coluna) {
    auto tr = conexao.begin();
    db::execute(tr, std::string("ALTER TABLE ") + coluna.tabela + " ADD " + coluna.coluna + " " +
                        coluna.tipo);
    tr.commit();  // the new column is visible only after the commit
}

std::string normaliza(std::string_view nome) {
    const auto branco = [](unsigned char c) { return c <= ' '; };
    while (!nome.empty() && branco(static_cast<unsigned char>(nome.front()))) nome.remove_prefix(1);
    while (!nome.empty() && branco(static_cast<unsigned char>(nome.back()))) nome.remove_suffix(1);
    std::string resultado(nome);
    std::transform(resultado.begin(), resultado.end(), resultado.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return resultado;
}

}  // namespace

void garanteColunas(db::Connection& conexao) {
    try {
        const auto existentes = colunasExistentes(conexao);
        for (const auto& coluna : kColunas)
            if (!existentes.contains({coluna.tabela, coluna.coluna})) adiciona(conexao, coluna);
    } catch (const std::exception&) {
        // An older database the program cannot change still opens with what it has.
    }
}

std::optional<std::string> colunaDoCadcli(db::Connection& conexao, std::string_view campo) {
    const std::string procurado = normaliza(campo);
    if (procurado.empty()) return std::nullopt;
    auto tr = conexao.begin();
    db::Statement consulta(tr,
                           "SELECT TRIM(RDB$FIELD_NAME) FROM RDB$RELATION_FIELDS "
                           "WHERE RDB$RELATION_NAME = 'CADCLI'");
    consulta.execute();
    std::optional<std::string> achado;
    while (consulta.next()) {
        std::string nome = consulta[0].toString();
        if (normaliza(nome) == procurado) {
            achado = std::move(nome);
            consulta.closeCursor();
            break;
        }
    }
    tr.commit();
    return achado;
}

std::string identificador(std::string_view nome) {
    std::string resultado = "\"";
    for (char c : nome) {
        if (c == '"') resultado += '"';
        resultado += c;
    }
    return resultado + "\"";
}

}  // namespace edumetra::core::cadcli
