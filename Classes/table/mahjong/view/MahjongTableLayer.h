// The table layer every mahjong table is built on: the hub that loads the table's sheets and animation packs behind
// a loading overlay, builds the table's children under their tags, and then owns the pop-up stack the back key
// walks, the table's message box, the ways of leaving the table with their ends, the payment notice, the screen
// shakes and the ordered clearing of a hand. A game gives it its tags, z-orders, pictures, sheet and pack lists and
// texts, builds its own children, and tells it how to reach its logic.
#pragma once

#include <eng/action/Action.h>
#include <eng/scene/Scene.h>

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "dialogs/game/GameDialog.h"
#include "table/PopupStack.h"
#include "table/mahjong/protocol/TableRecords.h"
#include "utils/audio/EffectNames.h"

namespace eng {
class Texture2D;
}

namespace hall {
struct LFCardPackageItem;
}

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

// The full-screen overlay shown while a table loads (with a way back) and while it waits (without): the spinning coin
// and the caption on a plate of their own over a veil. It swallows every touch.
class TableLoadingLayer : public eng::Layer {
public:
    static constexpr float kAnimationLift = 15, kCaptionDrop = 17, kCoinScale = 0.5f;
    struct BackButton {
        const char* picture;
        float left, top; // its top-left corner, from the screen's left and top edges
    };
    // Without a back button: the cover shown while the table waits.
    static eng::RefPtr<TableLoadingLayer> create() { return eng::make<TableLoadingLayer>(nullptr); }
    static eng::RefPtr<TableLoadingLayer> create(const BackButton& back) { return eng::make<TableLoadingLayer>(&back); }
    using eng::Layer::init;
    bool init(const BackButton* back);
    bool onTouchBegan(eng::Touch&) override { return true; }
    void dismiss() { removeFromParent(); }
    std::function<void()> onBack;
};

// A child of the table: its tag, z-order and how it is made (null: nothing is added).
struct TableChild {
    int tag;
    int z;
    std::function<eng::RefPtr<eng::Node>()> make;
};

// Where a table goes when it is left.
enum class TableExit { Lobby, Relogin, QuitApp, OtherGame };

// The game kinds of the other-game record.
namespace OtherGameKind {
inline constexpr int kMahjong = 0, kTournament = 1, kBanker = 3, kWheel = 5, kSichuan = 6, kDice = 7, kPrivateRoom = 8;
} // namespace OtherGameKind

struct TableLayerConfig {
    // The tags and z-orders of what the layer itself adds.
    int loadEntryTag = 0, loadEntryZ = 0;
    int loadingTag = 0, loadingZ = 0;
    int dialogTag = 0, dialogZ = 0;
    // The pop-ups the payment notice reads or closes.
    int shopTag = 0, firstRechargeTag = 0, monthVipTag = 0;
    int wealthDrawTag = 0; // the God-of-Wealth draw, told its answer
    int firstRechargeZ = 0, monthVipZ = 0;
    int profileTag = 0, profileZ = 0;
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
};

class MahjongTableLayer : public eng::Layer {
public:
    static constexpr float kStartDelay = 0.25f;
    static constexpr float kExitDelay = 0.5f;
    static constexpr int kToastFont = 24;
    static constexpr int kShortOfGold = 2; // the shop's title type when gold is short

    explicit MahjongTableLayer(TableLayerConfig config) : config_(std::move(config)) {}
    ~MahjongTableLayer() override;
    bool init() override;
    void onEnter() override;
    void onExit() override;
    void onKeyReleased(eng::KeyCode key) override;

    const TableLayerConfig& config() const { return config_; }
    eng::Size visibleSize() const { return visible_; }
    bool getLoadingMode() const { return loadingMode_; }
    void setLoadingMode(bool on) { loadingMode_ = on; }
    bool getInitFinish() const { return initFinish_; }
    void setInitFinish(bool on) { initFinish_ = on; }
    bool getIsExit() const { return isExit_; }
    void setIsExit(bool on) { isExit_ = on; }
    int getcurLoadResCount() const { return static_cast<int>(loads_.done()); }
    bool resourcesLoaded() const { return resourcesLoaded_; }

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

    // --- loading ---
    void entryLoading();
    void displayLoading();
    virtual void loadingDismiss();
    void initStart() { loadResourse(); }
    void loadResourse();
    void plistImageAsyncCallback(eng::Texture2D* texture);
    void freeResourse();
    // One more sheet for an area of the table; freed with the table's own.
    void loadAreaSheet(const std::string& sheet);

    // --- pop-ups and dialogs ---
    void pushGameLayer(int tag) { popups_.push(tag); }
    void cleanGameLayer(int tag) { popups_.clean(tag); }
    bool cleanGamePopLayer();
    const table::PopupStack& popups() const { return popups_; }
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
    void displayBackToLobbyConfirm();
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
    // Sends the leave request when a logic is bound, covers the table, stops the music, marks the table as being
    // left and runs `end` half a second later.
    void delayToExit(std::function<void()> end);
    void freeConnect();
    // A platform payment went through: the open shop's offer is bought, and the offers that sold it close.
    void paymentFinished();
    // The store's offers and another player's profile, from the hall's dialog hooks (a toast while a hook is
    // empty). The quick buy is the first-recharge offer while the player has it outside the restricted display
    // mode, else the shop of that type.
    void displayQuickBuy(int type);
    // From the table dialog: it closes first.
    void displayDialogQuickBuy(int type);
    void displayDialogShopLayer(int type);
    void displayDialogGoldNotEnoughOK();
    // Short of gold: the shop titled for it (the text is the server's and is not shown).
    void displayGoldNotEnoughDialog(const std::string& text);
    void closeFristRecharge();
    void displayWeekVipLayer(const LFCardPackageItem& item, int flag);
    void closeMonthVipLayer();
    // An open profile is replaced.
    void displayPlayerInfo(std::int32_t userId);
    virtual void displayShopLayer(int type) = 0;

    // The God-of-Wealth draw's answer came (whether it was won): an open draw window is told.
    void tellWealthDraw(bool won);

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
    virtual bool logicBound() const = 0;
    virtual void sendLeaveRequest() = 0;
    virtual void closeGameConnection() = 0;
    virtual UserInOtherGame otherGameInfo() const = 0;
    virtual void buyAfterPayment(int buyType, std::int32_t offerId) = 0;
    // The leave confirmation's text, which says what leaving a hand in play costs.
    virtual std::string quitConfirmText() const = 0;
    // After the first-recharge offer closed.
    virtual void firstRechargeClosed() {}
    // The clearing the ends of leaving do before the connection goes.
    virtual void clearForLeaving() { clearGameDesk(); }
    // Enters the screen a leave ends in; tests record it instead.
    virtual void navigate(TableExit where, const UserInOtherGame& other);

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
    void oneButtonExit(const std::string& text, void (MahjongTableLayer::*exit)());

    eng::Size visible_;
    table::PopupStack popups_;
    bool loadingMode_ = false;
    bool initFinish_ = false;
    bool isExit_ = false;

private:
    // Adds a window a hook made under its tag and puts the tag on the pop-up stack.
    void openPopup(eng::RefPtr<eng::Node> window, int tag, int z);
    void loadEntrySheets();
    void resourcesArrived();
    std::vector<std::string> sheetFiles() const; // every sheet the table loaded, once each

    TableLayerConfig config_;
    LoadCounter loads_;
    bool resourcesLoaded_ = false;
    std::vector<std::string> areaSheets_;
    std::vector<std::function<void()>> handClears_, deskClears_;
};

} // namespace hall::mjtable
