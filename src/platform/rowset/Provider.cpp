// Filling a row set from a query.
#include "platform/rowset/Provider.h"

#include <cctype>
#include <limits>

#include "platform/db/AsciiCase.h"
#include "platform/db/Statement.h"
#include "platform/rowset/FieldNames.h"

namespace edumetra::rowset {

namespace {

FieldType fieldTypeOf(db::ColumnInfo::Type type) {
    using T = db::ColumnInfo::Type;
    switch (type) {
    case T::Integer: return FieldType::Integer;
    case T::Decimal:
    case T::Double: return FieldType::Double;
    case T::Date:
    case T::Timestamp: return FieldType::Date;
    case T::Blob: return FieldType::Blob;
    case T::Boolean: return FieldType::Boolean;
    case T::Text:
    case T::TextBlob:
    case T::Time:
    case T::Other: return FieldType::Text;
    }
    return FieldType::Text;
}

// A unique, non-empty name for every column (a join may repeat one: "NOME", "NOME_1").
std::string fieldName(const db::ColumnInfo& column, std::size_t index,
                      const std::vector<FieldDef>& defs) {
    const std::string base =
        column.name.empty() ? "CAMPO" + std::to_string(index + 1) : column.name;
    std::string name = base;
    for (int n = 1; findField(defs, name) >= 0; ++n) name = base + "_" + std::to_string(n);
    return name;
}

FieldDef fieldFor(const db::ColumnInfo& column, std::size_t index,
                  const std::vector<FieldDef>& defs) {
    FieldDef def;
    def.name = fieldName(column, index, defs);
    def.type = fieldTypeOf(column.type);
    if (column.type == db::ColumnInfo::Type::Text) def.size = column.charLength;
    const std::string u = db::asciiUpper(def.name);
    if (u == "VINCODIGO" && def.type == FieldType::Text) def.size = 4;
    def.required = !column.nullable && u.rfind("PK_", 0) != 0 && u != "DB";
    return def;
}

bool fitsInteger(const db::Value& v) {
    if (v.kind() != db::Value::Kind::Integer) return true;
    const std::int64_t i = v.asInt();
    return i >= std::numeric_limits<std::int32_t>::min() &&
           i <= std::numeric_limits<std::int32_t>::max();
}

Cell cellFor(const db::Value& value, const db::ColumnInfo& column, FieldType type) {
    if (column.type == db::ColumnInfo::Type::Time && !value.isNull()) return Cell(value.toString());
    return cellFromDb(value, type);
}

void bindParameters(db::Statement& statement, const QueryParams& params, const RowSet& rowSet) {
    bool partitionGiven = false;
    for (const auto& [name, value] : params) {
        statement.bind(name, value);
        partitionGiven = partitionGiven || db::asciiUpper(name) == "DB";
    }
    if (partitionGiven) return;
    try {
        statement.bind("DB", db::Value(rowSet.currentPartition()));
    } catch (const std::invalid_argument&) {  // the query has no parameter DB
    }
}

}  // namespace

void openFromQuery(RowSet& rowSet, db::Transaction& transaction, std::string_view sql,
                   const QueryParams& params) {
    db::Statement statement(transaction, sql);
    bindParameters(statement, params, rowSet);
    statement.execute();

    std::vector<FieldDef> defs;
    for (std::size_t i = 0; i < statement.columnCount(); ++i)
        defs.push_back(fieldFor(statement.column(i), i, defs));
    std::vector<std::vector<db::Value>> values;
    while (statement.next()) {
        values.push_back(statement.row());
        for (std::size_t i = 0; i < defs.size(); ++i)
            if (defs[i].type == FieldType::Integer && !fitsInteger(values.back()[i]))
                defs[i].type = FieldType::Double;
    }

    std::vector<std::vector<Cell>> rows;
    rows.reserve(values.size());
    for (const auto& source : values) {
        std::vector<Cell> row;
        row.reserve(defs.size());
        for (std::size_t i = 0; i < defs.size(); ++i)
            row.push_back(cellFor(source[i], statement.column(i), defs[i].type));
        rows.push_back(std::move(row));
    }
    rowSet.assign(std::move(defs), std::move(rows));
}

}  // namespace edumetra::rowset
