// Filling a printf pattern into a string: the hall's picture-name patterns ("dt_vip_%d.png") and the formats of
// its text table. Patterns come from the hall's own code and resources, never from a peer: text a server or another
// player sends goes through the plain fills of the social and chat code instead.
#pragma once

#include <cstdio>
#include <string>

namespace hall {

// The pattern filled with the arguments, however long the result.
template <class... Args>
std::string printed(const char* pattern, Args... args) {
    const int size = std::snprintf(nullptr, 0, pattern, args...);
    if (size <= 0) return {};
    std::string text(static_cast<std::size_t>(size), '\0');
    std::snprintf(text.data(), text.size() + 1, pattern, args...);
    return text;
}

template <class... Args>
std::string printed(const std::string& pattern, Args... args) {
    return printed(pattern.c_str(), args...);
}

} // namespace hall
