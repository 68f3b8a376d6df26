#pragma once
#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

namespace edumetra::db {

// What a failure means to the program, read from Firebird's error codes (not from the
// message text, which depends on the server's language and version).
enum class ErrorKind {
    Other,
    ConnectionLost,       // network failure, lost or shut-down attachment, server gone
    LockConflict,         // the row is being changed by another transaction
    UniqueViolation,      // primary or unique key already holds the value
    ForeignKeyViolation,  // the row is referenced by (or references a missing) row
    TableUnknown,         // the statement names a table the database lacks
    ColumnUnknown,        // the statement names a column the table lacks
    Cancelled,            // the statement was stopped by Connection::cancelOperation
};

// A failure reported by the Firebird client or server. what() is the server's
// message text (all lines of the status vector, UTF-8); the codes are kept for
// callers that need to tell errors apart (lost connection, lock conflict, ...).
class Error : public std::runtime_error {
public:
    Error(const std::string& message, std::vector<std::intptr_t> gdsCodes, int sqlCode);

    const std::vector<std::intptr_t>& gdsCodes() const { return gdsCodes_; }
    std::intptr_t gdsCode() const { return gdsCodes_.empty() ? 0 : gdsCodes_.front(); }
    int sqlCode() const { return sqlCode_; }
    bool hasCode(std::intptr_t code) const;
    // The first kind whose codes the status vector holds; Other when none.
    ErrorKind kind() const;

private:
    std::vector<std::intptr_t> gdsCodes_;
    int sqlCode_;
};

}  // namespace edumetra::db
