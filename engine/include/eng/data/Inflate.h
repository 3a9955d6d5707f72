// Unpacking deflate data in a gzip or zlib wrapper (embedded pictures in particle files, downloaded packs).
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace eng {

// The unpacked bytes of one whole gzip or zlib stream (the wrapper is told by its header). Nothing when the data
// is neither, is cut short or corrupt, or unpacks to more than `limit` bytes.
std::optional<std::string> inflateData(std::string_view packed, std::size_t limit = std::size_t(64) << 20);

// Whether the bytes start like a gzip or zlib stream.
bool looksDeflated(std::string_view bytes);

} // namespace eng
