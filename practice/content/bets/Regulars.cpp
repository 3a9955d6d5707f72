// The regulars of the practice betting rooms.
#include "content/bets/Regulars.h"

#include <algorithm>

namespace practice::bets {

// Builds the entries of a room's regulars, finds one by id and adds their people to the roster
// without replacing anyone there.
Regular regular(std::int32_t id, const char* nickname, int gender, int face, std::int64_t gold, std::int32_t gems,
                int vip, const char* city, std::uint8_t tag, int boldness, bool banks) {
    Person person{.id = id, .nickname = nickname, .gender = gender, .faceId = face, .gold = gold, .gems = gems};
    person.vip = vip;
    person.city = city;
    return Regular{.person = std::move(person), .tag = tag, .boldness = boldness, .wantsToBank = banks};
}

// Scans in order; the result points into the caller's array, so it lives no longer than that
// array. Null means the id belongs to no regular.
const Regular* regularIn(std::span<const Regular> regulars, std::int32_t id) {
    const auto found =
        std::find_if(regulars.begin(), regulars.end(), [id](const Regular& r) { return r.person.id == id; });
    return found == regulars.end() ? nullptr : &*found;
}

void addRegulars(Roster& roster, std::span<const Regular> regulars) {
    for (const Regular& r : regulars)
        if (!roster.find(r.person.id)) roster.put(r.person);
}

} // namespace practice::bets
