// Numbered lines, trimming and whole-file reads for the configuration and script readers.
#include "TextLines.h"

#include <filesystem>
#include <fstream>
#include <sstream>

namespace desktop {

// Cuts text into numbered lines, trims them, reads whole files and words the errors about a line.
// Blank lines are kept and counted, so the numbers lineError prints match the file; a final
// newline adds no extra line.
std::vector<TextLine> splitLines(const std::string& text) {
    std::vector<TextLine> lines;
    std::size_t start = 0;
    int number = 1;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        std::string line = text.substr(start, end - start);
        if (!line.empty() && line.back() == '\r') line.pop_back();
        lines.push_back({number++, std::move(line)});
        start = end + 1;
    }
    return lines;
}

std::string trim(const std::string& text) {
    const auto first = text.find_first_not_of(" \t");
    // Text of blanks alone ends here, before the length below is computed from a missing position.
    if (first == std::string::npos) return {};
    const auto last = text.find_last_not_of(" \t");
    return text.substr(first, last - first + 1);
}

std::optional<std::string> readWholeFile(const std::string& path) {
    std::error_code error;
    // Refuses folders, which a stream may open without complaint. An empty file still gives an
    // empty string, not null.
    if (!std::filesystem::is_regular_file(path, error)) return std::nullopt;
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream content;
    content << in.rdbuf();
    if (in.bad()) return std::nullopt;
    return content.str();
}

std::string lineError(const std::string& source, const TextLine& line, const std::string& reason) {
    std::string text = source;
    text += ':';
    text += std::to_string(line.number);
    text += ": ";
    text += reason;
    return text;
}

} // namespace desktop
