// The computer opponent's reading of the records, its choices and its requests.
#include "mahjong/offline/MJGameOfflinePlayer.h"

#include <algorithm>

#include "mahjong/protocol/MessageIds.h"
#include "mahjong/protocol/Requests.h"
#include "mahjong/rules/MJCard.h"

namespace hall::mahjong {

namespace {

// Thinking times, in seconds before the random part: base + (draw % 4) x 0.5.
constexpr double kWinDelay = 2.0;
constexpr double kDoubleDelay = 3.0;
constexpr double kTingDelay = 2.0;
constexpr double kGangDelay = 2.0;
constexpr double kClaimDelay = 1.0;
constexpr double kDiscardDelay = 1.0;
constexpr std::uint32_t kDelaySteps = 4;
constexpr double kDelayStep = 0.5;

// The computer's requests carry an empty session head.
constexpr std::string_view kNoSession;

// Either bit means a win is on offer; setOpAction() then tells a self-drawn win from one on a
// discard.
constexpr std::uint8_t kWinBits = Op::kChiHu | Op::kZiMo;

} // namespace

MJGameOfflinePlayer::MJGameOfflinePlayer(OfflineScheduler& scheduler, RandomSource& random, SendRequest send,
                                         std::int32_t qiHuFan, int chair)
    : timer_(scheduler), random_(random), send_(std::move(send)), qiHuFan_(qiHuFan), chair_(chair) {}

// The id picks the reader, which is given the whole record again from its start. A record without
// an id, or one its reader rejects, leaves hand and pending action as they were.
void MJGameOfflinePlayer::gamePlayingMsg(net::ByteSpan record) {
    const auto id = gameRecordId(record);
    if (!id) return;
    const net::ByteReader in(record);
    switch (*id) {
    case MSG_S_SendHandCard::kId:
        if (auto r = MSG_S_SendHandCard::read(in)) gamePlayStartCard(*r);
        return;
    case MSG_S_UserBuHua::kId:
        if (auto r = MSG_S_UserBuHua::read(in)) gamePlayBuhua(*r);
        return;
    case MSG_S_GameStart::kId:
        if (auto r = MSG_S_GameStart::read(in)) gamePlayStart(*r);
        return;
    case MSG_S_SendCard::kId:
        if (auto r = MSG_S_SendCard::read(in)) gamePlaySendCard(*r);
        return;
    case MSG_S_OperateResult::kId:
        if (auto r = MSG_S_OperateResult::read(in)) gamePlayOperateResult(*r);
        return;
    case MSG_S_OutCardResult::kId:
        if (auto r = MSG_S_OutCardResult::read(in)) gamePlayOutCardResult(*r);
        return;
    case MSG_S_TingCardResult::kId:
        if (auto r = MSG_S_TingCardResult::read(in)) gamePlayTingCardResult(*r);
        return;
    case MSG_S_Double::kId:
        if (auto r = MSG_S_Double::read(in)) gamePlayDoubleResult(*r);
        return;
    case MSG_S_GameEnd::kId:
        return gamePlayEndMsg();
    default:
        return; // prop results, snapshots and anything else: nothing to do
    }
}

// ---- the records ----

void MJGameOfflinePlayer::gamePlayStartCard(const MSG_S_SendHandCard& record) {
    // An action still pending from the last hand must go before the tiles change, or its timer
    // would play an old tile out of the new hand.
    stopAIAction();
    tingStatus_ = false;
    gangs_ = {};
    tingTable_ = {};
    winners_ = {};
    lastOwnTile_ = lastDiscard_ = 0;
    hand_ = record.hand;
    // Sorting also sets count_, which still holds the last hand's number until here.
    sortCard();
}

void MJGameOfflinePlayer::gamePlayBuhua(const MSG_S_UserBuHua& record) {
    if (record.chair != chair_) return;
    const FlowerDraw& draw = record.flowers;
    const std::size_t n = std::min<std::size_t>(draw.count, kMaxFlowers);
    for (std::size_t i = 0; i < n; ++i) {
        // A replacement that is itself a flower was laid out by a later entry: follow the chain to its end.
        std::uint8_t tile = draw.replacements[i];
        // Say flower A drew flower B, and B, laid out next, drew tile C: entry 0 follows B to C
        // and puts C in A's place. Entry 1 then looks for B, which never entered the hand, and
        // changes nothing. Searching from i + 1 keeps the chain moving forward, so it ends.
        for (std::size_t j = i + 1; j < n && MJCard::IsHuaCard(tile); ++j)
            if (draw.laidOut[j] == tile) tile = draw.replacements[j];
        if (!MJCard::IsHuaCard(tile)) replaceCard(draw.laidOut[i], tile);
    }
    sortCard();
}

void MJGameOfflinePlayer::gamePlayStart(const MSG_S_GameStart& record) {
    if (record.chair != chair_) return;
    // No single drawn tile comes with this record, so the last tile of the sorted hand stands in
    // for it; a self-drawn win offered now is sent with that tile.
    lastOwnTile_ = count_ > 0 ? hand_[count_ - 1] : 0;
    // The offer must be stored before setOpAction(), which takes its gang and ting tiles from
    // gangs_ and tingTable_ and gets just the mask and fans as arguments.
    storeOffer(record.offer);
    if (!setOpAction(record.offer.mask, record.previewFans)) AIOutCardFinal();
}

void MJGameOfflinePlayer::gamePlaySendCard(const MSG_S_SendCard& record) {
    if (record.chair != chair_) return;
    // Kept apart from the hand because sorting loses track of which tile was drawn, and both a
    // self-drawn win and the discard after a ting need it.
    lastOwnTile_ = record.tile;
    addCard(record.tile);
    sortCard();
    storeOffer(record.offer);
    if (!setOpAction(record.offer.mask, record.previewFans)) discardOnOwnTurn();
}

void MJGameOfflinePlayer::gamePlayOperateResult(const MSG_S_OperateResult& record) {
    if (record.chair != chair_ || record.operation == 0) return;
    const auto& t = record.tiles;
    // Only tiles from the hand are removed; the claimed discard was never in it. For a left chi of
    // 3-4-5 the claimed tile is t[0] = 3, so 4 and 5 go. The gang loop can name every tile because
    // deleteCard() ignores those not held: a gang on a discard loses three, a concealed one four.
    switch (record.operation) {
    case Op::kLeftChi:
        deleteCard(t[1]), deleteCard(t[2]);
        break;
    case Op::kMiddleChi:
        deleteCard(t[0]), deleteCard(t[2]);
        break;
    case Op::kRightChi:
    case Op::kPeng:
        deleteCard(t[0]), deleteCard(t[1]);
        break;
    case Op::kGang:
        for (std::uint8_t tile : t) deleteCard(tile);
        break;
    }
    sortCard();
    storeOffer(record.offer);
    const bool chiOrPeng = Op::isChi(static_cast<std::uint8_t>(record.operation)) || record.operation == Op::kPeng;
    // After a chi or peng no tile is drawn, so a discard has to follow unless the new offer gives
    // something to choose. A gang is left to wait for its replacement tile, which
    // gamePlaySendCard() takes in.
    if (!setOpAction(record.offer.mask, 0) && chiOrPeng) AIOutCardRand();
}

void MJGameOfflinePlayer::gamePlayOutCardResult(const MSG_S_OutCardResult& record) {
    // Stored for either chair and before answerDiscard(), since a claim is sent with this tile.
    // The computer's own discard needs no hand change here: nextPlayerAction() removed it before
    // sending.
    lastDiscard_ = record.tile;
    if (record.chair != chair_ && record.actingChair == chair_ && record.mask != 0)
        answerDiscard(record.mask, record.previewFans);
}

void MJGameOfflinePlayer::gamePlayTingCardResult(const MSG_S_TingCardResult& record) {
    lastDiscard_ = record.tile;
    if (record.chair == chair_) {
        winners_ = record.winningTiles;
        // Without winning tiles the hand is not treated as ready, and discardOnOwnTurn() goes on
        // choosing the last sorted tile.
        if (winners_.count > 0) tingStatus_ = true;
        return;
    }
    if (record.actingChair == chair_ && record.mask != 0) answerDiscard(record.mask, record.previewFans);
}

void MJGameOfflinePlayer::gamePlayDoubleResult(const MSG_S_Double& record) {
    if (record.chair != chair_) return;
    // Doubling does not end the turn by itself: the new mask is answered first, and a discard
    // follows only if the mask is empty and the record demands one.
    if (!setOpAction(record.mask, 0) && record.mustDiscard) discardOnOwnTurn();
}

void MJGameOfflinePlayer::gamePlayEndMsg() { stopAIAction(); }

// Both callers set lastDiscard_ first. The discard records bring no offer, so the gang list has to
// be filled here or setOpAction() would see one left from an earlier turn.
void MJGameOfflinePlayer::answerDiscard(std::uint32_t mask, std::int32_t fans) {
    // A gang on a discard is a gang of that tile.
    if (mask & Op::kGang) gangs_ = {1, {lastDiscard_}};
    setOpAction(mask, fans);
}

void MJGameOfflinePlayer::storeOffer(const TurnOffer& offer) {
    gangs_ = offer.gangs;
    tingTable_ = offer.tingTable;
}

// ---- choosing ----

bool MJGameOfflinePlayer::setOpAction(std::uint32_t mask, std::int32_t fans) {
    // Choices are tried in the order win, ting, gang, peng, chi, and the first that fits is taken.
    // With qiHuFan_ at 8 and fans at 6, the win is scheduled and then replaced by a double,
    // because the second AIPlayerAction() overwrites the action slot.
    if (mask & kWinBits) {
        if (mask & Op::kZiMo)
            AIPlayerAction(AI_ActionType::ZiMo, lastOwnTile_, kWinDelay);
        else
            AIPlayerAction(AI_ActionType::ChiHu, lastDiscard_, kWinDelay);
        // A win worth less than the least a win needs cannot be taken: double instead.
        if (fans < qiHuFan_) AIPlayerAction(AI_ActionType::Double, 0, kDoubleDelay);
        return true;
    }
    // The bit alone is not enough: with an empty table there is no discard to declare with, and
    // the weaker choices below are tried. The gang test works the same way.
    if ((mask & Op::kTing) && tingTable_.count > 0) {
        AIPlayerAction(AI_ActionType::Ting, tingTable_.discards[0], kTingDelay);
        return true;
    }
    if ((mask & Op::kGang) && gangs_.count > 0) {
        AIPlayerAction(AI_ActionType::Gang, gangs_.tiles[0], kGangDelay);
        return true;
    }
    if (mask & Op::kPeng) {
        AIPlayerAction(AI_ActionType::Peng, lastDiscard_, kClaimDelay);
        return true;
    }
    constexpr std::pair<std::uint8_t, AI_ActionType> kChis[] = {{Op::kLeftChi, AI_ActionType::LeftChi},
                                                                {Op::kMiddleChi, AI_ActionType::MiddleChi},
                                                                {Op::kRightChi, AI_ActionType::RightChi}};
    for (const auto& [bit, type] : kChis) {
        if (mask & bit) {
            AIPlayerAction(type, lastDiscard_, kClaimDelay);
            return true;
        }
    }
    // False means nothing was offered, which tells callers on their own turn to discard. A mask
    // that is set but fits no choice, such as ting with an empty table, is answered with a pass so
    // that the offer does not stay open.
    if (mask == 0) return false;
    AIPlayerAction(AI_ActionType::Pass, 0, kClaimDelay);
    return true;
}

void MJGameOfflinePlayer::discardOnOwnTurn() {
    // A declared ting keeps the ready hand: the drawn tile goes.
    if (tingStatus_ && lastOwnTile_ != 0 &&
        std::find(hand_.begin(), hand_.begin() + count_, lastOwnTile_) != hand_.begin() + count_) {
        AIPlayerAction(AI_ActionType::OutCard, lastOwnTile_, kDiscardDelay);
        return;
    }
    // Reached without a ting, or when the drawn tile is unknown or no longer in the hand.
    AIOutCardFinal();
}

void MJGameOfflinePlayer::AIOutCardFinal() {
    if (count_ > 0) AIPlayerAction(AI_ActionType::OutCard, hand_[count_ - 1], kDiscardDelay);
}

// Takes the first sorted tile, where AIOutCardFinal() takes the last; chance affects the delay
// alone.
void MJGameOfflinePlayer::AIOutCardRand() {
    if (count_ > 0) AIPlayerAction(AI_ActionType::OutCard, hand_[0], kDiscardDelay);
}

// ---- scheduling and carrying out ----

void MJGameOfflinePlayer::AIPlayerAction(AI_ActionType type, std::uint8_t tile, double baseSeconds) {
    // There is one slot for the pending action, so a later choice replaces an earlier one. The
    // timer's callback carries no action and reads this slot when it fires.
    actionType_ = type;
    actionTile_ = tile;
    // The remainder is 0 to 3, adding 0 to 1.5 s. A draw of 7 on a base of 2.0 gives 2.0 + 3 x 0.5
    // = 3.5 s.
    const double delay = baseSeconds + (random_.next() % kDelaySteps) * kDelayStep;
    timer_.start(delay, [this] { nextPlayerAction(); });
}

void MJGameOfflinePlayer::stopAIAction() {
    timer_.stop();
    actionType_ = AI_ActionType::None;
    actionTile_ = 0;
}

void MJGameOfflinePlayer::nextPlayerAction() {
    // The action is copied and the slot emptied before anything is sent. If send_ brings a record
    // back before it returns, the action that record schedules is not wiped.
    const AI_ActionType type = actionType_;
    const std::uint8_t tile = actionTile_;
    actionType_ = AI_ActionType::None;
    actionTile_ = 0;
    switch (type) {
    case AI_ActionType::Ready:
        return sendZhunBeiMsg();
    case AI_ActionType::Pass:
        return sendGameOperateMsg(Op::kPass, 0);
    case AI_ActionType::OutCard:
        deleteCard(tile);
        sortCard();
        return sendGameOutCardMsg(tile);
    case AI_ActionType::LeftChi:
        return sendGameOperateMsg(Op::kLeftChi, tile);
    case AI_ActionType::MiddleChi:
        return sendGameOperateMsg(Op::kMiddleChi, tile);
    case AI_ActionType::RightChi:
        return sendGameOperateMsg(Op::kRightChi, tile);
    case AI_ActionType::Peng:
        return sendGameOperateMsg(Op::kPeng, tile);
    case AI_ActionType::Gang:
        return sendGameOperateMsg(Op::kGang, tile);
    case AI_ActionType::Ting:
        // Declaring ting also discards this tile, so it leaves the hand now; the result record
        // brings only the winning tiles.
        deleteCard(tile);
        sortCard();
        return sendGameTingMsg(tile);
    case AI_ActionType::ChiHu:
        return sendGameOperateMsg(Op::kChiHu, tile);
    case AI_ActionType::ZiMo:
        return sendGameOperateMsg(Op::kZiMo, tile);
    case AI_ActionType::Double:
        return sendGameDoubleMsg();
    case AI_ActionType::None:
        return;
    }
}

void MJGameOfflinePlayer::sendZhunBeiMsg() {
    const GameRequest request = MJRequests::ready(kNoSession);
    send_(request.offlineId, request.body);
}

void MJGameOfflinePlayer::sendGameOperateMsg(std::int32_t operation, std::uint8_t tile) {
    const GameRequest request = MJRequests::operate(kNoSession, operation, tile);
    send_(request.offlineId, request.body);
}

void MJGameOfflinePlayer::sendGameOutCardMsg(std::uint8_t tile) {
    const GameRequest request = MJRequests::outCard(kNoSession, tile);
    send_(request.offlineId, request.body);
}

void MJGameOfflinePlayer::sendGameTingMsg(std::uint8_t tile) {
    const GameRequest request = MJRequests::ting(kNoSession, tile);
    send_(request.offlineId, request.body);
}

void MJGameOfflinePlayer::sendGameDoubleMsg() {
    const GameRequest request = MJRequests::doubleUp(kNoSession);
    send_(request.offlineId, request.body);
}

// ---- hand upkeep ----

void MJGameOfflinePlayer::addCard(std::uint8_t tile) {
    // Zero marks an empty place and is not a tile. The new tile goes behind the others, and the
    // caller sorts afterwards.
    if (count_ < static_cast<int>(kMaxHandTiles) && tile != 0) hand_[count_++] = tile;
}

// Removes one copy, so a pair loses a single tile. The zero left in its place is sorted out at
// once, because searches and discards look just at the first count_ places.
void MJGameOfflinePlayer::deleteCard(std::uint8_t tile) {
    auto found = std::find(hand_.begin(), hand_.begin() + count_, tile);
    if (tile == 0 || found == hand_.begin() + count_) return;
    *found = 0;
    --count_;
    sortCard();
}

// Swaps in place without sorting, so count_ stays right and gamePlayBuhua() can sort once after
// its last swap.
void MJGameOfflinePlayer::replaceCard(std::uint8_t from, std::uint8_t to) {
    auto found = std::find(hand_.begin(), hand_.begin() + count_, from);
    if (found != hand_.begin() + count_) *found = to;
}

// The count comes from the tiles themselves, so it agrees with the array again after each sort.
void MJGameOfflinePlayer::sortCard() { count_ = MJCard::sortHandCard(hand_); }

} // namespace hall::mahjong
