// The login road's decisions.
#include "lobby/login/LoginRoad.h"

#include "lobby/login/LoginLogic.h"

#include <chrono>

namespace hall {

int CaptionDots::tick() {
    if (counter_ >= 1 && counter_ <= 3)
        shown_ = counter_;
    else
        counter_ = 0; // the dots stay as they are for this tick
    ++counter_;
    return shown_;
}

double LoginPoll::steadySeconds() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

LoginPoll::LoginPoll(Clock clock) : clock_(std::move(clock)), started_(clock_()) {}

PollDecision LoginPoll::poll(int status, float elapsed) {
    switch (status) {
    case kLoginDone:
        return {PollAction::EnterLobby, 0};
    case kLoginMustUpdate:
        return {PollAction::OfferUpdate, kButtonUpdate};
    case kLoginFailed:
        return {PollAction::Failed, kButtonFailed};
    case kLoginWrongPassword:
        return {PollAction::WrongPassword, kButtonWrongPassword};
    case kLoginProhibited:
        return {PollAction::Prohibited, kButtonProhibited};
    case kLoginStopped:
        return {PollAction::Stopped, kButtonStopped};
    default:
        break;
    }
    waited_ += elapsed;
    if (waited_ >= kGiveUpAfter && clock_() - started_ >= kGiveUpAfter) return {PollAction::Failed, kButtonFailed};
    return {};
}

CredentialCheck checkCredentials(const std::string& account, const std::string& password) {
    if (account.size() > LoginWire::kAccountField) return CredentialCheck::AccountTooLong;
    if (password.size() > LoginWire::kPasswordField) return CredentialCheck::PasswordTooLong;
    return CredentialCheck::Ok;
}

NewPasswordCheck checkNewPassword(const std::string& password, const std::string& confirmation) {
    if (password != confirmation) return NewPasswordCheck::Mismatch;
    if (password.empty()) return NewPasswordCheck::Empty;
    if (password.size() >= kNewPasswordLimit) return NewPasswordCheck::TooLong;
    return NewPasswordCheck::Ok;
}

const char* textKeyOf(CredentialCheck check) {
    switch (check) {
    case CredentialCheck::AccountTooLong:
        return "login_account_too_long";
    case CredentialCheck::PasswordTooLong:
        return "login_password_too_long";
    case CredentialCheck::Ok:
        break;
    }
    return "";
}

const char* textKeyOf(NewPasswordCheck check) {
    switch (check) {
    case NewPasswordCheck::Mismatch:
        return "change_pwd_mismatch";
    case NewPasswordCheck::Empty:
        return "change_pwd_empty";
    case NewPasswordCheck::TooLong:
        return "change_pwd_too_long";
    case NewPasswordCheck::Ok:
        break;
    }
    return "";
}

} // namespace hall
