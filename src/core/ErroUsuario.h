#pragma once
#include <stdexcept>
#include <string>

namespace edumetra::core {

// A failure whose message is meant for the user as it stands (Portuguese, one line).
class ErroUsuario : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace edumetra::core
