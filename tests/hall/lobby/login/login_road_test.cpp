// The login road's decisions: the caption's dots, what each polled login status leads to (and when a login left
// waiting counts as failed), and the checks of the typed account, password and new password.
#include "lobby/login/LoginLogic.h"
#include "lobby/login/LoginRoad.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace hall {
namespace {

TEST(CaptionDots, CycleOneTwoThreeThree) {
    CaptionDots dots;
    dots.reset();
    std::vector<int> shown;
    shown.reserve(10);
    for (int tick = 0; tick < 10; ++tick) shown.push_back(dots.tick());
    EXPECT_EQ(shown, (std::vector<int>{1, 2, 3, 3, 1, 2, 3, 3, 1, 2}));
}

TEST(LoginPoll, EachStatusHasItsActionAndButton) {
    struct Case {
        int status;
        PollAction action;
        int tag;
    };
    const Case cases[] = {
        {kLoginDone, PollAction::EnterLobby, 0},
        {kLoginMustUpdate, PollAction::OfferUpdate, kButtonUpdate},
        {kLoginFailed, PollAction::Failed, kButtonFailed},
        {kLoginWrongPassword, PollAction::WrongPassword, kButtonWrongPassword},
        {kLoginProhibited, PollAction::Prohibited, kButtonProhibited},
        {kLoginStopped, PollAction::Stopped, kButtonStopped},
        {kLoginWaiting, PollAction::Wait, 0},
        {3, PollAction::Wait, 0}, // not a status of the login: the poll goes on
    };
    for (const Case& c : cases) {
        LoginPoll poll;
        const PollDecision decision = poll.poll(c.status, 2);
        EXPECT_EQ(decision.action, c.action) << "status " << c.status;
        EXPECT_EQ(decision.buttonTag, c.tag) << "status " << c.status;
    }
}

// Polls two seconds apart by game time and by the wall clock alike.
struct SteadyPolls {
    double wall = 0;
    LoginPoll poll{[this] { return wall; }};
    PollDecision next(int status) {
        wall += 2;
        return poll.poll(status, 2);
    }
};

TEST(LoginPoll, ALoginLeftWaitingFailsAtTheLimitAndNotBefore) {
    SteadyPolls polls;
    const int count = static_cast<int>(LoginPoll::kGiveUpAfter / 2);
    for (int i = 1; i < count; ++i) ASSERT_EQ(polls.next(kLoginWaiting).action, PollAction::Wait) << "poll " << i;
    const PollDecision last = polls.next(kLoginWaiting);
    EXPECT_EQ(last.action, PollAction::Failed);
    EXPECT_EQ(last.buttonTag, kButtonFailed);
}

// A stepped hall runs its game time far ahead of a server: the wait ends only when the server has been silent for
// the limit by the wall clock too, and it does not wait for the game time either.
TEST(LoginPoll, TheGiveUpWaitsForTheLimitByGameTimeAndByTheWallClock) {
    double wall = 0;
    LoginPoll poll([&wall] { return wall; });
    EXPECT_EQ(poll.poll(kLoginWaiting, LoginPoll::kGiveUpAfter + 5).action, PollAction::Wait);
    wall = LoginPoll::kGiveUpAfter - 0.5;
    EXPECT_EQ(poll.poll(kLoginWaiting, 2).action, PollAction::Wait);
    wall = LoginPoll::kGiveUpAfter;
    EXPECT_EQ(poll.poll(kLoginWaiting, 2).action, PollAction::Failed);

    LoginPoll stepped([&wall] { return wall; });
    wall += 60;
    EXPECT_EQ(stepped.poll(kLoginWaiting, 2).action, PollAction::Wait);
}

TEST(LoginPoll, AnAnswerJustBeforeTheLimitIsStillActedOn) {
    LoginPoll poll([] { return 0.0; });
    for (int i = 0; i < 9; ++i) poll.poll(kLoginWaiting, 2);
    EXPECT_EQ(poll.poll(kLoginDone, 2).action, PollAction::EnterLobby);
}

TEST(CredentialCheck, TheLoginRequestsFieldsBoundTheTypedTexts) {
    const std::string a32(32, 'a'), a33(33, 'a'), p33(33, 'p'), p34(34, 'p');
    EXPECT_EQ(checkCredentials(a32, p33), CredentialCheck::Ok);
    EXPECT_EQ(checkCredentials("", ""), CredentialCheck::Ok);
    EXPECT_EQ(checkCredentials(a33, p33), CredentialCheck::AccountTooLong);
    EXPECT_EQ(checkCredentials(a32, p34), CredentialCheck::PasswordTooLong);
    EXPECT_EQ(checkCredentials(a33, p34), CredentialCheck::AccountTooLong);
    // Bytes count, not characters: eleven Chinese characters are 33 bytes.
    std::string chinese;
    for (int i = 0; i < 11; ++i) chinese += "麻";
    EXPECT_EQ(checkCredentials(chinese, ""), CredentialCheck::AccountTooLong);
    for (CredentialCheck refused : {CredentialCheck::AccountTooLong, CredentialCheck::PasswordTooLong})
        EXPECT_STRNE(textKeyOf(refused), "");
}

TEST(NewPasswordCheck, MismatchEmptyAndLengthAreRefused) {
    struct Case {
        std::string password, confirmation;
        NewPasswordCheck expected;
    };
    const Case cases[] = {
        {"abc123", "abc123", NewPasswordCheck::Ok},
        {"abc123", "abc124", NewPasswordCheck::Mismatch},
        {"", "", NewPasswordCheck::Empty},
        {"", "x", NewPasswordCheck::Mismatch},
        {std::string(33, 'x'), std::string(33, 'x'), NewPasswordCheck::Ok},
        {std::string(34, 'x'), std::string(34, 'x'), NewPasswordCheck::TooLong},
    };
    for (const Case& c : cases)
        EXPECT_EQ(checkNewPassword(c.password, c.confirmation), c.expected) << "'" << c.password << "'";
}

} // namespace
} // namespace hall
