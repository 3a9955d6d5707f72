// A seat of the two-player table: the shared seat head with the player's banker, ready and room-owner marks, the
// seat's two places (near the middle of the table between hands, in its corner while a hand runs) and the moves
// between them. My seat (view 0) sits at the bottom left, the opponent's (view 1) mirrored at the top right.
#pragma once

#include "mahjong/protocol/TableRecords.h"
#include "table/seats/SeatHead.h"
#include "utils/Property.h"

namespace hall::mahjong {

class MJGameUserManage;

class MJGameUser : public table::SeatHead {
public:
    enum MarkTag : int { kBanker = 9, kReady = 11, kOwner = 13 };
    static constexpr std::int32_t kOfflineOpponentId = 88888;
    static constexpr const char* kOfflineHead = "game_user_head_offline.png";
    static constexpr const char* kBankerMark = "game_status_banker.png";
    static constexpr const char* kReadyMark = "game_zb.png";
    static constexpr const char* kOwnerMark = "fd.png";
    static constexpr float kMoveSeconds = 0.25f, kMoveRate = 2;
    static constexpr float kEntryPause = 0.25f, kEntryUnfold = 0.1f;
    static constexpr float kReadyY = 25, kReadyNarrowX = 198, kReadyNarrowGold = 81, kReadyGap = 17;

    static eng::RefPtr<MJGameUser> create(int view) { return eng::make<MJGameUser>(view); }
    using table::SeatHead::init;
    virtual bool init(int view);

    MJGameUserManage* getParentManage() const { return manage_; }
    void setParentManage(MJGameUserManage* manage) { manage_ = manage; }
    HALL_PROPERTY(std::int32_t, UserId, 0)
    HALL_PROPERTY(std::int32_t, ChairId, 0)
    HALL_PROPERTY(int, ViewId, 0)
    HALL_PROPERTY(bool, PosMid, false) // the panel stands at its middle place
    HALL_PROPERTY(bool, Gender, false) // true: female
    HALL_PROPERTY(std::int32_t, FaceId, 0)
    HALL_PROPERTY(std::int32_t, LianHuCount, 0) // consecutive wins
    HALL_PROPERTY(std::int64_t, Gold, 0)
    HALL_PROPERTY(int, GoldLevel, 0)
    HALL_PROPERTY(std::uint8_t, MWUserTag, 0) // the special head frame: 0 none, 1 to 5

    // A player sits down at this seat.
    void userEntry(const MSG_GC_UserBaseInfo& player);
    void setUserHead();
    void setUserName(const std::string& name) { setName(name); }
    void setUserGem(std::int32_t gems) { setGemsText(gems); }
    void setUserGold(std::int64_t gold);
    void setUserVip(int level);
    void setBankerStatus(bool on);
    void setFDStatus(bool on);
    void setZhunBeiStatus(bool on);
    // The frame: afresh on entry, or only when a gold change moved the player to another level.
    void setUserHeadBox(bool refresh);
    void refreashHeadBox(const std::string& frame, table::FrameLight light) { showFrame({frame, light}); }

    // The head's and the texts' centres in the manager's coordinates, at the place the panel stands.
    eng::Vec2 getHeadMiddlePos() const;
    eng::Vec2 getInfoMiddlePos() const;
    eng::Vec2 middlePlace() const { return middle_; }
    eng::Vec2 playingPlace() const { return playing_; }
    eng::Vec2 currentPlace() const { return getPosMid() ? middle_ : playing_; }

    void setDeskStatus(USER_STATUS status, bool unused);
    USER_STATUS getDeskStatus() const { return status_; }
    void clearGameStatus();
    void clear();
    // My own seat while the table changes by itself: it stays on screen through the change.
    bool isMeChangeDeskHide() const;

    void setPosMiddle(bool middle, bool animate);
    void moveInStart();
    void moveInEnd();
    void moveOutEnd() { setVisible(false); }
    void gameStartMoveEffect();

private:
    eng::Vec2 markPoint(float x, float y) const { return {placeX(x), y}; }
    bool handRunning() const;

    MJGameUserManage* manage_ = nullptr;
    USER_STATUS status_ = USER_STATUS::Left;
    eng::Vec2 middle_, playing_;
    eng::Size visible_;
};

} // namespace hall::mahjong
