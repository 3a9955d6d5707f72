// The layer a game's own screens stand on, its hall and its tables alike: the stack of open pop-ups that the back
// key walks, the screen's message box with the dialogs whose buttons lead out, the waiting cover, the ways of
// leaving with their ends, the payment notice and the store's offers. A screen gives it its tags and z-orders, its
// loading cover and shop, and tells it how to reach its logic and what leaving takes away.
#pragma once

#include <eng/scene/Scene.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "dialogs/game/GameDialog.h"
#include "table/PopupStack.h"
#include "table/mahjong/protocol/TableRecords.h"

namespace hall {
struct LFCardPackageItem;
}

namespace hall::table {

// The full-screen cover shown while a screen loads (with a way back) and while it waits (without): the spinning coin
// and the caption on a plate of their own over a veil. It swallows every touch.
class TableLoadingLayer : public eng::Layer {
public:
    static constexpr float kAnimationLift = 15, kCaptionDrop = 17, kCoinScale = 0.5f;
    struct BackButton {
        const char* picture;
        float left, top; // its top-left corner, from the screen's left and top edges
    };
    // Without a back button: the cover shown while the screen waits.
    static eng::RefPtr<TableLoadingLayer> create() { return eng::make<TableLoadingLayer>(nullptr); }
    static eng::RefPtr<TableLoadingLayer> create(const BackButton& back) { return eng::make<TableLoadingLayer>(&back); }
    using eng::Layer::init;
    bool init(const BackButton* back);
    bool onTouchBegan(eng::Touch&) override { return true; }
    void dismiss() { removeFromParent(); }
    std::function<void()> onBack;
};

// A child of a screen: its tag, z-order and how it is made (null: nothing is added).
struct TableChild {
    int tag;
    int z;
    std::function<eng::RefPtr<eng::Node>()> make;
};

// Where a screen goes when it is left.
enum class TableExit { Lobby, Relogin, QuitApp, OtherGame };

// The game kinds of the other-game record.
namespace OtherGameKind {
inline constexpr int kMahjong = 0, kTournament = 1, kBanker = 3, kWheel = 5, kSichuan = 6, kDice = 7, kPrivateRoom = 8;
} // namespace OtherGameKind

struct RoomLayerConfig {
    // The tags and z-orders of what the layer itself adds: the cover of its start (the screen adds it), the cover
    // while it waits, and the message box.
    int loadEntryTag = 0, loadEntryZ = 0;
    int loadingTag = 0, loadingZ = 0;
    int dialogTag = 0, dialogZ = 0;
    // The pop-ups the payment notice reads or closes.
    int shopTag = 0, firstRechargeTag = 0, monthVipTag = 0;
    int firstRechargeZ = 0, monthVipZ = 0;
    // The shop page the gold-short dialog's confirm opens through the quick buy.
    int goldShortShop = 2;
    // Another player's profile.
    int profileTag = 0, profileZ = 0;
};

// The slots of what the shell itself adds and reads, from a screen's enums of tags and z-orders that name them
// LoadEntry, Loading, Dialog, Shop, FirstRecharge and MonthVip.
template <class Tag, class Z>
void takeShellSlots(RoomLayerConfig& config) {
    config.loadEntryTag = static_cast<int>(Tag::LoadEntry);
    config.loadEntryZ = static_cast<int>(Z::LoadEntry);
    config.loadingTag = static_cast<int>(Tag::Loading);
    config.loadingZ = static_cast<int>(Z::Loading);
    config.dialogTag = static_cast<int>(Tag::Dialog);
    config.dialogZ = static_cast<int>(Z::Dialog);
    config.shopTag = static_cast<int>(Tag::Shop);
    config.firstRechargeTag = static_cast<int>(Tag::FirstRecharge);
    config.firstRechargeZ = static_cast<int>(Z::FirstRecharge);
    config.monthVipTag = static_cast<int>(Tag::MonthVip);
    config.monthVipZ = static_cast<int>(Z::MonthVip);
}

class RoomLayer : public eng::Layer {
public:
    static constexpr float kStartDelay = 0.25f;
    static constexpr float kExitDelay = 0.5f;
    static constexpr int kToastFont = 24;
    static constexpr int kShortOfGold = 2; // the shop's title type when gold is short

    explicit RoomLayer(RoomLayerConfig config) : room_(config) {}
    ~RoomLayer() override;
    // Listens to the keys, reads the visible size and starts with no pop-up listed.
    bool init() override;
    void onEnter() override;
    void onExit() override;
    void onKeyReleased(eng::KeyCode key) override;

    const RoomLayerConfig& roomConfig() const { return room_; }
    eng::Size visibleSize() const { return visible_; }
    bool getLoadingMode() const { return loadingMode_; }
    void setLoadingMode(bool on) { loadingMode_ = on; }
    bool getInitFinish() const { return initFinish_; }
    void setInitFinish(bool on) { initFinish_ = on; }
    bool getIsExit() const { return isExit_; }
    void setIsExit(bool on) { isExit_ = on; }

    // --- children ---
    template <class T = eng::Node, class Tag>
    T* child(Tag tag) const {
        return getChildByTag<T>(static_cast<int>(tag));
    }
    // Adds a child under its tag unless one is there already; the child under the tag either way.
    template <class T, class Tag, class Z>
    T* addTableChild(eng::RefPtr<T> node, Tag tag, Z z) {
        if (T* existing = child<T>(tag)) return existing;
        if (!node) return nullptr;
        T* raw = node.get();
        addChild(std::move(node), static_cast<int>(z), static_cast<int>(tag));
        return raw;
    }
    // Makes and adds, in order, each child whose tag no child has yet.
    void buildChildren(const std::vector<TableChild>& children);

    // --- the covers ---
    // The screen's delayed start, which the cover of its start calls once.
    virtual void initStart() {}
    void displayLoading();
    // Takes both covers away.
    virtual void loadingDismiss();

    // --- pop-ups and dialogs ---
    void pushGameLayer(int tag) { popups_.push(tag); }
    void cleanGameLayer(int tag) { popups_.clean(tag); }
    bool cleanGamePopLayer();
    const PopupStack& popups() const { return popups_; }
    // Removes a pop-up and forgets its tag.
    void closePopup(int tag);
    void displayDialog(const std::string& text, GameDialog::Callback callback, bool keyCanClose);
    void displayDialog(const std::string& text, GameDialog::Callback first, GameDialog::Callback second,
                       bool keyCanClose);
    bool dialogKeyClose();
    void dialogDismiss();
    void displayGameBackDialog(const std::string& text);
    void displayReEntryLobbyDialog(const std::string& text);
    void displayExitAllDialog(const std::string& text);
    void displayInOtherGameDialog(const std::string& text);
    void displayGemNotEnoghDialog(const std::string& text);
    void displayDialogGemNotEnoughToSDK();
    // Short of gold: the text, and a confirm that opens the quick buy of the configured page.
    virtual void displayGoldNotEnoughDialog(const std::string& text);
    // The leave question: the screen's own text, or the one given; its confirm leaves for the lobby.
    virtual void displayBackToLobbyConfirm();
    void displayBackToLobbyConfirm(const std::string& text);
    void toast(const std::string& text, int fontSize = kToastFont);

    // --- leaving ---
    void exitGame();
    void exitAll();
    void exitReEntryLobby();
    void exitToOtherGame();
    void exitGameEnd();
    void exitAllEnd();
    void exitReEntryLobbyEnd();
    void exitToOtherGameEnd();
    // Sends the leave request when a logic is bound, covers the screen, stops the music, marks the screen as being
    // left and runs `end` half a second later; a screen already being left ignores it.
    void delayToExit(std::function<void()> end);
    void freeConnect();
    // A platform payment went through: the offers that sold it close.
    virtual void paymentFinished();

    // --- the store's offers ---
    // The quick buy is the first-recharge offer while the player has it outside the restricted display mode, else
    // the shop of that type.
    void displayQuickBuy(int type);
    // From the message box: it closes first.
    void displayDialogQuickBuy(int type);
    void displayDialogShopLayer(int type);
    void displayDialogGoldNotEnoughOK();
    void closeFristRecharge();
    void displayWeekVipLayer(const LFCardPackageItem& item, int flag);
    void closeMonthVipLayer();
    virtual void displayShopLayer(int type) = 0;

    // --- profiles ---
    // Another player's profile in the profile slot; an open one is replaced. The profile answered, or null.
    eng::Node* displayPlayerInfo(std::int32_t userId);

protected:
    virtual bool logicBound() const = 0;
    virtual void sendLeaveRequest() = 0;
    virtual void closeGameConnection() = 0;
    virtual mjtable::UserInOtherGame otherGameInfo() const = 0;
    // The leave confirmation's text, which says what leaving costs now.
    virtual std::string quitConfirmText() const = 0;
    // Whether the other-game record's kind leads to a game of its own; any other kind leads to the lobby.
    virtual bool entersOtherGame(int kind) const;
    // After the first-recharge offer closed.
    virtual void firstRechargeClosed() {}
    // The clearing the ends of leaving for the lobby or out of the app do, once the screen is set up, before the
    // connection goes.
    virtual void clearForLeaving() {}
    // What the screen loaded goes, last before it is left; `other` is the game it is left for, if any.
    virtual void releaseResources(const mjtable::UserInOtherGame* /*other*/) {}
    // Stops every timer and action of the screen and its children, so that none of their callbacks builds from the
    // resources given back next (the screen itself goes only once the frame ends).
    void stopForLeaving();
    // Enters the screen a leave ends in; tests record it instead.
    virtual void navigate(TableExit where, const mjtable::UserInOtherGame& other);
    void oneButtonExit(const std::string& text, void (RoomLayer::*exit)());
    // Adds a window a hook made under its tag and puts the tag on the pop-up stack.
    void openPopup(eng::RefPtr<eng::Node> window, int tag, int z);
    // The cover of the screen's start (with its way back, which asks to leave once the screen is set up): it calls
    // initStart `delay` seconds after it came.
    void coverForStart(const TableLoadingLayer::BackButton& back, float delay);

    eng::Size visible_;
    PopupStack popups_;
    bool loadingMode_ = false;
    bool initFinish_ = false;
    bool isExit_ = false;

private:
    void endLeave(TableExit where, bool clears);

    RoomLayerConfig room_;
};

} // namespace hall::table
