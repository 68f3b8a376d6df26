#pragma once
// How a ledger query (P) finds the name of its revenue code (R).

namespace edumetra::statements {

// One register row per code: a code whose digits several RECTAB rows share (a code registered
// twice, or written with other separators) joins the first of them in the order of their names
// (a row without a name last), so that the code's amounts are never counted twice.
inline constexpr const char* kJuncaoNomeReceita =
    " LEFT JOIN RECTAB R ON R.CODRENUMERO = (P.CODRE||'0000') AND R.RDB$DB_KEY = "
    "(SELECT FIRST 1 R1.RDB$DB_KEY FROM RECTAB R1 WHERE R1.CODRENUMERO = R.CODRENUMERO "
    "ORDER BY R1.NOMRE NULLS LAST, R1.RDB$DB_KEY)";

}  // namespace edumetra::statements
