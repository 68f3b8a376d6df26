#pragma once
#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

namespace edumetra::db {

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

private:
    std::vector<std::intptr_t> gdsCodes_;
    int sqlCode_;
};

}  // namespace edumetra::db
