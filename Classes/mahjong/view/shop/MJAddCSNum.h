// The God-of-Wealth counter beside the two-player table's desk menu: how far I am towards the next draw at this
// room's level, in percent on a small plate, or the full state with the draw button glowing and three stars
// twinkling round it; and the particle bursts that celebrate a hand added to the counter and the winner's gold.
#pragma once

#include <eng/scene/Node.h>
#include <eng/sprite/Sprite.h>

#include <string>

namespace hall::mahjong {

class MJGameLayer;
class MJGameLogic;

class MJAddCSNum : public eng::Node {
public:
    enum class Tag : int { Percent = 1000, Plate = 1001, Full = 1002, FirstStar = 1003 };
    enum class Z : int { Stars = 1, Counter = 5, Particles = 5 };

    static constexpr float kX = 75, kBelowMiddle = 2, kBurstAboveMiddle = 22;
    static constexpr eng::Vec2 kStars[] = {{64, 291}, {59, 245}, {100, 277}};
    static constexpr float kStarDelays[] = {0, 0.12f, 0.2f};
    static constexpr int kAddTwinkles[] = {3, 2, 2};
    static constexpr float kAddFadeOut[] = {0.2f, 0.3f, 0.3f};
    static constexpr float kStarFrom = 0.8f, kStarTo = 1.0f;
    static constexpr float kFadeIn = 0.05f, kGrow = 0.1f, kFadeOut = 0.3f, kShrink = 0.05f;
    static constexpr float kBurstStep = 0.2f;
    static constexpr int kAddGlows = 3;
    static constexpr eng::Vec2 kFirstBurst{500, 365};
    // My head's middle in my seat's playing place (the seat at (42, 122), its head 35 across and 39 up).
    static constexpr eng::Vec2 kMyHead{77, 161};
    inline static const char* const kPlate = "game_bt_cs5.png";
    inline static const char* const kFull = "game_bt_cs6.png";
    inline static const char* const kStar = "game_status_lanxing1.png";
    inline static const char* const kPercentFont = "lobFont/game_bt_cs2.png";
    static constexpr int kPercentCellWidth = 14, kPercentCellHeight = 13;
    inline static const char* const kGlow = "gameAddCSNumAction";
    inline static const char* const kSound = "lob_cq_015";
    inline static const char* const kBurstFirst = "action/BCSAction/game_op_addgold03.plist";
    inline static const char* const kBurstCounter = "action/BCSAction/game_op_addgold.plist";
    inline static const char* const kBurstCounterTwo = "action/BCSAction/game_op_addgold02.plist";
    inline static const char* const kBurstCoins = "action/BCSAction/shouqianpeng.plist";

    static eng::RefPtr<MJAddCSNum> create() { return eng::make<MJAddCSNum>(); }
    bool init() override;

    MJGameLayer* getParentLayer() const { return parent_; }
    void setParentLayer(MJGameLayer* parent) { parent_ = parent; }
    // The logic whose progress the counter shows; the table layer's when not set.
    void setGameLogic(MJGameLogic* logic) { logic_ = logic; }
    bool getisAddCSnum() const { return adding_; }
    void setisAddCSnum(bool adding) { adding_ = adding; }

    // Shows or hides the percentage and its plate (whether the room takes part).
    void changePressState(bool on);
    // The percentage from the logic's progress, or the full state; nothing before the table's login finished.
    void updateBCSPress();
    void updateAddCSInfo() { updateBCSPress(); }
    // A hand of mine was added to the counter.
    void addCSDAction();
    // I won and go on: the gold flies to my seat.
    void addUserGoldAction();

    // The percentage as the counter's font writes it: the digits and ':' (the font's cell after '9').
    static std::string percentText(int percent);

private:
    void addCSFullAction();
    void stopStars();
    void twinkle(int star, float delay, int times, float fadeOut);
    void burst(const char* file, eng::Vec2 at);
    eng::Sprite* wealthSprite() const;

    MJGameLogic* logic() const;

    MJGameLayer* parent_ = nullptr;
    MJGameLogic* logic_ = nullptr;
    eng::Size visible_;
    bool adding_ = false;
};

} // namespace hall::mahjong
