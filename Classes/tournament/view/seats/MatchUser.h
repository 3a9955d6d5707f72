// A seat of the tournament table: the shared seat head (round picture, frame and its light, nickname, gems, gold and
// VIP badge) with the banker mark. My seat (view 0) stands at the bottom left, the opponent's (view 1) mirrored at
// the top right; neither moves. A seat is filled when its player enters the desk and stays hidden until the
// pairing screen hands the table over (or at once in a re-entered hand).
#pragma once

#include "table/mahjong/protocol/TableRecords.h"
#include "table/seats/SeatHead.h"
#include "utils/Property.h"

namespace hall::tournament {

class MatchUserManage;
struct MatchPlayerInfo;

using mjtable::USER_STATUS;

class MatchUser : public table::SeatHead {
public:
    enum MarkTag : int { kBanker = 9 };
    static constexpr const char* kBankerMark = "game_status_banker.png";
    static constexpr eng::Color3B kNameColor{255, 238, 160};
    // My seat's bottom-left corner, and the opponent's bottom-right corner from the top-right of the table.
    static constexpr float kMyX = 42, kMyY = 122, kOpponentRight = 10, kOpponentTop = 86;
    static constexpr float kBankerX = 33, kBankerY = 0;
    static constexpr float kInfoX = 75; // the centre of the name and numbers, from the seat's anchor

    static eng::RefPtr<MatchUser> create(int view) { return eng::make<MatchUser>(view); }
    using table::SeatHead::init;
    virtual bool init(int view);

    MatchUserManage* getParentManage() const { return manage_; }
    void setParentManage(MatchUserManage* manage) { manage_ = manage; }
    HALL_PROPERTY(std::int32_t, UserId, 0)
    HALL_PROPERTY(std::int32_t, ChairId, 0)
    HALL_PROPERTY(int, ViewId, 0)
    HALL_PROPERTY(bool, PosMid, false) // kept: the tournament's seats never stand in the middle
    HALL_PROPERTY(bool, Gender, false) // true: female
    HALL_PROPERTY(std::int32_t, FaceId, 0)
    HALL_PROPERTY(std::int32_t, LianHuCount, 0) // consecutive wins: not shown here
    HALL_PROPERTY(std::int64_t, Gold, 0)
    HALL_PROPERTY(int, GoldLevel, 0)
    HALL_PROPERTY(std::uint8_t, MWUserTag, 0) // the special head frame: 0 none, 1 to 5

    // A player enters the desk: the seat takes the record, still hidden.
    void userEntry(const MatchPlayerInfo& player);
    void setUserName(const std::string& name) { setName(name); }
    void setUserGem(std::int32_t gems) { setGemsText(gems); }
    void setUserGold(std::int64_t gold);
    void setUserVip(int level);
    void setBankerStatus(bool on);
    void setUserHead();
    // The frame: afresh on entry, or after a gold change only when it moved the player to another level.
    void setUserHeadBox(bool initial);
    void refreashHeadBox(const std::string& frame, table::FrameLight light) { showFrame({frame, light}); }

    // Status 0 (the player left) hides the seat, except mine while the table changes by itself.
    void setDeskStatus(USER_STATUS status, bool unused = false);
    USER_STATUS getDeskStatus() const { return status_; }
    void sitDown();
    void moveOutEnd() { setVisible(false); }
    void clearGameStatus() { setBankerStatus(false); }
    void clear();
    bool isMeChangeDeskHide() const;

    eng::Vec2 homePosition() const { return home_; }
    // The head's and the texts' centres in the table's coordinates.
    eng::Vec2 getHeadMiddlePos() const;
    eng::Vec2 getInfoMiddlePos() const;

private:
    MatchUserManage* manage_ = nullptr;
    USER_STATUS status_ = USER_STATUS::Left;
    eng::Vec2 home_;
};

} // namespace hall::tournament
