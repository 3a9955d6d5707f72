// The offline service's answers to the requests of play (discard, ting, operate, double), the melds they record, and
// the end of the hand with its settlement. Each handler checks everything before it changes anything: a request
// out of turn, not offered, with an invalid tile or a tile not held is ignored, with no record and no change.
#include "mahjong/offline/MJGameOfflineService.h"

#include <algorithm>

namespace hall::mahjong {

namespace {

// Moves a running hand from one request to the next. A discard or ting ends in offerOrDraw, which
// either opens a claim offer (current -1, with resume naming who draws if it is passed) or gives
// the next chair its tile. OnUserOperate uses current to tell an own-turn answer from a claim; a
// gang leads to another draw, a chi or peng to a discard, and a win to OnGameEnd. Seat masks hold
// what may be answered and are cleared once a discard, pass, meld or win uses them up.
constexpr int kNormalEnd = 0;
constexpr int kDrawnEnd = 1;
constexpr std::uint8_t kWinBits = Op::kChiHu | Op::kZiMo;

void countIn(CardCounts& hand, std::uint8_t tile) { ++hand[MJCard::SwitchToCardIndex(tile)]; }

// The tiles a claim of this kind takes from the claimer's hand besides the claimed tile.
std::size_t tilesTakenBy(std::uint8_t kind, std::uint8_t tile, std::array<std::uint8_t, 3>& out) {
    // For tile 5 a left chi takes 6 and 7, a middle chi 4 and 6, a right chi 3 and 4. The results
    // are unchecked and can wrap, as 1 - 2 gives 255, so RemoveWeaveCard tests each one before
    // touching the hand.
    const auto at = [tile](int offset) { return static_cast<std::uint8_t>(tile + offset); };
    switch (kind) {
    case Op::kLeftChi:
        out = {at(1), at(2)};
        return 2;
    case Op::kMiddleChi:
        out = {at(-1), at(1)};
        return 2;
    case Op::kRightChi:
        out = {at(-2), at(-1)};
        return 2;
    case Op::kPeng:
        out = {tile, tile};
        return 2;
    case Op::kGang:
        out = {tile, tile, tile};
        return 3;
    default:
        return 0;
    }
}

bool isOffered(const tagGangCard& gangs, std::uint8_t tile) {
    const auto offered = std::span(gangs.tiles.data(), std::min<std::size_t>(gangs.count, kMaxGangOptions));
    return std::find(offered.begin(), offered.end(), tile) != offered.end();
}

void listOf(const CardCounts& hand, std::uint8_t& count, HandTiles& tiles) {
    tiles = {};
    count = MJCard::SwitchToCardData(hand, tiles);
}

} // namespace

// With base 2, three doubles give 8, and 31 or more are held at 2147483647. The loop stops once
// the value passes INT32_MAX, which keeps the 64-bit product from overflowing.
std::int32_t multiplierOf(int doubles, std::int32_t base) {
    if (doubles <= 0) return 0;
    std::int64_t value = 1;
    for (int i = 0; i < doubles && value <= INT32_MAX; ++i) value *= base;
    return static_cast<std::int32_t>(std::min<std::int64_t>(value, INT32_MAX));
}

// ---- discard ----

void MJGameOfflineService::OnUserOutCard(int chair, std::uint8_t tile) {
    if (hand_.status != OfflineHand::Playing || chair != hand_.current || !MJCard::IsValidCard(tile)) return;
    // A chair that declared ting keeps its ready hand: it can only let the tile it drew go.
    if (seat(chair).ting && tile != hand_.currentTile) return;
    // The last check is also the first change: a tile that is not held fails here with the state
    // untouched.
    if (!MJCard::RemoveCard(seat(chair).hand, tile)) return;
    applyUserOutCard(chair, tile);
}

// Expects the tile to have left the hand already. discardsMade goes on counting when the discard
// row is full, because the first-turn wins and the heavenly ting depend on it. Both masks are
// cleared here, so the next chair's offer must be worked out afterwards.
void MJGameOfflineService::appendDiscard(int chair, std::uint8_t tile) {
    OfflineSeat& s = seat(chair);
    s.gangReplacement = false;
    ++s.discardsMade;
    if (s.discardCount < kMaxDiscards) s.discards[s.discardCount++] = {tile, false};
    hand_.provider = chair;
    hand_.currentTile = tile;
    seat(0).mask = seat(1).mask = 0;
    hand_.current = other(chair);
    hand_.drawStatus = 1;
}

void MJGameOfflineService::applyUserOutCard(int chair, std::uint8_t tile) {
    appendDiscard(chair, tile);
    const int next = other(chair);
    EstimateUserAction(next, tile, Estimate::Discard);
    const std::uint32_t mask = seat(next).mask;
    for (int to = 0; to < kSeats; ++to) {
        MSG_S_OutCardResult record{.tile = tile, .chair = chair, .actingChair = next, .mask = mask};
        if (mask != 0) record.turnSeconds = offerSeconds(mask, config_.claimSeconds);
        // Both chairs learn the mask, but just the chair that may win sees its worth. The preview
        // also stores the offeredFans that its claim is checked against.
        if (to == next && (mask & Op::kChiHu)) previewDiscardWin(next, tile, record.previewFans, record.previewGold);
        SendData(to, record.write());
    }
    offerOrDraw(next);
}

// While an offer is open current is -1, so neither chair can discard or declare ting. The chair
// being offered the claim is also the one that draws if it passes.
void MJGameOfflineService::offerOrDraw(int next) {
    if (seat(next).mask != 0) {
        hand_.resume = next;
        hand_.current = -1;
        return;
    }
    SendUserCard(next);
}

// ---- ting ----

void MJGameOfflineService::OnUserTingCard(int chair, std::uint8_t tile) {
    if (hand_.status != OfflineHand::Playing || chair != hand_.current || !MJCard::IsValidCard(tile)) return;
    if (!(seat(chair).mask & Op::kTing) || seat(chair).ting) return;
    applyUserTingCard(chair, tile);
}

void MJGameOfflineService::applyUserTingCard(int chair, std::uint8_t tile) {
    OfflineSeat& s = seat(chair);
    if (!MJCard::RemoveCard(s.hand, tile)) return;
    tagTingHuCard winners;
    // A trial run: if the remaining hand has no winning tile, the discard goes back and the
    // request has no effect.
    TempTingHuCard(chair, winners);
    if (winners.count == 0) {
        countIn(s.hand, tile);
        return;
    }
    // Read before appendDiscard, which raises discardsMade and would make this false every time.
    const bool firstDiscard = s.discardsMade == 0 && s.meldCount == 0;
    appendDiscard(chair, tile);
    s.tingDiscard = tile;
    // Set before the winning tiles are listed again, since their fans take the heavenly ting into
    // account.
    s.heavenlyTing = firstDiscard;
    s.ting = true;
    // The winning tiles once the discard lies on the desk.
    TempTingHuCard(chair, s.winners);

    const int next = other(chair);
    EstimateUserAction(next, tile, Estimate::Discard);
    const std::uint32_t mask = seat(next).mask;
    MSG_S_TingCardResult shared{.chair = chair, .tile = tile, .actingChair = next, .mask = mask};
    shared.turnSeconds = offerSeconds(mask, config_.claimSeconds);
    // Both records carry the next chair's hand, while the winning tiles go to the declaring chair
    // alone.
    listOf(seat(next).hand, shared.otherCount, shared.otherHand);
    for (int to = 0; to < kSeats; ++to) {
        MSG_S_TingCardResult record = shared;
        if (to == chair) record.winningTiles = s.winners;
        if (to == next && (mask & Op::kChiHu)) previewDiscardWin(next, tile, record.previewFans, record.previewGold);
        SendData(to, record.write());
    }
    offerOrDraw(next);
}

// ---- operate ----

void MJGameOfflineService::OnUserOperate(int chair, std::uint8_t code, std::uint8_t tile) {
    if (hand_.status != OfflineHand::Playing) return;
    // Either it is the chair's own turn or a claim offer is open. In the second case the mask
    // decides who may answer, as the chair that discarded has an empty one.
    if (hand_.current != chair && hand_.current != -1) return;
    const std::uint32_t mask = seat(chair).mask;
    if (mask == 0 || (code != 0 && !(code & mask))) return;
    if (code != 0 && !MJCard::IsValidCard(tile)) return;
    if (code == Op::kTing) return; // a ting has its own request
    if (hand_.current == chair)
        operateOwnTurn(chair, code, tile);
    else
        operateOnDiscard(chair, code, tile);
}

void MJGameOfflineService::operateOwnTurn(int chair, std::uint8_t code, std::uint8_t tile) {
    OfflineSeat& s = seat(chair);
    if (code == Op::kGang) return declareGang(chair, tile);
    if (code == Op::kPass) {
        // Passing on its own turn gives up the offer but not the turn: current stays with the
        // chair, which must now discard.
        seat(0).mask = seat(1).mask = 0;
        s.gangReplacement = false;
        sendOperateResult({.chair = chair, .provider = chair, .mustDiscard = true}, -1);
        return;
    }
    if (code != Op::kZiMo && code != Op::kChiHu) return;
    // A win worth too little is refused with the offer left standing, so the chair can still pass
    // or double.
    if (s.offeredFans < config_.qiHuFan) return;
    if (!MJCard::RemoveCard(s.hand, tile)) return;
    const bool complete = MJCard::AnalyseChiHuCard(s.hand, melds(chair), tile) != 0;
    countIn(s.hand, tile);
    if (!complete) return;
    hand_.winKind = Op::kZiMo;
    // Neither kind of win survives a discard or meld by the winner. The banker's is heavenly; the
    // other chair's is earthly, provided the banker has no meld either.
    if (s.discardsMade == 0 && s.meldCount == 0) {
        if (chair == hand_.banker)
            hand_.heavenlyWin = true;
        else if (seat(hand_.banker).meldCount == 0)
            hand_.earthlyWin = true;
    }
    hand_.winner = chair;
    hand_.winningTile = tile;
    OnGameEnd(chair, kNormalEnd);
}

void MJGameOfflineService::declareGang(int chair, std::uint8_t tile) {
    OfflineSeat& s = seat(chair);
    if (!isOffered(s.gangs, tile)) return;
    // One held tile beside its peng: one tile leaves the hand, the gang takes the peng's slot and
    // provider, and meldCount stays. Four held tiles: all four leave and the gang fills a new
    // slot, so this case needs room for another meld.
    const std::uint8_t held = s.hand[MJCard::SwitchToCardIndex(tile)];
    const auto pengs = std::span(s.melds.data(), s.meldCount);
    const auto peng = std::find_if(pengs.begin(), pengs.end(),
                                   [tile](const tagWeaveItem& m) { return m.kind == Op::kPeng && m.centre == tile; });
    // A peng and its fourth tile make an exposed gang in the peng's place; four held tiles a concealed new one.
    const bool added = held == 1 && peng != pengs.end();
    if (!added && (held != 4 || s.meldCount >= kMaxMelds)) return;
    const auto index = static_cast<std::uint8_t>(added ? peng - pengs.begin() : s.meldCount);
    const std::uint32_t provider = added ? peng->provider : static_cast<std::uint32_t>(chair);
    for (int i = 0; i < (added ? 1 : 4); ++i) MJCard::RemoveCard(s.hand, tile);
    SetWeaveItem(chair, Op::kGang, tile, index);
    tagWeaveItem& meld = s.melds[index];
    // SetWeaveItem marks every meld as exposed, so a concealed gang has to be corrected after it.
    meld.isPublic = added ? 1 : 0;
    meld.provider = provider;
    if (!added) ++s.meldCount;

    seat(0).mask = seat(1).mask = 0;
    sendOperateResult({.chair = chair,
                       .provider = chair,
                       .operation = Op::kGang,
                       .isPublic = added,
                       .tiles = meld.tiles,
                       .turnSeconds = config_.ownTurnSeconds},
                      -1);
    // Set before the draw, so the replacement tile already counts as one taken after a gang.
    s.gangReplacement = true;
    SendUserCard(chair);
}

void MJGameOfflineService::operateOnDiscard(int chair, std::uint8_t code, std::uint8_t tile) {
    OfflineSeat& s = seat(chair);
    if (code == Op::kPass) return passClaim(chair);
    // Every claim is a claim on the tile on the desk.
    if (tile != hand_.currentTile) return;
    if (code == Op::kChiHu) {
        if (s.offeredFans < config_.qiHuFan || !MJCard::AnalyseChiHuCard(s.hand, melds(chair), tile)) return;
        s.gangReplacement = false;
        hand_.winKind = Op::kChiHu;
        const OfflineSeat& banker = seat(hand_.banker);
        // A human win is the other chair's win on the banker's first discard, with no meld by the
        // banker.
        hand_.humanWin = chair != hand_.banker && banker.discardsMade == 1 && banker.meldCount == 0;
        // Added after the completeness check, which wants the hand without it, and before
        // settlement, which wants it in the hand as after a self-draw.
        countIn(s.hand, tile);
        // The discard now lies in the winner's hand.
        OfflineSeat& discarder = seat(other(chair));
        if (discarder.discardCount > 0 && discarder.discards[discarder.discardCount - 1].tile == tile)
            discarder.discards[discarder.discardCount - 1].taken = true;
        hand_.winner = chair;
        hand_.winningTile = tile;
        return OnGameEnd(chair, kNormalEnd);
    }
    if (Op::isChi(code) || code == Op::kPeng || code == Op::kGang) return claimMeld(chair, code, tile);
}

void MJGameOfflineService::passClaim(int chair) {
    seat(0).mask = seat(1).mask = 0;
    seat(chair).gangReplacement = false;
    sendOperateResult({.chair = chair, .provider = chair, .turnSeconds = config_.ownTurnSeconds}, -1);
    // Copied and cleared before the draw, which starts a new turn and may not find an old resume.
    const int next = hand_.resume;
    hand_.resume = -1;
    SendUserCard(next);
}

void MJGameOfflineService::claimMeld(int chair, std::uint8_t code, std::uint8_t tile) {
    OfflineSeat& s = seat(chair);
    if (s.meldCount >= kMaxMelds) return;
    // The hand gives up its tiles first; only a claim it can pay for becomes a meld.
    if (!RemoveWeaveCard(chair, tile, code)) return;
    const std::uint8_t index = s.meldCount;
    SetWeaveItem(chair, code, tile, index);
    s.melds[index].isPublic = 1;
    s.melds[index].provider = static_cast<std::uint32_t>(hand_.provider);
    ++s.meldCount;
    s.gangReplacement = false;

    OfflineSeat& provider = seat(other(chair));
    if (provider.discardCount > 0 && provider.discards[provider.discardCount - 1].tile == tile)
        provider.discards[provider.discardCount - 1].taken = true;
    seat(0).mask = seat(1).mask = 0;
    // The claimer takes the turn without drawing, since the claimed tile stands in for a draw.
    hand_.current = chair;
    hand_.resume = -1;

    const bool gang = code == Op::kGang;
    MSG_S_OperateResult record{.chair = chair,
                               .provider = hand_.provider,
                               .operation = code,
                               .isPublic = true,
                               .tiles = s.melds[index].tiles,
                               .turnSeconds = config_.ownTurnSeconds,
                               .mustDiscard = !gang};
    if (!gang && !s.ting) {
        s.gangs = tagGangCard{};
        s.tingTable = tagTingCard{};
        // After a chi or peng the chair can be offered ting but no win or gang. A gang skips this
        // step, because its replacement draw follows.
        s.mask = MJCard::AnalyseTingCard(s.hand, melds(chair), s.tingTable);
        GetHuFanNum(chair, s.tingTable);
        GetHuCardRemainNum(chair, s.tingTable);
        record.offer = {s.mask, s.gangs, s.tingTable};
    }
    sendOperateResult(record, chair);
    if (gang) {
        s.gangReplacement = true;
        SendUserCard(chair);
    }
}

// Both chairs get the record; the offer in it is the offered chair's own.
void MJGameOfflineService::sendOperateResult(MSG_S_OperateResult record, int offeredChair) {
    // Callers with no offer to show pass -1, which matches no chair, so both get the blank one.
    MSG_S_OperateResult shown = record;
    shown.offer = TurnOffer{};
    for (int to = 0; to < kSeats; ++to) SendData(to, (to == offeredChair ? record : shown).write());
}

// Writes the slot only. The caller sets the provider and raises meldCount when the slot is new.
bool MJGameOfflineService::SetWeaveItem(int chair, std::uint8_t kind, std::uint8_t tile, std::uint8_t index) {
    if (!validChair(chair) || kind == 0 || !MJCard::IsValidCard(tile) || index >= kMaxMelds) return false;
    tagWeaveItem& meld = seat(chair).melds[index];
    meld.kind = kind;
    meld.centre = tile;
    meld.isPublic = 1;
    meld.tiles = {};
    MJCard::GetWeaveCard(kind, tile, meld.tiles);
    return true;
}

bool MJGameOfflineService::RemoveWeaveCard(int chair, std::uint8_t tile, std::uint8_t kind) {
    std::array<std::uint8_t, 3> taken{};
    const std::size_t n = tilesTakenBy(kind, tile, taken);
    if (n == 0) return false;
    // Every tile is tested before any is removed, so a chi running past a valid or playable tile
    // fails with the hand intact.
    for (std::size_t i = 0; i < n; ++i)
        if (!MJCard::IsValidCard(taken[i]) || MJCard::SwitchToCardIndex(taken[i]) >= kPlayableKinds) return false;
    return MJCard::RemoveCard(seat(chair).hand, std::span<const std::uint8_t>(taken.data(), n));
}

// ---- double ----

void MJGameOfflineService::OnUserDouble(int chair) {
    if (hand_.status != OfflineHand::Playing || !validChair(chair)) return;
    OfflineSeat& s = seat(chair);
    // Doubling needs a win on offer and gives that win up: its bit leaves the mask while the
    // chair's doubles rise for a later win. On a discard, other claims such as a peng stay open;
    // on its own turn the chair goes on to discard.
    if (!(s.mask & kWinBits)) return;
    ++s.doubles;
    s.gangReplacement = false;
    const bool onDiscard = (s.mask & Op::kChiHu) != 0;
    s.mask &= ~std::uint32_t{onDiscard ? Op::kChiHu : Op::kZiMo};
    MSG_S_Double record{.chair = chair, .mask = s.mask, .turnSeconds = config_.winSeconds, .mustDiscard = !onDiscard};
    for (int c = 0; c < kSeats; ++c) record.multiplier[c] = multiplierOf(seat(c).doubles, config_.doubleBase);
    for (int to = 0; to < kSeats; ++to) SendData(to, record.write());
    // With no other claim left the offer is over, and the waiting chair draws as it does after a
    // pass.
    if (onDiscard && s.mask == 0) {
        const int next = hand_.resume;
        hand_.resume = -1;
        SendUserCard(next);
    }
}

// ---- the end of a hand ----

void MJGameOfflineService::OnGameEnd(int winner, int kind) {
    // The play handlers require Playing, so from here further requests of play are ignored until a
    // new hand runs.
    hand_.status = OfflineHand::Free;
    seat(0).mask = seat(1).mask = 0;
    log(kind == kDrawnEnd ? std::string("end: drawn")
                          : "end: chair " + std::to_string(winner) + " won, kind " + std::to_string(hand_.winKind));
    if (kind == kDrawnEnd) return FlowBureauEnd();
    NormalGameEnd();
}

void MJGameOfflineService::NormalGameEnd() {
    if (validChair(hand_.winner)) settleNormalEnd();
}

void MJGameOfflineService::settleNormalEnd() {
    lastGameEnd_.clear();
    const int winner = hand_.winner;
    const int loser = other(winner);
    const OfflineSeat& w = seat(winner);
    FanScore score;
    // Relies on the winner's hand holding the winning tile, and on the win kind and special-win
    // flags being set by the handler that accepted the win.
    const std::uint32_t total = ComputeFanNums(winner, hand_.winKind, hand_.winningTile, score);

    MSG_S_GameEnd end;
    end.winKind = hand_.winKind;
    end.fanSum = static_cast<std::int32_t>(std::min<std::uint32_t>(score.data.sum, INT32_MAX));
    end.fanTotal = static_cast<std::int32_t>(std::min<std::uint32_t>(total, INT32_MAX));
    end.streakFan = static_cast<std::int32_t>(score.data.consecutive);
    end.winner = winner;
    end.factor1 = multiplierOf(w.doubles, config_.doubleBase);
    end.winningTile = hand_.winningTile;
    // The winner's hand as it shows beside the winning tile.
    CardCounts shown = w.hand;
    MJCard::RemoveCard(shown, hand_.winningTile);
    listOf(shown, end.winnerHand.count, end.winnerHand.tiles);
    end.winnerFlowers = w.flowerCount;
    end.continueSeconds = config_.continueSeconds;
    end.patternCount = static_cast<std::uint8_t>(std::min(score.patterns.size(), end.patterns.size()));
    std::copy_n(score.patterns.begin(), end.patternCount, end.patterns.begin());
    end.winnerHand.meldCount = w.meldCount;
    end.winnerHand.melds = w.melds;

    std::int64_t amount = std::int64_t{end.fanTotal} * config_.fanGold;
    // The loser pays at most what it has: 8 fans at 100 gold make 800, but a loser with 500 pays
    // 500 and is marked paid out. Owning exactly 800 is marked too, as nothing is left.
    if (gold_[loser] <= amount) {
        amount = std::max<std::int64_t>(gold_[loser], 0);
        end.paidOut = true;
    }
    amount = std::min<std::int64_t>(amount, INT32_MAX);
    end.goldChange[winner] = static_cast<std::int32_t>(amount);
    end.goldChange[loser] = -static_cast<std::int32_t>(amount);
    // Reported in the record but not part of the gold written to the seats: 800 at 10 percent
    // shows 80.
    end.bonusShare[winner] = static_cast<std::int32_t>(amount * config_.winnerExtraPercent / 100);
    UserTempWriteScore(winner, amount);
    UserTempWriteScore(loser, -amount);

    lastGameEnd_ = end.write();
    for (int to = 0; to < kSeats; ++to) SendData(to, lastGameEnd_);
}

void MJGameOfflineService::FlowBureauEnd() {
    lastGameEnd_.clear();
    MSG_S_GameEnd end;
    end.drawn = true;
    end.winner = MSG_S_GameEnd::kNoWinner;
    const net::Bytes record = end.write();
    for (int to = 0; to < kSeats; ++to) SendData(to, record);
    // No gold moves in a drawn hand, yet both seats still go through the score step with 0. The
    // record is not kept, so lastGameEnd stays empty.
    UserTempWriteScore(0, 0);
    UserTempWriteScore(1, 0);
}

} // namespace hall::mahjong
