// A seat of the Sichuan table, one per view (0 me at the bottom, 1 my right, 2 opposite, 3 my left): the round head
// picture, the name and gold on the seat's plate, the VIP badge, the head frame by gold level or the player's special
// frame with its light, and the turn ring that fills round the head while it is that seat's turn. The head parts are
// the shared seat head's (pictures, frames, lights, badges); the place, sizes and texts are this table's.
#pragma once

#include <eng/scene/Node.h>
#include <eng/sprite/ProgressTimer.h>

#include <array>
#include <cstdint>
#include <string>

#include "sichuan/protocol/TableRecords.h"
#include "table/seats/SeatHead.h"
#include "utils/Property.h"

namespace hall::sichuan {

class XLCHGameUserManage;

class XLCHGameUser : public eng::Node {
public:
    enum Tag : int {
        kHead = 1,
        kFrame = 2,
        kName = 3,
        kGold = 5,
        kVip = 6,
        kFrameLight = 10,
        kRing = 11,
        kSpark = 12,
        kPlateTag = 13
    };
    enum Z : int {
        kZHead = 1,
        kZFrame = 2,
        kZFrameLight = 3,
        kZRing = 4,
        kZPlate = 5,
        kZName = 6,
        kZGold = 7,
        kZVip = 8
    };
    static constexpr float kSide = 56;
    // The head, frame and light are drawn to fit the seat, whatever the size of the shared pictures: the head four
    // fifths of the turn ring's width, the frame as wide as the seat, its light at the frame's scale.
    static constexpr float kHeadSide = 48, kFrameSide = kSide;
    static constexpr const char* kPlate = "xlch_game_com_di_1.png";
    static constexpr const char* kRingPicture = "xlch_progress_time.png";
    static constexpr const char* kSparkFile = "action/gameCpgEffect/xlch_player_time.plist";
    static constexpr const char* kFont = "Arial";
    static constexpr float kFontSize = 13;
    static constexpr eng::Color3B kNameColor{107, 194, 146}, kGoldColor{245, 245, 103};
    static constexpr eng::Color3B kRingStart{0, 250, 0}, kRingYellow{255, 255, 0}, kRingOrange{255, 150, 0},
        kRingRed{250, 0, 0};
    static constexpr float kOrangeSeconds = 2;
    static constexpr std::uint8_t kSpecialFrameOverride = 5; // the frame a set override byte gives

    // Where a seat of a view stands (its anchor point) and where its head's centre is, on a visible size.
    struct Place {
        eng::Vec2 anchor;
        eng::Vec2 seat;
        eng::Vec2 head;
    };
    static Place placeOf(int view, eng::Size visible);
    // The special frame of a seat record: the override byte wins over the player's tag.
    static std::uint8_t frameTagOf(const MSG_GC_XLCHUserBaseInfo& player) {
        return player.frameTag != 0 ? kSpecialFrameOverride : player.playerFlag;
    }

    static eng::RefPtr<XLCHGameUser> create(int view) { return eng::make<XLCHGameUser>(view); }
    using eng::Node::init;
    virtual bool init(int view);

    XLCHGameUserManage* getParentManage() const { return manage_; }
    void setParentManage(XLCHGameUserManage* manage) { manage_ = manage; }
    HALL_PROPERTY(std::int32_t, UserId, 0)
    HALL_PROPERTY(std::int32_t, ChairId, 0)
    HALL_PROPERTY(int, ViewId, 0)
    HALL_PROPERTY(bool, Gender, false) // true: female
    HALL_PROPERTY(std::int32_t, FaceId, 0)
    HALL_PROPERTY(std::int32_t, LianHuCount, 0) // wins in a row; kept, not shown
    HALL_PROPERTY(std::int64_t, Gold, 0)
    HALL_PROPERTY(int, GoldLevel, 0)
    HALL_PROPERTY(std::uint8_t, MWUserTag, 0) // the special head frame: 0 none, 1 to 5
    HALL_PROPERTY(std::string, Nickname, "")
    HALL_PROPERTY(std::int32_t, TimeOutTime, 0) // the seconds of the running turn ring

    void userEntry(const MSG_GC_XLCHUserBaseInfo& player);
    void setUserHead();
    void setUserName(const std::string& name);
    void setUserGold(std::int64_t gold);
    void setUserGem(std::int32_t) {} // the seat plate shows no gems
    void setUserVip(int level);
    // The frame afresh on entry; after a gold change only when the player moved to another gold level.
    void setUserHeadBox(bool entry);
    void refreashHeadBox(const table::HeadFrame& frame);
    void setDeskStatus(USER_STATUS status, bool unused = false);
    USER_STATUS getDeskStatus() const { return status_; }
    void moveInStart();
    void moveInEnd() { setDeskStatus(status_); }
    void moveOutEnd() { setVisible(false); }
    eng::Vec2 getHeadMiddlePos() const { return place_.head; }
    eng::Vec2 getSeatPos() const { return place_.seat; }

    // The turn ring: `start` over the hand's turn time (a second less on my own seat), `hide` stops it.
    void start(std::int32_t seconds);
    void hide();
    void clear() { setDeskStatus(USER_STATUS::Left); }
    eng::ProgressTimer* ring() const { return getChildByTag<eng::ProgressTimer>(kRing); }
    // The ring's fill time and its colour steps (wait, to yellow, to orange, to red) for a turn time.
    static float ringSeconds(int view, std::int32_t seconds);
    static std::array<float, 4> tintSteps(std::int32_t seconds);

private:
    static const table::SeatHead::PartsLayout& partsLayout();
    void changePlayerEffect();
    float plateWidth() const;

    XLCHGameUserManage* manage_ = nullptr;
    USER_STATUS status_ = USER_STATUS::Left;
    Place place_;
};

} // namespace hall::sichuan
