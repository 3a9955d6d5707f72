// The column of game buttons on the lobby's main page. The server's room-button list (GameData's icons) decides
// which games stand in the four main slots, in which order and with which badge, and whether an animated
// recommended button for one of the betting games stands beside them. A button opens a room-level page of the lobby
// or enters a game through the navigator.
#pragma once

#include "lobby/rooms/RoomGridPlan.h"

#include <eng/scene/Scene.h>
#include <eng/ui/MenuItem.h>
#include <eng/ui/ScrollView.h>

#include <array>

namespace hall {

class LobbyLayer;

class LobbyRoomLayer : public eng::Layer, public eng::ScrollViewDelegate {
public:
    // The layer's own children and the pieces the animated buttons carry.
    enum Tag : int {
        kTagMenu = 105,
        kTagGlow = 106,
        kTagEmblem = 107,
        kTagParticles = 108,
    };
    enum Z : int {
        kZMenu = 100,
        kZEmblem = 101,
        kZGlow = 102,
        kZParticles = 102,
        kZBadge = 1000,
    };
    // The layer waits this long after it is made before its buttons answer.
    static constexpr float kEnableDelay = 0.1f;
    // Where the layer waits off the page before it slides in, and where it ends.
    static constexpr float kOffX = 232;

    static eng::RefPtr<LobbyRoomLayer> create() { return eng::make<LobbyRoomLayer>(); }
    bool init() override;
    bool onTouchBegan(eng::Touch& touch) override;

    LobbyLayer* getParentLayer() const { return parent_; }
    void setParentLayer(LobbyLayer* lobby) { parent_ = lobby; }
    bool getEnableIn() const { return enableIn_; }
    void setEnableIn(bool enabled) { enableIn_ = enabled; }
    void scrollViewDidScroll(eng::ScrollView&) override {}
    void scrollViewDidZoom(eng::ScrollView&) {}

    // Builds the buttons from the room list and reopens the page the lobby was left on.
    void initRoomView();
    // The slide in from the right when the main page shows, and the slide out over `t` seconds.
    void firstRoomAction();
    void outRoomAction(float t);
    // Every button's callback: by the sender's tag (grid id - 1).
    void roomMenuCb(eng::MenuItem* sender);

    // Slide the main page out and open a room-level page 0.3 s later.
    void dismiss1();
    void dismiss3();
    void dismissXlch();

    // The button of a grid id (null for 7, which has none, or before initRoomView).
    eng::MenuItem* buttonOf(int gridId) const;
    // The layout initRoomView chose.
    const RoomGridPlan& plan() const { return plan_; }

private:
    void delayIn();
    eng::RefPtr<eng::MenuItem> makeButton(int gridId);
    void placeMainSlots();
    void setMenuEffect(eng::MenuItem* button, int gridId);
    void setSmallMenuEffect(eng::MenuItem* button, int gridId);
    void addBettingAnimation(eng::MenuItem* button, int gridId);
    void openPageLater(void (LobbyLayer::*open)());

    LobbyLayer* parent_ = nullptr;
    bool enableIn_ = false;
    eng::Size visibleSize_;
    eng::Vec2 visibleOrigin_;
    std::array<eng::RefPtr<eng::MenuItem>, kGridIdCount> slots_{}; // by tag; slot 6 stays empty
    RoomGridPlan plan_;
};

} // namespace hall
