// Small text helpers shared by the configuration and script readers: numbered lines, trimming, whole files.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace desktop {

struct TextLine {
    int number; // from 1
    std::string text;
};

// Splits on '\n', dropping a '\r' before it so files written on any system read the same.
std::vector<TextLine> splitLines(const std::string& text);

// Drops spaces and tabs at both ends.
std::string trim(const std::string& text);

std::optional<std::string> readWholeFile(const std::string& path);

// "source:line: reason", the form of every complaint about a line of a file.
std::string lineError(const std::string& source, const TextLine& line, const std::string& reason);

} // namespace desktop
