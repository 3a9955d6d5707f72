// The choice of the missing suit at the Sichuan table: the three suit buttons with the server's suggestion glowing
// and pulsing, the tip under them, the choosing marks at the other seats; a press sends my choice and flies my suit
// to the badge beside my head, where it lands with a flash; the result flies every other seat's suit to its head,
// where its badge stays for the hand; after a reconnect the badges go up at once.
#pragma once

#include <eng/scene/Node.h>
#include <eng/sprite/Sprite.h>

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "sichuan/rules/Operations.h"
#include "sichuan/rules/Tiles.h"

namespace hall::sichuan {

class XLCHGameLayer;

class XLCHDingQue : public eng::Node {
public:
    enum class Tag : int { Buttons = 0, BestOne = 1, TipOrMine = 2, FirstOther = 3, MyBadge = 7, FirstBadge = 8 };
    static constexpr float kButtonGap = 150, kButtonsBelow = 35;
    static constexpr float kBadgeBeside = 26;
    static constexpr float kFlyDelay = 0.5f, kFlyDelayChosenLate = 1.0f;
    static constexpr float kOthersSound = 0.95f, kOthersLand = 0.35f; // after the others' flights start
    inline static const char* const kEffectSound = "xlch/xlch_dingque_action";

    static eng::RefPtr<XLCHDingQue> create() { return eng::make<XLCHDingQue>(); }

    XLCHGameLayer* getParentLayer() const { return parent_; }
    void setParentLayer(XLCHGameLayer* parent) { parent_ = parent; }
    bool getMyResultShown() const { return myShown_; }
    int getSuit(int view) const { return view >= 0 && view < kSeats ? suits_[view] : 0; }

    void showDQStart();
    // My press of a suit button: 1 characters, 2 bamboo, 3 dots.
    void chooseSuit(int suit);
    void btnWanBackCB() { chooseSuit(Suit::kCharacters); }
    void btnTiaoBackCB() { chooseSuit(Suit::kBamboo); }
    void btnTongBackCB() { chooseSuit(Suit::kDots); }
    void showDQResult();
    // Every seat's badge at once, suits by view.
    void showAllPlayerDQResult(const std::array<std::int32_t, kSeats>& suitsByView);
    // Empties the node; a result still on its way puts up nothing afterwards.
    void clean();
    void playDingQueEffect();

    // Where a seat's badge stands: beside its seat panel's head, to the left (to the right for the seat at my left).
    std::optional<eng::Vec2> badgePoint(int view) const;
    // The picture names by suit; a value other than 1 and 3 takes the bamboo one.
    static const char* suitName(int suit);
    // The badge a seat wears for its suit.
    static std::string getUserResultImgByFlag(int suit);

private:
    eng::Vec2 buttonPoint(int suit) const;
    void displayBestOne(int index);
    // The second ring of the suggestion, a second after the first.
    void bestOneEffect2();
    void showDQResultMe(int suit);
    // My suit has landed: my badge with its flash.
    void showDQResultMe_1(int suit);
    void showDQResultOther();
    // The others' suits have landed: their badges with a flash each, and mine set again.
    void showDQResultOther_1();
    eng::Sprite* putBadge(int view, int suit);

    XLCHGameLayer* parent_ = nullptr;
    bool myShown_ = false;
    std::array<int, kSeats> suits_{};
};

} // namespace hall::sichuan
