// The room catalogue and the game being entered: the two-player and Sichuan mahjong levels by game id, the single
// tournament, betting and private rooms, the room grid's buttons, the game ids to skip and not to show, the entry
// flags the navigator sets, and kept copies of the binary login replies (among them the session text every game
// request carries). The login exchange fills it; the lobby pages and the games read it.
#pragma once

#include "app/data/RoomInfo.h"
#include "utils/Property.h"

#include <eng/base/Ref.h>

#include <map>
#include <memory>
#include <optional>
#include <span>

#include <vector>

struct cJSON;

namespace hall {

class GameData {
public:
    static GameData* getInstance();
    static void desInstance();

    GameData();
    virtual ~GameData();
    GameData(const GameData&) = delete;
    GameData& operator=(const GameData&) = delete;

    HALL_PROPERTY(int, EnterGameID, 0)
    HALL_PROPERTY(bool, QuickStart, false)
    HALL_PROPERTY(bool, OffLine, false)
    HALL_PROPERTY(bool, InviteGame, false)
    HALL_PROPERTY(int, CurRoomGameId, 0)
    HALL_PROPERTY(int, LowRoomEntryGold, 0) // lowest "eg" of the two-player levels
    HALL_PROPERTY(int, DefaultChat, 0)
    HALL_PROPERTY(int, InviteId, 0)
    HALL_PROPERTY(int, MatchFinalAward, 0)
    HALL_PROPERTY(int, CurXLCHRoomGameId, 0)
    HALL_PROPERTY(int, SiRenRoomId, 0)
    HALL_PROPERTY(bool, IsSiRenRoom, false)
    HALL_PROPERTY(int, LowXLCHRoomEntryGold, 0) // lowest "dg" of the Sichuan levels

    // Entry settings, set by the navigator just before it shows a game.
    void quickEntrySetting();     // quick start; the last entered two-player game id of the preferences
    void quickEntryXLCHSetting(); // quick start; the last entered Sichuan game id
    void normalEntrySetting(int gameId);
    void inviteGameSetting();
    void offLineEntrySetting();
    void matchEntrySetting();

    // Stores one room of the login room list, unless its game id is to be skipped.
    void addRoomInfo(const GameRoomInfo& room);
    // Keep one reference to the record under its game id, replacing (and releasing) an older one.
    void addNormalRoom(NormalRoomInfo* room);
    void addXLCHRoom(HlchRoomInfo* room);
    NormalRoomInfo* getNormalRoomInfoByGameId(int gameId) const;
    HlchRoomInfo* getNormalXLCHRoomInfoByGameId(int gameId) const;
    NormalRoomInfo* getCurNormalRoomInfo() const { return getNormalRoomInfoByGameId(CurRoomGameId_); }
    HlchRoomInfo* getCurXLCHRoomInfo() const { return getNormalXLCHRoomInfoByGameId(CurXLCHRoomGameId_); }
    // The first two-player level of that level number, in game-id order.
    NormalRoomInfo* getNormalRoomInfoByLevel(int level) const;
    void updateNormalOLPeople(int gameId, int online);

    MatchRoomInfo getMatchRoomInfo() const { return match_; }
    BetRoomInfo getTTZRoomInfo() const { return banker_; }
    BetRoomInfo getBenzRoomInfo() const { return wheel_; }
    BetRoomInfo getYBaoRoomInfo() const { return dice_; }
    SiRenRoomInfo getSiRenRoomInfo() const { return siRen_; }
    bool isMatchRoomOpen() const { return match_.gameId > 0; }
    bool isTTZRoomOpen() const { return banker_.gameId > 0; }
    bool isBenzRoomOpen() const { return wheel_.gameId > 0; }
    bool isYBaoRoomOpen() const { return dice_.gameId > 0; }
    bool isSiRenRoomOpen() const { return siRen_.gameId > 0; }
    bool isHlchRoomOpen() const { return !xlchRooms_.empty(); }

    // The room grid's buttons, owned here.
    std::vector<GameRoomIcon*> getIconList() const;
    void pushIconItem(std::unique_ptr<GameRoomIcon> icon) { icons_.push_back(std::move(icon)); }
    void cleanIconList() { icons_.clear(); }

    void addSkipGameID(int gameId) { skipIds_.push_back(gameId); }
    void addNoshowGameID(int gameId) { noshowIds_.push_back(gameId); }
    bool isNoshowGameID(int gameId) const;

    // Kept copies of the fixed-size login replies, zeroed at construction. A reply is copied into its zeroed area
    // up to the area's size; numbers without an area are ignored.
    static constexpr std::size_t kReplySizes[][2] = {{1102, 87},  {1105, 111}, {1110, 78},  {1103, 4},
                                                     {1106, 128}, {1100, 128}, {1101, 531}, {1109, 44}};
    void keepReply(int number, net::ByteSpan bytes);
    // The kept copy (all zeros before its reply came); empty for a number without an area.
    std::span<const std::uint8_t> getReply(int number) const;
    // The session text every game request carries: bytes 4 to 36 of reply 1105, up to the first zero.
    std::string getSessionText() const;
    // The further 44-byte area of the login exchange.
    std::span<std::uint8_t, 44> getExtraArea() { return extraArea_; }

private:
    void addMahjongLevel(const GameRoomInfo& room, const cJSON* config);
    void addSichuanLevel(const GameRoomInfo& room, const cJSON* config);
    void addPrivateRoom(const GameRoomInfo& room, const cJSON* config);
    void setTournament(const GameRoomInfo& room, const cJSON* config);
    static void fillBetRoom(BetRoomInfo& out, const GameRoomInfo& room, const cJSON* config);
    bool isSkipped(int gameId) const;

    std::map<int, eng::RefPtr<NormalRoomInfo>> normalRooms_; // ordered, so "the first of a level" is stable
    std::map<int, eng::RefPtr<HlchRoomInfo>> xlchRooms_;
    // The true lowest entry gold so far, compared unsigned as the server's values are; unset before the first level.
    std::optional<unsigned> lowEntryGold_, lowXlchEntryGold_;
    MatchRoomInfo match_;
    BetRoomInfo banker_, wheel_, dice_;
    SiRenRoomInfo siRen_;
    std::vector<std::unique_ptr<GameRoomIcon>> icons_;
    std::vector<int> skipIds_, noshowIds_;
    std::map<int, std::vector<std::uint8_t>> replies_;
    std::array<std::uint8_t, 44> extraArea_{};
};

} // namespace hall
