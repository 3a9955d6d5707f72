// The mahjong tables' layer: loading, the children, pop-ups and dialogs, the back key, leaving, the payment notice,
// screen effects and the clearing of a hand.
#include "table/mahjong/view/MahjongTableLayer.h"

#include <eng/action/Composite.h>
#include <eng/action/Instant.h>
#include <eng/action/Transform.h>
#include <eng/render/TextureCache.h>
#include <eng/scene/Director.h>
#include <eng/sprite/SpriteFrame.h>

#include <algorithm>

#include "app/Texts.h"
#include "app/data/UserData.h"
#include "app/nav/EventController.h"
#include "dialogs/shared/ComToastText.h"
#include "java/VelkUtils.h"
#include "lobby/root/LobbyDialogHooks.h"
#include "net/hub/ComMsgReceiver.h"
#include "table/TableDialogHooks.h"
#include "table/shop/TableShopLayer.h"
#include "utils/audio/Audio.h"
#include "utils/ui/AnimatePacker.h"
#include "utils/ui/MyPixoUtils.h"

namespace hall::mjtable {

namespace {
// The suffixes joined to the names of the sheets and packs: parts of names, not resources of their own.
const char* const kPictureSuffix = ".png";    // resource-check: skip
const char* const kFramesSuffix = ".plist";   // resource-check: skip
const char* const kAnimationsSuffix = ".xml"; // resource-check: skip
const char* const kLoadingAnimation = "game_loading";
const char* const kLoadingAnimationFile = "action/game_loading/game_loading.xml";
const char* const kLoadingCaption = "game_loading_17.png";
const char* const kLoadingPlate = "game_loading_bg.png";
// The overlay veils the table and sets its coin and caption on a plate of their own, so that they never read
// over the middle of the table (the room panel, the seats) that stands where they do.
constexpr std::uint8_t kVeilAlpha = 150;
constexpr int kPayGems = 6;

std::string withExtension(const std::string& name, const char* extension) { return name + extension; }
} // namespace

// --- the loading overlays ---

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
        if (eng::RefPtr<eng::Animate> spin = AnimatePacker::getInstance()->getAnimate(kLoadingAnimation))
            coin->runAction(eng::RepeatForever::create(spin));
    }
    MyPixoUtils::addImageWithFrameName(this, kLoadingCaption, {size.width / 2, size.height / 2 - kCaptionDrop},
                                       {0.5f, 0.5f}, 1, 1);
    if (back)
        MyPixoUtils::addMenu(
            this, {back->left, size.height - back->top}, back->picture,
            [this](eng::MenuItem*) {
                if (onBack) onBack();
            },
            2, {0, 1}, 2);
    return true;
}

// --- set-up ---

bool MahjongTableLayer::init() {
    if (!eng::Layer::init()) return false;
    Audio::getInstance()->stopMusic();
    listenToKeys();
    visible_ = eng::Director::instance().getVisibleSize();
    cleanGamePopLayer();
    loadEntrySheets();
    if (config_.background)
        if (eng::RefPtr<eng::Sprite> ground = eng::Sprite::create(config_.background)) {
            ground->setPosition(visible_.width / 2, visible_.height / 2);
            addChild(ground, 0);
        }
    startEntry();
    return true;
}

MahjongTableLayer::~MahjongTableLayer() {
    popups_.cleanAll([this](int tag) {
        eng::Node* popup = getChildByTag(tag);
        if (popup) removeChild(popup);
        return popup != nullptr;
    });
    if (resourcesLoaded_) freeResourse();
}

void MahjongTableLayer::onEnter() {
    eng::Layer::onEnter();
    // The notice finds the table through a weak reference, so it never reaches a table that is gone.
    eng::WeakRef<MahjongTableLayer> table(this);
    ComMsgReceiver::getInstance()->setFeePushNotify([table](const FeePush&) {
        if (MahjongTableLayer* layer = table.get()) layer->paymentFinished();
    });
}

void MahjongTableLayer::onExit() {
    ComMsgReceiver::getInstance()->clearFeePushNotify();
    eng::Layer::onExit();
}

void MahjongTableLayer::buildChildren(const std::vector<TableChild>& children) {
    for (const TableChild& entry : children) {
        if (getChildByTag(entry.tag) || !entry.make) continue;
        if (eng::RefPtr<eng::Node> made = entry.make()) addChild(std::move(made), entry.z, entry.tag);
    }
}

// --- loading ---

// The pictures the entry overlay shows are there before it is.
void MahjongTableLayer::loadEntrySheets() {
    eng::SpriteFrameCache& frames = eng::SpriteFrameCache::instance();
    for (const std::string& sheet : config_.entrySheets)
        if (!frames.isSheetLoaded(sheet)) frames.addSpriteFramesWithFile(sheet);
    resourcesLoaded_ = true;
}

void MahjongTableLayer::entryLoading() {
    loadingMode_ = true;
    if (getChildByTag(config_.loadEntryTag)) return;
    AnimatePacker::getInstance()->loadAnimations(kLoadingAnimationFile);
    eng::RefPtr<TableLoadingLayer> overlay = TableLoadingLayer::create(config_.entryBack);
    if (!overlay) return;
    overlay->onBack = [this] {
        if (initFinish_) displayBackToLobbyConfirm();
    };
    addChild(overlay, config_.loadEntryZ, config_.loadEntryTag);
    overlay->runAction(eng::Sequence::create(eng::DelayTime::create(kStartDelay),
                                             eng::CallFunc::create(this, [this] { initStart(); })));
}

void MahjongTableLayer::displayLoading() {
    loadingMode_ = true;
    if (getChildByTag(config_.loadingTag)) return;
    if (eng::RefPtr<TableLoadingLayer> overlay = TableLoadingLayer::create())
        addChild(overlay, config_.loadingZ, config_.loadingTag);
}

void MahjongTableLayer::loadingDismiss() {
    loadingMode_ = false;
    removeChildByTag(config_.loadEntryTag);
    removeChildByTag(config_.loadingTag);
}

void MahjongTableLayer::loadResourse() {
    if (initFinish_ || loads_.target() != 0) return; // the table is set up once
    if (config_.effects) Audio::getInstance()->loadEffectStart(*config_.effects);
    loads_.start(config_.sheets.size() + config_.packs.size());
    if (loads_.reached()) return resourcesArrived();
    eng::TextureCache& cache = eng::TextureCache::instance();
    auto done = [this](eng::Texture2D* texture) { plistImageAsyncCallback(texture); };
    for (const std::string& sheet : config_.sheets) cache.getAsync(withExtension(sheet, kPictureSuffix), this, done);
    for (const std::string& pack : config_.packs) cache.getAsync(withExtension(pack, kPictureSuffix), this, done);
}

// A picture that could not be loaded still counts (the cache reports it and answers with null): the table is built
// once every request has answered.
void MahjongTableLayer::plistImageAsyncCallback(eng::Texture2D* /*texture*/) {
    if (loads_.complete()) resourcesArrived();
}

void MahjongTableLayer::resourcesArrived() {
    if (isExit_) return; // a table being left is not built any more
    eng::SpriteFrameCache& frames = eng::SpriteFrameCache::instance();
    for (const std::string& sheet : config_.sheets) {
        const std::string plist = withExtension(sheet, kFramesSuffix);
        if (!frames.isSheetLoaded(plist)) frames.addSpriteFramesWithFile(plist);
    }
    for (const std::string& pack : config_.packs)
        AnimatePacker::getInstance()->loadAnimations(withExtension(pack, kAnimationsSuffix).c_str());
    resourcesLoaded_ = true;
    buildTable();
    initFinish_ = true;
}

void MahjongTableLayer::loadAreaSheet(const std::string& sheet) {
    eng::SpriteFrameCache& frames = eng::SpriteFrameCache::instance();
    if (!frames.isSheetLoaded(sheet)) frames.addSpriteFramesWithFile(sheet);
    if (std::find(areaSheets_.begin(), areaSheets_.end(), sheet) == areaSheets_.end()) areaSheets_.push_back(sheet);
}

std::vector<std::string> MahjongTableLayer::sheetFiles() const {
    std::vector<std::string> files = config_.entrySheets;
    if (loads_.reached() && loads_.target() != 0)
        for (const std::string& sheet : config_.sheets) files.push_back(withExtension(sheet, kFramesSuffix));
    files.insert(files.end(), areaSheets_.begin(), areaSheets_.end());
    std::sort(files.begin(), files.end());
    files.erase(std::unique(files.begin(), files.end()), files.end());
    return files;
}

void MahjongTableLayer::freeResourse() {
    eng::SpriteFrameCache& frames = eng::SpriteFrameCache::instance();
    for (const std::string& sheet : sheetFiles()) frames.removeSpriteFramesFromFile(sheet);
    if (loads_.reached() && loads_.target() != 0) {
        std::vector<std::string> packs = config_.packs;
        std::sort(packs.begin(), packs.end());
        packs.erase(std::unique(packs.begin(), packs.end()), packs.end());
        for (const std::string& pack : packs)
            AnimatePacker::getInstance()->freeAnimations(withExtension(pack, kAnimationsSuffix).c_str());
    }
    areaSheets_.clear();
    resourcesLoaded_ = false;
}

// --- pop-ups and dialogs ---

bool MahjongTableLayer::cleanGamePopLayer() {
    return popups_.cleanAll([this](int tag) {
        eng::Node* popup = getChildByTag(tag);
        if (popup) removeChild(popup);
        return popup != nullptr;
    });
}

void MahjongTableLayer::closePopup(int tag) {
    cleanGameLayer(tag);
    removeChildByTag(tag);
}

void MahjongTableLayer::displayDialog(const std::string& text, GameDialog::Callback callback, bool keyCanClose) {
    const GameDialogSlot slot{config_.dialogTag, config_.dialogZ};
    slot.show(*this, GameDialog::create(text, std::move(callback)), keyCanClose ? 1 : 0);
}

void MahjongTableLayer::displayDialog(const std::string& text, GameDialog::Callback first, GameDialog::Callback second,
                                      bool keyCanClose) {
    const GameDialogSlot slot{config_.dialogTag, config_.dialogZ};
    slot.show(*this, GameDialog::create(text, std::move(first), std::move(second)), keyCanClose ? 1 : 0);
}

bool MahjongTableLayer::dialogKeyClose() {
    const GameDialogSlot slot{config_.dialogTag, config_.dialogZ};
    return slot.backKey(*this);
}

void MahjongTableLayer::dialogDismiss() { removeChildByTag(config_.dialogTag); }

void MahjongTableLayer::oneButtonExit(const std::string& text, void (MahjongTableLayer::*exit)()) {
    displayDialog(
        text, [this, exit](eng::MenuItem*) { (this->*exit)(); }, false);
}

void MahjongTableLayer::displayGameBackDialog(const std::string& text) {
    oneButtonExit(text, &MahjongTableLayer::exitGame);
}
void MahjongTableLayer::displayReEntryLobbyDialog(const std::string& text) {
    oneButtonExit(text, &MahjongTableLayer::exitReEntryLobby);
}
void MahjongTableLayer::displayExitAllDialog(const std::string& text) {
    oneButtonExit(text, &MahjongTableLayer::exitAll);
}

void MahjongTableLayer::displayInOtherGameDialog(const std::string& text) {
    displayDialog(
        text, [this](eng::MenuItem*) { exitGame(); }, [this](eng::MenuItem*) { exitToOtherGame(); }, false);
}

void MahjongTableLayer::displayGemNotEnoghDialog(const std::string& text) {
    displayDialog(
        text, nullptr, [this](eng::MenuItem*) { displayDialogGemNotEnoughToSDK(); }, true);
}

void MahjongTableLayer::displayDialogGemNotEnoughToSDK() {
    dialogDismiss();
    VelkUtils::getInstance()->velkPay(0, kPayGems, 0, 0, "0");
}

void MahjongTableLayer::displayBackToLobbyConfirm() {
    displayDialog(
        quitConfirmText(), nullptr, [this](eng::MenuItem*) { exitGame(); }, true);
}

void MahjongTableLayer::toast(const std::string& text, int fontSize) {
    ComToastText::getInstance()->display(text, fontSize);
}

// Nothing before the table is set up or while it is left; an open dialog takes the key (closing when it allows);
// else every pop-up closes at once; else the leave confirmation.
void MahjongTableLayer::onKeyReleased(eng::KeyCode key) {
    if (key != eng::KeyCode::Back || !initFinish_ || isExit_) return;
    if (dialogKeyClose()) return;
    if (cleanGamePopLayer()) return;
    displayBackToLobbyConfirm();
}

// --- leaving ---

void MahjongTableLayer::delayToExit(std::function<void()> end) {
    if (logicBound()) sendLeaveRequest();
    displayLoading();
    Audio::getInstance()->stopMusic();
    isExit_ = true;
    stopAllActions();
    runAction(eng::Sequence::create(eng::DelayTime::create(kExitDelay),
                                    eng::CallFunc::create(this, [end = std::move(end)] { end(); })));
}

// Without a bound logic there is no leave request to wait for: the end comes at once.
void MahjongTableLayer::exitGame() {
    if (!logicBound()) return exitGameEnd();
    delayToExit([this] { exitGameEnd(); });
}

void MahjongTableLayer::exitAll() {
    if (!logicBound()) return exitAllEnd();
    delayToExit([this] { exitAllEnd(); });
}

void MahjongTableLayer::exitReEntryLobby() {
    if (!logicBound()) return exitReEntryLobbyEnd();
    delayToExit([this] { exitReEntryLobbyEnd(); });
}

void MahjongTableLayer::exitToOtherGame() {
    delayToExit([this] { exitToOtherGameEnd(); });
}

void MahjongTableLayer::freeConnect() {
    if (logicBound()) closeGameConnection();
}

void MahjongTableLayer::exitGameEnd() {
    if (initFinish_) clearForLeaving();
    freeConnect();
    if (resourcesLoaded_) freeResourse();
    navigate(TableExit::Lobby, {});
}

void MahjongTableLayer::exitAllEnd() {
    if (initFinish_) clearForLeaving();
    freeConnect();
    if (resourcesLoaded_) freeResourse();
    navigate(TableExit::QuitApp, {});
}

void MahjongTableLayer::exitReEntryLobbyEnd() {
    freeConnect();
    if (resourcesLoaded_) freeResourse();
    navigate(TableExit::Relogin, {});
}

// Without a logic there is no record of the other game: the way out is the lobby's.
void MahjongTableLayer::exitToOtherGameEnd() {
    if (!logicBound()) return exitGameEnd();
    const UserInOtherGame other = otherGameInfo();
    switch (other.kind) {
    case OtherGameKind::kMahjong:
    case OtherGameKind::kTournament:
    case OtherGameKind::kBanker:
    case OtherGameKind::kWheel:
    case OtherGameKind::kSichuan:
    case OtherGameKind::kDice:
    case OtherGameKind::kPrivateRoom:
        break;
    default:
        return exitGameEnd();
    }
    freeConnect();
    if (other.kind == config_.ownGameKind)
        resourcesLoaded_ = false; // the next table of this game takes them over
    else if (resourcesLoaded_)
        freeResourse();
    navigate(TableExit::OtherGame, other);
}

void MahjongTableLayer::navigate(TableExit where, const UserInOtherGame& other) {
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

void MahjongTableLayer::paymentFinished() {
    if (auto* shop = getChildByTag<table::TableShopLayer>(config_.shopTag); shop && logicBound())
        buyAfterPayment(static_cast<int>(shop->getBuyType()), shop->getShopPropID());
    for (int offer : {config_.firstRechargeTag, config_.monthVipTag})
        if (getChildByTag(offer)) closePopup(offer);
}

// --- the store's offers and the profile ---

void MahjongTableLayer::openPopup(eng::RefPtr<eng::Node> window, int tag, int z) {
    if (!window) return;
    addChild(std::move(window), z, tag);
    pushGameLayer(tag);
}

void MahjongTableLayer::displayQuickBuy(int type) {
    const bool firstRecharge = UserData::getInstance()->initSessionRsp.FirstRecharge != 0;
    if (!firstRecharge || UserData::getInstance()->getisCheck()) return displayShopLayer(type);
    if (getChildByTag(config_.shopTag) || getChildByTag(config_.firstRechargeTag)) return;
    const auto& make = table::tableDialogHooks().firstRecharge;
    if (!make) return toast(textFor(kComingSoonText));
    eng::WeakRef<MahjongTableLayer> table(this);
    openPopup(make([table] {
                  if (MahjongTableLayer* layer = table.get()) layer->closeFristRecharge();
              }),
              config_.firstRechargeTag, config_.firstRechargeZ);
}

void MahjongTableLayer::displayDialogQuickBuy(int type) {
    dialogDismiss();
    displayQuickBuy(type);
}

void MahjongTableLayer::displayDialogShopLayer(int type) {
    dialogDismiss();
    displayShopLayer(type);
}

void MahjongTableLayer::displayDialogGoldNotEnoughOK() {
    dialogDismiss();
    displayQuickBuy(kShortOfGold);
}

void MahjongTableLayer::displayGoldNotEnoughDialog(const std::string& /*text*/) { displayShopLayer(kShortOfGold); }

void MahjongTableLayer::closeFristRecharge() {
    closePopup(config_.firstRechargeTag);
    firstRechargeClosed();
}

void MahjongTableLayer::displayWeekVipLayer(const LFCardPackageItem& item, int flag) {
    if (getChildByTag(config_.monthVipTag)) return;
    const auto& make = table::tableDialogHooks().monthVip;
    if (!make) return toast(textFor(kComingSoonText));
    eng::WeakRef<MahjongTableLayer> table(this);
    openPopup(make(item, flag,
                   [table] {
                       if (MahjongTableLayer* layer = table.get()) layer->closeMonthVipLayer();
                   }),
              config_.monthVipTag, config_.monthVipZ);
}

void MahjongTableLayer::closeMonthVipLayer() { closePopup(config_.monthVipTag); }

void MahjongTableLayer::displayPlayerInfo(std::int32_t userId) {
    if (getChildByTag(config_.profileTag)) closePopup(config_.profileTag);
    const auto& make = table::tableDialogHooks().profile;
    if (!make) return toast(textFor(kComingSoonText));
    eng::WeakRef<MahjongTableLayer> table(this);
    const int tag = config_.profileTag;
    openPopup(make(userId,
                   [table, tag] {
                       if (MahjongTableLayer* layer = table.get()) layer->closePopup(tag);
                   }),
              tag, config_.profileZ);
}

void MahjongTableLayer::tellWealthDraw(bool won) {
    eng::Node* draw = getChildByTag(config_.wealthDrawTag);
    const auto& tell = table::tableDialogHooks().wealthDrawResult;
    if (draw && tell) tell(*draw, won);
}

// --- screen effects ---

void MahjongTableLayer::runScreenEffect(eng::RefPtr<eng::FiniteTimeAction> effect) {
    if (isExit_) return;
    stopAllActions();
    setScale(1);
    setPosition(0, 0);
    runAction(std::move(effect));
}

void MahjongTableLayer::screenScaleShake() {
    runScreenEffect(eng::Sequence::create(eng::ScaleTo::create(0.2f, 1.3f), eng::DelayTime::create(0.1f),
                                          eng::MoveBy::create(0.1f, {0, -8}), eng::MoveBy::create(0.1f, {0, 8}),
                                          eng::MoveBy::create(0.1f, {0, -6}), eng::MoveBy::create(0.1f, {0, 6}),
                                          eng::DelayTime::create(0.3f), eng::ScaleTo::create(0.2f, 1)));
}

void MahjongTableLayer::screenShakeOne() {
    const float drop = config_.shakeDrop;
    runScreenEffect(
        eng::Sequence::create(eng::MoveBy::create(0.06f, {0, -drop}), eng::MoveBy::create(0.06f, {0, drop})));
}

void MahjongTableLayer::screenScale() {
    runScreenEffect(eng::Sequence::create(eng::ScaleTo::create(0.1f, 1.1f), eng::DelayTime::create(0.1f),
                                          eng::ScaleTo::create(0.1f, 1)));
}

void MahjongTableLayer::screenShakeTwo() {
    runScreenEffect(eng::Sequence::create(eng::DelayTime::create(0.06f), eng::MoveBy::create(0.06f, {0, -8}),
                                          eng::MoveBy::create(0.06f, {0, 8}), eng::MoveBy::create(0.06f, {0, -6}),
                                          eng::MoveBy::create(0.06f, {0, 6})));
}

// --- clearing ---

void MahjongTableLayer::clearGamePlayData() {
    for (const std::function<void()>& clear : handClears_) clear();
}

void MahjongTableLayer::clearGameDesk() {
    clearGamePlayData();
    for (const std::function<void()>& clear : deskClears_) clear();
}

} // namespace hall::mjtable
