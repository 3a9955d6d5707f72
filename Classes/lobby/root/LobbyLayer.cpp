// The lobby root's life: what it loads and builds, what it starts on entry and stops on exit, the page transitions
// between the room grid and the level pages, the layer stack, the decoration and the back key.
#include "lobby/root/LobbyLayer.h"

#include "app/data/UserData.h"
#include "app/nav/EventController.h"
#include "app/nav/Seams.h"
#include "dialogs/base/LobbyCalls.h"
#include "dialogs/shared/ComDialog.h"
#include "dialogs/shared/WaitingLayer.h"
#include "java/CppCallJava.h"
#include "java/JavaCallbacks.h"
#include "lobby/bars/LobbyBeautyGirl.h"
#include "lobby/bars/LobbyInfoLayer.h"
#include "lobby/bars/LobbyMenuLayer.h"
#include "lobby/bars/LobbyUpdateLayer.h"
#include "lobby/extras/SiRenRoom.h"
#include "lobby/rooms/LobbyRoomLayer.h"
#include "lobby/rooms/LobbySubRooms.h"
#include "lobby/root/LobbyDialogHooks.h"
#include "lobby/root/QuitLayer.h"
#include "net/hub/ComMsgReceiver.h"
#include "net/hub/MsgControl.h"
#include "net/hub/SocketWrapper.h"
#include "net/records/rewards/WealthDraw.h"
#include "net/store/DBMsgLogic.h"
#include "utils/audio/Audio.h"
#include "utils/ui/Anchors.h"
#include "utils/ui/AnimatePacker.h"

#include <eng/particle/ParticleSystem.h>
#include <eng/platform/FileUtils.h>
#include <eng/scene/Director.h>
#include <eng/sprite/Sprite.h>
#include <eng/sprite/SpriteFrame.h>

#include <algorithm>
#include <iterator>
#include <thread>

namespace hall {

int LobbyLayer::mEntryLobbyMode = kEntryRoomGrid;

namespace {

// The constructor loads these lists and the destructor releases them, so a name added here is
// covered at both ends.
constexpr const char* kSheets[] = {"lobby_menu.plist", "lobby_room.plist"};
constexpr const char* kAnimations[] = {"action/DrawLotsAction/draw_lots_anim.xml",
                                       "action/xrdbAction/lobby_xrdb_menu.xml"};
constexpr const char* kBackground = "gx_bj.png";
constexpr const char* kMusic = "homebg.mp3";
constexpr const char* kStackSound = "lob_005";
constexpr const char* kSpecialFile = "special_texture_res.png"; // resource-check: skip (a festival edition's extra)
constexpr float kMusicDelay = 1.0f;
constexpr float kPetalsDelay = 4.0f;
constexpr float kGridOutSeconds = 0.3f;
constexpr int kShowSpecial = 1;
constexpr int kJavaFlagOn = 1;

// The petals fall from above the left corner; the clouds drift in from beyond both sides.
constexpr float kPetalsInset = 20;
constexpr float kCloudsOut = 40;
constexpr float kCloudsFrontY = 140;
constexpr float kCloudsBackY = 160;
constexpr const char* kSpecialPetalsFront = "s_game_dt_huaban_qian.plist";
constexpr const char* kSpecialPetalsBack = "s_game_dt_huaban_hou.plist";
constexpr const char* kPetalsFront = "action/lobParticle/game_dt_huaban_qian.plist";
constexpr const char* kPetalsBack = "action/lobParticle/game_dt_huaban_hou.plist";

// The lobby's own scene registration: the navigator builds a new lobby scene on every entry.
const bool kRegistered = [] {
    // The assignment runs as part of initialising kRegistered, so no other code has to call it.
    // The lobby's constructor names the constant only to mark it as used.
    seams().scene(ShellScene::Lobby) = [] { return LobbyLayer::createScene(); };
    return true;
}();

// The loudspeaker strip, when the lobby has one: back in with the main room view, out with a sub-room.
constexpr float kSpeakerSeconds = 0.3f;
// Needs both the strip and its hook; if either is absent the page transition simply goes on
// without it.
void showSpeakerStrip(LobbyLayer& lobby, bool shown) {
    eng::Node* strip = lobby.dialogAt(LobbyTag::Speaker);
    const auto& hook = lobbyDialogHooks().speakerStrip;
    if (strip && hook) hook(*strip, shown, kSpeakerSeconds);
}

} // namespace

// Null comes back only when the scene itself can't be made. If the layer fails, the caller still
// gets a scene, but an empty one.
eng::RefPtr<eng::Scene> LobbyLayer::createScene() {
    eng::RefPtr<eng::Scene> scene = eng::Scene::create();
    if (!scene) return nullptr;
    if (eng::RefPtr<LobbyLayer> layer = create()) scene->addChild(layer);
    return scene;
}

eng::RefPtr<LobbyLayer> LobbyLayer::create() { return eng::make<LobbyLayer>(); }

LobbyLayer::LobbyLayer() {
    (void)kRegistered;
    SiRenRoomMsg::getInstance();
    eng::SpriteFrameCache& frames = eng::SpriteFrameCache::instance();
    for (const char* sheet : kSheets) frames.addSpriteFramesWithFile(sheet);
    for (const char* animation : kAnimations) AnimatePacker::getInstance()->loadAnimations(animation);
}

LobbyLayer::~LobbyLayer() {
    SiRenRoomMsg::desInstance();
    if (VoiceKit::VKPlayerManager* players = VoiceKit::VKPlatform::getSingletonPtr()->getPlayerManager())
        players->delCPLoginListern(this);
    // Requests and registrations are held in the hub by object and handler, so they are withdrawn
    // here before the object goes; an answer arriving later would otherwise call into freed
    // memory. A new request made with this handler needs its own cancel beside these.
    MsgControl& hub = *MsgControl::getInstance();
    hub.cancelCheckBindPopupReq(this, &LobbyLayer::lobMsgNotice);
    hub.cancelGetUserAssets(this, &LobbyLayer::lobMsgNotice);
    hub.cancelGetTopList(this, &LobbyLayer::lobMsgNotice);
    hub.cancleGameInviteReq(this, &LobbyLayer::lobMsgNotice);
    hub.unregAllFor(this);
    DBMsgLogic::getInstance()->clearObserveUserMsg(this, &LobbyLayer::lobbyUserNotice);
    // A lobby built before this one went (the navigator builds the next scene first) owns the shared links now.
    if (UserData::getInstance()->getLobbyLayer() == this) {
        unlinkServices();
        UserData::getInstance()->setLobbyLayer(nullptr);
    }
    cleanLayerStack();
    eng::SpriteFrameCache& frames = eng::SpriteFrameCache::instance();
    for (const char* sheet : kSheets) frames.removeSpriteFramesFromFile(sheet);
    for (const char* animation : kAnimations) AnimatePacker::getInstance()->freeAnimations(animation);
}

bool LobbyLayer::init() {
    if (!Layer::init()) return false;
    const eng::Director& director = eng::Director::instance();
    visibleSize_ = director.getVisibleSize();
    visibleOrigin_ = director.getVisibleOrigin();
    listenToTouches(true);
    listenToKeys();
    // Made before any dialog can open: enterBCSLayer and the two accessors dereference these
    // records without a test.
    bcsInfo_ = std::make_unique<GetBCSListInfoRsp>();
    bcsResult_ = std::make_unique<GetBCSInfoRsp>();
    UserData& user = *UserData::getInstance();
    // From here on this lobby owns the shared links. The destructor of an older lobby compares
    // itself with this pointer, finds another one and leaves the calls set by linkServices below
    // alone.
    user.setLobbyLayer(this);
    user.setHasNotice(false);
    // The path lookup gives an empty text for a file that isn't there, so the flag tells whether
    // the extra exists. playParticle reads it later.
    user.setHasSpecialFile(!eng::FileUtils::instance().fullPathForFilename(kSpecialFile).empty());
    linkServices();
    cleanLayerStack();
    if (auto background = eng::Sprite::create(kBackground)) {
        background->setAnchorPoint(anchor::kMiddleBottom);
        background->setPosition(visibleSize_.width / 2, 0);
        addChild(background, LobbyZ::Background, LobbyTag::Background);
    }
    initLobView();
    playLater();
    return true;
}

// The calls the shared dialogs, the push receiver and the Java side make on the live lobby.
void LobbyLayer::linkServices() {
    // These functions hold a bare pointer to the lobby and are kept by objects that outlive it.
    // Each link added here therefore needs its counterpart in unlinkServices.
    LobbyCalls& calls = lobbyCalls();
    calls.closeSettingLayer = [this] { closeSettingLayer(); };
    calls.enterChangePwdLayer = [this] { enterChangePwdLayer(); };
    calls.popLayerTag = [this](int tag) { dropLayerTag(tag); };
    java_callbacks::lobbyLinks().refreshLobbyHead = [this] { startRefreshPic(); };
    ComMsgReceiver::getInstance()->services().openVipPurchase = [this] { enterBuyVipLayer(0, 1); };
}

void LobbyLayer::unlinkServices() {
    // Assigning a fresh record empties all its calls at once, including ones linkServices may set
    // in future.
    lobbyCalls() = LobbyCalls{};
    java_callbacks::lobbyLinks().refreshLobbyHead = nullptr;
    ComMsgReceiver& receiver = *ComMsgReceiver::getInstance();
    receiver.services().openVipPurchase = nullptr;
    receiver.clearGetGemNotify();
    receiver.clearOtherMessageNotify();
    receiver.clearInitSessionNotify();
    receiver.clearFeePushNotify(this);
}

void LobbyLayer::playLater() {
    // Music and petals wait on named timers of this layer, one and four seconds after the build;
    // the clouds start at once.
    scheduleOnce([this](float) { playMusice(); }, kMusicDelay, "music");
    scheduleOnce([this](float) { playParticle(); }, kPetalsDelay, "petals");
    playParticle1();
}

void LobbyLayer::onEnter() {
    Layer::onEnter();
    // Set on entry and cleared on exit, so fee pushes reach the lobby only while it is on stage.
    // The lobby is also passed as the owner, which the clearing calls name. The handler takes a
    // pointer because null has a meaning of its own there.
    ComMsgReceiver::getInstance()->setFeePushNotify([this](const FeePush& push) { lobFeePush(&push); }, this);
    initMsgReceiver();
    // The flag is true for the first lobby after a login, and firstEntryWork lowers it, so a lobby
    // built on the way back from a game skips that work.
    if (UserData::getInstance()->getFirstLobby()) firstEntryWork();
    MsgControl& hub = *MsgControl::getInstance();
    // Asked on each entry, not just the first, so that the values are fetched again after a game.
    // Both answers arrive in lobMsgNotice.
    hub.getUserAssetsReq(this, &LobbyLayer::lobMsgNotice);
    hub.getTopList(this, &LobbyLayer::lobMsgNotice);
}

// Once after each login: the voice login, the lobby connection and the session (the push receiver takes its answer).
void LobbyLayer::firstEntryWork() {
    VKLogin();
    UserData::getInstance()->setFirstLobby(false);
    // The connection is started before the session is requested; keep this order.
    SocketWrapper::getInstance()->lobConnect();
    MsgControl::getInstance()->getInitSession();
}

void LobbyLayer::onExit() {
    ComMsgReceiver::getInstance()->clearFeePushNotify(this);
    Layer::onExit();
}

bool LobbyLayer::onTouchBegan(eng::Touch&) { return true; }
void LobbyLayer::onTouchMoved(eng::Touch&) {}
void LobbyLayer::onTouchEnded(eng::Touch&) {}

// --- the fixed children and the pages ---

LobbyMenuLayer* LobbyLayer::menuBar() const { return getChildByTag<LobbyMenuLayer>(LobbyTag::MenuBar); }
LobbyInfoLayer* LobbyLayer::infoBar() const { return getChildByTag<LobbyInfoLayer>(LobbyTag::InfoBar); }
LobbyUpdateLayer* LobbyLayer::updateButton() const { return getChildByTag<LobbyUpdateLayer>(LobbyTag::UpdateButton); }
LobbyBeautyGirl* LobbyLayer::hostess() const { return getChildByTag<LobbyBeautyGirl>(LobbyTag::Hostess); }
LobbyRoomLayer* LobbyLayer::roomGrid() const { return getChildByTag<LobbyRoomLayer>(LobbyTag::RoomGrid); }

void LobbyLayer::initLobView() {
    // The fixed layers must exist before a page is chosen, because both transitions find them by
    // tag and silently pass over an absent one.
    addFixedLayers();
    // Any mode other than the grid counts as a level page. enterSubRoom only moves the fixed
    // layers aside; it creates no page itself.
    if (mEntryLobbyMode != kEntryRoomGrid)
        enterSubRoom();
    else
        enterMainRoom();
}

void LobbyLayer::addFixedLayers() {
    if (auto menu = LobbyMenuLayer::create()) {
        menu->setParentLayer(this);
        addChild(menu, LobbyZ::MenuBar, LobbyTag::MenuBar);
    }
    if (auto info = LobbyInfoLayer::create()) {
        info->setParentLayer(this);
        addChild(info, LobbyZ::InfoBar, LobbyTag::InfoBar);
        // The first slide-in is started once the bar is in place as a child.
        info->firstInfoIn();
    }
    if (auto girl = LobbyBeautyGirl::create()) {
        girl->setParentLayer(this);
        addChild(girl, LobbyZ::Pages, LobbyTag::Hostess);
    }
    if (auto update = LobbyUpdateLayer::create()) {
        update->setParentLayer(this);
        addChild(update, LobbyZ::UpdateButton, LobbyTag::UpdateButton);
    }
    initMainRoom();
}

void LobbyLayer::enterMainRoom() { mainPageIn(false); }

void LobbyLayer::returnMainRoom() { mainPageIn(true); }

// The grid and the hostess come in; the menu bar's top buttons come in, or back in after a level page.
void LobbyLayer::mainPageIn(bool fromLevelPage) {
    if (LobbyRoomLayer* grid = roomGrid()) grid->firstRoomAction();
    if (LobbyBeautyGirl* girl = hostess()) girl->girlInAction();
    if (LobbyMenuLayer* menu = menuBar()) {
        menu->bottomInAction();
        // The plain entry is for a new lobby, where no buttons are showing yet. Coming back from a
        // level page, the buttons already there go out before the others come in, as they do on
        // the way into the page.
        if (fromLevelPage)
            menu->upOutInAction();
        else
            menu->upInAction();
    }
    if (LobbyInfoLayer* info = infoBar()) info->backMainInfo();
    if (LobbyUpdateLayer* update = updateButton()) update->updateInAction();
    showSpeakerStrip(*this, true);
}

// The counterpart of mainPageIn: what slides in there slides out here. The grid is moved, not
// removed, so returnMainRoom can bring the same one back.
void LobbyLayer::enterSubRoom() {
    if (LobbyRoomLayer* grid = roomGrid()) grid->outRoomAction(kGridOutSeconds);
    if (LobbyBeautyGirl* girl = hostess()) girl->girlOutAction();
    if (LobbyMenuLayer* menu = menuBar()) {
        menu->bottomOutAction();
        menu->upOutInAction();
    }
    if (LobbyInfoLayer* info = infoBar()) info->enterSubInfo();
    if (LobbyUpdateLayer* update = updateButton()) update->updateOutAction();
    showSpeakerStrip(*this, false);
}

void LobbyLayer::initMainRoom() {
    auto grid = LobbyRoomLayer::create();
    if (!grid) return;
    grid->setParentLayer(this);
    // The grid gets its lobby pointer and builds its view before it becomes a child, so it is
    // never in the tree half built.
    grid->initRoomView();
    addChild(grid, LobbyZ::Pages, LobbyTag::RoomGrid);
}

namespace {

// Works for a class with a static create and a setParentLayer taking the lobby. The pointer is set
// before the page is added, so it is there should the page need it on entering. A failed create
// adds nothing.
template <class Page>
void addPage(LobbyLayer& lobby, LobbyTag tag) {
    auto page = Page::create();
    if (!page) return;
    page->setParentLayer(&lobby);
    lobby.addChild(page, LobbyZ::Pages, tag);
}

} // namespace

void LobbyLayer::initSubSRoom() {
    // This page and the one of initSubYRoom share a tag, so the old page goes first whichever it
    // was. Otherwise two pages would lie under one tag and a lookup could find the wrong one.
    removeChildByTag(LobbyTag::LevelPage);
    addPage<LobbySubSRoom>(*this, LobbyTag::LevelPage);
}

void LobbyLayer::initSubYRoom() {
    removeChildByTag(LobbyTag::LevelPage);
    addPage<LobbySubYRoom>(*this, LobbyTag::LevelPage);
}

void LobbyLayer::initSubXlchRoom() {
    // This page has a tag of its own, so only an earlier page of the same kind is replaced; one
    // under LevelPage stays.
    removeChildByTag(LobbyTag::XlchPage);
    addPage<LobbySubXlchRoom>(*this, LobbyTag::XlchPage);
}

void LobbyLayer::initSubFRoom() { addPage<LobbySubFRoom>(*this, LobbyTag::SpareFPage); }
void LobbyLayer::initSubTRoom() { addPage<LobbySubTRoom>(*this, LobbyTag::SpareTPage); }

// --- the layer stack ---

void LobbyLayer::pushLayerStack(int tag) {
    Audio::getInstance()->playEffect(kStackSound);
    layerStack_.push_back(tag);
}

void LobbyLayer::popLayerStack(int tag) {
    if (layerStack_.empty() || layerStack_.back() != tag) return;
    Audio::getInstance()->playEffect(kStackSound);
    layerStack_.pop_back();
}

// Searches from the top, so the newest entry of a tag goes. A reverse iterator's base lies one
// place further on, hence the step before the conversion: with 3, 7, 3, 9 and tag 3 it erases the
// second 3 and leaves 3, 7, 9. An unknown tag changes nothing and makes no sound.
void LobbyLayer::dropLayerTag(int tag) {
    const auto last = std::find(layerStack_.rbegin(), layerStack_.rend(), tag);
    if (last == layerStack_.rend()) return;
    Audio::getInstance()->playEffect(kStackSound);
    layerStack_.erase(std::next(last).base());
}

// Trims from the top only. With 4, 8, 6 where 8 and 6 have no child any more, the stack shrinks to
// 4 and 4 is returned; a stale tag below a live one waits until it surfaces. As 0 stands for an
// empty stack, no dialog may use it as its tag.
int LobbyLayer::topDialogTag() {
    while (!layerStack_.empty() && !getChildByTag(layerStack_.back())) layerStack_.pop_back();
    return layerStack_.empty() ? 0 : layerStack_.back();
}

void LobbyLayer::cleanLayerStack() { layerStack_.clear(); }

void LobbyLayer::renewUserInfo() {
    if (LobbyInfoLayer* info = infoBar()) {
        info->initUserInfo();
        info->setVipCardBg();
    }
}

// Null is passed on as it is; closeBuyVipLayer relies on that to have the head drawn again without
// an answer at hand.
void LobbyLayer::downUserHeadRsp(CCProtocol* node) {
    if (LobbyInfoLayer* info = infoBar()) info->downUserHeadRsp(node);
}

void LobbyLayer::lobQuickStart() { EventController::getInstance()->enterMJGameQuick(); }

// --- music, decoration and the voice login ---

void LobbyLayer::playMusice() {
    Audio::getInstance()->playMusic(kMusic, true);
    CppCallJava& java = *CppCallJava::getInstance();
    // The bind question hangs on the music timer, so it goes out a second after the lobby is
    // built, and only if the Java side has raised its flag.
    if (java.getNeedPopBang() == kJavaFlagOn)
        MsgControl::getInstance()->checkBindPopupReq(this, &LobbyLayer::lobMsgNotice, java.getPlatformId(),
                                                     int(UserData::getInstance()->getId()));
}

// Returns null when the file can't be loaded, which playParticle uses to fall back. The endless
// duration replaces whatever the file says. All these nodes carry tag 0, so they can't be told
// apart by tag.
eng::RefPtr<eng::Node> LobbyLayer::particle(const std::string& file, eng::Vec2 at, LobbyZ z) {
    auto system = eng::ParticleSystem::create(file);
    if (!system) return nullptr;
    system->setDuration(eng::ParticleConfig::kDurationInfinity);
    system->setAnchorPoint(anchor::kBottomLeft);
    system->setPosition(at);
    addChild(system, z, 0);
    return system;
}

void LobbyLayer::playParticle() {
    const UserData& user = *UserData::getInstance();
    // Just above the visible area: with a height of 720 the petals start at 20, 740.
    const eng::Vec2 at(kPetalsInset, visibleSize_.height + kPetalsInset);
    eng::RefPtr<eng::Node> front, back;
    // The special petals need both the switch in the user data and the file found by init.
    if (user.getShowSpecial() == kShowSpecial && user.getHasSpecialFile()) {
        front = particle(kSpecialPetalsFront, at, LobbyZ::FrontParticles);
        back = particle(kSpecialPetalsBack, at, LobbyZ::BackParticles);
    }
    // The fallback works for each layer alone: if only the special front fails to load, the
    // ordinary front is shown with the special back.
    if (!front) front = particle(kPetalsFront, at, LobbyZ::FrontParticles);
    if (!back) back = particle(kPetalsBack, at, LobbyZ::BackParticles);
}

void LobbyLayer::playParticle1() {
    // The clouds start 40 beyond either edge: with a width of 1280 at 1320 on the right and at -40
    // on the left. The front ones lie lower than the back ones.
    const float right = visibleSize_.width + kCloudsOut;
    particle("action/lobParticle/game_dt_yun_you_qian.plist", {right, kCloudsFrontY}, LobbyZ::FrontParticles);
    particle("action/lobParticle/game_dt_yun_you_hou.plist", {right, kCloudsBackY}, LobbyZ::BackParticles);
    particle("action/lobParticle/game_dt_yun_zuo_qian.plist", {-kCloudsOut, kCloudsFrontY}, LobbyZ::FrontParticles);
    particle("action/lobParticle/game_dt_yun_zuo_hou.plist", {-kCloudsOut, kCloudsBackY}, LobbyZ::BackParticles);
}

namespace {
// The voice login's thread sends one command and ends. Nothing waits for it while the hall runs, but it is joined
// before the next one starts and before the process ends, so it never outlives the voice kit it talks to.
class VoiceLoginThread {
public:
    // Destroying a std::thread that is still joinable ends the process, so the join is required
    // and not just tidy.
    ~VoiceLoginThread() { join(); }
    void start(std::thread thread) {
        // Assigning over a joinable thread would also end the process. The price is that a second
        // login blocks its caller until the first command has returned.
        join();
        thread_ = std::move(thread);
    }

private:
    void join() {
        if (thread_.joinable()) thread_.join();
    }
    std::thread thread_;
};

VoiceLoginThread& voiceLoginThread() {
    // Made on first use and destroyed at the end of the process, so it belongs to no single lobby
    // and a lobby can go while a login is still running.
    static VoiceLoginThread thread;
    return thread;
}
} // namespace

void LobbyLayer::VKLogin() {
    VoiceKit::VKPlayerManager* players = VoiceKit::VKPlatform::getSingletonPtr()->getPlayerManager();
    if (!players) return;
    // The listener list has no lock: it is changed here, on the main thread, before the thread starts.
    players->delCPLoginListern(this);
    // The removal just before keeps this lobby in the list once, even if the login is started
    // twice. The destructor takes it out again.
    players->addCPLoginListern(this);
    const int userId = int(UserData::getInstance()->getId());
    // The thread stores its own copies of both texts, so nothing it reads dies with this call.
    // User 1234 logs in as "1234" with the nickname "yv1234".
    voiceLoginThread().start(
        std::thread(&LobbyLayer::VKThread, players, std::to_string(userId), "yv" + std::to_string(userId)));
}

void LobbyLayer::VKThread(VoiceKit::VKPlayerManager* players, const std::string& uid, const std::string& nickname) {
    players->cpLogin(uid, nickname);
}

// The answer changes nothing: without a voice login the voice messages fail on their own. It is not written out
// either, since it carries the player's ids.
void LobbyLayer::onCPLoginListern(VoiceKit::CPLoginResponce*) {}

// --- the back key ---

void LobbyLayer::onKeyReleased(eng::KeyCode key) {
    if (key == eng::KeyCode::Back) backKey();
}

LobbyLayer::BackStep LobbyLayer::backKey() {
    // Clearing the spinner doesn't use up the press; the checks below still run.
    WaitingLayer::dismiss();
    ComDialog& box = *ComDialog::getInstance();
    // A box that reports itself locked swallows the press and stays. Otherwise it is dismissed,
    // and if that is refused the press moves on to the next check.
    if (box.getComDialogStatus() && box.checkDialogLev()) return BackStep::LockedBox;
    if (box.getComDialogStatus() && box.dismiss()) return BackStep::MessageBox;
    // The exit dialog is added without a stack entry, so the stack step below would miss it. A
    // second press on the key therefore closes it here.
    if (auto* quit = getChildByTag<QuitLayer>(LobbyTag::Quit)) {
        quit->dismiss();
        return BackStep::ExitDialog;
    }
    // Only the topmost dialog answers the key: the daily reward is collected when it is on top, not from under
    // another dialog.
    const int top = topDialogTag();
    const LobbyDialogHooks& hooks = lobbyDialogHooks();
    eng::Node* daily = dialogAt(LobbyTag::EverydayReward);
    // The daily reward also answers when the stack is empty, which covers a dialog shown without a
    // tag on it. With no collect hook it is closed like any other dialog by the next step.
    if (daily && hooks.everydayRewardCollect && (top == 0 || top == tagOf(LobbyTag::EverydayReward))) {
        hooks.everydayRewardCollect(*daily);
        return BackStep::DailyReward;
    }
    if (top != 0) {
        const int tag = top;
        // topDialogTag has just trimmed the stack down to this tag, so the last entry is the one
        // to take off.
        layerStack_.pop_back();
        removeChildByTag(tag);
        // No sound and no close callback, but the info bar is drawn again: what the dialog bought or won shows.
        renewUserInfo();
        return BackStep::LayerStack;
    }
    // Reached only with no dialog on the stack, so a page is never left while a dialog covers it.
    if (LobbyInfoLayer* info = infoBar(); info && info->isCanBackMenu()) return BackStep::LevelPage;
    // With this flag raised the Java side handles leaving, and the lobby's own exit dialog isn't
    // shown.
    if (CppCallJava::getInstance()->getNeedExit() == kJavaFlagOn) {
        CppCallJava::getInstance()->thirdExitGame();
        return BackStep::PartnerExit;
    }
    // Added directly and not through addDialog, so it makes no stack sound and leaves no tag. The
    // step is reported even if the dialog couldn't be made.
    if (auto quit = QuitLayer::create()) addChild(quit, LobbyZ::Dialog, LobbyTag::Quit);
    return BackStep::OpenExitDialog;
}

} // namespace hall
