// The full-screen overlay of a red-packet event at a mahjong table: packets rain down, an envelope drops in with the
// grab button and two counters, the winners' ticker runs above it, each answer to my grabs flies up as coins or as a
// picture for a miss, and at the end an opened envelope shows my haul and the winners. It reads everything from the
// table's red-packet store, which the table's game logic fills; the table tells it when something new must be
// shown, and it asks the table to send a grab and to close it.
#pragma once

#include <eng/scene/Scene.h>

#include <cstdint>
#include <functional>
#include <string>

#include "chat/redpacket/RedPacketStore.h"

namespace hall::chat {

class RedPacketLayer : public eng::Layer {
public:
    struct Hooks {
        std::function<RedPacketStore*()> store; // the table's store, or null once the table's logic is gone
        std::function<void()> grab;             // one grab request
        std::function<void()> close;            // the table takes the overlay away
        std::function<std::uint32_t()> random;  // by default the hall's seeded source
    };

    enum Tag : int {
        kRainTag = 0,
        kCloseTag = 100,
        kPanelTag = 101,
        kLightTag = 102,
        kGrabTag = 103,
        kFlashTag = 104, // the glow over the button
        kHaloTag = 105,  // the glow behind it
        kFigureTag = 106,
        kFigureUnitTag = 107,
        kGrabbersTag = 108,
        kGrabbersHeadTag = 109,
        kGrabbersTailTag = 110,
        kNewestLineTag = 111,
        kPreviousLineTag = 112,
        kLeavingLineTag = 113,
    };
    enum class Phase { Running, Idle, ShowingWin, ShowingMiss, Finished };

    static constexpr const char* kSheet = "game_qhb.plist";
    static constexpr const char* kCoinAnimation = "action/goldFall/gold_fall.xml";
    static constexpr const char* kBeginSound = "hongbao_begin";
    static constexpr const char* kGrabSound = "hongbao_btn";
    static constexpr const char* kWinSound = "hongbao_get";
    static constexpr const char* kFinalSound = "hongbao_light";
    static constexpr std::uint8_t kVeilOpacity = 154;
    static constexpr float kCloseDelay = 1.2f;
    static constexpr float kTickerInterval = 0.5f;
    static constexpr float kAnswerPause = 1.0f; // each answer shows this long before the next is taken

    static eng::RefPtr<RedPacketLayer> create(Hooks hooks) { return eng::make<RedPacketLayer>(std::move(hooks)); }
    ~RedPacketLayer() override;
    using eng::Layer::init;
    bool init(Hooks hooks);

    bool getAcitionQHBEnable() const { return grabEnabled_; }
    void setAcitionQHBEnable(bool on) { grabEnabled_ = on; }
    Phase phase() const { return phase_; }

    // --- called by the table ---
    void beginQHBAction();       // an event starts (again)
    void setReceivedPlayerNum(); // the counters changed
    void resultQHBAction();      // the final list came
    void checkReceivedAction();  // show the next answer to my grabs, if any

    // --- own steps, reachable for the tests ---
    void menuCallback(int tag);
    void actionQHBCmd(); // a press of the grab button
    void pushPlayerTimer();

    // The packet figure as the upper counter writes it: "%lld", "%lldw" in ten thousands from 100001 to 100000000,
    // "%lldy" in hundred millions above.
    static std::string packetFigure(long long n);

private:
    RedPacketStore* store() const { return hooks_.store ? hooks_.store() : nullptr; }
    int random(int below);
    eng::Node* panel() const { return getChildByTag(kPanelTag); }
    void addCloseButton();
    void addRain();
    void addPanel();
    void addGrabButton(eng::Node& panel);
    void dropIn(eng::Node& node, bool isPanel);
    void removeTickerLines();
    void receivedHBAction(int type, int amount, int bigType);
    void notReceivedHBAction();
    void afterAnswer();
    void floatUp(const eng::RefPtr<eng::Node>& shown, float scale);
    void launchCoins(eng::Node& panel, int count);
    void addHaul(eng::Node& panel);
    void addWinners(eng::Node& panel);

    Hooks hooks_;
    eng::Size window_;
    bool grabEnabled_ = true;
    Phase phase_ = Phase::Idle;
};

// The names the two-player and Sichuan tables know the overlay by.
using MJQHBLayer = RedPacketLayer;
using XLCHQHBLayer = RedPacketLayer;

} // namespace hall::chat
