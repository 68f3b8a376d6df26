#include "db/demo/PartsOnlyCopy.h"

#include <string>
#include <vector>

#include "platform/db/Statement.h"

namespace edumetra::demo {

namespace {

constexpr long kRowsPerTransaction = 50000;

std::string quoted(const std::string& name) {
    std::string out = "\"";
    for (char c : name) {
        if (c == '"') out += '"';
        out += c;
    }
    return out + "\"";
}

std::vector<std::string> names(db::Connection& connection, const std::string& sql,
                               const std::vector<db::Value>& params = {}) {
    db::Transaction t = connection.begin();
    db::Statement st(t, sql);
    for (std::size_t i = 0; i < params.size(); ++i) st.bind(i, params[i]);
    st.execute();
    std::vector<std::string> out;
    while (st.next()) out.push_back(st[0].asText());
    t.commit();
    return out;
}

std::vector<std::string> tables(db::Connection& connection) {
    return names(connection,
                 "SELECT TRIM(RDB$RELATION_NAME) FROM RDB$RELATIONS "
                 "WHERE COALESCE(RDB$SYSTEM_FLAG, 0) = 0 AND RDB$VIEW_BLR IS NULL ORDER BY 1");
}

std::vector<std::string> columns(db::Connection& connection, const std::string& table) {
    return names(connection,
                 "SELECT TRIM(RDB$FIELD_NAME) FROM RDB$RELATION_FIELDS "
                 "WHERE RDB$RELATION_NAME = ? ORDER BY RDB$FIELD_POSITION",
                 {db::Value(table)});
}

long copyTable(db::Connection& source, db::Connection& target, const std::string& table) {
    const std::vector<std::string> cols = columns(target, table);
    std::string list, marks;
    for (const std::string& c : cols) {
        list += (list.empty() ? "" : ", ") + quoted(c);
        marks += marks.empty() ? "?" : ", ?";
    }
    db::Transaction reading = source.begin(db::Isolation::Snapshot);
    long rows = 0;
    {
        db::Statement select(reading, "SELECT " + list + " FROM " + quoted(table));
        select.execute();
        const std::string insertSql =
            "INSERT INTO " + quoted(table) + " (" + list + ") VALUES (" + marks + ")";
        for (bool more = true; more;) {
            db::Transaction writing = target.begin();
            {
                db::Statement insert(writing, insertSql);
                for (long pending = 0; pending < kRowsPerTransaction && (more = select.next());
                     ++pending) {
                    for (std::size_t i = 0; i < cols.size(); ++i) insert.bind(i, select[i]);
                    insert.execute();
                    ++rows;
                }
            }
            writing.commit();
        }
    }
    reading.commit();
    return rows;
}

}  // namespace

long copyIntoPartsOnly(db::Connection& source, db::Connection& target) {
    long rows = 0;
    for (const std::string& table : tables(target)) rows += copyTable(source, target, table);
    return rows;
}

}  // namespace edumetra::demo
