// The room records of the catalogue: a two-player mahjong level (also the private room), a Sichuan mahjong level,
// the single tournament, betting and private rooms, a button of the lobby's room grid, and the 304-byte room record
// of the login reply that they are made from.
#pragma once

#include "net/wire/ByteIo.h"
#include "utils/Property.h"

#include <eng/base/Ref.h>

#include <array>
#include <optional>
#include <string>

namespace hall {

// Kinds of the login reply's room records.
enum class RoomKind : int {
    MahjongLevel = 0,
    Tournament = 1,
    Banker = 3,
    Wheel = 5,
    SichuanLevel = 6,
    Dice = 7,
    PrivateRoom = 8,
};

// One record of login reply 1104: kind, level, game id, online count, name (32 bytes) and its JSON configuration
// (256 bytes); texts end at their first zero or their field's end.
struct GameRoomInfo {
    static constexpr std::size_t kSize = 304;
    static constexpr std::size_t kNameSize = 32;
    static constexpr std::size_t kConfigSize = 256;

    int kind = 0;
    int level = 0;
    int gameId = 0;
    int online = 0;
    std::string name;
    std::string config;

    // Nothing when fewer than 304 bytes are given.
    static std::optional<GameRoomInfo> read(net::ByteSpan bytes);
};

// A two-player mahjong room level ("beilv" the stake multiple, "qhf" and "jb" the table fee and base).
class NormalRoomInfo : public eng::Ref {
public:
    HALL_PROPERTY(int, Level, 0)
    HALL_PROPERTY(int, GameId, 0)
    HALL_PROPERTY(int, People, 0)
    HALL_PROPERTY(int, Qhf, 0)
    HALL_PROPERTY(int, Jb, 0)
    HALL_PROPERTY(int, Beilv, 0)
    HALL_PROPERTY(int, Eg, 0) // entry gold
    HALL_PROPERTY(int, Online, 0)
    HALL_PROPERTY(std::string, Name, {})
};

// A Sichuan mahjong room level: lowest ("dg") and highest ("ug") gold, stake multiple and the fan limits.
class HlchRoomInfo : public eng::Ref {
public:
    HALL_PROPERTY(int, Level, 0)
    HALL_PROPERTY(int, GameId, 0)
    HALL_PROPERTY(int, Dg, 0)
    HALL_PROPERTY(int, Ug, 0)
    HALL_PROPERTY(int, Beilv, 0)
    HALL_PROPERTY(int, MinFan, 0)
    HALL_PROPERTY(int, MaxFan, 0)
    HALL_PROPERTY(int, WaitTime, 0)
};

struct MatchRoomInfo {
    int gameId = 0;
    int reserved = 0; // stays 0
};

// The banker tile-betting, wheel and dice rooms: entry gold, online count, name and the chip values ("bs").
struct BetRoomInfo {
    static constexpr std::size_t kChips = 20;
    int gameId = 0;
    int eg = 0;
    int online = 0;
    std::string name;
    std::array<int, kChips> chips{};
};

struct SiRenRoomInfo {
    int gameId = 0;
    int eg = 0;
    int qhf = 0;
    std::array<int, 4> jb{};
    int beilv = 0;
    int lw = 0;
};

// One button of the lobby's room grid: its position, the game's grid id and its marks.
class GameRoomIcon {
public:
    virtual ~GameRoomIcon() = default;
    HALL_PROPERTY(int, RoomSort, 0)
    HALL_PROPERTY(int, RoomId, 0)
    HALL_PROPERTY(bool, RoomIsOpen, false)
    HALL_PROPERTY(bool, RoomIsAdd, false)
    HALL_PROPERTY(bool, RoomIsHot, false)
    HALL_PROPERTY(bool, RoomIsRec, false)
};

} // namespace hall
