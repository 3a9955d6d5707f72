// The practice tournament table: the pairing, the hand under the tournament's ids, the end of the hand and the grade's
// result.
#include "content/tournament/TournamentTable.h"

#include <algorithm>
#include <climits>
#include <cstdlib>

#include "content/mahjong/TableGoods.h"
#include "content/mahjong/TableTill.h"
#include "mahjong/protocol/Requests.h"
#include "mahjong/rules/MJCard.h"
#include "tournament/protocol/GameRecords.h"
#include "tournament/protocol/MessageIds.h"
#include "tournament/protocol/TableRecords.h"

namespace practice::tournament {

using namespace hall::tournament;
using hall::mahjong::MSG_S_GameEnd;
using hall::mahjong::OfflineScheduler;
using hall::net::ByteReader;
using hall::net::Bytes;
using mahjong::cardsOf;
using mahjong::ShopIds;
using mahjong::TableIds;
using mahjong::TableRoom;

namespace {

constexpr double kRedealSeconds = 4; // a drawn hand is dealt again after this long
constexpr std::int32_t kDoubleBase = 2;
constexpr std::int32_t kMinFans = 2;
// The payload of a message whose fields nobody reads.
const Bytes kNothing(4, 0);

// The start chips are not part of the room: opponentFound, payAwards and sendResult take them
// straight from the grade.
TableRoom roomOf(const Grade& grade) {
    return TableRoom{.gameId = kTournamentGameId,
                     .level = grade.number,
                     .entryGold = grade.entryGold,
                     .fanGold = grade.fanGold,
                     .doubleBase = kDoubleBase,
                     .minFans = kMinFans};
}

// A chair's hand and melds as the hand left them, for an end record that shows them.
EndHand endHandOf(const hall::mahjong::OfflineSeat& seat) {
    EndHand hand;
    hall::mahjong::CardCounts counts = seat.hand;
    hand.count = hall::mahjong::MJCard::SwitchToCardData(counts, hand.tiles);
    hand.meldCount = seat.meldCount;
    hand.melds = seat.melds;
    return hand;
}

// The tournament's end of the hand, from the two-player one the service settled: the pattern the win is named after
// is the most valuable of its patterns, which stand in ascending order of value. The two-player record leaves the
// loser's hand out (and both hands of a drawn one), which the tournament's lays face up: those come from the hand.
MSG_S_MatchEnd matchEndOf(const MSG_S_GameEnd& end, const hall::mahjong::OfflineHand& hand) {
    MSG_S_MatchEnd out;
    // A hand counts as drawn by its flag or by a missing winner. The winner is then set to 0, so a
    // drawn hand shows chair 0 in the winner's place and chair 1 in the loser's.
    out.drawn = end.drawn || end.winner == MSG_S_GameEnd::kNoWinner;
    out.winner = out.drawn ? 0 : end.winner;
    out.winKind = out.drawn ? 0 : end.winKind;
    // The count is capped at the array's size before it marks the end of the search. A drawn hand,
    // or one without patterns, keeps the record's default fan type.
    const std::size_t listed = std::min<std::size_t>(end.patternCount, end.patterns.size());
    if (!out.drawn && listed > 0) out.fanType = *std::max_element(end.patterns.begin(), end.patterns.begin() + listed);
    out.winningTile = end.winningTile;
    out.winnerHand = end.winnerHand;
    out.loserHand = end.otherHand;
    // Past this point the winner indexes the two seats, so any other chair returns with the hands
    // as the record gave them. With winner 1 the loser is 1 - 1 = 0, and a missing loser's hand is
    // filled in from seat 0.
    if (out.winner != 0 && out.winner != 1) return out;
    const int loser = 1 - out.winner;
    if (out.drawn && out.winnerHand.count == 0) out.winnerHand = endHandOf(hand.seats[out.winner]);
    if (out.loserHand.count == 0) out.loserHand = endHandOf(hand.seats[loser]);
    return out;
}

// The shop's answers follow its requests.
constexpr ShopIds kShopIds{.buyGold = Msg::kBuyGold, .buyPack = Msg::kBuyPropPack, .buySingle = Msg::kBuySingleProp};
static_assert(kShopIds.answeredBy({Msg::kBuyGoldDone, Msg::kBuyGoldFailed, Msg::kBuyPropPackDone,
                                   Msg::kBuyPropPackFailed, Msg::kBuySinglePropDone, Msg::kBuySinglePropFailed}));

} // namespace

TournamentTable::TournamentTable(World& world, OfflineScheduler& clock, std::uint32_t seed, const Grade& grade,
                                 mahjong::TableTimes times, std::optional<mahjong::DealPreset> firstDeal)
    : TwoSeatTable(world, clock, seed, roomOf(grade), grade.opponentId, times, TableIds::of(kMsgTable, kShopIds),
                   mahjong::TalkIds{.quick = Msg::kQuickChat, .typed = Msg::kTypedChat, .voice = Msg::kVoice},
                   firstDeal),
      grade_(grade) {}

// ---- the pairing ----

void TournamentTable::pair(Send send, PairingTimes times) {
    // The connection comes first because the messages below go out through it. The parameter hides
    // the member of the same name, hence this->send.
    connect(std::move(send));
    pairing_ = times;
    this->send(Msg::kNextPairing, kNothing);
    sendMySeat(USER_STATUS::Seated);
    sendMyGold();
    // A late pairing uses up the same search time but ends with the player sent off instead of an
    // opponent found.
    if (pairing_.late)
        pairingTimer_.start(pairing_.search, [this] { sendOff(LeaveReason::kPairingTimeOut); });
    else
        pairingTimer_.start(pairing_.search, [this] { opponentFound(); });
}

void TournamentTable::sendOff(std::uint8_t reason) {
    sentOff_ = true;
    // Both timers stop, so neither a pending deal nor a second send-off can follow from them.
    pairingTimer_.stop();
    answerTimer_.stop();
    send(Msg::kUserStatus, MatchUserStatus{.userId = static_cast<std::int32_t>(player().userId),
                                           .chair = kPlayer,
                                           .status = USER_STATUS::Left,
                                           .reason = reason}
                               .write());
}

void TournamentTable::sendMySeat(USER_STATUS status) {
    const PracticePlayer me = player();
    send(Msg::kUserEnterDesk, MatchUserEnter{.userId = static_cast<std::int32_t>(me.userId),
                                             .nickname = me.nickname,
                                             .female = me.gender != 0,
                                             .faceId = me.faceId,
                                             .chair = kPlayer,
                                             .status = status}
                                  .write());
}

void TournamentTable::sendOpponentSeat(USER_STATUS status) {
    const Person other = opponent();
    send(Msg::kUserEnterDesk, opponentSeat(status).write());
    send(Msg::kUserGold,
         MatchUserGold{
             .userId = other.id, .chair = kComputer, .gems = other.gems, .gold = other.gold, .grade = grade_.number}
             .write());
}

void TournamentTable::opponentFound() {
    sendOpponentSeat(USER_STATUS::Seated);
    send(Msg::kStartChips, StartChips{.mine = grade_.startChips, .opponent = grade_.startChips}.write());
    send(Msg::kPairingFinished, kNothing);
    // The pairing timer goes from stage to stage: the search leads here, the reveal leads to deal,
    // and after a drawn hand it counts the wait for the next deal. Sharing one timer lets sendOff
    // cancel whichever stage is pending.
    pairingTimer_.start(pairing_.reveal, [this] { deal(); });
}

void TournamentTable::deal() {
    // The world's gold may have moved since the desk was made (a revive, a purchase elsewhere).
    if (player().gold != serviceGold_[kPlayer] || opponent().gold != serviceGold_[kComputer]) reseat();
    sendStatus(kPlayer, USER_STATUS::Playing);
    sendStatus(kComputer, USER_STATUS::Playing);
    play(hall::mahjong::Msg::kReady, {});
}

// Shows a hand already under way: seats and gold first, then the snapshot, the auto-play state if
// it is on, and the closing message. The pairing is not repeated, and the turn is armed last, once
// the state has been sent.
void TournamentTable::sendRunningHand() {
    sendMySeat(USER_STATUS::Playing);
    sendMyGold();
    sendOpponentSeat(USER_STATUS::Playing);
    sendGame(handSnapshot().write());
    if (autoPlay_) sendTrust();
    send(Msg::kGamePlayingFinished, kNothing);
    armTurn();
}

// ---- at the table ----

void TournamentTable::request(std::uint32_t id, ByteSpan message) {
    if (shop(id, message) || talk(id, message)) return;
    switch (id) {
    case Msg::kGame:
        if (const auto requestId = hall::mahjong::gameRequestId(message)) play(*requestId, message);
        return;
    case Msg::kTrust:
        return trust(message);
    case Msg::kUseProp:
        return useProp(message);
    default:
        return;
    }
}

// Records go straight to sendGame except the end of the hand, which is kept in lastEnd_ for
// afterHand and sent in the tournament's form. An end that cannot be read sends nothing and leaves
// lastEnd_ empty, so afterHand stops early.
void TournamentTable::playerRecord(std::uint32_t id, ByteSpan record) {
    if (id != MSG_S_GameEnd::kId) return sendGame(Bytes(record.begin(), record.end()));
    lastEnd_ = MSG_S_GameEnd::read(ByteReader(record));
    if (lastEnd_) sendGame(matchEndOf(*lastEnd_, service().hand()).write());
}

// The tile's place in the opponent's hand as it stands sorted, the tile still in it.
void TournamentTable::computerMove(std::uint32_t requestId, ByteSpan request) {
    namespace RequestId = hall::mahjong::GameRequestId;
    if (requestId != RequestId::kOutCard && requestId != RequestId::kTing) return;
    const auto discard = hall::mahjong::DiscardRequest::read(ByteReader(request));
    if (!discard) return;
    hall::mahjong::CardCounts counts = service().hand().seats[kComputer].hand;
    hall::mahjong::HandTiles tiles{};
    const std::uint8_t held = hall::mahjong::MJCard::SwitchToCardData(counts, tiles);
    // The first of equal tiles is taken: for a tile held at the third and fourth places the index
    // sent is 2.
    const auto at = std::find(tiles.begin(), tiles.begin() + held, discard->tile);
    if (at == tiles.begin() + held) return;
    sendGame(MSG_S_SelCardResult{.index = static_cast<std::uint8_t>(at - tiles.begin())}.write());
}

hall::net::Bytes TournamentTable::propPackBought(const mahjong::PropCounts& bought) const {
    MatchPropPackBought record;
    // Ids and counts are matched by position, so kCountedProps must keep the order of PropCounts.
    for (std::size_t i = 0; i < bought.size(); ++i)
        record.items[i] = {.propId = mahjong::kCountedProps[i], .count = bought[i]};
    return record.write();
}

hall::net::Bytes TournamentTable::asSent(Bytes record) const {
    std::size_t length = record.size();
    switch (hall::mahjong::gameRecordId(record).value_or(0)) {
    case MSG_S_SendHandCard::kId:
        length = kMatchRecordSize<MSG_S_SendHandCard>;
        break;
    case MSG_S_TingCardResult::kId:
        length = kMatchRecordSize<MSG_S_TingCardResult>;
        break;
    case MSG_S_DJ_SuanPai::kId:
        length = kMatchRecordSize<MSG_S_DJ_SuanPai>;
        break;
    case MSG_GS_FREE::kId:
        length = kMatchRecordSize<MSG_GS_FREE>;
        break;
    case MSG_GS_PLAY::kId:
        length = kMatchRecordSize<MSG_GS_PLAY>;
        break;
    default:
        break;
    }
    // The smaller length wins because resize would otherwise pad a short record with zeros: with a
    // listed size of 80, a 100-byte record is cut to 80 and a 60-byte one stays at 60.
    record.resize(std::min(length, record.size()));
    return record;
}

// ---- the grade's result ----

void TournamentTable::afterHand() {
    // Auto-play ends with the hand, so it does not carry over into the next deal.
    autoPlay_ = false;
    if (!lastEnd_) return;
    // A drawn hand decides nothing: there is no award, result or ended_ call, just another deal of
    // the same grade after the wait.
    if (lastEnd_->drawn || lastEnd_->winner == MSG_S_GameEnd::kNoWinner) {
        pairingTimer_.start(kRedealSeconds, [this] { deal(); });
        return;
    }
    const bool won = lastEnd_->winner == kPlayer;
    // The awards are paid before the gold and props are sent, so those messages follow the change
    // to the world.
    if (won) payAwards();
    sendMyGold();
    if (won) sendOwnedProps();
    const bool prizeDraw = won && grade_.award(Award::kPrizeDraw) > 0;
    if (prizeDraw) send(Msg::kPrizeItems, prizeItemsText());
    sendResult(won);
    // An answer time of 0 sets no limit. Otherwise the player is sent off when it runs out, unless
    // the timer is stopped first.
    if (pairing_.answer > 0) answerTimer_.start(pairing_.answer, [this] { sendOff(LeaveReason::kNotReadyInTime); });
    if (ended_) ended_(Outcome{.won = won, .prizeDraw = prizeDraw});
}

// The world's lock is held through all the additions, and a type the grade lacks adds 0. The start
// chips come on top of the gold award: grade 1 pays 2000 + 1000 = 3000.
void TournamentTable::payAwards() {
    std::lock_guard lock(world_.mutex);
    PracticePlayer& me = world_.player;
    me.gold += grade_.award(Award::kGold) + grade_.startChips;
    me.gems += grade_.award(Award::kGems);
    cardsOf(me, Award::kXRayCards) += grade_.award(Award::kXRayCards);
    cardsOf(me, Award::kBlockCards) += grade_.award(Award::kBlockCards);
}

void TournamentTable::sendResult(bool won) {
    MatchResult result = won ? MatchResult::make(false, 0, 0, grade_.number)
                             : MatchResult::make(true, grade_.reviveKind, grade_.reviveCost, grade_.number);
    // Widened to 64 bits before the sign is dropped, since the lowest 32-bit value has no positive
    // counterpart: -2147483648 becomes 2147483648 and is then capped at 2147483647.
    const std::int64_t moved = std::llabs(std::int64_t{lastEnd_->goldChange[kPlayer]});
    result.setHandGold(static_cast<std::int32_t>(std::min<std::int64_t>(moved, INT32_MAX)));
    if (won) {
        std::vector<MatchResult::Award> awards;
        // Gold is listed with the start chips added, to match what payAwards put in the world:
        // grade 4 shows 15000 + 5000 = 20000.
        for (const auto& [type, value] : grade_.awards)
            awards.push_back({type, type == Award::kGold ? value + grade_.startChips : value});
        result.setAwards(awards);
    }
    send(Msg::kMatchResult, result.write());
}

} // namespace practice::tournament
