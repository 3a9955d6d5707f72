// The two-player table layer: set-up, the children, pop-ups and dialogs, the back key, leaving and screen effects.
#include "mahjong/view/MJGameLayer.h"

#include <eng/action/Composite.h>
#include <eng/action/Instant.h>
#include <eng/action/Transform.h>
#include <eng/scene/Director.h>
#include <eng/sprite/SpriteFrame.h>

#include <algorithm>
#include <cstdio>

#include "app/Texts.h"
#include "app/data/GameData.h"
#include "app/data/UserData.h"
#include "app/nav/EventController.h"
#include "dialogs/shared/ComToastText.h"
#include "java/VelkUtils.h"
#include "mahjong/logic/MJGameLogic.h"
#include "mahjong/view/MJDeskMenu.h"
#include "mahjong/view/MJGameThrowCard.h"
#include "mahjong/view/MJMyCardLayer.h"
#include "mahjong/view/MJOfflineNode.h"
#include "mahjong/view/MJPlayerCardLayer.h"
#include "net/hub/ComMsgReceiver.h"
#include "utils/audio/Audio.h"
#include "utils/text/Printed.h"
#include "utils/ui/AnimatePacker.h"
#include "utils/ui/MyPixoUtils.h"

namespace hall::mahjong {

namespace {
const char* const kBackground = "game_bg.png";
// The sheets of what this table shows; the table's display adds its own when it is built.
constexpr const char* kSheets[] = {"game_base.plist", "game_majiang.plist", "game_op.plist"};
const char* const kLoadingAnimation = "game_loading";
const char* const kLoadingAnimationFile = "action/game_loading/game_loading.xml";
const char* const kLoadingCaption = "game_loading_17.png";
const char* const kLoadingPlate = "game_loading_bg.png";
const char* const kBackButton = "game_bt_back.png";
constexpr float kBackX = 8, kBackTop = 12;
// The overlay veils the table and sets its coin and caption on a plate of their own, so that they never read
// over the middle of the table (the room panel, the gold per fan, the seats) that stands where they do.
constexpr std::uint8_t kVeilAlpha = 150;
constexpr float kToastFont = 24;
constexpr int kPayGems = 6;
} // namespace

// --- the loading overlays ---

bool MJGameLoading::init(bool withBack) {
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
    if (withBack)
        MyPixoUtils::addMenu(
            this, {kBackX, size.height - kBackTop}, kBackButton,
            [this](eng::MenuItem*) {
                if (onBack) onBack();
            },
            2, {0, 1}, 2);
    return true;
}

// --- set-up ---

bool MJGameLayer::init() {
    if (!eng::Layer::init()) return false;
    Audio::getInstance()->stopMusic();
    listenToKeys();
    visible_ = eng::Director::instance().getVisibleSize();
    loadSheets();
    if (eng::RefPtr<eng::Sprite> ground = eng::Sprite::create(kBackground)) {
        ground->setPosition(visible_.width / 2, visible_.height / 2);
        addChild(ground, static_cast<int>(TableZ::Background));
    }
    entryLoading();
    return true;
}

MJGameLayer::~MJGameLayer() {
    popups_.cleanAll([this](int tag) {
        eng::Node* popup = getChildByTag(tag);
        if (popup) removeChild(popup);
        return popup != nullptr;
    });
    if (eng::Node* offline = getChildByTag(TableTag::OfflineService)) removeChild(offline);
    MJGameLogic::desInstance();
    if (resourcesLoaded_) freeResourse();
}

void MJGameLayer::onEnter() {
    eng::Layer::onEnter();
    ComMsgReceiver::getInstance()->setFeePushNotify([this](const FeePush&) { MJGameFeePush(); });
}

// A payment completed: the offers that sold it close.
void MJGameLayer::MJGameFeePush() {
    for (TableTag offer : {TableTag::QuickBuy, TableTag::MonthVip})
        if (eng::Node* open = getChildByTag(offer)) {
            removeChild(open);
            cleanGameLayer(static_cast<int>(offer));
        }
}

void MJGameLayer::onExit() {
    ComMsgReceiver::getInstance()->clearFeePushNotify();
    eng::Layer::onExit();
}

void MJGameLayer::entryLoading() {
    loadingMode_ = true;
    if (getChildByTag(TableTag::LoadEntry)) return;
    AnimatePacker::getInstance()->loadAnimations(kLoadingAnimationFile);
    eng::RefPtr<MJGameLoading> overlay = MJGameLoading::create(true);
    if (!overlay) return;
    overlay->onBack = [this] {
        if (initFinish_) displayBackToLobbyConfirm();
    };
    addChild(overlay, static_cast<int>(TableZ::LoadEntry), static_cast<int>(TableTag::LoadEntry));
    overlay->runAction(eng::Sequence::create(eng::DelayTime::create(kStartDelay),
                                             eng::CallFunc::create(this, [this] { initStart(); })));
}

void MJGameLayer::displayLoading() {
    loadingMode_ = true;
    if (getChildByTag(TableTag::Loading)) return;
    if (eng::RefPtr<MJGameLoading> overlay = MJGameLoading::create(false))
        addChild(overlay, static_cast<int>(TableZ::Loading), static_cast<int>(TableTag::Loading));
}

void MJGameLayer::loadingDismiss() {
    loadingMode_ = false;
    removeChildByTag(TableTag::LoadEntry);
    removeChildByTag(TableTag::Loading);
}

void MJGameLayer::initStart() {
    loadResourse();
    initDeskInfo();
    initGameInfo();
    initInfoViews();
    initSeatViews();
    initAnimViews();
    initPropViews();
    initShopViews();
    initLogic();
    initFinish_ = true;
}

void MJGameLayer::loadResourse() {
    Audio::getInstance()->loadEffectStart(kMJGameEffects);
    loadSheets();
}

// The loading overlay shows the table's own pictures before anything else is built.
void MJGameLayer::loadSheets() {
    eng::SpriteFrameCache& frames = eng::SpriteFrameCache::instance();
    for (const char* sheet : kSheets)
        if (!frames.isSheetLoaded(sheet)) frames.addSpriteFramesWithFile(sheet);
    resourcesLoaded_ = true;
}

void MJGameLayer::loadAreaSheet(const std::string& sheet) {
    eng::SpriteFrameCache& frames = eng::SpriteFrameCache::instance();
    if (!frames.isSheetLoaded(sheet)) frames.addSpriteFramesWithFile(sheet);
    if (std::find(areaSheets_.begin(), areaSheets_.end(), sheet) == areaSheets_.end()) areaSheets_.push_back(sheet);
}

void MJGameLayer::freeResourse() {
    eng::SpriteFrameCache& frames = eng::SpriteFrameCache::instance();
    for (const char* sheet : kSheets) frames.removeSpriteFramesFromFile(sheet);
    for (const std::string& sheet : areaSheets_) frames.removeSpriteFramesFromFile(sheet);
    areaSheets_.clear();
    resourcesLoaded_ = false;
}

void MJGameLayer::initDeskInfo() {
    if (MJDeskInfo* info = addTableChild(MJDeskInfo::create(), TableTag::DeskInfo, static_cast<int>(TableZ::DeskInfo)))
        info->setParentLayer(this);
    if (MJDeskMenu* menu = addTableChild(MJDeskMenu::create(), TableTag::DeskMenu, static_cast<int>(TableZ::DeskMenu)))
        menu->setParentLayer(this);
}

void MJGameLayer::initGameInfo() {
    logic_ = MJGameLogic::getInstance();
    addTableChild(MJDeskLong::create(), TableTag::DeskLong, static_cast<int>(TableZ::DeskLong));
    if (MJMyCardLayer* mine =
            addTableChild(MJMyCardLayer::create(), TableTag::MyCard, static_cast<int>(TableZ::MyCard))) {
        mine->setParentLayer(this);
        mine->setGameLogic(logic_);
    }
    if (MJPlayerCardLayer* other =
            addTableChild(MJPlayerCardLayer::create(), TableTag::PlayerCard, static_cast<int>(TableZ::PlayerCard))) {
        other->setParentLayer(this);
        other->setGameLogic(logic_);
    }
    if (MJGameThrowCard* desk =
            addTableChild(MJGameThrowCard::create(), TableTag::ThrowCard, static_cast<int>(TableZ::ThrowCard))) {
        desk->setParentLayer(this);
        desk->setGameLogic(logic_);
    }
}

void MJGameLayer::initLogic() {
    logic_ = MJGameLogic::getInstance();
    logic_->setView(this);
    if (GameData::getInstance()->getOffLine()) {
        MJOfflineNode* offline = addTableChild(MJOfflineNode::create(logic_, this), TableTag::OfflineService,
                                               static_cast<int>(TableZ::Logic));
        if (offline) offline->start();
        return;
    }
    logic_->getGameMsg()->connect();
}

MJDeskInfo* MJGameLayer::getMJDeskInfo() const { return child<MJDeskInfo>(TableTag::DeskInfo); }
MJDeskLong* MJGameLayer::getMJDeskLong() const { return child<MJDeskLong>(TableTag::DeskLong); }
MJDeskMenu* MJGameLayer::getMJDeskMenu() const { return child<MJDeskMenu>(TableTag::DeskMenu); }
MJMyCardLayer* MJGameLayer::getMyCardLayer() const { return child<MJMyCardLayer>(TableTag::MyCard); }
MJPlayerCardLayer* MJGameLayer::getPlayerCardLayer() const { return child<MJPlayerCardLayer>(TableTag::PlayerCard); }
MJGameThrowCard* MJGameLayer::getThrowCardOnDesk() const { return child<MJGameThrowCard>(TableTag::ThrowCard); }
MJOfflineNode* MJGameLayer::getOfflineService() const { return child<MJOfflineNode>(TableTag::OfflineService); }

// --- pop-ups and dialogs ---

bool MJGameLayer::cleanGamePopLayer() {
    return popups_.cleanAll([this](int tag) {
        eng::Node* popup = getChildByTag(tag);
        if (popup) removeChild(popup);
        return popup != nullptr;
    });
}

void MJGameLayer::displayDialog(const std::string& text, GameDialog::Callback callback, bool keyCanClose) {
    const GameDialogSlot slot{static_cast<int>(TableTag::Dialog), static_cast<int>(TableZ::Dialog)};
    slot.show(*this, GameDialog::create(text, std::move(callback)), keyCanClose ? 1 : 0);
}

void MJGameLayer::displayDialog(const std::string& text, GameDialog::Callback first, GameDialog::Callback second,
                                bool keyCanClose) {
    const GameDialogSlot slot{static_cast<int>(TableTag::Dialog), static_cast<int>(TableZ::Dialog)};
    slot.show(*this, GameDialog::create(text, std::move(first), std::move(second)), keyCanClose ? 1 : 0);
}

bool MJGameLayer::dialogKeyClose() {
    const GameDialogSlot slot{static_cast<int>(TableTag::Dialog), static_cast<int>(TableZ::Dialog)};
    return slot.backKey(*this);
}

void MJGameLayer::dialogDismiss() { removeChildByTag(TableTag::Dialog); }

void MJGameLayer::oneButtonExit(const std::string& text, void (MJGameLayer::*exit)()) {
    displayDialog(
        text, [this, exit](eng::MenuItem*) { (this->*exit)(); }, false);
}

void MJGameLayer::displayGameBackDialog(const std::string& text) { oneButtonExit(text, &MJGameLayer::exitGame); }
void MJGameLayer::displayReEntryLobbyDialog(const std::string& text) {
    oneButtonExit(text, &MJGameLayer::exitReEntryLobby);
}
void MJGameLayer::displayExitAllDialog(const std::string& text) { oneButtonExit(text, &MJGameLayer::exitAll); }

void MJGameLayer::displayInOtherGameDialog(const std::string& text) {
    displayDialog(
        text, [this](eng::MenuItem*) { exitGame(); }, [this](eng::MenuItem*) { exitToOtherGame(); }, false);
}

void MJGameLayer::displayGemNotEnoghDialog(const std::string& text) {
    displayDialog(
        text, nullptr,
        [this](eng::MenuItem*) {
            dialogDismiss();
            VelkUtils::getInstance()->velkPay(0, kPayGems, 0, 0, "0");
        },
        true);
}

void MJGameLayer::displayFdGoldNotEnough() {
    displayDialog(
        textFor("privateRoom_fd_gold_noenough_tips"), nullptr, [this](eng::MenuItem*) { jieSanPrivateRoom(); }, true);
}

void MJGameLayer::jieSanPrivateRoom() {
    if (logic_) logic_->getGameMsg()->sendDissolveRoomMsg();
}

void MJGameLayer::displayBackToLobbyConfirm() {
    std::string text = textFor("game_quit_tips");
    if (logic_ && logic_->getGameStatus() == kPlaying) {
        if (GameData::getInstance()->getIsSiRenRoom()) {
            const PrivateRoomData& room = logic_->getPrivateGameData();
            if (static_cast<std::int64_t>(UserData::getInstance()->getId()) == room.ownerId) {
                text = printed(textFor("privateRoom_fd_quit_ingame_tips"), static_cast<int>(room.leaveAmount));
            } else {
                text = textFor("privateRoom_nofd_quit_ingame_tips");
            }
        } else {
            text = textFor("game_quit_ingame_tips");
        }
    }
    displayDialog(
        text, nullptr, [this](eng::MenuItem*) { exitGame(); }, true);
}

void MJGameLayer::toast(const std::string& text) {
    ComToastText::getInstance()->display(text, static_cast<int>(kToastFont));
}

void MJGameLayer::onKeyReleased(eng::KeyCode key) {
    if (key != eng::KeyCode::Back || !initFinish_ || isExit_) return;
    if (dialogKeyClose()) return;
    if (cleanGamePopLayer()) return;
    displayBackToLobbyConfirm();
}

// --- leaving ---

void MJGameLayer::delayToExit(void (MJGameLayer::*end)()) {
    if (logic_) logic_->getGameMsg()->sendLeftMsg();
    displayLoading();
    Audio::getInstance()->stopMusic();
    isExit_ = true;
    stopAllActions();
    runAction(eng::Sequence::create(eng::DelayTime::create(kExitDelay),
                                    eng::CallFunc::create(this, [this, end] { (this->*end)(); })));
}

void MJGameLayer::exitGame() { delayToExit(&MJGameLayer::exitGameEnd); }
void MJGameLayer::exitAll() { delayToExit(&MJGameLayer::exitAllEnd); }
void MJGameLayer::exitReEntryLobby() { delayToExit(&MJGameLayer::exitReEntryLobbyEnd); }
void MJGameLayer::exitToOtherGame() { delayToExit(&MJGameLayer::exitToOtherGameEnd); }

void MJGameLayer::freeConnect() {
    if (logic_) logic_->getGameMsg()->close();
}

void MJGameLayer::exitGameEnd() {
    if (initFinish_) clearGameDesk();
    freeConnect();
    if (resourcesLoaded_) freeResourse();
    EventController::getInstance()->enterLobby();
}

void MJGameLayer::exitAllEnd() {
    if (initFinish_) clearGameDesk();
    freeConnect();
    if (resourcesLoaded_) freeResourse();
    VelkUtils::getInstance()->exitGame();
}

void MJGameLayer::exitReEntryLobbyEnd() {
    freeConnect();
    if (resourcesLoaded_) freeResourse();
    EventController::getInstance()->reEnterMainScene();
}

void MJGameLayer::exitToOtherGameEnd() {
    const UserInOtherGame other = logic_ ? logic_->getUserInOtherGameInfo() : UserInOtherGame{};
    freeConnect();
    if (resourcesLoaded_) freeResourse();
    EventController& nav = *EventController::getInstance();
    switch (other.kind) {
    case 0:
        return nav.enterMJGameByGameId(other.gameId);
    case 1:
        return nav.enterMatchBM();
    case 3:
        return nav.enterTTZ();
    case 5:
        return nav.enterBenz();
    case 6:
        return nav.enterXlchGame(other.gameId);
    case 7:
        return nav.enterYBao();
    case 8:
        return nav.enterSiRenRoom(other.gameId);
    default:
        return exitGameEnd();
    }
}

// --- screen effects ---

void MJGameLayer::runScreenEffect(eng::RefPtr<eng::FiniteTimeAction> effect) {
    if (isExit_) return;
    stopAllActions();
    setScale(1);
    setPosition(0, 0);
    runAction(std::move(effect));
}

void MJGameLayer::screenScaleShake() {
    runScreenEffect(eng::Sequence::create(eng::ScaleTo::create(0.2f, 1.3f), eng::DelayTime::create(0.1f),
                                          eng::MoveBy::create(0.1f, {0, -8}), eng::MoveBy::create(0.1f, {0, 8}),
                                          eng::MoveBy::create(0.1f, {0, -6}), eng::MoveBy::create(0.1f, {0, 6}),
                                          eng::DelayTime::create(0.3f), eng::ScaleTo::create(0.2f, 1)));
}

void MJGameLayer::screenScale() {
    runScreenEffect(eng::Sequence::create(eng::ScaleTo::create(0.1f, 1.1f), eng::DelayTime::create(0.1f),
                                          eng::ScaleTo::create(0.1f, 1)));
}

void MJGameLayer::screenShakeOne() {
    runScreenEffect(eng::Sequence::create(eng::MoveBy::create(0.06f, {0, -8}), eng::MoveBy::create(0.06f, {0, 8})));
}

void MJGameLayer::screenShakeTwo() {
    runScreenEffect(eng::Sequence::create(eng::DelayTime::create(0.06f), eng::MoveBy::create(0.06f, {0, -8}),
                                          eng::MoveBy::create(0.06f, {0, 8}), eng::MoveBy::create(0.06f, {0, -6}),
                                          eng::MoveBy::create(0.06f, {0, 6})));
}

// --- clearing ---

void MJGameLayer::clearGamePlayData() {
    clearInfoViews();
    clearSeatViews();
    clearAnimViews();
    clearPropViews();
    clearShopViews();
    if (MJDeskLong* banner = getMJDeskLong()) banner->clear();
    if (MJDeskInfo* info = getMJDeskInfo()) info->clear();
    if (logic_ && logic_->getGameProgress()) logic_->getGameProgress()->clear();
    if (logic_ && logic_->getStartSendCard()) logic_->getStartSendCard()->clear();
    if (MJMyCardLayer* mine = getMyCardLayer()) mine->clear();
    if (MJPlayerCardLayer* other = getPlayerCardLayer()) other->clear();
    if (MJGameThrowCard* desk = getThrowCardOnDesk()) desk->clear();
}

void MJGameLayer::clearGameDesk() {
    clearGamePlayData();
    clearSeatDesk();
}

void MJGameLayer::playMusic(const std::string& name) { Audio::getInstance()->playMusic(name, true); }
void MJGameLayer::stopMusic() { Audio::getInstance()->stopMusic(); }
void MJGameLayer::playEffect(const std::string& name) { Audio::getInstance()->playEffect(name); }

// --- my hand ---

void MJGameLayer::myAddDealtTiles(std::span<const std::uint8_t> tiles) {
    HandTiles dealt{};
    std::copy_n(tiles.begin(), std::min(tiles.size(), dealt.size()), dealt.begin());
    if (MJMyCardLayer* mine = getMyCardLayer()) mine->getMyCardLogic().addSendCards(dealt);
}

void MJGameLayer::myAddFlowers(const FlowerDraw& flowers) {
    if (MJMyCardLayer* mine = getMyCardLayer())
        mine->getMyCardLogic().addBuHuaData(flowers.laidOut, flowers.replacements, flowers.count);
}

void MJGameLayer::myLayOutFlowers() {
    if (MJMyCardLayer* mine = getMyCardLayer()) mine->gameStartBuHua();
}

int MJGameLayer::myDealTiles(int count, float seconds) {
    MJMyCardLayer* mine = getMyCardLayer();
    return mine ? mine->sendCard(count, seconds) : 0;
}

void MJGameLayer::myScenePlaying(const MSG_GS_PLAY& record) {
    if (MJMyCardLayer* mine = getMyCardLayer()) mine->gameSecenPlayingData(record);
}

void MJGameLayer::myGameStart() {
    if (MJMyCardLayer* mine = getMyCardLayer()) mine->gameStart();
}

void MJGameLayer::mySendCard(const MSG_S_SendCard& record) {
    if (MJMyCardLayer* mine = getMyCardLayer()) mine->gameSendCard(record);
}

void MJGameLayer::myOutCardResult(const MSG_S_OutCardResult& record) {
    if (MJMyCardLayer* mine = getMyCardLayer()) mine->gameMyOutCardResult(record);
}

void MJGameLayer::myOtherOutCardResult(const MSG_S_OutCardResult& record) {
    if (MJMyCardLayer* mine = getMyCardLayer()) mine->gameOtherOutCardResult(record.mask);
}

void MJGameLayer::myTingResult(const MSG_S_TingCardResult& record) {
    if (MJMyCardLayer* mine = getMyCardLayer()) mine->gameTingCardMyResult(record);
}

void MJGameLayer::myOtherTingResult(const MSG_S_TingCardResult& record) {
    if (MJMyCardLayer* mine = getMyCardLayer()) mine->gameOtherOutCardResult(record.mask);
}

void MJGameLayer::myDoubleResult(const MSG_S_Double& record) {
    if (MJMyCardLayer* mine = getMyCardLayer()) mine->gameDoubleResult(record);
}

void MJGameLayer::myGameEnd() {
    if (MJMyCardLayer* mine = getMyCardLayer()) mine->gameEnd();
}

void MJGameLayer::myEndDisplayCard() {
    if (MJMyCardLayer* mine = getMyCardLayer()) mine->gameEndDisplayCard();
}

void MJGameLayer::myTrustResult(bool on, std::uint8_t flag) {
    if (MJMyCardLayer* mine = getMyCardLayer()) mine->gameTrustResult(on, flag);
}

void MJGameLayer::myCoverTiles(const MSG_S_DJ_ZheDang& record, std::uint8_t /*covered*/) {
    if (MJMyCardLayer* mine = getMyCardLayer()) mine->gameDJZheDangResult(record, nullptr);
}

// --- the opponent's hand ---

void MJGameLayer::oppSetDealtCount(int count) {
    if (MJPlayerCardLayer* other = getPlayerCardLayer()) other->getPlayerCardLogic().setSendCardNum(count);
}

void MJGameLayer::oppAddFlowers(const FlowerDraw& flowers) {
    if (MJPlayerCardLayer* other = getPlayerCardLayer()) other->addBuHuaData(flowers);
}

void MJGameLayer::oppLayOutFlowers() {
    if (MJPlayerCardLayer* other = getPlayerCardLayer()) other->addBuHuaFlower();
}

int MJGameLayer::oppDealTiles(int count, float seconds) {
    MJPlayerCardLayer* other = getPlayerCardLayer();
    return other ? other->sendCard(count, seconds) : 0;
}

void MJGameLayer::oppScenePlaying() {
    if (MJPlayerCardLayer* other = getPlayerCardLayer()) other->gameSecenPlayingData();
}

void MJGameLayer::oppGameStart() {
    if (MJPlayerCardLayer* other = getPlayerCardLayer()) other->gameStart();
}

void MJGameLayer::oppSendCard(const MSG_S_SendCard& record) {
    if (MJPlayerCardLayer* other = getPlayerCardLayer()) other->gameSendCard(record);
}

void MJGameLayer::oppThrowOutCard(std::uint8_t tile) {
    if (MJPlayerCardLayer* other = getPlayerCardLayer()) other->throwOutCard(tile);
}

void MJGameLayer::oppOpResult(const MSG_S_OperateResult& record) {
    if (MJPlayerCardLayer* other = getPlayerCardLayer()) other->gameOpResult(record);
}

void MJGameLayer::oppTingResult(const MSG_S_TingCardResult& record) {
    if (MJPlayerCardLayer* other = getPlayerCardLayer()) other->throwOutCard(record.tile);
}

void MJGameLayer::oppDisplayCard(std::span<const std::uint8_t> tiles) {
    if (MJPlayerCardLayer* other = getPlayerCardLayer()) other->gamePlayDisplayCard(tiles);
}

void MJGameLayer::oppXRayResult(const MSG_S_DJ_TouShi& record) {
    if (MJPlayerCardLayer* other = getPlayerCardLayer()) other->gameDJToushiResult(record);
}

TablePoint MJGameLayer::oppBlockTarget(const MSG_S_DJ_ZheDang& record) {
    MJPlayerCardLayer* other = getPlayerCardLayer();
    return other ? other->gameDJZheDangResult(record) : TablePoint{};
}

void MJGameLayer::oppSelectCard(std::uint8_t index) {
    if (MJPlayerCardLayer* other = getPlayerCardLayer()) other->gameSelectCard(index);
}

void MJGameLayer::oppClear() {
    if (MJPlayerCardLayer* other = getPlayerCardLayer()) other->clear();
}

void MJGameLayer::oppEndDisplayCard() {
    if (MJPlayerCardLayer* other = getPlayerCardLayer()) other->gameEndDisplayCard();
}

// --- the discards ---

void MJGameLayer::throwScenePlaying(const MSG_GS_PLAY& record) {
    if (MJGameThrowCard* desk = getThrowCardOnDesk()) desk->gameSecenPlayingData(record);
}

void MJGameLayer::throwDeleteOperateCard(int providerView, int operation) {
    if (MJGameThrowCard* desk = getThrowCardOnDesk()) desk->deleteOperateCard(providerView, operation);
}

void MJGameLayer::throwClearArrow() {
    if (MJGameThrowCard* desk = getThrowCardOnDesk()) desk->clearCardArrow();
}

} // namespace hall::mahjong
