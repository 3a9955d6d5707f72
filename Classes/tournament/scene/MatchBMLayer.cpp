// The registration hall: its start, the sign-up, the shop, its dialogs and its ways out.
#include "tournament/scene/MatchBMLayer.h"

#include <eng/scene/Director.h>
#include <eng/sprite/Sprite.h>

#include "app/Texts.h"
#include "lobby/root/LobbyDialogHooks.h"
#include "table/TableDialogHooks.h"
#include "tournament/logic/MatchGameLogic.h"
#include "tournament/scene/MatchBMLoadEntry.h"
#include "tournament/scene/MatchBMMyInfo.h"
#include "tournament/scene/MatchBMRoomEffect.h"
#include "tournament/scene/MatchBMRoomInfo.h"
#include "tournament/scene/MatchScene.h"
#include "utils/audio/Audio.h"
#include "utils/text/Printed.h"
#include "utils/ui/Anchors.h"
#include "utils/ui/MyPixoUtils.h"

namespace hall::tournament {

namespace {

// Builds the hall in two stages and routes its buttons. init puts up the backdrop, the loading
// cover and the music; the cover's timer later calls initStart, which takes the remaining sheets,
// adds the panels and either starts the scene's logic or asks for my grade again. initFinish_
// marks the end of that second stage, and the way back and the sign-up do nothing before it. The
// scene owns the logic, so the hall looks it up through scene_ whenever it needs it. Leaving ends
// in navigate, which settles the scene's mode before the shell moves on.
constexpr const char* kQuitText = "game_quit_tips";
constexpr const char* kGamePlayingText = "match_game_playing_tip";
constexpr const char* kNoGoldText = "match_join_no_gold_tip";
constexpr const char* kInfoFailText = "match_info_fail_tip";

template <class E>
constexpr int n(E value) {
    return static_cast<int>(value);
}

// A free function, because the base class needs its configuration before this class's own members
// exist. The shell takes its slots from Tag and Z, so changing a value there also changes where
// the shell puts its children.
table::RoomLayerConfig hallConfig() {
    using Tag = MatchBMLayer::Tag;
    using Z = MatchBMLayer::Z;
    table::RoomLayerConfig config;
    table::takeShellSlots<Tag, Z>(config);
    config.goldShortShop = MatchBMLayer::kGoldPage;
    return config;
}

} // namespace

eng::RefPtr<MatchBMLayer> MatchBMLayer::create(MatchScene* scene) {
    eng::RefPtr<MatchBMLayer> hall(new MatchBMLayer(), eng::adopt);
    // The scene is set before init, so whatever init reaches can already find it. When init fails
    // the new hall is dropped and the caller gets null.
    hall->setParentScene(scene);
    return hall->init() ? hall : nullptr;
}

MatchBMLayer::MatchBMLayer() : RoomLayer(hallConfig()) {}

// On a way out releaseResources may have called freeResourse already, so releasing a sheet must
// stand being done twice.
MatchBMLayer::~MatchBMLayer() { freeResourse(); }

bool MatchBMLayer::init() {
    if (!RoomLayer::init()) return false;
    // Taken here and not in initStart, because the loading cover added below shows the same back
    // button before the hall has started.
    backSheet_.take(kBackSheet);
    if (eng::RefPtr<eng::Sprite> ground = eng::Sprite::create(kBackdrop)) {
        ground->setPosition(visible_.width / 2, visible_.height / 2);
        addChild(ground, n(Z::Backdrop));
    }
    entryLoading();
    Audio::getInstance()->stopMusic();
    Audio::getInstance()->playMusic(kMusic, true);
    return true;
}

MatchGameLogic* MatchBMLayer::logic() const { return scene_ ? scene_->getGameLogic() : nullptr; }
MatchBMMyInfo* MatchBMLayer::getMyInfo() const { return getChildByTag<MatchBMMyInfo>(n(Tag::MyInfo)); }
MatchBMRoomInfo* MatchBMLayer::getRoomInfo() const { return getChildByTag<MatchBMRoomInfo>(n(Tag::RoomInfo)); }

// --- the start ---

void MatchBMLayer::entryLoading() {
    loadingMode_ = true;
    // A second call sets the loading mode again but keeps the cover that is already up, so its
    // timer is not doubled.
    if (getChildByTag(n(Tag::LoadEntry))) return;
    if (eng::RefPtr<MatchBMLoadEntry> cover = MatchBMLoadEntry::create(this))
        addChild(cover, n(Z::LoadEntry), n(Tag::LoadEntry));
}

void MatchBMLayer::initStart() {
    // A second start would add the panels twice and send the request or open the connection again.
    if (initFinish_) return;
    Audio::getInstance()->loadEffectStart(kMatchEffects);
    // The lobby's pictures are taken now that the lobby, which frees them when it goes, is gone.
    sheets_.take(kSheet);
    sheets_.take(kInfoSheet);
    addBackButton();
    if (eng::RefPtr<MatchBMMyInfo> mine = MatchBMMyInfo::create(this)) addChild(mine, n(Z::MyInfo), n(Tag::MyInfo));
    if (eng::RefPtr<MatchBMRoomEffect> effect = MatchBMRoomEffect::create())
        addChild(effect, n(Z::RoomEffect), n(Tag::RoomEffect));
    if (eng::RefPtr<MatchBMRoomInfo> panel = MatchBMRoomInfo::create(this))
        addChild(panel, n(Z::RoomInfo), n(Tag::RoomInfo));
    // Back from the table the connection is there: only my grade is asked for again.
    if (scene_ && scene_->getInitFinish()) {
        if (MatchGameLogic* bound = logic()) bound->getGameMsg()->sendGetMatchInfoMsg();
    } else if (scene_) {
        scene_->initLogic();
    }
    // Set last: until here menuBack and signUp ignore their buttons, and navigate treats the hall
    // as not started.
    initFinish_ = true;
}

void MatchBMLayer::addBackButton() {
    // Heights count upwards from the bottom, so the top margin is subtracted: on a screen 480 high
    // the button's corner stands at 468.
    MyPixoUtils::addMenu(
        this, {kBackLeft, visible_.height - kBackTop}, kBackButton, kBackButton, [this](eng::MenuItem*) { menuBack(); },
        -1, anchor::kTopLeft, n(Z::BackMenu));
}

void MatchBMLayer::menuBack() {
    if (initFinish_) displayBackToLobbyConfirm();
}

// --- the sign-up ---

void MatchBMLayer::signUp() {
    MatchGameLogic* bound = logic();
    // Until the grade data has come the button does nothing; once it has come without a next
    // grade, the failure dialog below answers instead.
    if (!initFinish_ || !bound || !bound->getBMData().getInfoFinish()) return;
    const MatchGradeInfo* grade = bound->getBMData().getNextGradeInfo();
    if (!grade) return displayGameBackDialog(textFor(kInfoFailText));
    const std::int64_t entryGold = grade->getEntryGold();
    // Gold equal to the entry price is enough: with a price of 1000, 999 raises the dialog, which
    // names the price, and 1000 goes on to the table.
    if (bound->getMyGameInfo().gold < entryGold)
        return displayGoldNotEnoughDialog(printed(textFor(kNoGoldText), grade->getEntryGold()));
    entryMatchGamePlaying();
}

// The table takes the hall's place, so the hall stays alive until the call that replaced it has returned.
void MatchBMLayer::entryMatchGamePlaying() {
    eng::RefPtr<MatchBMLayer> keep(this);
    if (scene_) scene_->enterMatchGame();
}

void MatchBMLayer::displayGamePlayingDialog() {
    // The order of the two actions matters: the first leaves the game, the second goes back to the
    // table.
    displayDialog(
        textFor(kGamePlayingText), [this](eng::MenuItem*) { exitGame(); },
        [this](eng::MenuItem*) { entryMatchGamePlaying(); }, false);
}

// --- the shop ---

void MatchBMLayer::displayShopLayer(int page) {
    const table::TableDialogHooks& hooks = table::tableDialogHooks();
    // With a shop already open its page is turned instead of a second shop being stacked; without
    // a page hook it stays as it is.
    if (eng::Node* shop = getChildByTag(n(Tag::Shop))) {
        if (hooks.lobbyShopPage) hooks.lobbyShopPage(*shop, page);
        return;
    }
    if (!hooks.lobbyShop) return toast(textFor(kComingSoonText));
    // The shop keeps these callbacks, so they hold the hall weakly: they neither keep it alive nor
    // touch it once it is gone.
    eng::WeakRef<MatchBMLayer> hall(this);
    eng::RefPtr<eng::Node> shop = hooks.lobbyShop(
        page,
        [hall] {
            if (MatchBMLayer* layer = hall.get()) layer->closeShopLayer();
        },
        [hall] {
            if (MatchBMLayer* layer = hall.get()) layer->shopBuyGoldCallBack();
        });
    openPopup(std::move(shop), n(Tag::Shop), n(Z::Shop));
}

void MatchBMLayer::shopBuyGoldCallBack() {
    // The panel reads UserData while signUp reads my gold from the logic, so both are refreshed
    // after a purchase.
    if (MatchBMMyInfo* mine = getMyInfo()) mine->refreashMyInfo();
    if (MatchGameLogic* bound = logic()) bound->refreashMyInfo();
}

void MatchBMLayer::paymentFinished() {
    RoomLayer::paymentFinished();
    shopBuyGoldCallBack();
}

// --- leaving ---

void MatchBMLayer::sendLeaveRequest() { logic()->getGameMsg()->sendLeftMsg(); }
void MatchBMLayer::closeGameConnection() {
    if (scene_) scene_->freeConnect();
}
mjtable::UserInOtherGame MatchBMLayer::otherGameInfo() const { return logic()->getUserInOtherGameInfo(); }
std::string MatchBMLayer::quitConfirmText() const { return textFor(kQuitText); }

// A tournament record answers false whatever the shell says; for the other kinds the shell
// decides.
bool MatchBMLayer::entersOtherGame(int kind) const {
    return kind != table::OtherGameKind::kTournament && RoomLayer::entersOtherGame(kind);
}

void MatchBMLayer::navigate(table::TableExit where, const mjtable::UserInOtherGame& other) {
    // The lobby's and the app's ways out stop it only once the hall has started; the others always.
    const bool lobbyOrQuit = where == table::TableExit::Lobby || where == table::TableExit::QuitApp;
    // For example, Lobby before the start leaves the mode alone, Lobby after it sets Switching,
    // and a move to another game sets Switching in both cases.
    if (scene_ && (initFinish_ || !lobbyOrQuit)) scene_->setSceneMode(MatchSceneMode::Switching);
    RoomLayer::navigate(where, other);
}

void MatchBMLayer::freeResourse() {
    sheets_.release();
    backSheet_.release();
}

} // namespace hall::tournament
