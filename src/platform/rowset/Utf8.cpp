#include "platform/rowset/Utf8.h"

namespace edumetra::rowset::utf8 {

namespace {

bool isContinuation(unsigned char c) { return (c & 0xC0) == 0x80; }

// Length in bytes of the sequence starting at text[i], bounded by the text and
// by the continuation bytes actually present.
std::size_t sequenceLength(std::string_view text, std::size_t i) {
    const auto lead = static_cast<unsigned char>(text[i]);
    std::size_t expected = 1;
    if (lead >= 0xF0 && lead < 0xF8)
        expected = 4;
    else if (lead >= 0xE0)
        expected = lead < 0xF0 ? 3 : 1;
    else if (lead >= 0xC0)
        expected = 2;
    std::size_t n = 1;
    while (n < expected && i + n < text.size() &&
           isContinuation(static_cast<unsigned char>(text[i + n])))
        ++n;
    return n == expected ? n : 1;
}

char32_t decodeAt(std::string_view text, std::size_t i, std::size_t n) {
    const auto lead = static_cast<unsigned char>(text[i]);
    if (n == 1) return lead;
    char32_t cp = lead & (0x7F >> n);
    for (std::size_t k = 1; k < n; ++k)
        cp = (cp << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3F);
    return cp;
}

}  // namespace

std::size_t length(std::string_view text) {
    std::size_t count = 0;
    for (std::size_t i = 0; i < text.size(); i += sequenceLength(text, i)) ++count;
    return count;
}

void cut(std::string& text, std::size_t maxChars) {
    std::size_t i = 0;
    for (std::size_t chars = 0; i < text.size() && chars < maxChars; ++chars)
        i += sequenceLength(text, i);
    if (i < text.size()) text.resize(i);
}

std::vector<char32_t> decode(std::string_view text) {
    std::vector<char32_t> out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        const std::size_t n = sequenceLength(text, i);
        out.push_back(decodeAt(text, i, n));
        i += n;
    }
    return out;
}

std::size_t charPosition(std::string_view text, std::size_t byteOffset) {
    if (byteOffset > text.size()) byteOffset = text.size();
    return length(text.substr(0, byteOffset)) + 1;
}

}  // namespace edumetra::rowset::utf8
