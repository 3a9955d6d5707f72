// What a betting table shows for each failure, refusal and answer code its server sends: the text (a key of the text
// table, or a literal text where the table shows one), how it is formatted, and which dialog or toast carries it. The
// three tables share these tables; the screens only show what they are told.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace hall::bets {

// The one-button dialogs a table's failures end in; the back key closes none of them.
enum class FailExit : std::uint8_t {
    Lobby,   // back to the lobby: the table's leave sequence
    Relogin, // log in again from the login scene
    QuitApp, // quit the app
};

// A failure's text: the key's text, followed by "(code)" when `withCode`.
struct FailureText {
    std::string_view key;
    bool withCode = false;
    FailExit exit = FailExit::Lobby;
    bool operator==(const FailureText&) const = default;
};

// Message 101, the game connection failed or closed: 1 network failure, 2 room closed, 3 time-out, 4 account not
// found, 5 connection failure (with its code), any other code as 5. Codes 4 and 5 log in again, the others leave.
FailureText connectErrorText(std::int32_t code);
// The login refusals (1004, 2004, 3004): 100 account not found and 110 bound to another room log in again; 106 too
// little gold, 111 network failure and any other code (shown with its code) leave the table.
FailureText loginRefusalText(std::int32_t code);
// The key's text with the code behind it in brackets, when the failure asks for it ("%s(%d)").
std::string failureMessage(const FailureText& failure, std::string_view keyText, std::int32_t code);

// Message 109, logged in elsewhere: the record's own text, in the dialog that quits the app.
inline constexpr FailExit kLoginOtherExit = FailExit::QuitApp;
// Message 110, an unfinished game elsewhere: a two-button dialog (leave to the lobby, or go to that game) with this
// text formatted with the game's name.
inline constexpr std::string_view kUnfinishedGameFormat = "您的%s游戏未结束，快去看看吧";
std::string unfinishedGameMessage(std::string_view gameName);

// The red-packet refusals (1902, 2902, 3902): 0 sent too often, 1 and 3 too little gold, 2 nobody else in the room,
// 4 not allowed now, any other a plain failure. Literal texts, shown as a toast.
std::string_view redPacketRefusalText(std::uint8_t code);
inline constexpr int kRedPacketRefusalFontSize = 22;

// The banker-queue answer (1211, 2211, 3211).
enum class QueueAnswerKind : std::uint8_t { Applied = 0, Refused = 1, Cancelled = 2 };
inline constexpr std::uint8_t kQueueAnswerKinds = 3;
inline constexpr std::uint8_t kQueueRefusalReasons = 4;

// How an answer is shown.
enum class QueueShow : std::uint8_t {
    Nothing,
    Dialog,          // a one-button dialog
    GoldShortDialog, // the gold-short dialog, whose second button opens the quick-buy shop
    Toast,
};
// What the answer's text is formatted with.
enum class QueueFormat : std::uint8_t {
    None,
    PlayersAhead,  // the players ahead in the queue (place − 1), when there are any
    BankerMinGold, // the least gold needed to be banker
};
// What a table does for an answer: the status it moves to (1 queued, 0 out of the queue; none when it stays), whether
// it asks for the queue again, and what it shows.
struct QueueAnswer {
    QueueShow show = QueueShow::Nothing;
    std::string_view key;
    QueueFormat format = QueueFormat::None;
    std::int32_t queuedStatus = -1; // -1: unchanged
    bool askQueue = false;
    int toastFontSize = 20;
    bool operator==(const QueueAnswer&) const = default;
};
// `detail` is the place in the queue after kind 0 (1 is next) and the refusal reason 0-3 after kind 1. Kind 0 with
// place 1 or less has no one ahead, and its text is shown unformatted. An unknown kind or reason shows nothing.
QueueAnswer queueAnswer(std::uint8_t kind, std::uint8_t detail);

} // namespace hall::bets
