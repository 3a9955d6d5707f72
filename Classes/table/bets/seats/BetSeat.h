// A seat at a betting table: the player's round head picture clipped by the mask, the frame of the gold level or of
// the card the player holds with its decoration, the name, the gold in short form and the VIP badge, laid on the
// seat's background; it hops towards an area when its player bets. The layout inside the seat is the banker game's;
// a game with another look gives its own numbers.
#pragma once

#include <eng/scene/Node.h>
#include <eng/text/Label.h>

#include <array>
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <vector>

#include "table/bets/seats/SeatPlayer.h"
#include "table/seats/SeatHead.h"

namespace hall::bets {

// The short gold text of a seat: up to 99,999 (and below 0) the number, up to 99,999,999 whole 万, above that 亿
// with two decimals when the millions are not zero ("12.34亿", "12亿").
std::string shortGold(std::int64_t amount);

// A round head of a betting table: the picture fitted to the mask's width and clipped by it, the whole drawn
// `side` wide (the hall's stock masks and frames are drawn for the lobby's larger heads).
eng::RefPtr<eng::Node> roundBetHead(std::int32_t userId, bool female, int faceId, const char* mask, float side);

// A head's frame drawn `width` wide with its decoration over it at the same scale (times `lightScale`), both at
// `at`; the frame's scale, or 0 when its picture is missing.
float addHeadFrame(eng::Node& parent, const table::HeadFrame& frame, eng::Vec2 at, float width, float lightScale,
                   int frameZ, int frameTag, int lightZ, int lightTag);

class BetSeat : public eng::Node, public SeatOccupant {
public:
    enum class Tag : int { Head = 5, Frame = 7, Name = 8, Gold = 10, MyMark = 11, Decoration = 12, Vip = 15 };
    enum class Z : int { Head = 6, Frame = 8, Decoration = 9, Background = 10, MyMark = 11, Text = 12, Gold = 13 };
    static constexpr const char* kBackground = "ttz_head_player_bg.png";
    static constexpr const char* kMyMark = "ttz_head_player_bg1.png";
    static constexpr const char* kMask = "game_user_head_zz.png";
    static constexpr const char* kFont = "Arial";
    // The gold is written in the hall's small number font rather than the name's system font: one picture holds
    // every seat's gold, so the twelve draw at once.
    static constexpr const char* kGoldFont = "fonts/ttz_seat_gold.fnt";
    static constexpr float kFontSize = 11;
    static constexpr float kNameY = 20, kGoldY = 8, kHeadY = 48, kVipOutX = 14;
    // The head's drawn width, and its frame's a tenth wider.
    static constexpr float kHeadSide = 50, kFrameSide = 55;
    // The hall's VIP badges are drawn for the lobby: a seat shows them at half their size.
    static constexpr float kVipScale = 0.5f;
    static constexpr eng::Color3B kNameColor{255, 255, 255}, kMyNameColor{100, 22, 9};
    static constexpr eng::Color3B kGoldColor{255, 255, 183}, kMyGoldColor{255, 9, 9};
    static constexpr float kHopTime = 0.1f;
    static constexpr const char* kSitDownSound = "game_p_sitdown";

    using Sound = std::function<void(const std::string&)>;
    // The seat of a view at its point; `sound` plays the seat's effects.
    using eng::Node::init;
    bool init(int view, eng::Vec2 point, Sound sound);

    // A player sits down: everything afresh, the frame forced, the seat shown.
    void userEntry(const SeatPlayer& player, bool isMe);
    // The player still sits here: name, gender, face, card tag and gold; the badge only when the level changed.
    void refreashInfo(const SeatPlayer& player);
    void setUserGold(std::int64_t gold, bool force);
    void setUserName(const std::string& name);
    void setUserHead();
    void setMyTag();
    void setVipSign(int level);
    void refreashHeadBox(bool force);
    void setUserHeadBox(const table::HeadFrame& frame);
    static std::string getGoldString(std::int64_t amount) { return shortGold(amount); }
    // The head's middle in the parent's coordinates: where this player's chips fly from and back to.
    eng::Vec2 getHeadMiddlePos() const;
    // The hop vectors towards each area: ((area x - seat x) / 36, (200 - seat y) / 18). Set by the seat list.
    void setHopTargets(std::span<const float> areaXs, float areaY);
    // Hops towards an area and back; ignored while a hop runs and for an area the table does not have.
    void throwChipMove(int area);
    bool isHopping() const { return hopping_; }
    void clear();

    eng::Vec2 getSeatPoint() const { return point_; }
    int getViewId() const { return view_; }
    void setViewId(int view) { view_ = view; }
    bool getIsMe() const { return isMe_; }
    void setIsMe(bool me) { isMe_ = me; }

private:
    eng::Node* label(Tag tag) const { return getChildByTag(tag); }
    void showHead(const eng::RefPtr<eng::Node>& head);

    Sound sound_;
    eng::Size size_;
    eng::Vec2 point_;
    std::vector<eng::Vec2> hops_;
    int view_ = 0;
    bool isMe_ = false;
    bool hopping_ = false;
};

} // namespace hall::bets
