// The private-room panel in the upper left of the two-player table: the room number, my running win or loss in
// the room and the room's win/loss cap, and for the room's owner a button that dissolves the room (disabled from
// the deal to the end of each hand). It shows nothing outside private rooms.
#pragma once

#include <eng/scene/Node.h>

#include <cstdint>
#include <string>

namespace hall::mahjong {

class MJGameLayer;
class MJGameLogic;

class MJSiRenRoomInfo : public eng::Node {
public:
    enum class Tag : int {
        Ground = 100,
        Dissolve = 101,
        RoomCaption = 102,
        RoomId = 103,
        WinLossCaption = 104,
        WinLoss = 105,
        CapCaption = 106,
        Cap = 107,
    };
    // Where the panel's pieces stand, by whether I own the room: x, and the distance below the top.
    struct Place {
        float x;
        float below;
    };
    struct Layout {
        float groundHeight;
        Place roomCaption, roomId, winLossCaption, winLoss, capCaption, cap;
    };
    static constexpr Layout kOwner{68, {130, 125}, {130, 150}, {70, 185}, {155, 185}, {70, 205}, {155, 205}};
    static constexpr Layout kGuest{40, {70, 140}, {125, 140}, {70, 170}, {155, 170}, {70, 190}, {155, 190}};
    static constexpr float kGroundX = 135, kGroundBelow = 140, kGroundWidth = 155;
    static constexpr eng::Rect kGroundInsets{10, 10, 58, 22};
    static constexpr Place kDissolve{70, 140};
    static constexpr float kTextSize = 16;
    static constexpr eng::Color3B kTextColor{254, 255, 178};
    inline static const char* const kGround = "jsfj-bj-02.png";
    inline static const char* const kDissolveNormal = "jsfj-btn-01.png";
    inline static const char* const kDissolveOff = "jsfj-btn-02.png";
    inline static const char* const kRoomCaption = "fjh-02.png";
    inline static const char* const kWinLossCaption = "dqsy-01.png";
    inline static const char* const kCapCaption = "dqsy-02.png";
    inline static const char* const kRoomIdFont = "fonts/privateRoomId.fnt";
    inline static const char* const kDissolveText = "private_room_tips4";

    static eng::RefPtr<MJSiRenRoomInfo> create() { return eng::make<MJSiRenRoomInfo>(); }
    bool init() override;

    MJGameLayer* getParentLayer() const { return parent_; }
    void setParentLayer(MJGameLayer* parent) { parent_ = parent; }
    void setGameLogic(MJGameLogic* logic) { logic_ = logic; }
    std::int64_t getLWGold() const { return winLoss_; }
    void setLWGold(std::int64_t gold) { winLoss_ = gold; }

    void setSiRenRoomInfoId(std::int32_t roomId);
    void setSiRenRoomInfoLWGold(std::int64_t total);
    void setSiRenRoomInfoLWSXGold(std::int64_t cap);
    void setSiRenRoomInfoJieSanMenuEnable(bool enabled);
    void clear() { removeAllChildren(); }
    void menuCallback();

    // "+" or "-" and the display text of the amount's size ("-" only, for the cap); no sign for 0.
    static std::string signedText(std::int64_t gold, bool plusSign);

private:
    void setSiRenRoomInfo();
    bool isOwner() const;
    std::int32_t roomIdOfRecord() const;
    const Layout& layout() const { return isOwner() ? kOwner : kGuest; }
    eng::Vec2 at(Place place) const { return {place.x, visible_.height - place.below}; }
    void showText(Tag tag, const std::string& text, Place place);
    MJGameLogic* logic() const;

    MJGameLayer* parent_ = nullptr;
    MJGameLogic* logic_ = nullptr;
    eng::Size visible_;
    std::int64_t winLoss_ = 0;
};

} // namespace hall::mahjong
