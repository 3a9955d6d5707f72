// Counting and listing where a shake run's steps went.
#include "shake/ShakeCoverage.h"

#include <algorithm>
#include <cstring>
#include <utility>

namespace desktop::shake {

// Keeps a fixed table of kind-and-name pairs with their step counts, filled from the front and
// searched in order up to used_. Names are cut to kNameBytes both when stored and when looked up,
// so a longer name finds its own entry again, and two names alike in their first 64 bytes share
// one. A name that fills its buffer has no ending zero, which is why its length is bounded by the
// buffer's size.
std::string_view Coverage::Entry::view() const { return {name.data(), ::strnlen(name.data(), name.size())}; }

Coverage::Entry* Coverage::find(Kind kind, std::string_view name) {
    return const_cast<Entry*>(std::as_const(*this).find(kind, name));
}

const Coverage::Entry* Coverage::find(Kind kind, std::string_view name) const {
    name = name.substr(0, kNameBytes);
    for (std::size_t i = 0; i < used_; ++i)
        if (entries_[i].kind == kind && entries_[i].view() == name) return &entries_[i];
    return nullptr;
}

void Coverage::count(Kind kind, std::string_view name) {
    if (Entry* entry = find(kind, name)) {
        ++entry->steps;
        return;
    }
    // A full table still counts the names it holds; a new name adds only to its kind's total, and
    // steps() gives 0 for it.
    if (used_ == entries_.size()) {
        ++others_[std::size_t(kind)];
        return;
    }
    Entry& entry = entries_[used_++];
    entry.kind = kind;
    name = name.substr(0, kNameBytes);
    std::copy(name.begin(), name.end(), entry.name.begin());
    entry.steps = 1;
}

std::uint64_t Coverage::steps(Kind kind, std::string_view name) const {
    const Entry* entry = find(kind, name);
    return entry ? entry->steps : 0;
}

std::vector<std::string> Coverage::lines(Kind kind) const {
    std::vector<const Entry*> found;
    for (std::size_t i = 0; i < used_; ++i)
        if (entries_[i].kind == kind) found.push_back(&entries_[i]);
    // Names with equal counts stay in the order they were first counted.
    std::stable_sort(found.begin(), found.end(), [](const Entry* a, const Entry* b) { return a->steps > b->steps; });
    std::vector<std::string> out;
    out.reserve(found.size() + 1);
    for (const Entry* entry : found)
        out.push_back("  " + std::string(entry->view()) + ": " + std::to_string(entry->steps));
    if (const std::uint64_t others = others_[std::size_t(kind)]) out.push_back("  (others): " + std::to_string(others));
    return out;
}

} // namespace desktop::shake
