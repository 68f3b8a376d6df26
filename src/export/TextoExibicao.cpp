#include "export/TextoExibicao.h"

namespace edumetra::exports {

std::size_t larguraUtf8(const std::string& s) {
    std::size_t n = 0;
    for (char c : s)
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++n;
    return n;
}

std::string textoSemControle(const std::string& texto) {
    std::string saida;
    saida.reserve(texto.size());
    for (std::size_t i = 0; i < texto.size(); ++i) {
        const auto c = static_cast<unsigned char>(texto[i]);
        const bool c1 = c == 0xC2 && i + 1 < texto.size() &&
                        static_cast<unsigned char>(texto[i + 1]) >= 0x80 &&
                        static_cast<unsigned char>(texto[i + 1]) <= 0x9F;  // U+0080..U+009F
        if (c == '\t' || c == '\n' || c == '\r') {
            saida += ' ';
        } else if (c < 0x20 || c == 0x7F || c1) {
            saida += "\xEF\xBF\xBD";
            if (c1) ++i;
        } else {
            saida += static_cast<char>(c);
        }
    }
    return saida;
}

}  // namespace edumetra::exports
