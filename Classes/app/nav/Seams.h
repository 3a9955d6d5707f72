// How the navigator and start-up reach the screens and services built beside the shell: each game hands in its
// entry (create its scene, rebuild its table, send its login), the login road its scenes and login starts, and the
// connection owner, the phone's side and the voice kit their few calls. A hook that nobody has filled means that
// part of the hall is not built: the navigator then keeps the player where they are and says so.
#pragma once

#include <eng/base/Ref.h>

#include <array>
#include <functional>
#include <string>
#include <variant>
#include <vector>

namespace eng {
class Scene;
}

namespace hall {

// The game scenes the navigator keeps a live reference to.
enum class GameScreen { Mahjong, Sichuan, Tournament, Banker, Wheel, Dice, Count };

// The game kind of a game connection (the connection owner keeps it).
enum GameConnectType : int {
    kConnectMahjong = 0,
    kConnectTournament = 1,
    kConnectBanker = 2,
    kConnectWheel = 3,
    kConnectDice = 4,
    kConnectSichuan = 5,
    kConnectPrivateRoom = 6,
    kConnectTypeCount = 7,
};

struct GameEntry {
    // Create-then-init; the scene's init stores it through EventController::setLiveScene and builds its table.
    std::function<eng::RefPtr<eng::Scene>()> create;
    // On the live scene: remove the table layer and add a new one.
    std::function<void(eng::Scene&)> rebuildTable;
};

// The scenes of the login road and the lobby.
enum class ShellScene { Login, Loading, Switch, Lobby, SlotHorse, Count };

// The login logic's starts when the login connection is up.
struct LoginStarts {
    std::function<void()> regMsgCallBack;
    std::function<void()> beginYKLogin;     // visitor login through the partner edition
    std::function<void()> autoAccountLogin; // partner SDK login
    std::function<void()> beginAccountLogin;
    std::function<void()> beginLogin;
};

// The connection owner's calls the shell makes.
struct ConnectionCalls {
    std::function<void()> initialization;
    std::function<void()> startSendTimer;
    std::function<void()> logConnect;
    std::function<void(int kind)> gameConnect;
    std::function<int()> getGameConnectType;
};

// The phone's side (the Java bridge) as the shell uses it.
struct Edition;
struct PhoneCalls {
    std::function<Edition()> edition; // version, release mode, platform and project ids
    std::function<void()> recordValidUser;
    std::function<int()> getNeedSdkLogin;
    std::function<void()> recycle;
};

// The voice kit: settings by number, start, the per-frame pump of its replies and the shutdown.
using VoiceSetting = std::variant<bool, std::string, std::vector<std::string>>;
struct VoiceCalls {
    std::function<void(int setting, const VoiceSetting& value)> setConfig;
    std::function<void()> init;
    std::function<void(float dt)> updateSdk;
    std::function<void()> destory;
};

// The store, the push receiver and the shared toast, filled by their own areas.
struct ServiceCalls {
    std::function<void()> initDBMsgLogic;
    std::function<void()> initMsgReceiver;
    std::function<void(const std::string& text, float fontSize)> showToast;
};

struct Seams {
    std::array<GameEntry, static_cast<std::size_t>(GameScreen::Count)> games;
    std::array<std::function<void()>, kConnectTypeCount> gameLogins; // by connection kind
    std::array<std::function<eng::RefPtr<eng::Scene>()>, static_cast<std::size_t>(ShellScene::Count)> scenes;
    LoginStarts login;
    ConnectionCalls connections;
    PhoneCalls phone;
    VoiceCalls voice;
    ServiceCalls services;

    GameEntry& game(GameScreen screen) { return games[static_cast<std::size_t>(screen)]; }
    std::function<eng::RefPtr<eng::Scene>()>& scene(ShellScene which) {
        return scenes[static_cast<std::size_t>(which)];
    }
};

// The process's seams. Areas fill their hooks before start-up (a static registrar in their own source will do).
Seams& seams();

} // namespace hall
