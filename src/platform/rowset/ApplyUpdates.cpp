// Writing a row set's change log back to a table by key, in one transaction.
#include <optional>

#include "platform/db/Statement.h"
#include "platform/rowset/FieldNames.h"
#include "platform/rowset/Provider.h"
#include "platform/rowset/TableColumns.h"

namespace edumetra::rowset {

namespace {

using Row = std::vector<Cell>;

// Where each field of the row set goes in the table.
struct Target {
    std::string table;                               // quoted
    std::vector<std::optional<std::string>> column;  // quoted column per field; none: not written
    std::vector<std::size_t> keys;                   // field indices of the key
    int primaryKey = -1;                             // field index of the primary-key field
    const std::vector<FieldDef>* defs = nullptr;
};

struct KeyRefresh {
    std::uint64_t rowId;
    std::size_t field;
    Cell value;
};

db::Value toDbValue(const Cell& cell) {
    return std::visit(
        [](const auto& v) -> db::Value {
            using T = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<T, std::monostate>)
                return db::Value();
            else if constexpr (std::is_same_v<T, std::int32_t>)
                return db::Value(static_cast<int>(v));
            else
                return db::Value(v);
        },
        cell.data());
}

std::optional<std::string> columnFor(const std::string& field,
                                     const std::vector<std::string>& columns) {
    for (const std::string& c : columns)
        if (c == field) return quoteIdentifier(c);
    for (const std::string& c : columns)
        if (sameName(c, field)) return quoteIdentifier(c);
    return std::nullopt;
}

Target describeTarget(db::Transaction& transaction, const RowSet& rowSet, std::string_view table,
                      std::string_view keyFields) {
    const TableColumns info = readTableColumns(transaction, table);
    Target t;
    t.table = quoteIdentifier(info.table);
    t.defs = &rowSet.fieldDefs();
    for (const FieldDef& def : rowSet.fieldDefs())
        t.column.push_back(columnFor(def.name, info.columns));
    t.primaryKey = rowSet.fieldIndex(rowSet.primaryKeyField());
    std::vector<std::string> names = splitNames(keyFields);
    if (names.empty() && t.primaryKey >= 0) names.push_back(rowSet.primaryKeyField());
    if (names.empty())
        throw ApplyError("Não há campo chave para gravar as alterações na tabela '" + info.table +
                         "'");
    for (const std::string& name : names) {
        const int i = rowSet.fieldIndex(name);
        if (i < 0 || !t.column[static_cast<std::size_t>(i)])
            throw ApplyError("O campo chave '" + name + "' não é coluna da tabela '" + info.table +
                             "'");
        t.keys.push_back(static_cast<std::size_t>(i));
    }
    return t;
}

std::string whereClause(const Target& t, const Row& original, std::vector<db::Value>& params) {
    std::string sql;
    for (std::size_t k : t.keys) {
        sql += sql.empty() ? " WHERE " : " AND ";
        if (original[k].isNull()) {
            sql += *t.column[k] + " IS NULL";
        } else {
            sql += *t.column[k] + " = ?";
            params.push_back(toDbValue(original[k]));
        }
    }
    return sql;
}

std::string keyText(const Target& t, const Row& original) {
    std::string text;
    for (std::size_t k : t.keys)
        text += (text.empty() ? "" : ", ") + (*t.defs)[k].name + " = " +
                (original[k].isNull() ? "nulo" : original[k].asString());
    return text;
}

void runByKey(db::Transaction& tx, const Target& t, const std::string& sql,
              const std::vector<db::Value>& params, const Row& original) {
    const std::uint64_t affected = db::execute(tx, sql, params);
    if (affected == 1) return;
    if (affected == 0)
        throw ApplyError(
            "O registro de chave " + keyText(t, original) + " não foi encontrado na tabela " +
            t.table + " (alterado ou excluído por outro usuário); nenhuma alteração foi gravada");
    throw ApplyError("A chave " + keyText(t, original) + " identifica " + std::to_string(affected) +
                     " registros na tabela " + t.table + "; nenhuma alteração foi gravada");
}

void applyDelete(db::Transaction& tx, const Target& t, const RowChange& change) {
    std::vector<db::Value> params;
    const std::string sql = "DELETE FROM " + t.table + whereClause(t, change.original, params);
    runByKey(tx, t, sql, params, change.original);
}

void applyModify(db::Transaction& tx, const Target& t, const RowChange& change) {
    std::string set;
    std::vector<db::Value> params;
    for (std::size_t i = 0; i < t.column.size(); ++i) {
        if (!t.column[i] || change.current[i] == change.original[i]) continue;
        set += (set.empty() ? "" : ", ") + *t.column[i] + " = ?";
        params.push_back(toDbValue(change.current[i]));
    }
    if (set.empty()) return;
    const std::string sql =
        "UPDATE " + t.table + " SET " + set + whereClause(t, change.original, params);
    runByKey(tx, t, sql, params, change.original);
}

bool isTemporaryKey(const Target& t, std::size_t field, const Cell& value) {
    if (static_cast<int>(field) != t.primaryKey) return false;
    const FieldType type = (*t.defs)[field].type;
    const bool numeric = type == FieldType::Integer || type == FieldType::Double;
    return value.isNull() || (numeric && value.asDouble() < 0);
}

std::optional<KeyRefresh> applyInsert(db::Transaction& tx, const Target& t,
                                      const RowChange& change) {
    std::string columns, marks;
    std::vector<db::Value> params;
    bool keyLeftOut = false;
    for (std::size_t i = 0; i < t.column.size(); ++i) {
        if (!t.column[i]) continue;
        if (isTemporaryKey(t, i, change.current[i])) {
            keyLeftOut = true;
            continue;
        }
        if (change.current[i].isNull()) continue;
        columns += (columns.empty() ? "" : ", ") + *t.column[i];
        marks += marks.empty() ? "?" : ", ?";
        params.push_back(toDbValue(change.current[i]));
    }
    std::string sql =
        "INSERT INTO " + t.table +
        (columns.empty() ? " DEFAULT VALUES" : " (" + columns + ") VALUES (" + marks + ")");
    if (keyLeftOut) sql += " RETURNING " + *t.column[static_cast<std::size_t>(t.primaryKey)];
    db::Statement statement(tx, sql);
    for (std::size_t i = 0; i < params.size(); ++i) statement.bind(i, params[i]);
    statement.execute();
    if (!keyLeftOut || !statement.next()) return std::nullopt;
    const auto pk = static_cast<std::size_t>(t.primaryKey);
    return KeyRefresh{change.rowId, pk, cellFromDb(statement[0], (*t.defs)[pk].type)};
}

}  // namespace

void applyUpdates(RowSet& rowSet, db::Connection& connection, std::string_view table,
                  std::string_view keyFields) {
    if (rowSet.changeCount() == 0) return;
    std::vector<KeyRefresh> refreshes;
    db::Transaction tx = connection.begin();
    try {
        const Target target = describeTarget(tx, rowSet, table, keyFields);
        for (const RowChange& change : rowSet.changes()) {
            switch (change.kind) {
            case RowChange::Kind::Deleted: applyDelete(tx, target, change); break;
            case RowChange::Kind::Modified: applyModify(tx, target, change); break;
            case RowChange::Kind::Inserted:
                if (auto refresh = applyInsert(tx, target, change))
                    refreshes.push_back(std::move(*refresh));
                break;
            }
        }
        tx.commit();
    } catch (...) {
        try {
            if (tx.isActive()) tx.rollback();
        } catch (...) {  // the original error is the one to report
        }
        throw;
    }
    for (const KeyRefresh& r : refreshes) rowSet.refreshValue(r.rowId, r.field, r.value);
    rowSet.mergeChangeLog();
}

}  // namespace edumetra::rowset
