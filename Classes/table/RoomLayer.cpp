// A game screen's shell: the covers, pop-ups and dialogs, the back key, leaving, the payment notice and the offers.
#include "table/RoomLayer.h"

#include <eng/action/Composite.h>
#include <eng/action/Instant.h>
#include <eng/scene/Director.h>

#include "app/Texts.h"
#include "app/data/UserData.h"
#include "app/nav/EventController.h"
#include "dialogs/shared/ComToastText.h"
#include "dialogs/shared/WaitingLayer.h"
#include "java/VelkUtils.h"
#include "lobby/root/LobbyDialogHooks.h"
#include "net/hub/ComMsgReceiver.h"
#include "table/TableDialogHooks.h"
#include "utils/audio/Audio.h"
#include "utils/ui/AnimatePacker.h"
#include "utils/ui/MyPixoUtils.h"

namespace hall::table {

namespace {
// Keeps a game screen's overlays in tagged child slots, so whether something is open is asked of
// the children rather than of separate flags. Pop-ups are also listed in popups_, which lets the
// back key close them together. Leaving runs in two stages: an exit method covers the screen and
// waits while a logic is bound, then its end method closes the connection, stops the timers, gives
// back the resources and navigates, in that order. initFinish_ and isExit_ gate the back key, and
// isExit_ keeps a second delayed leave from starting.
const char* const kLoadingAnimation = "game_loading";
const char* const kLoadingAnimationFile = "action/game_loading/game_loading.xml";
const char* const kLoadingCaption = "game_loading_17.png";
const char* const kLoadingPlate = "game_loading_bg.png";
// The cover veils the screen and sets its coin and caption on a plate of their own, so that they never read over
// what stands in the middle of the screen (a table's room panel and seats, a hall's grade board).
constexpr std::uint8_t kVeilAlpha = 150;
constexpr int kPayGems = 6;

// A dialog that leads out of the screen ends whatever its pop-ups were waiting for: the shared spinner of a request
// that will now never be answered (a shop's list when the connections went) would stay above the dialog and take the
// touches meant for its buttons.
void clearWaitForLeaving() { WaitingLayer::dismiss(); }
} // namespace

// --- the covers ---

bool TableLoadingLayer::init(const BackButton* back) {
    if (!eng::Layer::init()) return false;
    listenToTouches(true);
    const eng::Size size = eng::Director::instance().getVisibleSize();
    addChild(eng::LayerColor::create(eng::Color4B(0, 0, 0, kVeilAlpha), size.width, size.height));
    MyPixoUtils::addImageWithFrameName(this, kLoadingPlate, {size.width / 2, size.height / 2}, {0.5f, 0.5f}, 0, -1);
    if (eng::RefPtr<eng::Sprite> coin = eng::Sprite::create()) {
        coin->setPosition(size.width / 2, size.height / 2 + kAnimationLift);
        coin->setScale(kCoinScale); // the shared coin is drawn large; here it stands above the caption
        addChild(coin);
        eng::RefPtr<eng::Animate> spin = AnimatePacker::getInstance()->getAnimate(kLoadingAnimation);
        // The file is loaded only when the packer does not have the animation yet. If the second
        // lookup fails too, the coin stands still and the cover is still usable.
        if (!spin) {
            AnimatePacker::getInstance()->loadAnimations(kLoadingAnimationFile);
            spin = AnimatePacker::getInstance()->getAnimate(kLoadingAnimation);
        }
        if (spin) coin->runAction(eng::RepeatForever::create(spin));
    }
    // Coin and caption are placed from the middle of the screen: at a height of 720 the coin sits
    // at 360 + 15 = 375 and the caption at 360 - 17 = 343.
    MyPixoUtils::addImageWithFrameName(this, kLoadingCaption, {size.width / 2, size.height / 2 - kCaptionDrop},
                                       {0.5f, 0.5f}, 1, 1);
    // The pointer is read only during init and the callback does not capture it, so the caller's
    // BackButton need not outlive the call. Its top counts downwards while y counts upwards:
    // height 720 and top 10 give y 710, where the {0, 1} anchor puts the picture's top-left
    // corner.
    if (back)
        MyPixoUtils::addMenu(
            this, {back->left, size.height - back->top}, back->picture,
            [this](eng::MenuItem*) {
                // onBack is looked up at the tap, so an owner can set it after create, as
                // coverForStart does; until then a tap does nothing.
                if (onBack) onBack();
            },
            2, {0, 1}, 2);
    return true;
}

// --- set-up ---

bool RoomLayer::init() {
    if (!eng::Layer::init()) return false;
    listenToKeys();
    visible_ = eng::Director::instance().getVisibleSize();
    cleanGamePopLayer();
    return true;
}

// Pop-ups still listed are removed while popups_ and the layer's children exist, and their hooks
// run here, so a hook must not count on a derived screen's members, which are already destroyed.
RoomLayer::~RoomLayer() { cleanGamePopLayer(); }

void RoomLayer::onEnter() {
    eng::Layer::onEnter();
    // The notice finds the screen through a weak reference, so it never reaches a screen that is gone.
    eng::WeakRef<RoomLayer> room(this);
    // The screen itself is the key of the registration, and onExit clears it with the same key.
    // The two must stay paired, so that the screen listens only between entering and leaving the
    // stage.
    ComMsgReceiver::getInstance()->setFeePushNotify(
        [room](const FeePush&) {
            if (RoomLayer* layer = room.get()) layer->paymentFinished();
        },
        this);
}

void RoomLayer::onExit() {
    ComMsgReceiver::getInstance()->clearFeePushNotify(this);
    eng::Layer::onExit();
}

void RoomLayer::buildChildren(const std::vector<TableChild>& children) {
    for (const TableChild& entry : children) {
        // The tag is checked before make is called, so building twice neither duplicates a child
        // nor constructs one for nothing. A make that returned null leaves its tag free, and the
        // next call tries it again.
        if (getChildByTag(entry.tag) || !entry.make) continue;
        if (eng::RefPtr<eng::Node> made = entry.make()) addChild(std::move(made), entry.z, entry.tag);
    }
}

void RoomLayer::coverForStart(const TableLoadingLayer::BackButton& back, float delay) {
    loadingMode_ = true;
    // With the cover already up, a second call must not schedule another initStart.
    if (getChildByTag(room_.loadEntryTag)) return;
    eng::RefPtr<TableLoadingLayer> cover = TableLoadingLayer::create(back);
    if (!cover) return;
    cover->onBack = [this] {
        // Until set-up is finished the button is visible but does nothing, the same condition the
        // back key has.
        if (initFinish_) displayBackToLobbyConfirm();
    };
    addChild(cover, room_.loadEntryZ, room_.loadEntryTag);
    cover->runAction(
        eng::Sequence::create(eng::DelayTime::create(delay), eng::CallFunc::create(this, [this] { initStart(); })));
}

void RoomLayer::displayLoading() {
    loadingMode_ = true;
    // This cover has a tag of its own and may stand together with the start cover, which is why
    // loadingDismiss removes both.
    if (getChildByTag(room_.loadingTag)) return;
    if (eng::RefPtr<TableLoadingLayer> cover = TableLoadingLayer::create())
        addChild(cover, room_.loadingZ, room_.loadingTag);
}

void RoomLayer::loadingDismiss() {
    loadingMode_ = false;
    removeChildByTag(room_.loadEntryTag);
    removeChildByTag(room_.loadingTag);
}

// --- pop-ups and dialogs ---

bool RoomLayer::cleanGamePopLayer() {
    return popups_.cleanAll([this](int tag) {
        eng::Node* popup = getChildByTag(tag);
        if (popup) removeChild(popup);
        // A listed tag whose child is already gone counts as not removed. The back key then goes
        // on to the leave confirmation instead of being used up by a stale entry.
        return popup != nullptr;
    });
}

void RoomLayer::closePopup(int tag) {
    // Removing the child alone would leave the tag listed: closing and reopening tag 5 would make
    // the list 5, 5. A hook pushed with the tag is dropped without running.
    cleanGameLayer(tag);
    removeChildByTag(tag);
}

void RoomLayer::displayDialog(const std::string& text, GameDialog::Callback callback, bool keyCanClose) {
    const GameDialogSlot slot{room_.dialogTag, room_.dialogZ};
    slot.show(*this, GameDialog::create(text, std::move(callback)), keyCanClose ? 1 : 0);
}

void RoomLayer::displayDialog(const std::string& text, GameDialog::Callback first, GameDialog::Callback second,
                              bool keyCanClose) {
    // Both forms of the message box use this one slot, so dialogKeyClose and dialogDismiss reach
    // whichever is shown.
    const GameDialogSlot slot{room_.dialogTag, room_.dialogZ};
    slot.show(*this, GameDialog::create(text, std::move(first), std::move(second)), keyCanClose ? 1 : 0);
}

bool RoomLayer::dialogKeyClose() {
    const GameDialogSlot slot{room_.dialogTag, room_.dialogZ};
    return slot.backKey(*this);
}

void RoomLayer::dialogDismiss() { removeChildByTag(room_.dialogTag); }

void RoomLayer::oneButtonExit(const std::string& text, void (RoomLayer::*exit)()) {
    clearWaitForLeaving();
    // The back key may not close this box, so its button is the way on. The member pointer is
    // called on this screen when the button is tapped, not when the box is built.
    displayDialog(
        text, [this, exit](eng::MenuItem*) { (this->*exit)(); }, false);
}

void RoomLayer::displayGameBackDialog(const std::string& text) { oneButtonExit(text, &RoomLayer::exitGame); }
void RoomLayer::displayReEntryLobbyDialog(const std::string& text) {
    oneButtonExit(text, &RoomLayer::exitReEntryLobby);
}
void RoomLayer::displayExitAllDialog(const std::string& text) { oneButtonExit(text, &RoomLayer::exitAll); }

void RoomLayer::displayInOtherGameDialog(const std::string& text) {
    clearWaitForLeaving();
    // The first button leaves for the lobby and the second for the other game; the back key closes
    // neither choice away.
    displayDialog(
        text, [this](eng::MenuItem*) { exitGame(); }, [this](eng::MenuItem*) { exitToOtherGame(); }, false);
}

void RoomLayer::displayGemNotEnoghDialog(const std::string& text) {
    displayDialog(
        text, nullptr, [this](eng::MenuItem*) { displayDialogGemNotEnoughToSDK(); }, true);
}

void RoomLayer::displayDialogGemNotEnoughToSDK() {
    // The box goes before the payment starts, so it does not stand over the screen when the player
    // returns.
    dialogDismiss();
    VelkUtils::getInstance()->velkPay(0, kPayGems, 0, 0, "0");
}

void RoomLayer::displayGoldNotEnoughDialog(const std::string& text) {
    displayDialog(
        text, nullptr, [this](eng::MenuItem*) { displayDialogGoldNotEnoughOK(); }, true);
}

void RoomLayer::displayBackToLobbyConfirm() { displayBackToLobbyConfirm(quitConfirmText()); }

void RoomLayer::displayBackToLobbyConfirm(const std::string& text) {
    displayDialog(
        text, nullptr, [this](eng::MenuItem*) { exitGame(); }, true);
}

void RoomLayer::toast(const std::string& text, int fontSize) { ComToastText::getInstance()->display(text, fontSize); }

// Nothing before the screen is set up or while it is left; an open dialog takes the key (closing when it allows);
// else every pop-up closes at once; else the leave confirmation.
void RoomLayer::onKeyReleased(eng::KeyCode key) {
    if (key != eng::KeyCode::Back || !initFinish_ || isExit_) return;
    if (dialogKeyClose()) return;
    if (cleanGamePopLayer()) return;
    // Reached only when no dialog took the key and no pop-up was actually removed, so one press
    // never both closes something and asks to leave.
    displayBackToLobbyConfirm();
}

// --- leaving ---

// A screen is left once: the box whose button left stays over the cover, and a second tap changes nothing.
void RoomLayer::delayToExit(std::function<void()> end) {
    if (isExit_) return;
    // The request goes out now, while the connection is still open; the end methods close it only
    // after kExitDelay.
    if (logicBound()) sendLeaveRequest();
    displayLoading();
    Audio::getInstance()->stopMusic();
    isExit_ = true;
    // This must come before runAction, or it would cancel the delayed end just queued and the
    // screen would stay under its cover.
    stopAllActions();
    runAction(eng::Sequence::create(eng::DelayTime::create(kExitDelay),
                                    eng::CallFunc::create(this, [end = std::move(end)] { end(); })));
}

// Without a bound logic there is no leave request to wait for: the end comes at once.
void RoomLayer::exitGame() {
    // This path skips delayToExit altogether, so there is no cover, no delay and no change to
    // isExit_.
    if (!logicBound()) return exitGameEnd();
    delayToExit([this] { exitGameEnd(); });
}

void RoomLayer::exitAll() {
    if (!logicBound()) return exitAllEnd();
    delayToExit([this] { exitAllEnd(); });
}

void RoomLayer::exitReEntryLobby() {
    if (!logicBound()) return exitReEntryLobbyEnd();
    delayToExit([this] { exitReEntryLobbyEnd(); });
}

void RoomLayer::exitToOtherGame() {
    // No check for a logic is made here: delayToExit skips the request without one, and after the
    // delay exitToOtherGameEnd falls back to the lobby.
    delayToExit([this] { exitToOtherGameEnd(); });
}

void RoomLayer::freeConnect() {
    if (logicBound()) closeGameConnection();
}

void RoomLayer::stopForLeaving() { cleanup(); }

void RoomLayer::endLeave(TableExit where, bool clears) {
    // A screen left before its set-up finished skips this, so clearForLeaving may rely on what the
    // set-up built.
    if (clears && initFinish_) clearForLeaving();
    freeConnect();
    stopForLeaving();
    // Null tells the screen that no other game follows. Resources go after the timers have
    // stopped, and navigation comes last because it hands over to another screen.
    releaseResources(nullptr);
    navigate(where, {});
}

void RoomLayer::exitGameEnd() { endLeave(TableExit::Lobby, true); }
void RoomLayer::exitAllEnd() { endLeave(TableExit::QuitApp, true); }
// Going back to log in passes false, so clearForLeaving is not called on this way out.
void RoomLayer::exitReEntryLobbyEnd() { endLeave(TableExit::Relogin, false); }

// Kinds without a case, such as 2 or 4, answer false and lead to the lobby. A kind added here
// needs its case in navigate as well, or it ends in that switch's default, the lobby too.
bool RoomLayer::entersOtherGame(int kind) const {
    switch (kind) {
    case OtherGameKind::kMahjong:
    case OtherGameKind::kTournament:
    case OtherGameKind::kBanker:
    case OtherGameKind::kWheel:
    case OtherGameKind::kSichuan:
    case OtherGameKind::kDice:
    case OtherGameKind::kPrivateRoom:
        return true;
    default:
        return false;
    }
}

// Without a logic there is no record of the other game: the way out is the lobby's.
void RoomLayer::exitToOtherGameEnd() {
    if (!logicBound()) return exitGameEnd();
    // The record is held by value and read before freeConnect, so the later steps can use it
    // without asking the logic again.
    const mjtable::UserInOtherGame other = otherGameInfo();
    if (!entersOtherGame(other.kind)) return exitGameEnd();
    freeConnect();
    stopForLeaving();
    releaseResources(&other);
    navigate(TableExit::OtherGame, other);
}

void RoomLayer::navigate(TableExit where, const mjtable::UserInOtherGame& other) {
    // The first switch settles every destination but OtherGame, which breaks out to the choice by
    // kind below. Only there is the record read; endLeave passes an empty one.
    EventController& nav = *EventController::getInstance();
    switch (where) {
    case TableExit::Lobby:
        return nav.enterLobby();
    case TableExit::Relogin:
        return nav.reEnterMainScene();
    case TableExit::QuitApp:
        return VelkUtils::getInstance()->exitGame();
    case TableExit::OtherGame:
        break;
    }
    switch (other.kind) {
    case OtherGameKind::kMahjong:
        // The game id matters for the mahjong, Sichuan and private-room kinds; the other kinds are
        // entered without it.
        return nav.enterMJGameByGameId(other.gameId);
    case OtherGameKind::kTournament:
        return nav.enterMatchBM();
    case OtherGameKind::kBanker:
        return nav.enterTTZ();
    case OtherGameKind::kWheel:
        return nav.enterBenz();
    case OtherGameKind::kSichuan:
        return nav.enterXlchGame(other.gameId);
    case OtherGameKind::kDice:
        return nav.enterYBao();
    case OtherGameKind::kPrivateRoom:
        return nav.enterSiRenRoom(other.gameId);
    default:
        return nav.enterLobby();
    }
}

// --- the payment notice ---

void RoomLayer::paymentFinished() {
    // Only offers that are open are closed, and an open shop is left alone. Going through
    // closePopup keeps the pop-up stack in step with the children.
    for (int offer : {room_.firstRechargeTag, room_.monthVipTag})
        if (getChildByTag(offer)) closePopup(offer);
}

// --- the store's offers ---

void RoomLayer::openPopup(eng::RefPtr<eng::Node> window, int tag, int z) {
    // A hook that made no window leaves nothing behind: a tag listed without a child would be a
    // stale entry on the stack.
    if (!window) return;
    addChild(std::move(window), z, tag);
    pushGameLayer(tag);
}

void RoomLayer::displayQuickBuy(int type) {
    const bool firstRecharge = UserData::getInstance()->initSessionRsp.FirstRecharge != 0;
    // The offer needs both conditions: FirstRecharge 1 with getisCheck false goes on below, while
    // FirstRecharge 0, or getisCheck true, opens the shop of the given type.
    if (!firstRecharge || UserData::getInstance()->getisCheck()) return displayShopLayer(type);
    // With the shop or the offer already open, the call changes nothing, so repeated taps do not
    // stack windows.
    if (getChildByTag(room_.shopTag) || getChildByTag(room_.firstRechargeTag)) return;
    const auto& make = tableDialogHooks().firstRecharge;
    if (!make) return toast(textFor(kComingSoonText));
    // The window's close callback holds the screen weakly and does nothing once the screen is
    // gone.
    eng::WeakRef<RoomLayer> room(this);
    openPopup(make([room] {
                  if (RoomLayer* layer = room.get()) layer->closeFristRecharge();
              }),
              room_.firstRechargeTag, room_.firstRechargeZ);
}

void RoomLayer::displayDialogQuickBuy(int type) {
    dialogDismiss();
    displayQuickBuy(type);
}

void RoomLayer::displayDialogShopLayer(int type) {
    dialogDismiss();
    displayShopLayer(type);
}

void RoomLayer::displayDialogGoldNotEnoughOK() {
    dialogDismiss();
    // The page comes from the screen's configuration and is used only if the quick buy falls
    // through to the shop; the first-recharge offer ignores it.
    displayQuickBuy(room_.goldShortShop);
}

void RoomLayer::closeFristRecharge() {
    closePopup(room_.firstRechargeTag);
    // The offer is already off the screen and the stack here, so an override may open another
    // pop-up in its place.
    firstRechargeClosed();
}

void RoomLayer::displayWeekVipLayer(const LFCardPackageItem& item, int flag) {
    // An open offer is kept as it is, even if the new call brings a different item or flag.
    if (getChildByTag(room_.monthVipTag)) return;
    const auto& make = tableDialogHooks().monthVip;
    if (!make) return toast(textFor(kComingSoonText));
    eng::WeakRef<RoomLayer> room(this);
    openPopup(make(item, flag,
                   [room] {
                       if (RoomLayer* layer = room.get()) layer->closeMonthVipLayer();
                   }),
              room_.monthVipTag, room_.monthVipZ);
}

void RoomLayer::closeMonthVipLayer() { closePopup(room_.monthVipTag); }

// --- profiles ---

eng::Node* RoomLayer::displayPlayerInfo(std::int32_t userId) {
    // Unlike the offers, an open profile is replaced, since the new call may be for another
    // player. This happens before the hook is checked, so the old one goes even when only a toast
    // follows.
    if (getChildByTag(room_.profileTag)) closePopup(room_.profileTag);
    const auto& make = tableDialogHooks().profile;
    if (!make) {
        toast(textFor(kComingSoonText));
        return nullptr;
    }
    eng::WeakRef<RoomLayer> room(this);
    const int tag = room_.profileTag;
    openPopup(make(userId,
                   [room, tag] {
                       if (RoomLayer* layer = room.get()) layer->closePopup(tag);
                   }),
              tag, room_.profileZ);
    // The window was moved into openPopup, so it is looked up by tag; the answer is null when the
    // hook made none.
    return getChildByTag(tag);
}

} // namespace hall::table
