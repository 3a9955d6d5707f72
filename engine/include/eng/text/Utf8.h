// UTF-8 helpers shared by the labels and the edit box: decoding to code points, encoding back, and counting or
// cutting texts by characters rather than bytes.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace eng::utf8 {

// Stands in for every byte that does not start a well-formed sequence (stray continuation bytes, overlong forms,
// surrogates, values past U+10FFFF), so that a bad text still shows where it is broken.
inline constexpr char32_t kReplacement = 0xFFFD;

std::u32string decode(std::string_view text);
std::string encode(std::u32string_view codePoints);
void append(std::string& out, char32_t codePoint);

// Characters, not bytes; a malformed byte counts as one character, as decode() shows it.
std::size_t length(std::string_view text);
// The first `count` characters (the whole text when it has fewer), never cutting a sequence in two.
std::string prefix(std::string_view text, std::size_t count);
// Drops the last character; does nothing to an empty text.
void popBack(std::string& text);

} // namespace eng::utf8
