#include "statements/RegistrosPorHash.h"

namespace edumetra::statements::somas {

namespace {

constexpr const char* kSemRegistro = "-2147483649";

}  // namespace

std::optional<Fichas> fichasContiguas(db::Transaction& tr) {
    db::Statement st(tr, "SELECT MIN(FICHA), MAX(FICHA), COUNT(*) FROM DESDIS");
    st.execute();
    if (!st.next()) return std::nullopt;
    const std::int64_t n = st[2].asInt();
    if (n == 0) return Fichas{};
    const std::int64_t de = st[0].asInt(), ate = st[1].asInt();
    if (ate - de + 1 != n) return std::nullopt;
    return Fichas{de, ate};
}

std::string juncoesPorHash(const std::string& condicao) {
    const std::string sem = kSemRegistro;
    return " JOIN (SELECT CAST(FICHA AS BIGINT) K, FUNCAO, SUBFUNCAO, CATEC, MODALIDADE FROM DESDIS"
           " UNION ALL SELECT " +
           sem +
           ", NULL, NULL, NULL, NULL FROM RDB$DATABASE) D"
           " ON D.K = CASE WHEN P.FICHA_DES BETWEEN :FICHA_DE AND :FICHA_ATE THEN P.FICHA_DES "
           "ELSE " +
           sem +
           " END"
           " JOIN (SELECT CAST(PKEMP AS BIGINT) K, CFPRO_ANT, CATEC, CATEC_ANT FROM DESPES"
           " UNION ALL SELECT X.K, NULL, NULL, NULL FROM (SELECT COALESCE(P.PKEMP, " +
           sem +
           ") K"
           " FROM CONDIA_TCE P WHERE 1 = 1" +
           condicao +
           " GROUP BY 1) X"
           " WHERE NOT EXISTS (SELECT 1 FROM DESPES R WHERE R.PKEMP = X.K)) E"
           " ON E.K = COALESCE(P.PKEMP, " +
           sem + ")";
}

void ligaFichas(db::Statement& st, const Fichas& fichas) {
    st.bind("FICHA_DE", db::Value(fichas.de));
    st.bind("FICHA_ATE", db::Value(fichas.ate));
}

}  // namespace edumetra::statements::somas
