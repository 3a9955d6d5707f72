// What a betting seat shows of a player, whichever game's record it came from: each game's seat list fills it from
// its own desk or banker record.
#pragma once

#include <cstdint>
#include <string>

#include "table/seats/SeatHead.h"

namespace hall::bets {

struct SeatPlayer {
    std::int32_t userId = 0;
    std::string nickname;
    bool female = false;
    std::uint8_t mwTag =
        0; // the card tag: 0 none (the frame follows the gold), 1 or 3 phoenix, 2 or 4 dragon, 5 supreme
    int vipLevel = 0;
    int faceId = 0;
    std::int64_t gold = 0;
};

// Who sits in a seat, as every seat kind keeps it: the player's id, gender, card tag, face, gold and the head-frame
// level of that gold, and VIP level, with the shown head frame.
class SeatOccupant {
public:
    std::int32_t getUserId() const { return userId_; }
    void setUserId(std::int32_t id) { userId_ = id; }
    bool getGender() const { return female_; }
    void setGender(bool female) { female_ = female; }
    std::uint8_t getMWUserTag() const { return mwTag_; }
    void setMWUserTag(std::uint8_t tag) { mwTag_ = tag; }
    int getFaceId() const { return faceId_; }
    void setFaceId(int face) { faceId_ = face; }
    std::int64_t getGold() const { return gold_; }
    void setGold(std::int64_t gold) { gold_ = gold; }
    int getGoldLevel() const { return goldLevel_; }
    void setGoldLevel(int level) { goldLevel_ = level; }
    int getVipLv() const { return vipLevel_; }
    void setVipLv(int level) { vipLevel_ = level; }
    const table::HeadFrame& shownFrame() const { return frame_; }

protected:
    std::int32_t userId_ = 0;
    bool female_ = false;
    std::uint8_t mwTag_ = 0;
    int faceId_ = 0;
    std::int64_t gold_ = 0;
    int goldLevel_ = 0;
    int vipLevel_ = 0;
    table::HeadFrame frame_;
};

} // namespace hall::bets
