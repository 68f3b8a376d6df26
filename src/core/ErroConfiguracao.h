#pragma once
#include <stdexcept>
#include <string>

namespace edumetra::core {

// A configuration the program cannot work with (a fiscal year that is not a
// number, a credentials file others may read ...). what() is a Portuguese message
// for the user; it never carries a password.
class ErroConfiguracao : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace edumetra::core
