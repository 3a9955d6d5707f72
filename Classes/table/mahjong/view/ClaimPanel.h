// The mahjong tables' claim panel above my hand: a row of buttons for the actions the server offers, filled from
// the panel's right edge leftwards, and a chooser among several candidates of one claim (chi variants, kong
// tiles). The rules (which buttons, which places, what a touch does) are the pure ones of ClaimRules.h; a table
// gives its geometry and chooser places as data and overrides the few steps that are its own: its buttons'
// pictures, what a chosen button sends, and the chooser's previews.
#pragma once

#include <eng/scene/Scene.h>
#include <eng/sprite/Sprite.h>

#include <array>
#include <cstdint>
#include <span>
#include <string>

#include "table/mahjong/view/ClaimRules.h"

namespace hall::mjtable {

// One button of the row: its operation code, whether it reacts, a number it may show, and the press look (a
// swell with a glow of its own picture growing off it).
class ClaimButton : public eng::Sprite {
public:
    static constexpr int kGlowTag = 10;
    static constexpr int kGlowZ = 6;

    using eng::Sprite::init;
    bool initButton(const std::string& picture, int operation, bool enabled, int number);
    int getOpCode() const { return operation_; }
    bool isOpVisable() const { return enabled_; }
    int getNumber() const { return number_; }
    float getBaseScale() const { return baseScale_; }
    const std::string& getPicture() const { return picture_; }

    // The press look: 1.3 times the base scale and back to 1.1 times, and the glow; only when enabled.
    void pressOn();
    // Back to the base scale.
    void pressOff();

private:
    std::string picture_;
    int operation_ = 0;
    bool enabled_ = true;
    int number_ = 0;
    float baseScale_ = 1;
};

// A candidate of the chooser: the operation and tile it sends, and the tile its preview is drawn from.
struct ClaimChoice {
    std::uint32_t operation = 0;
    std::uint8_t tile = 0;
    std::uint8_t shownFrom = 0;
};

// What differs between the tables' panels, as data.
struct ClaimPanelLook {
    eng::Size size;
    float buttonWidth = 0;       // each button's place; 0: its picture's width
    bool passKeepsRight = false; // a row without pass still leaves the rightmost place free
    std::span<const ClaimKind> kinds;
    std::span<const ChooserPlaces> chooser; // in rising count
    float choiceSwell = 1.3f;               // a pressed choice's scale
    const char* cancelPicture = nullptr;    // the chooser's way back to the buttons
    const char* groundPicture = "game_bg_1.png";
};

class ClaimPanel : public eng::Layer {
public:
    enum class Tag : int { ChoiceGround = 6, FirstButton = 10, FirstChoice = 20, Cancel = 30 };
    enum class Z : int { ChoiceGround = 5, Button = 6, Choice = 8 };

    bool init() override;

    // Rebuilds the panel for an action mask.
    void setOpAction(std::uint32_t mask);
    // Empties the panel: no buttons, no chooser, touches not taken.
    void clear();

    bool getCanOprate() const { return touch_.active(); }
    std::uint32_t getOpActionCode() const { return mask_; }
    int getOpItemNum() const { return touch_.buttonCount(); }
    int getPressOpIndx() const { return touch_.pressedButton(); }
    int getPressCGIndx() const { return touch_.pressedChoice(); }
    bool getCGChooseMode() const { return touch_.choosing(); }
    int getOpCode(int index) const;
    eng::Rect getOpRect(int index) const { return touch_.buttonArea(index); }
    eng::Rect getChoiceRect(int index) const { return touch_.choiceArea(index); }
    int getChoiceNum() const { return touch_.choiceCount(); }
    const ClaimChoice* getChoice(int index) const;
    int getClaimCount() const { return claims_; }
    const ClaimPanelLook& look() const { return look_; }

    // Adds one button at the next place from the right.
    void addOpItem(int operation, bool enabled, int number);
    // Removes the buttons' pictures; their places stay.
    void clearOperate();
    // The row as it was before the chooser took its place.
    void restoreButtons();
    // Opens the chooser on the candidates, as many as the places for their number hold; nothing for fewer than
    // the smallest layout.
    void openChooser(std::span<const ClaimChoice> choices);
    void clearCGChoose();
    // Leaves the chooser and shows the buttons again.
    void cancelChooser();
    // The dark ground behind the choices, faded in (shown) or removed.
    void bgDisplay(bool shown);

    void pressOpOn(int index);
    void pressOpOff(int index);
    void pressOPCB(int index);
    void pressCGOn(int index);
    void pressCGOff(int index);
    void pressCGCB(int index);

    bool onTouchBegan(eng::Touch& touch) override;
    void onTouchMoved(eng::Touch& touch) override;
    void onTouchEnded(eng::Touch& touch) override;

protected:
    explicit ClaimPanel(const ClaimPanelLook& look) : look_(look) {}

    // Where the panel stands on a visible area of that size.
    virtual eng::Vec2 placeOn(eng::Size visible) const = 0;
    // The buttons of a mask: by default the kinds' buttons, pass first by the table's rule.
    virtual void fillButtons(std::uint32_t mask);
    virtual PassRule passRule() const { return PassRule::WithAnyButton; }
    virtual std::span<const ClaimKind> kindsNow() const { return look_.kinds; }
    // After a mask that shows buttons.
    virtual void onOffered(std::uint32_t) {}
    virtual eng::RefPtr<ClaimButton> makeButton(int operation, bool enabled, int number) = 0;
    // Whether a chosen button may act now (a table may refuse, with a word to the player).
    virtual bool mayAct() { return true; }
    // The chosen button's action; false when it opened the chooser, which keeps the panel.
    virtual bool act(int operation) = 0;
    virtual eng::RefPtr<eng::Node> makeChoice(const ClaimChoice& choice) = 0;
    virtual void sendChoice(const ClaimChoice& choice) = 0;

private:
    struct ButtonSpec {
        int operation = 0;
        bool enabled = true;
        int number = 0;
    };
    void placeButton(int index);
    ClaimButton* button(int index) const;
    void addCancel(float x);
    void handle(const ClaimTouchEvent& event);

    ClaimPanelLook look_;
    ClaimTouch touch_;
    std::uint32_t mask_ = 0;
    float used_ = 0;
    int claims_ = 0;
    std::array<ButtonSpec, kClaimButtons> specs_{};
    std::array<ClaimChoice, kClaimChoices> choices_{};
};

} // namespace hall::mjtable
