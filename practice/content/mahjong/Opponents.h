// The practice game server's opponents: the players a table seats in turn (the first table's, then one more at
// every change of table), whom the partner search shows with their gold and whose profile the lobby answers. They
// are players, not the offline table's computer opponent, so none wears that one's user id.
#pragma once

#include <cstdint>
#include <iterator>

namespace practice::mahjong {

struct Opponent {
    std::int32_t id;
    const char* nickname;
    std::int32_t faceId;
    bool female;
    std::int32_t vip = 0;
    std::int64_t gold = 0; // as the partner search and the profile show it
    const char* sign = "";
    const char* city = "";
};

// The picture server gives a player without an upload the face of user id modulo its six faces, so each id is
// chosen to give its player a face of its own that no practice account (80001) wears.
inline constexpr Opponent kOpponents[] = {
    {86605, "雀友小翠", 0, true, 3, 52000, "碰碰胡走起", "扬州"},
    {86602, "雀友阿福", 1, false, 6, 186000, "牌品第一", "佛山"},
    {86603, "雀友小满", 2, true, 0, 9400, "", "绍兴"},
};

inline const Opponent& opponentAt(int index) {
    return kOpponents[static_cast<std::size_t>(index) % std::size(kOpponents)];
}

inline const Opponent* opponentById(std::int32_t id) {
    for (const Opponent& o : kOpponents)
        if (o.id == id) return &o;
    return nullptr;
}

} // namespace practice::mahjong
