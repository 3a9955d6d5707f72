// The Sichuan table's props bar: the mahjong tables' bar with one button, the see-through prop, on the right of the
// table, its own pictures and number font, the enable rule's "not after my win" and the cost that rises from the
// button after a use of mine; and the see-through effect at the seat of whoever used the prop: an eye blinking
// once a second over the seat's head and three beams from the seat towards the other three.
#pragma once

#include <eng/scene/Node.h>

#include "sichuan/protocol/Configs.h"
#include "table/props/PropsBar.h"

namespace hall::sichuan {

class XLCHGameLayer;
class XLCHGameLogic;

// The bar's button and one prop's configuration.
using XLCHGamePlayDJ = table::PropButton;
using GameDJInfo = table::GameDJInfo;

class XLCHGamePlayDJManage : public table::PropsBar {
public:
    static constexpr int kSeeThrough = 1;
    static constexpr int kCostTag = 30, kCostZ = 10;
    // The button's rectangle, from the right edge and below the middle of the screen.
    static constexpr float kFromRight = 56, kBelowMiddle = 117, kSide = 47;
    // Where the cost rises from, beside the button's centre, and its motion.
    static constexpr eng::Vec2 kCostBeside{10, 20};
    static constexpr float kCostMargin = 4; // kept between the cost and the screen's right edge
    static constexpr float kCostDelay = 0.02f, kCostRise = 26, kCostRiseSeconds = 0.133f, kCostDrift = 9,
                           kCostDriftSeconds = 0.333f, kCostFadeSeconds = 0.466f, kCostHeight = 20;
    inline static const char* const kCostSign = "xlch_game_dj_sub.png";
    inline static const char* const kCostDigits = "fonts/xlch_card_num_none_1.png";
    static constexpr int kCostDigitW = 13, kCostDigitH = 19;

    // The one slot: the see-through prop.
    inline static const table::PropSlots kSlots{{kSeeThrough}, {kSeeThrough}};

    static eng::RefPtr<XLCHGamePlayDJManage> create() { return eng::make<XLCHGamePlayDJManage>(); }
    XLCHGamePlayDJManage();

    XLCHGameLayer* getParentLayer() const { return parent_; }
    void setParentLayer(XLCHGameLayer* layer) { parent_ = layer; }
    // The logic whose my-win state, gems, auto-play and connection the bar uses.
    void setGameLogic(XLCHGameLogic* logic) { logic_ = logic; }

    // Every slot is the see-through prop's and every prop is on slot 0; only the see-through prop exists.
    int getDJIdByIndx(int) const { return kSeeThrough; }
    int getDJIndxById(int) const { return 0; }

    void addDJInfo(const GameDJConfig& prop);
    // A running hand after a reconnection: the bar shows.
    void gameSecenPlayingData() { displayDJMenu(true); }
    void tsMenuSpaceStart() { PropsBar::tsMenuSpaceStart(kSeeThrough); }
    // The cost of my use just counted rises from the button; an earlier rising cost goes.
    void disUsedDJNumAction();

protected:
    bool isDJCurCanUse(int id) const override;
    std::int64_t myGems() const override;
    void sendUse(int id) override;
    void showToast(const std::string& key) override;
    void showGemDialog(int id, int price) override;
    bool pressChecksCurCanUse() const override { return false; }

private:
    XLCHGameLayer* parent_ = nullptr;
    XLCHGameLogic* logic_ = nullptr;
};

// The see-through effect at the seats, by view (0 me at the bottom, 1 my right, 2 opposite, 3 my left).
class XLCHGamePlayDJTS : public eng::Node {
public:
    static constexpr int kViews = 4;
    enum Tag : int { kBeamTag = 6, kEyeTag = 26, kEyeGroundTag = 31 };
    static constexpr int kBeamTagStep = 5; // a view's three beams: view + 6, view + 11, view + 16
    static constexpr int kEyeZ = 8, kBeamZ = 0;
    inline static const char* const kEye = "xlch_game_dj_eyes.png";
    inline static const char* const kEyeGround = "xlch_game_dj_eyes_bg.png";
    inline static const char* const kBeam = "xlch_game_dj_light.png";

    static eng::RefPtr<XLCHGamePlayDJTS> create() { return eng::make<XLCHGamePlayDJTS>(); }
    bool init() override;
    XLCHGameLayer* getParentLayer() const { return parent_; }
    void setParentLayer(XLCHGameLayer* layer) { parent_ = layer; }

    // The eye blinks once a second over the view's seat for `seconds` blinks (at least one), the beams sweep once.
    void playerTSStart(int view, int seconds);
    void clearPlayerEffect(int view);
    void clear();
    int getBlinks(int view) const { return blinks_.count(view); }
    int getDuration() const { return blinks_.length(); }

    // One beam: its turn, where it reaches and how bright it gets.
    struct Beam {
        float rotation;
        eng::Vec2 reach{1.97f, 1.97f};
        std::uint8_t opacity = 153;
    };
    // The three beams of a view, in tag order.
    static std::array<Beam, 3> beamsOf(int view);

private:
    eng::Vec2 headOf(int view) const;
    void blink(eng::Node* eye);

    XLCHGameLayer* parent_ = nullptr;
    eng::Size visible_;
    table::PulseCounter blinks_{kViews};
};

} // namespace hall::sichuan
