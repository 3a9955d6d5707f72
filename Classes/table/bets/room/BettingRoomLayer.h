// The layer every betting table's main layer stands on. On the shell every game screen shares (pop-up stack, message
// box, the back key, leaving, payment notice, offers) it shows the table's background and the cover of its start,
// which starts the table a moment later (a quarter of a second at the banker table, less at the others) and leads
// back only once the table is built; it loads the table's resources then and gives them back when the table is
// left, opens each pop-up once under its tag, asks the leave question in the words of the moment, opens the shop
// when gold is short, and buys the shop's chosen offer when a platform payment comes through. A game gives it its
// tags, z-orders, pictures and texts, builds its own children and says how its logic is reached.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "table/RoomLayer.h"
#include "table/bets/room/RoomResources.h"

namespace hall::bets {

// A child's tag and z-order.
struct Slot {
    int tag = 0;
    int z = 0;
};

struct RoomConfig : table::RoomLayerConfig {
    // The pop-ups the room opens itself (the profile's and the offers' slots are the shell's).
    Slot shop, history, help, queue, bankrupt;
    const char* background = nullptr; // centred at z-order 0, without a tag
    float startDelay = 0.25f;         // from the cover of the start to the table's set-up
    table::TableLoadingLayer::BackButton entryBack{};
    RoomResources resources;
    // The other-game record's kind of this game: going there builds a new table on the same resources.
    int ownGameKind = -1;
    // The leave question: plain, and while the player has bets in the round (with its sound).
    std::string quitText;
    std::string quitInRoundText;
    std::string quitInRoundEffect;
};

class BettingRoomLayer : public table::RoomLayer {
public:
    // The banker table's start waits a quarter of a second, the wheel's and the dice table's less.
    static constexpr float kBankerStartDelay = 0.25f;
    static constexpr float kQuickStartDelay = 0.15f;

    // The shell takes only its own part of the configuration.
    explicit BettingRoomLayer(RoomConfig config)
        : RoomLayer(static_cast<const table::RoomLayerConfig&>(config)), config_(std::move(config)) {}
    ~BettingRoomLayer() override;
    // Stops the music, lays the background and shows the cover of the start.
    bool init() override;
    // Once, from the cover: the resources, the game's children and its logic, then the table counts as built.
    void initStart() override;

    const RoomConfig& config() const { return config_; }
    const ResourceHold& resources() const { return resources_; }

    // --- pop-ups ---
    // Opens the pop-up `make` builds in its slot and puts its tag on the pop-up stack, unless the slot is taken; the
    // pop-up in the slot either way.
    eng::Node* showPopup(const Slot& slot, const std::function<eng::RefPtr<eng::Node>()>& make);
    // A new shop of the title type, unless one is open.
    void displayShopLayer(int type) override;
    // Short of gold: the text, and a confirm that opens the shop on its gold-short title.
    void displayGoldNotEnoughDialog(const std::string& text) override;
    // The leave question, in the round's words while the player has bets in it.
    void displayBackToLobbyConfirm() override;
    // Another player's profile; my own also shows the round's gold change, when the game has one.
    eng::Node* openPlayerInfo(std::int32_t userId);

    // The payment notice: nothing before the table is built or while it is left; an open shop buys the offer it
    // was paying for, the offers close and my gold and gems are read again.
    void paymentFinished() override;

protected:
    // The game's children, its logic and the connection.
    virtual void buildTable() = 0;
    virtual eng::RefPtr<eng::Node> makeShop(int type) = 0;
    // The quick-buy request of an offer (after the payment that bought its gems).
    virtual void buyOffer(std::int32_t offerId) = 0;
    // My gold and gems as the hall now has them, onto the table.
    virtual void refreshMyInfo() = 0;
    // Whether the player's bets of this round are still in play (leaving then costs them).
    virtual bool hasBetsInRound() const = 0;
    // The gold my own profile adds to what the server says, if any.
    virtual std::optional<std::int64_t> myProfileChange() const { return std::nullopt; }
    virtual bool isMe(std::int32_t userId) const = 0;

    std::string quitConfirmText() const override;
    // Leaving for another table of this game keeps the resources for it; any other way gives them back.
    void releaseResources(const mjtable::UserInOtherGame* other) override;
    // The end of a leave takes the screen away under it: the layer stays alive until the end has returned.
    void navigate(table::TableExit where, const mjtable::UserInOtherGame& other) override;

private:
    RoomConfig config_;
    ResourceHold resources_;
};

} // namespace hall::bets
