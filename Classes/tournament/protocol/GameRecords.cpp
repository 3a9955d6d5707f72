// The tournament's end-of-hand record: its layout, written once for reading and writing, and its checks.
#include "tournament/protocol/GameRecords.h"

#include "mahjong/protocol/Layout.h"

namespace hall::tournament {

// One field list moves a MSG_S_MatchEnd in both directions, so the order of the io calls is the
// wire format. Behind the eight leading bytes, unread fills 8-71, winner starts at 72, fanType
// sits at 80 and the two 60-byte hands start at 84. A record that was read must pass valid before
// toHandEnd can turn it into the shared form.
template <class Io>
void layout(Io& io, MSG_S_MatchEnd& r) {
    io(r.unread);
    io(r.winner);
    io(r.winKind);
    io(r.fanType);
    io(r.winningTile);
    io(r.spare);
    io(r.drawn);
    for (EndHand* hand : {&r.winnerHand, &r.loserHand}) {
        io(hand->count);
        io(hand->tiles);
        io(hand->meldCount);
        io(hand->melds);
    }
}

namespace {

namespace shape = mahjong::shape;
namespace Op = mahjong::Op;

bool valid(const EndHand& r) {
    return r.count <= mahjong::kMaxHandTiles && shape::allTiles(r.tiles) && shape::valid(r.melds, r.meldCount);
}

bool isWinKind(std::int32_t kind) { return kind == Op::kChiHu || kind == Op::kZiMo; }

bool valid(const MSG_S_MatchEnd& r) {
    // A drawn hand has no winner, so its winner and winKind may hold anything; toHandEnd then
    // reports kNoWinner but still copies winKind.
    const bool winnerOk = r.drawn || (shape::isChair(r.winner) && isWinKind(r.winKind));
    return winnerOk && r.fanType <= kMaxFanType && shape::isTileOrNone(r.winningTile) && valid(r.winnerHand) &&
           valid(r.loserHand);
}

} // namespace

mahjong::HandEnd MSG_S_MatchEnd::toHandEnd() const {
    mahjong::HandEnd end;
    end.winner = drawn ? mahjong::HandEnd::kNoWinner : winner;
    end.winKind = winKind;
    end.winningTile = winningTile;
    end.drawn = drawn;
    end.winnerHand = winnerHand;
    end.otherHand = loserHand;
    end.fanType = fanType;
    return end;
}

std::optional<MSG_S_MatchEnd> MSG_S_MatchEnd::read(net::ByteReader in) {
    // valid is overloaded, so the lambda picks the whole-record check.
    return mjtable::wire::readGameRecord<MSG_S_MatchEnd>(in, [](const MSG_S_MatchEnd& r) { return valid(r); });
}

net::Bytes MSG_S_MatchEnd::write() const { return mjtable::wire::writeGameRecord(*this); }

} // namespace hall::tournament
