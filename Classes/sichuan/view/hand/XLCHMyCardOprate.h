// The Sichuan claim panel above my hand: one button for each kind of action the server offers (a win, a kong,
// a peng, and pass until I have won), and the chooser among several concealed kongs. A chosen button sends its
// request through the game logic's message node; the panel decides nothing about what is legal.
#pragma once

#include <eng/scene/Scene.h>

#include <cstdint>

namespace hall::sichuan {

class XLCHMyCardLayer;
class XLCHGameLogic;

class XLCHMyCardOprate : public eng::Layer {
public:
    static eng::RefPtr<XLCHMyCardOprate> create() { return eng::make<XLCHMyCardOprate>(); }
    bool init() override;

    void setMyCardLayer(XLCHMyCardLayer* hand) { hand_ = hand; }
    XLCHMyCardLayer* getMyCardLayer() const { return hand_; }
    // The logic whose hand model and message node the panel reads and sends through; it outlives the panel.
    void setGameLogic(XLCHGameLogic* logic) { logic_ = logic; }

    // Rebuilds the buttons for an offer's action mask (the Sichuan operation bits).
    void setOpAction(std::uint32_t mask);
    // Empties the panel: no buttons, no chooser, touches ignored.
    void clear();
    bool getCanOperate() const { return active_; }
    std::uint32_t getOpActionCode() const { return mask_; }

private:
    XLCHMyCardLayer* hand_ = nullptr;
    XLCHGameLogic* logic_ = nullptr;
    bool active_ = false;
    std::uint32_t mask_ = 0;
};

} // namespace hall::sichuan
