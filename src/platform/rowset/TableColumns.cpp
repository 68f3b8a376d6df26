#include "platform/rowset/TableColumns.h"

#include <cctype>

#include "platform/db/Statement.h"
#include "platform/rowset/Provider.h"

namespace edumetra::rowset {

namespace {

std::string upper(std::string_view text) {
    std::string out(text);
    for (char& c : out) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return out;
}

std::vector<std::string> writableColumns(db::Transaction& transaction, const std::string& table) {
    db::Statement statement(transaction,
                            "select trim(rf.rdb$field_name) from rdb$relation_fields rf "
                            "join rdb$fields f on f.rdb$field_name = rf.rdb$field_source "
                            "where rf.rdb$relation_name = ? and f.rdb$computed_blr is null "
                            "order by rf.rdb$field_position");
    statement.bind(0, db::Value(table));
    statement.execute();
    std::vector<std::string> columns;
    while (statement.next()) columns.push_back(statement[0].asText());
    return columns;
}

bool tableExists(db::Transaction& transaction, const std::string& table) {
    db::Statement statement(transaction, "select 1 from rdb$relations where rdb$relation_name = ?");
    statement.bind(0, db::Value(table));
    statement.execute();
    const bool found = statement.next();
    statement.closeCursor();
    return found;
}

}  // namespace

TableColumns readTableColumns(db::Transaction& transaction, std::string_view table) {
    for (const std::string& name : {upper(table), std::string(table)}) {
        if (name.empty() || !tableExists(transaction, name)) continue;
        return TableColumns{name, writableColumns(transaction, name)};
    }
    throw ApplyError("A tabela '" + std::string(table) + "' não existe no banco de dados");
}

std::string quoteIdentifier(std::string_view name) {
    std::string out = "\"";
    for (char c : name) {
        if (c == '"') out += '"';
        out += c;
    }
    return out + "\"";
}

}  // namespace edumetra::rowset
