// Standard base64 (RFC 4648 alphabet, '=' padding) for stored login data, plist <data> and embedded pictures.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace eng {

// Encodes without line breaks.
std::string base64Encode(std::string_view bytes);

// Decodes padded base64; spaces, tabs and line breaks anywhere are skipped. Anything else outside the alphabet, a
// length that is not a multiple of four, padding before the end or stray bits after the last byte give nothing, so
// that a caller can tell "not base64" from "empty".
std::optional<std::string> base64Decode(std::string_view text);

} // namespace eng
