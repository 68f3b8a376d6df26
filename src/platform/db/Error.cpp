#include "platform/db/Error.h"

#include <algorithm>

namespace edumetra::db {

Error::Error(const std::string& message, std::vector<std::intptr_t> gdsCodes, int sqlCode)
    : std::runtime_error(message), gdsCodes_(std::move(gdsCodes)), sqlCode_(sqlCode) {}

bool Error::hasCode(std::intptr_t code) const {
    return std::find(gdsCodes_.begin(), gdsCodes_.end(), code) != gdsCodes_.end();
}

}  // namespace edumetra::db
