// The decisions of the login road's screens, apart from their nodes: the loading caption's dots, what the loading
// scene does with each login status it polls (and when a login left waiting counts as failed), and the checks of
// the account and password dialogs' typed texts.
#pragma once

#include <functional>
#include <string>

namespace hall {

// The three dots after the loading caption: one, two, three, three, one, two, ... on successive ticks.
class CaptionDots {
public:
    // The caption was just built: no dot shows.
    void reset() { counter_ = 1; }
    // One tick: how many dots show now.
    int tick();
    int shown() const { return shown_; }

private:
    int counter_ = 1;
    int shown_ = 0;
};

// What the loading scene does after one poll of the login status.
enum class PollAction {
    Wait,          // nothing yet; the poll goes on
    EnterLobby,    // preload, then the lobby
    OfferUpdate,   // the new version's text, then the download view
    Failed,        // the failure message, then leave
    WrongPassword, // the message, then the account dialog
    Prohibited,    // the prohibition text, then leave
    Stopped,       // the service-stopped text, then leave
};

struct PollDecision {
    PollAction action = PollAction::Wait;
    int buttonTag = 0; // the message box button's tag (0 when no box)
};

// Message box button tags of the loading scene.
enum LoadingButton : int {
    kButtonFailed = 112,
    kButtonWrongPassword = 113,
    kButtonProhibited = 114,
    kButtonStopped = 115,
    kButtonUpdate = 116,
    kButtonCancelUpdate = 125,
};

class LoginPoll {
public:
    // A login neither answered nor failed after this long (a silent server, a refused or lost connection, which
    // report nothing) counts as failed.
    static constexpr float kGiveUpAfter = 20;
    // Seconds by the wall clock, from any start.
    using Clock = std::function<double()>;
    static double steadySeconds();

    // The wait is counted twice: by the polls' game time and by `clock` from the poll's making. A login gives up only
    // once both have passed the limit, since a server's silence is real time, and a stepped hall runs its game
    // time far ahead of it.
    explicit LoginPoll(Clock clock = steadySeconds);
    // One poll, `elapsed` seconds of game time after the previous one (or the scene's start).
    PollDecision poll(int status, float elapsed);
    float waited() const { return waited_; }

private:
    Clock clock_;
    double started_ = 0;
    float waited_ = 0;
};

// The account dialog's check: the login request holds at most 32 bytes of account and 33 of password.
enum class CredentialCheck { Ok, AccountTooLong, PasswordTooLong };
CredentialCheck checkCredentials(const std::string& account, const std::string& password);

// The password change dialog's check.
enum class NewPasswordCheck { Ok, Mismatch, Empty, TooLong };
NewPasswordCheck checkNewPassword(const std::string& password, const std::string& confirmation);
constexpr std::size_t kNewPasswordLimit = 34; // this many bytes or more is too long

// The text keys of the road's toasts and hints.
const char* textKeyOf(CredentialCheck check);
const char* textKeyOf(NewPasswordCheck check);

} // namespace hall
