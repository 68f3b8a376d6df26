#include "audit/ChavesTabela.h"

#include "platform/db/Statement.h"

namespace edumetra::audit {

namespace {

constexpr const char* kConsultaChave =
    "SELECT TRIM(RC.RDB$RELATION_NAME) AS TABELA, TRIM(S.RDB$FIELD_NAME) AS CAMPO, "
    "S.RDB$FIELD_POSITION AS POSICAO, F.RDB$FIELD_TYPE AS TIPO, TRIM(T.RDB$TYPE_NAME) AS "
    "TIPO_NOME, "
    "F.RDB$FIELD_LENGTH AS TAMANHO "
    "FROM RDB$INDEX_SEGMENTS S "
    "JOIN RDB$RELATION_CONSTRAINTS RC ON RC.RDB$INDEX_NAME = S.RDB$INDEX_NAME "
    "LEFT JOIN RDB$RELATION_FIELDS RF ON RF.RDB$RELATION_NAME = RC.RDB$RELATION_NAME "
    "AND RF.RDB$FIELD_NAME = S.RDB$FIELD_NAME "
    "LEFT JOIN RDB$FIELDS F ON F.RDB$FIELD_NAME = RF.RDB$FIELD_SOURCE "
    "LEFT JOIN RDB$TYPES T ON T.RDB$FIELD_NAME = 'RDB$FIELD_TYPE' AND T.RDB$TYPE = "
    "F.RDB$FIELD_TYPE "
    "WHERE RC.RDB$RELATION_NAME = :TABELA ";

std::vector<CampoChave> campos(db::Connection& conexao, const std::string& tabela,
                               const std::string& sql) {
    db::Transaction tr = conexao.begin();
    db::Statement st(tr, sql);
    st.bind("TABELA", tabela);
    st.execute();
    std::vector<CampoChave> lista;
    while (st.next()) lista.push_back({st["CAMPO"].toString()});
    tr.commit();
    return lista;
}

}  // namespace

std::vector<CampoChave> camposChavePrimaria(db::Connection& conexao, const std::string& tabela) {
    return campos(conexao, tabela,
                  std::string(kConsultaChave) + "AND RC.RDB$CONSTRAINT_TYPE = 'PRIMARY KEY'");
}

std::vector<CampoChave> camposChaveUnica(db::Connection& conexao, const std::string& tabela) {
    return campos(
        conexao, tabela,
        std::string(kConsultaChave) +
            "AND RC.RDB$CONSTRAINT_TYPE = 'UNIQUE' AND RC.RDB$CONSTRAINT_NAME LIKE 'IXU_%' "
            "ORDER BY S.RDB$INDEX_NAME, S.RDB$FIELD_POSITION");
}

}  // namespace edumetra::audit
