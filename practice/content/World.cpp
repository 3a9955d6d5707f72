// The practice scenario's parsing.
#include "content/World.h"

#include <sstream>

namespace practice {

Scenario Scenario::parse(const std::string& text) {
    std::string spaced = text;
    for (char& c : spaced)
        if (c == ',') c = ' ';
    std::istringstream in(spaced);
    Scenario scenario;
    for (std::string pair; in >> pair;) {
        const auto equals = pair.find('=');
        if (equals == std::string::npos || equals == 0) continue;
        scenario.values_[pair.substr(0, equals)] = pair.substr(equals + 1);
    }
    return scenario;
}

std::string Scenario::get(const std::string& name, const std::string& fallback) const {
    const auto found = values_.find(name);
    return found == values_.end() ? fallback : found->second;
}

std::uint32_t seedOf(const std::string& key) {
    std::uint32_t hash = 2166136261u;
    for (unsigned char c : key) hash = (hash ^ c) * 16777619u;
    return hash;
}

} // namespace practice
