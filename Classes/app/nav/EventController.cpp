// The navigator's entries and the connected-event queue.
#include "app/nav/EventController.h"

#include "app/Texts.h"
#include "app/data/GameData.h"
#include "app/data/UserData.h"
#include "app/nav/ShellToast.h"

#include <eng/scene/Director.h>
#include <eng/scene/Scene.h>

namespace hall {

namespace {

// Moves the player between scenes and starts the right login once a connection is up. Game entries
// go through enterGame, which prepares GameData and then rebuilds the live scene or creates one;
// most login and lobby entries set flags in UserData and go through replaceWith. Connecting
// registers this object as a listener, handleNotification queues a copy of the notice, and the
// event timer takes the queue down one notice at a time. The login started then depends on the
// flags the entry left in UserData, so these must be set before the connection comes up. Screens
// and services are reached through the hooks in seams().
constexpr const char* kEventTimer = "eventCallback";
constexpr const char* kEnterTimer = "enterCallback";
constexpr const char* kReloginTimer = "enterReloginCallback";
constexpr const char* kLoginViewTimer = "displayLoginView";
constexpr const char* kNotBuiltText = "game_not_ready";
constexpr float kToastFontSize = 22;

// Login types of the player record.
enum SdkLoginType { kPlainEntry = 0, kPartnerSdk = 1, kAccountSwitch = 2, kPartnerBinding = 3, kVisitor = 4 };
constexpr int kShowReloginView = 3;

eng::RefPtr<EventController>& slot() {
    static eng::RefPtr<EventController> instance;
    return instance;
}

// Calling an empty std::function throws std::bad_function_call, so an unfilled hook is skipped
// here.
void call(const std::function<void()>& hook) {
    if (hook) hook();
}

} // namespace

EventController* EventController::getInstance() {
    // The registry is made first, so that at process end it is destroyed after the navigator, whose destructor
    // unregisters from it.
    NotificationWrapper::getInstance();
    if (!slot())
        slot() =
            eng::RefPtr<EventController>(new EventController(eng::Director::instance().getScheduler()), eng::adopt);
    return slot().get();
}

void EventController::desInstance() { slot().reset(); }

EventController::EventController(eng::Scheduler& scheduler) : timers_(scheduler) {}

// The registry was given a plain this pointer, so the listener has to be taken out before the
// object is gone.
EventController::~EventController() {
    stopEventTimer();
    NotificationWrapper::getInstance()->unregisterNotificationListener(this);
}

// --- connections ---

void EventController::loginConnect() {
    // LoginLogic::setLoginStatus(-1) belongs to the login road; it waits from its own start.
    NotificationWrapper::getInstance()->registerNotificationListener(kNoticeLoginConnected, this,
                                                                     &EventController::handleNotification);
    // Connecting comes after registering; the other way round, a fast connection could post its
    // notice before anyone listens.
    call(seams().connections.logConnect);
}

// The kind goes to the connection owner and is not kept here; handleGameConnected asks the owner
// for it again when the notice is handled.
void EventController::gameConnect(int kind) {
    NotificationWrapper::getInstance()->registerNotificationListener(kNoticeGameConnected, this,
                                                                     &EventController::handleNotification);
    if (seams().connections.gameConnect) seams().connections.gameConnect(kind);
}

// --- game entries ---

bool EventController::isBuilt(GameScreen screen) const {
    const GameEntry& entry = seams().game(screen);
    // Both hooks are required, since showGame calls one or the other without checking, depending
    // on whether the scene is live.
    return entry.create && entry.rebuildTable;
}

// Uses the shared toast when its hook is filled and otherwise the shell's own, so the player gets
// the text either way.
void EventController::refuseUnbuilt() {
    const std::string& text = textFor(kNotBuiltText);
    if (seams().services.showToast)
        seams().services.showToast(text, kToastFontSize);
    else
        showShellToast(text, kToastFontSize);
}

void EventController::recordValidUser() { call(seams().phone.recordValidUser); }

// Expects a game that passed isBuilt. A live scene is kept and just gets a new table, so the
// director is not asked to change scenes.
bool EventController::showGame(GameScreen screen) {
    GameEntry& entry = seams().game(screen);
    if (eng::Scene* live = getLiveScene(screen)) {
        entry.rebuildTable(*live);
        return true;
    }
    eng::RefPtr<eng::Scene> scene = entry.create();
    if (!scene) return false; // the running scene stays; nothing retries
    setLiveScene(screen, scene.get());
    eng::Director::instance().replaceScene(scene);
    return true;
}

// The order matters. An unbuilt game is refused before the player is reported or GameData is
// touched, and the entry settings are written before showGame, because creating or rebuilding the
// scene builds a table that may read them. If creation fails, the settings stay changed.
void EventController::enterGame(GameScreen screen, bool reportsPlayer, const std::function<void(GameData&)>& entry) {
    if (!isBuilt(screen)) return refuseUnbuilt();
    if (reportsPlayer) recordValidUser();
    if (entry) entry(*GameData::getInstance());
    showGame(screen);
}

void EventController::enterMJGameOffline() {
    enterGame(GameScreen::Mahjong, false, [](GameData& data) {
        data.offLineEntrySetting();
        // Each Mahjong entry writes this flag, true or false. GameData is shared between entries,
        // so a value left by enterSiRenRoom would otherwise carry over into the next ordinary
        // game.
        data.setIsSiRenRoom(false);
    });
}

void EventController::enterMJGameQuick() {
    enterGame(GameScreen::Mahjong, true, [](GameData& data) {
        data.quickEntrySetting();
        data.setIsSiRenRoom(false);
    });
}

void EventController::enterMJGameByGameId(int gameId) {
    enterGame(GameScreen::Mahjong, true, [gameId](GameData& data) {
        data.normalEntrySetting(gameId);
        data.setIsSiRenRoom(false);
    });
}

void EventController::enterSiRenRoom(int gameId) {
    enterGame(GameScreen::Mahjong, true, [gameId](GameData& data) {
        data.normalEntrySetting(gameId);
        data.setIsSiRenRoom(true);
    });
}

void EventController::enterInviteGame() {
    enterGame(GameScreen::Mahjong, true, [](GameData& data) {
        data.inviteGameSetting();
        data.setIsSiRenRoom(false);
    });
}

void EventController::enterXLCHGameQuick() {
    enterGame(GameScreen::Sichuan, true, [](GameData& data) { data.quickEntryXLCHSetting(); });
}

void EventController::enterXlchGame(int gameId) {
    enterGame(GameScreen::Sichuan, true, [gameId](GameData& data) { data.normalEntrySetting(gameId); });
}

void EventController::enterMatchBM() {
    enterGame(GameScreen::Tournament, false, [](GameData& data) { data.matchEntrySetting(); });
}

// No entry function is passed for this game or the next two, so GameData is left as it was.
void EventController::enterTTZ() { enterGame(GameScreen::Banker, true, nullptr); }

void EventController::enterBenz() { enterGame(GameScreen::Wheel, true, nullptr); }

void EventController::enterYBao() { enterGame(GameScreen::Dice, true, nullptr); }

// The prototype race scene, created anew every time.
void EventController::enterSlotHorse() { replaceWith(ShellScene::SlotHorse); }

// --- the login road and the lobby ---

void EventController::replaceWith(ShellScene which) {
    // An unfilled hook shows the refusal text; a hook that returns no scene leaves the current one
    // running without a message.
    auto& create = seams().scene(which);
    if (!create) return refuseUnbuilt();
    if (eng::RefPtr<eng::Scene> scene = create()) eng::Director::instance().replaceScene(scene);
}

// Uses runWithScene where the later entries use replaceScene. An unfilled hook is passed over
// without a toast.
void EventController::enterLoginScene() {
    UserData::getInstance()->setSwitchAccount(false);
    UserData::getInstance()->setSdkLoginType(kPlainEntry);
    if (auto& create = seams().scene(ShellScene::Login))
        if (eng::RefPtr<eng::Scene> scene = create()) eng::Director::instance().runWithScene(scene);
}

void EventController::enterMainScene() {
    UserData::getInstance()->setSwitchAccount(false);
    UserData::getInstance()->setSdkLoginType(kPlainEntry);
    if (auto& create = seams().scene(ShellScene::Loading))
        if (eng::RefPtr<eng::Scene> scene = create()) eng::Director::instance().runWithScene(scene);
}

void EventController::enterLoadingScene() { replaceWith(ShellScene::Loading); }

// Unlike enterMainScene, this leaves SwitchAccount as it stands, and handleLoginConnected will
// still read it.
void EventController::reEnterMainScene() {
    UserData::getInstance()->setSdkLoginType(kPlainEntry);
    replaceWith(ShellScene::Loading);
}

void EventController::switchEnterMainScene() {
    UserData::getInstance()->setSdkLoginAccount(true);
    UserData::getInstance()->setSdkLoginType(kAccountSwitch);
    replaceWith(ShellScene::Loading);
}

void EventController::bindingEnterMainScene() {
    UserData::getInstance()->setSdkLoginAccount(true);
    UserData::getInstance()->setSdkLoginType(kPartnerBinding);
    replaceWith(ShellScene::Loading);
}

void EventController::sdkEnterMainScene() {
    UserData::getInstance()->setSdkLoginType(kPartnerSdk);
    replaceWith(ShellScene::Loading);
}

// The visitor type makes handleLoginConnected choose beginYKLogin, provided the phone side reports
// that an SDK login is needed.
void EventController::travellerEnterMainScene() {
    UserData::getInstance()->setSdkLoginType(kVisitor);
    replaceWith(ShellScene::Loading);
}

void EventController::accountLoginScene() {
    UserData::getInstance()->keySetRsp.UserKey = "";
    // With this flag set, a login that needs no SDK goes to beginAccountLogin instead of
    // beginLogin.
    UserData::getInstance()->setSwitchAccount(true);
    replaceWith(ShellScene::Loading);
}

void EventController::enterSwitchScene() { replaceWith(ShellScene::Switch); }

void EventController::enterLobby() { replaceWith(ShellScene::Lobby); }

// Changes no scene itself; it just leaves the status in the player record for whoever reads it.
void EventController::displayReLoginView() { UserData::getInstance()->setSdkLoginStatus(kShowReloginView); }

// Each of the three delayed entries has its own timer key, so asking for one does not restart or
// cancel the wait of another.
void EventController::enterDelayMainScene() {
    timers_.scheduleOnce(
        kEnterTimer,
        [this](float) {
            timers_.unschedule(kEnterTimer);
            switchEnterMainScene();
        },
        kDelayedEntry);
}

void EventController::enterDelayReloginMainScene() {
    timers_.scheduleOnce(
        kReloginTimer,
        [this](float) {
            timers_.unschedule(kReloginTimer);
            sdkEnterMainScene();
        },
        kDelayedEntry);
}

void EventController::displayDelayLoginViewe() {
    timers_.scheduleOnce(
        kLoginViewTimer,
        [this](float) {
            timers_.unschedule(kLoginViewTimer);
            replaceWith(ShellScene::Login);
        },
        kDelayedEntry);
}

// --- the connected-event queue ---

void EventController::startEventTimer() {
    // One notice is taken per tick, so three notices queued together need about 0.3 s to be
    // handled.
    timers_.schedule(
        kEventTimer, [this](float dt) { eventCallback(dt); }, kEventInterval);
}

void EventController::stopEventTimer() { timers_.unschedule(kEventTimer); }

void EventController::handleNotification(Notification* notice) {
    if (!notice) return;
    // The incoming notice stays with its sender; the queue keeps a copy of its id.
    eng::RefPtr<Notification> copy(new Notification(notice->id(), new TValPkg(0), 0), eng::adopt);
    // The copy is built before locking, which keeps the lock down to the push itself.
    std::lock_guard lock(queueMutex_);
    queue_.push_back(std::move(copy));
}

std::size_t EventController::queuedEvents() {
    std::lock_guard lock(queueMutex_);
    return queue_.size();
}

void EventController::eventDispatcher() {
    eng::RefPtr<Notification> notice;
    {
        std::lock_guard lock(queueMutex_);
        if (queue_.empty()) return;
        // Moved out before pop_front, so the local reference keeps the notice alive after its
        // queue entry is destroyed.
        notice = std::move(queue_.front());
        queue_.pop_front();
    }
    // Handled outside the lock, so the login and game code never runs holding it.
    if (notice->id() == kNoticeLoginConnected)
        handleLoginConnected();
    else if (notice->id() == kNoticeGameConnected)
        handleGameConnected();
}

// regMsgCallBack runs before any login start. An unfilled getNeedSdkLogin counts as 0, which leads
// to the ordinary login.
void EventController::handleLoginConnected() {
    const LoginStarts& login = seams().login;
    call(login.regMsgCallBack);
    UserData* user = UserData::getInstance();
    const int needSdkLogin = seams().phone.getNeedSdkLogin ? seams().phone.getNeedSdkLogin() : 0;
    // With needSdkLogin 1, login type 4 starts beginYKLogin and any other type autoAccountLogin.
    // With any other value the type is ignored and SwitchAccount decides.
    if (needSdkLogin == 1)
        call(user->getSdkLoginType() == kVisitor ? login.beginYKLogin : login.autoAccountLogin);
    else
        call(user->getSwitchAccount() ? login.beginAccountLogin : login.beginLogin);
}

void EventController::handleGameConnected() {
    if (!seams().connections.getGameConnectType) return;
    // Asked now, because the queued copy carries nothing but the notice id. The result is the
    // owner's kind at this moment, not at the time the notice was posted.
    const int kind = seams().connections.getGameConnectType();
    // The kind indexes gameLogins, so it must lie in 0 to 6; a negative value would turn into a
    // huge index in the cast below.
    if (kind < 0 || kind >= kConnectTypeCount) return; // no game login for an unknown kind
    call(seams().gameLogins[static_cast<std::size_t>(kind)]);
}

} // namespace hall
