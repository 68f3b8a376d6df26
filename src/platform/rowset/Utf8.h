#pragma once
// Small UTF-8 helpers: counting, cutting and decoding code points.
// Malformed bytes are tolerated: each stray byte counts as one character.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace edumetra::rowset::utf8 {

// Number of code points in text.
std::size_t length(std::string_view text);

// Keeps at most maxChars code points of text (never splits a code point).
void cut(std::string& text, std::size_t maxChars);

// The code points of text, one element each (stray bytes as themselves).
std::vector<char32_t> decode(std::string_view text);

// 1-based character position of the byte at byteOffset.
std::size_t charPosition(std::string_view text, std::size_t byteOffset);

}  // namespace edumetra::rowset::utf8
