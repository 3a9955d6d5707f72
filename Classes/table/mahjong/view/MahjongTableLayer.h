// The table layer every mahjong table is built on: on the shell every game screen shares (pop-ups, message box,
// leaving, payment notice, offers) it loads the table's sheets and animation packs behind a loading overlay, builds
// the table's children under their tags, opens another player's profile, tells the God-of-Wealth draw its answer,
// shakes the screen and clears a hand in order. A game gives it its tags, z-orders, pictures, sheet and pack lists
// and texts, builds its own children, and tells it how to reach its logic.
#pragma once

#include <eng/action/Action.h>
#include <eng/scene/Scene.h>

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "table/RoomLayer.h"
#include "utils/audio/EffectNames.h"
#include "utils/ui/SheetLease.h"

namespace eng {
class Texture2D;
}

namespace hall {
struct GetBCSListInfoRsp;
struct GetBCSInfoRsp;
} // namespace hall

namespace hall::chat {
class RedPacketLayer;
class RedPacketStore;
} // namespace hall::chat

namespace hall::mjtable {

// Counts the completions of the background loads a table asked for. Each request counts, so a picture asked for
// twice is waited for twice; the count is reached once, by the completion that makes it.
class LoadCounter {
public:
    void start(std::size_t requests) {
        target_ = requests;
        done_ = 0;
    }
    // One more completion; true only for the one that reaches the count.
    bool complete() { return ++done_ == target_; }
    bool reached() const { return done_ >= target_; }
    std::size_t done() const { return done_; }
    std::size_t target() const { return target_; }

private:
    std::size_t target_ = 0;
    std::size_t done_ = 0;
};

using table::TableLoadingLayer;

using table::TableChild;
using table::TableExit;
namespace OtherGameKind = table::OtherGameKind;

struct TableLayerConfig : table::RoomLayerConfig {
    int wealthDrawTag = 0; // the God-of-Wealth draw, told its answer
    int wealthDrawZ = 0;
    const char* background = nullptr; // centred at z-order 0, without a tag
    // Sprite sheets (".plist" names) loaded at once, before the entry overlay shows their pictures.
    std::vector<std::string> entrySheets;
    // Names without extension, whose ".png" pictures load in the background: each sheet's ".plist" and each pack's
    // ".xml" animations are added when every request has answered. A name may be asked for twice.
    std::vector<std::string> sheets;
    std::vector<std::string> packs;
    std::optional<AudioEffectType> effects; // the sound effects preloaded with the pictures
    TableLoadingLayer::BackButton entryBack{};
    float shakeDrop = 8; // how far the single shake drops the table
    // Leaving for another room of this kind keeps the sheets and packs loaded for the next table.
    int ownGameKind = -1;
    int redPacketTag = 0; // the red-packet overlay, a pop-up; 0: the table has none
    int redPacketZ = 0;
};

class MahjongTableLayer : public table::RoomLayer {
public:
    // The shell takes only its own part of the configuration.
    explicit MahjongTableLayer(TableLayerConfig config)
        : RoomLayer(static_cast<const table::RoomLayerConfig&>(config)), config_(std::move(config)) {}
    ~MahjongTableLayer() override;
    bool init() override;

    const TableLayerConfig& config() const { return config_; }
    int getcurLoadResCount() const { return static_cast<int>(loads_.done()); }
    bool resourcesLoaded() const { return resourcesLoaded_; }

    // --- loading ---
    void entryLoading() { coverForStart(config_.entryBack, kStartDelay); }
    void initStart() override { loadResourse(); }
    void loadResourse();
    void plistImageAsyncCallback(eng::Texture2D* texture);
    void freeResourse();
    // One more sheet for an area of the table, held until the table frees its own; a screen that holds it too keeps
    // it past the table, and a sheet loaded outside the holds (the lobby's) stays its loader's.
    void loadAreaSheet(const std::string& sheet);
    // The sheets of the in-table shop and its dialogs: the shop's own, the lobby menu's (its gem; the lobby frees
    // the sheet when it goes) and the lobby extras' (the gold heaps).
    void loadShopSheets();

    // --- the payment notice, offers and profiles ---
    // The open shop's offer is bought (else the offer held for the payment, once), and the offers that sold it
    // close.
    void paymentFinished() override;
    // A platform payment started outside the shop: its offer waits here for the payment's end.
    void holdPurchaseForPayment(int buyType, std::int32_t offerId) { heldPurchase_ = HeldPurchase{buyType, offerId}; }
    bool hasHeldPurchase() const { return heldPurchase_.has_value(); }
    // Short of gold: the shop titled for it (the text is the server's and is not shown).
    void displayGoldNotEnoughDialog(const std::string& text) override;

    // The God-of-Wealth draw's answer came (whether it was won): an open draw window is told.
    void tellWealthDraw(bool won);
    // Opens the God-of-Wealth draw unless it is open, on the tier of the room's level (1 to 3; any other level or
    // none shows the first): it reads the logic's list and result, which live as long as this table, and hands the
    // drawn prize to `sendWealthDraw`. Without a draw window in the hall a toast says it is coming.
    void displayWealthDraw(const GetBCSListInfoRsp& list, const GetBCSInfoRsp& result, std::optional<int> level,
                           bool forDraw);
    void closeWealthDraw();

    // --- the red-packet overlay, on a table whose configuration gives it a tag ---
    chat::RedPacketLayer* getQHBLayer() const;
    // Opens the overlay unless it is open, the table has none or its loading overlay is up.
    void displayQHBLayer();
    void closeQHBLayer();
    // An event begins: the overlay, made when missing, starts its rain.
    void startRedPacketRain();
    // What the game logic filed, shown when the overlay is there.
    void redrawRedPacketCounts();
    void showRedPacketResult();
    void showRedPacketAnswer();

    // --- screen effects ---
    void screenScaleShake();
    void screenShakeOne();
    void screenScale();
    void screenShakeTwo();

    // --- clearing ---
    void clearGamePlayData();
    void clearGameDesk();

protected:
    // What the table shows while it sets itself up: by default the entry overlay, which starts the set-up a moment
    // later.
    virtual void startEntry() { entryLoading(); }
    // The game's part of the set-up once every picture is in: its children, its logic, the connection.
    virtual void buildTable() = 0;
    virtual void buyAfterPayment(int buyType, std::int32_t offerId) = 0;
    // The draw window asks for the prize type it drew.
    virtual void sendWealthDraw(int /*prize*/) {}
    // The red-packet overlay's store (the game logic's, null without one) and its grab request.
    virtual chat::RedPacketStore* redPacketStore() const { return nullptr; }
    virtual void sendRedPacketGrab() {}
    // The clearing the ends of leaving do before the connection goes.
    void clearForLeaving() override { clearGameDesk(); }
    // Leaving for another room of this kind keeps the sheets and packs for the next table.
    void releaseResources(const UserInOtherGame* other) override;

    // The clears of a hand, in the table's order, and those that further empty the desk.
    template <class Layer>
    void setClears(Layer* self, std::initializer_list<void (Layer::*)()> hand,
                   std::initializer_list<void (Layer::*)()> desk) {
        handClears_.clear();
        deskClears_.clear();
        for (auto clear : hand) handClears_.push_back([self, clear] { (self->*clear)(); });
        for (auto clear : desk) deskClears_.push_back([self, clear] { (self->*clear)(); });
    }
    void runScreenEffect(eng::RefPtr<eng::FiniteTimeAction> effect);

private:
    void loadEntrySheets();
    void resourcesArrived();
    std::vector<std::string> sheetFiles() const; // the entry and table sheets the table loaded, once each

    TableLayerConfig config_;
    LoadCounter loads_;
    bool resourcesLoaded_ = false;
    SheetLease areaSheets_;
    std::vector<std::function<void()>> handClears_, deskClears_;
    struct HeldPurchase {
        int buyType;
        std::int32_t offerId;
    };
    std::optional<HeldPurchase> heldPurchase_;
};

} // namespace hall::mjtable
