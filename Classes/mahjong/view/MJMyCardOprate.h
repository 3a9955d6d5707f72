// The claim panel above my hand: one button for each action the server offers me (pass, chi, peng, gang, ting,
// win and double), filled from the panel's right edge leftwards, with a choice among the chi variants or the gang
// tiles when there are several. A pressed button sends its request, or switches the hand into the ting choice.
#pragma once

#include <eng/scene/Scene.h>
#include <eng/sprite/Sprite.h>

#include <array>

namespace hall::mahjong {

class MJMyCardLayer;

// One button.
class MJMyCardOpItem : public eng::Sprite {
public:
    static constexpr int kGlowTag = 10;
    static constexpr int kDouble = 144; // the double button's code beside the operation codes

    static eng::RefPtr<MJMyCardOpItem> create(int operation, bool enabled, int number) {
        return eng::make<MJMyCardOpItem>(operation, enabled, number);
    }
    using eng::Sprite::init;
    bool init(int operation, bool enabled, int number);
    int getOpCode() const { return operation_; }
    bool isOpVisable() const { return enabled_; }
    int getNumber() const { return number_; }
    // The picture of an operation's button.
    static const char* pictureOf(int operation, bool enabled);

private:
    void addNumber();

    int operation_ = 0;
    bool enabled_ = true;
    int number_ = 0;
};

class MJMyCardOprate : public eng::Layer {
public:
    static constexpr int kMaxButtons = 5;
    static constexpr float kWidth = 580, kHeight = 110, kBottom = 86;
    enum class Tag : int { ChoiceGround = 6, FirstButton = 10, FirstChoice = 20 };
    enum class Z : int { ChoiceGround = 5, Button = 6, Choice = 8 };

    static eng::RefPtr<MJMyCardOprate> create() { return eng::make<MJMyCardOprate>(); }
    bool init() override;

    MJMyCardLayer* getMyCardLayer() const { return hand_; }
    void setMyCardLayer(MJMyCardLayer* hand) { hand_ = hand; }
    bool getCanOprate() const { return active_; }
    int getOpActionCode() const { return mask_; }
    int getOpItemNum() const { return count_; }
    int getPressOpIndx() const { return pressed_; }
    bool getCGChooseMode() const { return choosing_; }
    int getCGChooseTag() const { return chooseKind_; }
    int getOpCode(int index) const { return index >= 0 && index < count_ ? codes_[index] : 0; }
    eng::Rect getOpRect(int index) const { return rects_[index]; }
    eng::Rect getChoiceRect(int index) const { return choiceRects_[index]; }
    int getChoiceNum() const { return choiceCount_; }

    void setOpAction(int mask);
    void clear();
    int getCurActionOnly() const { return claims_ == 1 ? getOpCode(1) : 0; }

    void initCGChooseMode(int kind);
    void clearCGChoose();
    int getCGChooseNum(int kind) const;
    void bgDisplay(bool shown);
    void addOpItem(int operation, bool enabled, int number);
    void clearOperate();
    void pressOPCB(int index);
    void pressCGCB(int index);

    bool onTouchBegan(eng::Touch& touch) override;
    void onTouchMoved(eng::Touch& touch) override;
    void onTouchEnded(eng::Touch& touch) override;

private:
    void pressOpOn(int index);
    void pressOpOff(int index);
    void pressCGOn(int index);
    void pressCGOff(int index);
    void addWinButtons(int mask);
    void addChoice(int operation, std::uint8_t tile, std::uint8_t shownFrom, float x);
    int buttonAt(eng::Vec2 local) const;
    int choiceAt(eng::Vec2 local) const;

    MJMyCardLayer* hand_ = nullptr;
    bool active_ = false;
    int mask_ = 0;
    int count_ = 0;
    int pressed_ = -1;
    bool choosing_ = false;
    int chooseKind_ = 0; // 0 chi, 1 gang
    int pressedChoice_ = -1;
    float used_ = 0;
    std::array<int, kMaxButtons> codes_{};
    std::array<eng::Rect, kMaxButtons> rects_{};
    std::array<eng::Rect, 3> choiceRects_{};
    std::array<int, 3> choiceOps_{};
    std::array<std::uint8_t, 3> choiceTiles_{};
    int choiceCount_ = 0;
    int claims_ = 0;
};

} // namespace hall::mahjong
