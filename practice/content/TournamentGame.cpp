// The practice tournament game server, on the frame server that also plays the two-player and Sichuan games. The
// tournament's table login is a 3001 whose first word is 1 and whose game id is the tournament room's: it tags its
// session with the game, and every later message of a tagged session goes to the tournament, whose ids differ from
// the other games' but for the heartbeat. The login answers my game record, the room, the props and offers, the final
// prize, the ladder (tournament/Ladder.h), my grade and whether a hand of mine is running. The player climbs the
// ladder one grade at a time: a join pairs the player for the current grade at a new desk (tournament/
// TournamentTable.h), a won hand moves the player up a grade (the top grade won makes a champion, and the ladder
// starts again), a lost one leaves the grade's revive on offer until the player revives, asks for the grade again in
// the hall or joins, which gives the run up and starts again at the first grade. A won grade that grants a prize
// draw leaves one draw to be made. One desk is kept for the one practice player; losing the connection in the middle
// of a hand leaves the hand running, played for the player once the turn time runs out, and the player comes back
// into it by logging in and asking for the running hand again. The table's shop sells the gold packs, prop packs and
// single props of the two-player tables for gems (mahjong/TableShop.cpp); a purchase with no desk of mine is not
// answered. Under "result_wait", a player who neither joins, revives nor asks for the grade in the hall within that
// time of the result is sent off the desk (6303 with reason 5), and a lost grade's revive goes with the desk; asking
// for the grade in the hall gives a played desk up.
//
// Refusals: the login 6004 with 100 when the session text is not one the login server gave the practice player and
// 111 for another game id; a join 7304 with 1 when the gold is below the grade's entry; a revive 6542 with 1 when
// none is on offer, 3 or 4 when the gold or the gems do not cover it; a prize draw 6532 when none is due; the re-entry
// 7342 with 1 when no hand is running; a purchase 7203, 7213 or 7223 as at the two-player tables. A refusal moves
// nothing: a refused revive stays on offer and a refused draw stays due.
//
// The scenario's choices:
//   match_login=N   the login is refused with the code N (6004)
//   match=busy      the login is answered that a two-player game of mine is unfinished (110)
//   match=full      every join is refused: no desk is free (7304, 2)
//   match=cut       the connection is cut once, just after my first move inside a hand (a claim, pass, discard,
//                   ting or double)
//   match=win       every hand of the run is dealt the "match-win" hand (after deal=NAME's first hand, if given)
//   match=lose      every hand of the run is dealt the "match-lose" hand, which the opponent wins whatever I do
//   match=A+B+...   the desks in turn are dealt A, B, ... (each win or lose), the last one every desk after them
//   match_grade=N   my first grade is N
//   revive=refused  every revive on offer is refused as used up (6542, 2); nothing is paid
//   draw=refused    every prize draw is refused (6532); the draw stays due
//   pair=late       no opponent is found after the first join: the search ends with me sent off the desk for the
//                   pairing's time-out (6303 with status 0 and reason 6); later joins and revives are paired
//   result_wait=S   the real seconds I may leave a result unanswered before I am sent off the desk (6303 with
//                   status 0 and reason 5); without it the desk waits for me, however slow the client
//   pairing=S       the waits of the pairing in real seconds: the opponent sits down S seconds after the join and
//                   the hand is dealt S seconds after that (3 by default: the pairing screen's reveal fits in it)
//   game=silent     answers the table login, then nothing at all (no heartbeat, no pairing, no hand)
//   game_clock=N, turn_grace=S and deal=NAME as at the two-player tables (deal=match-win, deal=match-lose: the
//                   first hand of the run; see mahjong/DealPresets.h)
//   computer_chat=..., chat_delay=S, chat_after_deal=S   the computer players' talk (talk/TableTalk.h); speaker=S
//                   the lobby's loudspeaker broadcasts after each sitting down (Loudspeaker.cpp)
#include "FrameServer.h"
#include "PracticeServers.h"
#include "content/TaggedGame.h"
#include "content/World.h"
#include "content/mahjong/TableGoods.h"
#include "content/tournament/Ladder.h"
#include "content/tournament/TournamentTable.h"

#include <cstdlib>
#include <memory>

#include "mahjong/protocol/Requests.h"
#include "tournament/protocol/MessageIds.h"
#include "tournament/protocol/Requests.h"
#include "tournament/protocol/TableRecords.h"

namespace practice {

namespace {

using hall::net::Bytes;
using practice::tournament::Grade;
using practice::tournament::TournamentTable;
using Session = FrameServer::FrameSession;
namespace Msg = hall::tournament::Msg;
namespace rec = hall::tournament;

constexpr const char* kTournamentTag = "tournament";
constexpr int kTickMs = 10;

constexpr std::int32_t kUnknownAccount = 100;
constexpr std::int32_t kNoSuchGame = 111;
constexpr std::int32_t kJoinNoGold = 1;
constexpr std::int32_t kJoinNoDesk = 2;
constexpr std::int32_t kNoHandRunning = 1;
constexpr std::uint8_t kReviveNotOffered = 1;
constexpr std::uint8_t kReviveUsedUp = 2;
constexpr std::uint8_t kReviveNoGold = 3;
constexpr std::uint8_t kReviveNoGems = 4;

// The table login: the leading word, the game id and the session text.
constexpr std::int32_t kTournamentWord = 1;
constexpr std::size_t kGameIdAt = 4;
constexpr std::size_t kSessionField = 33;

constexpr double kPairingSeconds = 3;

bool isTournamentLogin(const Bytes& message) {
    return message.size() == rec::MatchRequests::kLoginLength && loginWord(message, 0) == kTournamentWord;
}

// The unfinished game the "busy" scenario names: a two-player hand at the first level.
constexpr std::int32_t kBusyKind = 0;
constexpr std::int32_t kBusyGameId = 40;
constexpr const char* kBusyName = "二人麻将";

class TournamentServer {
public:
    TournamentServer(World& world, std::uint32_t seed) : world_(world), seed_(seed), clock_(world) {}

    void tick() { clock_.tick(); }

    void login(Session& session, const Bytes& message) {
        tagSession(session, kTournamentTag);
        if (!isPlayerSession(message, rec::MatchRequests::kLoginSessionAt, kSessionField, player().userId))
            return fail(session, kUnknownAccount);
        if (loginWord(message, kGameIdAt) != tournament::kTournamentGameId) return fail(session, kNoSuchGame);
        if (const int refused = std::atoi(scenario("match_login").c_str()); refused != 0) return fail(session, refused);
        if (scenarioIs("match", "busy")) return busy(session);
        if (player_ && player_ != &session && table_) table_->disconnect();
        player_ = &session;
        // A desk still pairing for another connection is given up; a running hand waits for the player.
        if (table_ && !table_->handRunning()) table_.reset();
        // A lost grade not revived by the time the player logs in again is given up.
        giveUpLostRun();
        answerLogin(session);
    }

    void request(Session& session, const hall::net::GameMessage& message) {
        if (scenarioIs("game", "silent")) return;
        if (message.w1 == Msg::kHeart) return session.send(0, Msg::kHeart, Bytes(4, 0));
        if (&session != player_) return;
        switch (message.w1) {
        case Msg::kLeave:
            return leave();
        case Msg::kGetMatchInfo:
            // Asked in the hall: the desk of a played grade is given up.
            if (table_ && !table_->handRunning()) table_.reset();
            giveUpLostRun();
            return session.send(0, Msg::kCurrentGrade, rec::CurrentGrade{.grade = grade()}.write());
        case Msg::kJoinMatch:
            giveUpLostRun();
            return join(session);
        case Msg::kRevive:
            return revive(session);
        case Msg::kPrizeDraw:
            return prizeDraw(session);
        case Msg::kGetGamePlaying:
            if (!table_ || !table_->handRunning())
                return session.send(0, Msg::kGamePlayingFailed,
                                    rec::GamePlayingFailed{.value = kNoHandRunning}.write());
            return table_->sendRunningHand();
        case Msg::kBuyGold:
        case Msg::kBuyPropPack:
        case Msg::kBuySingleProp:
        case Msg::kQuickChat:
        case Msg::kTypedChat:
        case Msg::kVoice:
            // The shop is the table's: a purchase with no desk of mine is not answered. Talk needs a desk too: in the
            // hall there is nobody to hear it.
            if (table_) table_->request(message.w1, message.message);
            return;
        case Msg::kGame:
        case Msg::kTrust:
        case Msg::kUseProp:
            if (!table_) return;
            table_->request(message.w1, message.message);
            return cutOnce(session, message);
        default:
            return;
        }
    }

    void disconnected(Session& session) {
        if (&session != player_) return;
        leave();
    }

private:
    PracticePlayer player() {
        std::lock_guard lock(world_.mutex);
        return world_.player;
    }
    std::string scenario(const char* name) {
        std::lock_guard lock(world_.mutex);
        return world_.scenario.get(name);
    }
    bool scenarioIs(const char* name, const char* value) { return scenario(name) == value; }
    mahjong::TableTimes tableTimes() {
        mahjong::TableTimes times;
        const double grace = std::atof(scenario("turn_grace").c_str());
        if (grace > 0) times.grace = grace;
        return times;
    }
    // Seconds of a scenario's wait, or its default.
    double seconds(const char* name, double otherwise) {
        const std::string given = scenario(name);
        return given.empty() ? otherwise : std::max(std::atof(given.c_str()), 0.0);
    }
    bool lateOnce() {
        if (latePairingSpent_ || !scenarioIs("pair", "late")) return false;
        latePairingSpent_ = true;
        return true;
    }
    // The pairing's waits in real seconds, on the table clock; "pair=late" only holds for the first join.
    TournamentTable::PairingTimes pairingTimes(bool join) {
        const double pairing = seconds("pairing", kPairingSeconds) * clock_.speed();
        return {.search = pairing,
                .reveal = pairing,
                .answer = seconds("result_wait", 0) * clock_.speed(),
                .late = join && lateOnce()};
    }
    // The deal of a hand of the run: the scenario's first deal for the first hand, then the one "match" names for the
    // desk.
    std::optional<mahjong::DealPreset> dealOf() {
        if (!handPlayed_)
            if (auto first = mahjong::dealPreset(scenario("deal"))) return first;
        const std::string outcome = outcomeOfDesk(scenario("match"), tables_);
        if (outcome == "win") return mahjong::dealPreset("match-win");
        if (outcome == "lose") return mahjong::dealPreset("match-lose");
        return std::nullopt;
    }
    // "match=win+lose+lose" names the outcome of each desk in turn, the last one for every desk after it.
    static std::string outcomeOfDesk(const std::string& outcomes, std::uint32_t desk) {
        std::size_t from = 0;
        for (std::uint32_t i = 0; i < desk; ++i) {
            const std::size_t plus = outcomes.find('+', from);
            if (plus == std::string::npos) break;
            from = plus + 1;
        }
        return outcomes.substr(from, outcomes.find('+', from) - from);
    }

    static void send(Session& session, std::uint32_t id, const Bytes& payload) { session.send(0, id, payload); }
    static void fail(Session& session, std::int32_t reason) {
        send(session, Msg::kLoginFailed, rec::LoginFailed{.value = reason}.write());
    }
    static void busy(Session& session) {
        send(session, Msg::kUserInOtherGame,
             rec::UserInOtherGame{.kind = kBusyKind, .gameId = kBusyGameId, .name = kBusyName}.write());
    }

    void answerLogin(Session& session) {
        const PracticePlayer me = player();
        const Grade* current = tournament::gradeOf(grade());
        send(session, Msg::kLoginSuccess,
             rec::LoginSuccess{.userId = static_cast<std::int32_t>(me.userId),
                               .nickname = me.nickname,
                               .female = me.gender != 0,
                               .gems = me.gems,
                               .gold = me.gold}
                 .write());
        rec::RoomConfig room;
        room.lead[0] = 1; // chat enabled
        room.tail[1] = 1; // voice playback at the seats
        room.minReadyGold = static_cast<std::uint32_t>(current ? current->entryGold : 0);
        send(session, Msg::kRoomConfig, room.write());
        send(session, Msg::kPropConfig, mahjong::propConfigText());
        send(session, Msg::kOwnedProps, mahjong::ownedPropsText(me.props));
        send(session, Msg::kGoldOffers, mahjong::goldOffersText());
        send(session, Msg::kPropPackOffers, tournament::packOffersText());
        send(session, Msg::kSinglePropOffers, mahjong::singleOffersText());
        send(session, Msg::kMatchConfig, tournament::matchConfigText());
        send(session, Msg::kLadder, tournament::ladderText());
        send(session, Msg::kCurrentGrade, rec::CurrentGrade{.grade = grade()}.write());
        const bool running = table_ && table_->handRunning();
        send(session, Msg::kDeskInfo, rec::DeskInfo{.value = running ? std::uint8_t{1} : std::uint8_t{0}}.write());
        send(session, Msg::kLoginFinished, rec::LoginFinished{.value = tournament::kTournamentGameId}.write());
        if (running) table_->attach([&session](std::uint32_t id, const Bytes& payload) { send(session, id, payload); });
    }

    // The grade I play next: the scenario's first grade until the ladder moves me.
    int& grade() {
        if (!grade_) {
            const int first = std::atoi(scenario("match_grade").c_str());
            grade_ = tournament::gradeOf(first) ? first : 1;
        }
        return *grade_;
    }

    // A lost grade whose revive was not taken: the run is over, and the ladder starts again.
    void giveUpLostRun() {
        if (!reviveFor_) return;
        reviveFor_.reset();
        grade() = 1;
    }

    void join(Session& session) {
        if (table_ && table_->handRunning()) return;
        if (scenarioIs("match", "full"))
            return send(session, Msg::kJoinFailed, rec::JoinFailed{.value = kJoinNoDesk}.write());
        const Grade* grade = tournament::gradeOf(this->grade());
        if (!grade || player().gold < grade->entryGold)
            return send(session, Msg::kJoinFailed, rec::JoinFailed{.value = kJoinNoGold}.write());
        pair(session, *grade, true);
    }

    // A new desk for the grade (after a join or a revive), with the scenario's deal.
    void pair(Session& session, const Grade& grade, bool join) {
        // The deal reads the count of desks before this one, so it is drawn before the count moves on.
        const std::optional<mahjong::DealPreset> deal = dealOf();
        const std::uint32_t desk = tables_++;
        table_ = std::make_unique<TournamentTable>(world_, clock_.scheduler(), seed_ + desk, grade, tableTimes(), deal);
        table_->onEnded([this](const TournamentTable::Outcome& outcome) { ended(outcome); });
        table_->pair([&session](std::uint32_t id, const Bytes& payload) { send(session, id, payload); },
                     pairingTimes(join));
        countSeating(world_);
    }

    void ended(const TournamentTable::Outcome& outcome) {
        handPlayed_ = true;
        prizeDraw_ = outcome.prizeDraw;
        const int played = table_->grade().number;
        if (!outcome.won) {
            reviveFor_ = played;
            return;
        }
        // The top grade won makes a champion; the next run starts from the first grade.
        grade() = played >= tournament::topGrade() ? 1 : played + 1;
    }

    void revive(Session& session) {
        // Sent off the desk of the lost grade, the player has lost its revive with it.
        if (table_ && table_->sentOff()) giveUpLostRun();
        const Grade* grade = reviveFor_ ? tournament::gradeOf(*reviveFor_) : nullptr;
        const auto refuse = [&session](std::uint8_t reason) {
            send(session, Msg::kReviveFailed, rec::ReviveFailed{.value = reason}.write());
        };
        if (!grade || grade->reviveKind == 0) return refuse(kReviveNotOffered);
        if (scenarioIs("revive", "refused")) return refuse(kReviveUsedUp);
        {
            std::lock_guard lock(world_.mutex);
            PracticePlayer& me = world_.player;
            const bool gold = grade->reviveKind == tournament::kReviveGold;
            const std::int64_t goldNeeded = grade->entryGold + (gold ? grade->reviveCost : 0);
            if (me.gold < goldNeeded) return refuse(kReviveNoGold);
            if (!gold && me.gems < grade->reviveCost) return refuse(kReviveNoGems);
            if (gold)
                me.gold -= grade->reviveCost;
            else
                me.gems -= grade->reviveCost;
        }
        reviveFor_.reset();
        pair(session, *grade, false);
    }

    void prizeDraw(Session& session) {
        const std::vector<tournament::PrizeItem>& items = tournament::prizeItems();
        // Refused by the scenario, the draw stays due.
        if (!prizeDraw_ || items.empty() || scenarioIs("draw", "refused"))
            return send(session, Msg::kPrizeDrawFailed, Bytes(4, 0));
        prizeDraw_ = false;
        const tournament::PrizeItem prize = items[random_.below(static_cast<std::uint32_t>(items.size()))];
        {
            std::lock_guard lock(world_.mutex);
            PracticePlayer& me = world_.player;
            if (prize.type == tournament::Award::kGold) me.gold += prize.reward;
            if (prize.type >= rec::PrizeKind::kFirstCard && prize.type <= rec::PrizeKind::kLastCard)
                me.props[static_cast<std::size_t>(prize.type - rec::PrizeKind::kFirstCard)] += prize.reward;
        }
        send(session, Msg::kPrizeDrawDone, rec::PrizeDrawDone{.kind = prize.type, .amount = prize.reward}.write());
        const PracticePlayer me = player();
        send(session, Msg::kUserGold,
             rec::MatchUserGold{
                 .userId = static_cast<std::int32_t>(me.userId), .gems = me.gems, .gold = me.gold, .grade = grade()}
                 .write());
        send(session, Msg::kOwnedProps, mahjong::ownedPropsText(me.props));
    }

    // "match=cut": the connection goes, once, after the first move of mine that a hand has taken (a claim, a pass, a
    // discard, a ting or a double; a tile only lifted in the hand is none).
    void cutOnce(Session& session, const hall::net::GameMessage& message) {
        if (cut_ || message.w1 != Msg::kGame || !table_ || !table_->handRunning() || !scenarioIs("match", "cut"))
            return;
        const auto requestId = hall::mahjong::gameRequestId(message.message);
        if (!requestId || *requestId == rec::GameRequestId::kSelectCard) return;
        cut_ = true;
        session.close();
    }

    void leave() {
        // A hand that runs goes on, played for the player; a desk without one is given up.
        player_ = nullptr;
        if (!table_) return;
        table_->disconnect();
        if (!table_->handRunning()) table_.reset();
    }

    World& world_;
    std::uint32_t seed_;
    std::uint32_t tables_ = 0;
    bool latePairingSpent_ = false; // "pair=late" has let its one join go unpaired
    TableClock clock_;
    hall::mahjong::RandomSource random_{seed_};
    std::unique_ptr<TournamentTable> table_;
    Session* player_ = nullptr;
    std::optional<int> grade_;     // the grade I play next, once asked
    std::optional<int> reviveFor_; // the grade just lost, while its revive is on offer
    bool prizeDraw_ = false;       // a won grade granted a draw not made yet
    bool handPlayed_ = false;      // a hand of the run has ended: the scenario's deal is spent
    bool cut_ = false;             // "match=cut" has cut the connection
};

// The ids a tournament session sends after its login.
constexpr std::uint32_t kTableRequests[] = {
    Msg::kHeart,          Msg::kLeave,     Msg::kGetMatchInfo, Msg::kJoinMatch, Msg::kRevive,  Msg::kPrizeDraw,
    Msg::kGetGamePlaying, Msg::kGame,      Msg::kTrust,        Msg::kUseProp,   Msg::kBuyGold, Msg::kBuyPropPack,
    Msg::kBuySingleProp,  Msg::kQuickChat, Msg::kTypedChat,    Msg::kVoice};

} // namespace

void installTournamentGame(PracticeServers& servers, World& world) {
    // Its own shuffles, apart from the other tables' but fixed by the same key.
    auto server = std::make_shared<TournamentServer>(world, seedOf(servers.settings().at("game_key") + "/tournament"));
    installTaggedGame(servers.game(), kTournamentTag, isTournamentLogin, server, kTableRequests, kTickMs);
}

} // namespace practice
