// One reader and one writer for the betting tables' player records, over their table of layouts.
#include "table/bets/protocol/PlayerRecord.h"

namespace hall::bets {

std::optional<BetPlayer> readPlayer(net::ByteSpan payload, const PlayerLayout& layout) {
    auto fields = FixedFields::of(payload, layout.size);
    if (!fields) return std::nullopt;
    BetPlayer player;
    wire::In in(*fields, 0);
    // Reading and writing walk the same describePlayer, so a field added there reaches both
    // directions at once.
    describePlayer(in, player, layout);
    return player;
}

net::Bytes writePlayer(const BetPlayer& player, const PlayerLayout& layout) {
    FieldStore store(layout.size);
    wire::Out out(store, 0);
    // describePlayer takes a changeable player because the reader fills it through the same
    // parameter, so the writer hands it a copy.
    BetPlayer copy = player;
    describePlayer(out, copy, layout);
    return store.take();
}

std::vector<BetPlayer> readPlayers(net::ByteSpan payload, const PlayerLayout& layout) {
    return readEntries<BetPlayer>(payload, layout.size, [&](net::ByteSpan entry) { return readPlayer(entry, layout); });
}

net::Bytes writePlayers(const std::vector<BetPlayer>& players, const PlayerLayout& layout) {
    net::Bytes out;
    for (const BetPlayer& player : players) {
        net::Bytes one = writePlayer(player, layout);
        // Entries follow each other with no count or separator; readPlayers finds them by size
        // alone, the second wheel record starting at byte 70. No players give no bytes.
        out.insert(out.end(), one.begin(), one.end());
    }
    return out;
}

} // namespace hall::bets
