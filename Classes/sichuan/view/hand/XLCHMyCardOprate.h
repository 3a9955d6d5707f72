// The Sichuan claim panel above my hand: one button for each kind of action the server offers (a win, a kong,
// a peng, and pass until I have won), and the chooser among several kongs of the chosen kind. A chosen button sends
// its request through the game logic's message node; the panel decides nothing about what is legal. The row, the
// chooser and the touches are the tables' claim panel; this is the Sichuan data and steps.
#pragma once

#include <cstdint>

#include "table/mahjong/view/ClaimPanel.h"

namespace hall::sichuan {

class XLCHMyCardLayer;
class XLCHGameLogic;

// One button; every one but pass breathes a halo and turns rays behind it.
class XLCHMyCardOpItem : public mjtable::ClaimButton {
public:
    static constexpr int kHaloTag = 11, kRaysTag = 12;

    static eng::RefPtr<XLCHMyCardOpItem> create(int operation, bool enabled, int value) {
        return eng::make<XLCHMyCardOpItem>(operation, enabled, value);
    }
    using mjtable::ClaimButton::init;
    bool init(int operation, bool enabled, int value);
    // The picture of an operation's button; pass for a code that has none.
    static const char* pictureOf(int operation);

private:
    void disOpItemAction();
};

class XLCHMyCardOprate : public mjtable::ClaimPanel {
public:
    static constexpr float kWidth = 590, kHeight = 110;
    static constexpr float kRightMargin = 77, kBottom = 68;
    static constexpr float kButtonWidth = 118;

    static eng::RefPtr<XLCHMyCardOprate> create() { return eng::make<XLCHMyCardOprate>(); }
    XLCHMyCardOprate();

    void setMyCardLayer(XLCHMyCardLayer* hand) { hand_ = hand; }
    XLCHMyCardLayer* getMyCardLayer() const { return hand_; }
    // The logic whose hand model and message node the panel reads and sends through; it outlives the panel.
    void setGameLogic(XLCHGameLogic* logic) { logic_ = logic; }
    XLCHGameLogic* getGameLogic() const { return logic_; }

    bool getCanOperate() const { return getCanOprate(); }
    // How many kong and peng buttons the offer showed.
    int getGangPengNum() const;

    // The kong candidates of one kind (4, 8 or 16) in the hand model's order, at most as many as it holds.
    int getCGChooseNum(std::uint32_t kind) const;
    // Opens the chooser on the candidates of a kind; nothing when there are fewer than two.
    void initCGChooseMode(std::uint32_t kind);
    // The preview of one candidate: a card holding four hand tiles of the tile (an added kong) or my meld stand of
    // the kong (a direct or concealed one).
    static eng::RefPtr<eng::Node> getCGChooseCom(std::uint32_t operation, std::uint8_t tile);

protected:
    eng::Vec2 placeOn(eng::Size visible) const override;
    std::span<const mjtable::ClaimKind> kindsNow() const override;
    mjtable::PassRule passRule() const override;
    eng::RefPtr<mjtable::ClaimButton> makeButton(int operation, bool enabled, int number) override;
    bool mayAct() override { return logic_ != nullptr; }
    bool act(int operation) override;
    eng::RefPtr<eng::Node> makeChoice(const mjtable::ClaimChoice& choice) override;
    void sendChoice(const mjtable::ClaimChoice& choice) override;

private:
    bool iHaveWon() const;
    // The candidates of a kind, as choices.
    int candidatesOf(std::uint32_t kind, std::span<mjtable::ClaimChoice> into) const;

    XLCHMyCardLayer* hand_ = nullptr;
    XLCHGameLogic* logic_ = nullptr;
};

} // namespace hall::sichuan
