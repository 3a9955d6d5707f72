// The hall's one scene navigator and the main-thread queue of connection-up events. Every way into the login
// scenes, the lobby and each game goes through here: it reports a real player to the partner SDK where a game is
// played online, sets the entry in the room catalogue, rebuilds a game's live scene or creates it. The network's
// task thread queues "login connection up" (100) and "game connection up" (101); a 0.1 s timer on the main thread
// takes one per tick and starts the login or the game login of the connection's kind.
#pragma once

#include "app/nav/Seams.h"
#include "utils/notify/Notification.h"

#include <eng/scene/Node.h>
#include <eng/scene/Scheduler.h>

#include <array>
#include <deque>
#include <mutex>

namespace hall {

class GameData;

class EventController : public eng::Node {
public:
    static constexpr float kEventInterval = 0.1f;
    static constexpr float kDelayedEntry = 0.1f;

    static EventController* getInstance();
    static void desInstance();
    explicit EventController(eng::Scheduler& scheduler);
    ~EventController() override;

    // The live scene of a game, not owned: the scene stores itself when it is initialised and clears the reference
    // when it is destroyed.
    eng::Scene* getLiveScene(GameScreen screen) const { return live_[static_cast<std::size_t>(screen)]; }
    void setLiveScene(GameScreen screen, eng::Scene* scene) { live_[static_cast<std::size_t>(screen)] = scene; }
    eng::Scene* getGameScene() const { return getLiveScene(GameScreen::Mahjong); }

    // Connection requests: listen for the connection-up notice, then open the connection.
    void loginConnect();
    void MJGameConnect() { gameConnect(kConnectMahjong); }
    void MatchGameConnect() { gameConnect(kConnectTournament); }
    void TTZGameConnect() { gameConnect(kConnectBanker); }
    void BenzGameConnect() { gameConnect(kConnectWheel); }
    void YBaoGameConnect() { gameConnect(kConnectDice); }
    void XLCHGameConnect() { gameConnect(kConnectSichuan); }
    void SiRenRoomConnect() { gameConnect(kConnectPrivateRoom); }

    // Game entries.
    void enterMJGameOffline();
    void enterMJGameQuick();
    void enterMJGame() { enterMJGameQuick(); }
    void enterMJGameByGameId(int gameId);
    void enterSiRenRoom(int gameId);
    void enterInviteGame();
    void enterXLCHGameQuick();
    void enterXlchGame(int gameId);
    void enterMatchBM();
    void enterTTZ();
    void enterBenz();
    void enterYBao();
    void enterSlotHorse();

    // The login road and the lobby.
    void enterLoginScene();
    void enterMainScene();
    void enterLoadingScene();
    void reEnterMainScene();
    void switchEnterMainScene();
    void bindingEnterMainScene();
    void sdkEnterMainScene();
    void travellerEnterMainScene();
    void accountLoginScene();
    void pwdLoginScene() { accountLoginScene(); }
    void enterSwitchScene();
    void enterLobby();
    void displayReLoginView();

    // Entries the Java side asks for, made 0.1 s later on the main thread; a second request within that time
    // restarts the wait, so the entry is made once.
    void enterDelayMainScene();
    void enterDelayReloginMainScene();
    void displayDelayLoginViewe();

    // The connected-event queue.
    void startEventTimer();
    void stopEventTimer();
    // Any thread (the network's task thread): queues a copy of the notice.
    void handleNotification(Notification* notice);
    void eventCallback(float) { eventDispatcher(); }
    // Main thread: handles at most one queued notice.
    void eventDispatcher();
    std::size_t queuedEvents();

private:
    void gameConnect(int kind);
    // Rebuilds the live scene's table or creates the scene; false when the game is not built.
    bool showGame(GameScreen screen);
    bool isBuilt(GameScreen screen) const;
    // The steps every game entry shares: refuse a game not built, report the player, set the entry, show it.
    void enterGame(GameScreen screen, bool reportsPlayer, const std::function<void(GameData&)>& entry);
    void refuseUnbuilt();
    void replaceWith(ShellScene which);
    void recordValidUser();
    void handleLoginConnected();
    void handleGameConnected();

    eng::TimerGroup timers_;
    std::array<eng::Scene*, static_cast<std::size_t>(GameScreen::Count)> live_{};
    std::recursive_mutex queueMutex_;
    std::deque<eng::RefPtr<Notification>> queue_;
};

} // namespace hall
