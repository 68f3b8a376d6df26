#pragma once
// Prepared statements with bound parameters and typed result columns.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/db/Connection.h"
#include "platform/db/Value.h"

namespace edumetra::db {

struct ColumnInfo {
    std::string name;  // alias as the select list gives it (upper case unless quoted)
    std::string relation;
    enum class Type {
        Integer,
        Decimal,
        Double,
        Text,
        Date,
        Time,
        Timestamp,
        Blob,
        TextBlob,
        Boolean,
        Other
    };
    Type type = Type::Other;
    int scale = 0;       // for Decimal (<= 0)
    int charLength = 0;  // for Text: characters
    bool nullable = true;
};

class Statement {
public:
    // Prepares sql in the transaction. Parameters are "?" or ":NAME" (a name may
    // occur several times; text in quotes and comments is left alone).
    Statement(Transaction& transaction, std::string_view sql);
    Statement(Statement&&) noexcept;
    Statement& operator=(Statement&&) noexcept;
    ~Statement();

    std::size_t parameterCount() const;
    // 0-based position; text is converted from UTF-8, decimals keep their scale.
    Statement& bind(std::size_t index, const Value& value);
    // Every occurrence of :NAME (name compared case-insensitively). Throws std::invalid_argument
    // for a name the statement does not have.
    Statement& bind(std::string_view name, const Value& value);

    // Runs the statement. For a select, opens a cursor read with next().
    // May be called again (with new bindings) after the cursor was read or closed.
    void execute();
    bool next();  // fetches the next row of a select; false at the end (the cursor is then closed)
    void closeCursor();

    bool isSelect() const;
    std::size_t columnCount() const;
    const ColumnInfo& column(std::size_t index) const;
    std::size_t columnIndex(std::string_view name) const;  // throws std::out_of_range
    // The current row's values (valid after next() returned true).
    const Value& operator[](std::size_t index) const;
    const Value& operator[](std::string_view name) const;
    const std::vector<Value>& row() const;

    // Rows changed by the last insert/update/delete.
    std::uint64_t affectedRows() const;

    struct Impl;

private:
    std::unique_ptr<Impl> impl_;
};

// Convenience: prepare, bind in order, execute; returns the number of rows changed.
std::uint64_t execute(Transaction& transaction, std::string_view sql,
                      const std::vector<Value>& params = {});

}  // namespace edumetra::db
