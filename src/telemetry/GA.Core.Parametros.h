#pragma once
// The query parameters of a collection request, in the order they are sent, and the
// percent-encoding of the query.

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace edumetra::telemetry {

class Parametros {
public:
    // Appends name=value; a parameter with an empty value is left out.
    Parametros& adiciona(std::string nome, std::string valor);
    const std::vector<std::pair<std::string, std::string>>& itens() const { return itens_; }
    // name=value pairs joined by "&", not encoded.
    std::string texto() const;

private:
    std::vector<std::pair<std::string, std::string>> itens_;
};

// Percent-encodes blanks, control characters, * < > # % " { } | \ ^ [ ] ` and every byte
// outside ASCII (so each non-ASCII character becomes the escapes of its UTF-8 bytes) as "%"
// and two upper-case hexadecimal digits. A "%" already followed by two hexadecimal digits
// and every other character pass unchanged.
std::string CodificaConsulta(std::string_view consulta);

}  // namespace edumetra::telemetry
