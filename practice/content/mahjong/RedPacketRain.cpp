// The practice red-packet event's records and its course.
#include "content/mahjong/RedPacketRain.h"

#include <algorithm>
#include <cstdlib>

namespace practice::mahjong {

namespace {

using hall::net::Bytes;
using hall::net::ByteWriter;

// The side channels: events on (5, 5) with 1 first, answers on (2, 200) with 100 first.
constexpr std::uint32_t kEventChannel = 5, kEventId = 5, kAnswerChannel = 2, kAnswerId = 200;
constexpr std::int32_t kEventMarker = 1, kAnswerMarker = 100;
// The kinds are numbered separately for events and answers, so 2 and 3 each occur twice; the
// marker before the kind tells which list is meant.
enum : std::int32_t { kBegin = 1, kCounts = 2, kWinners = 3, kGrabAnswer = 2, kFinalList = 3 };
constexpr std::size_t kReserved = 12;
constexpr std::size_t kNameField = 32;
constexpr std::int32_t kEventTag = 1, kRainSeconds = 30;

// Starts every record of the rain: two 4-byte numbers and 12 reserved bytes, so each body begins
// at byte 20.
ByteWriter head(std::int32_t marker, std::int32_t kind) {
    ByteWriter out;
    out.i32(marker);
    out.i32(kind);
    out.zeros(kReserved);
    return out;
}

// My grabs' answers, in turn: gold, a miss, phone credit, then gold and misses.
struct Answer {
    // A reward of 0 is a miss, 1 gold, 2 gems and 3 phone credit.
    std::uint8_t bigType, reward;
    std::int32_t amount;
};
// Counts from 0 and depends only on the number, so each rain runs alike: 800 gold, a miss, 5
// credit, then 200 gold on odd numbers and a miss on even ones.
Answer answerOf(int grab) {
    switch (grab) {
    case 0:
        return {1, 1, 800};
    case 1:
        return {0, 0, 0};
    case 2:
        return {0, 3, 5};
    default:
        return grab % 2 == 1 ? Answer{0, 1, 200} : Answer{0, 0, 0};
    }
}

} // namespace

Bytes RedPacketRain::beginRecord(std::int32_t totalGold, std::int32_t interval) {
    ByteWriter out = head(kEventMarker, kBegin);
    out.u8(kEventTag);
    // Fills the single byte up to four, which keeps the numbers after it on 4-byte boundaries; the
    // other records pad their bytes likewise.
    out.zeros(3);
    out.i32(totalGold);
    out.i32(kRainSeconds);
    out.i32(interval);
    return out.take();
}

Bytes RedPacketRain::countsRecord(std::int32_t packets, std::int32_t grabbers) {
    ByteWriter out = head(kEventMarker, kCounts);
    out.i32(packets);
    out.i32(grabbers);
    return out.take();
}

// Each row takes 32 + 1 + 3 + 4 = 40 bytes. No row count is written, so the rows simply run to the
// end of the record.
Bytes RedPacketRain::winnersRecord(const std::vector<Winner>& winners) {
    ByteWriter out = head(kEventMarker, kWinners);
    for (const Winner& winner : winners) {
        out.text(winner.nickname, kNameField);
        out.u8(winner.reward);
        out.zeros(3);
        out.i32(winner.amount);
    }
    return out.take();
}

Bytes RedPacketRain::answerRecord(std::uint8_t bigType, std::uint8_t reward, std::int32_t amount) {
    ByteWriter out = head(kAnswerMarker, kGrabAnswer);
    out.u8(bigType);
    out.u8(reward);
    out.zeros(2);
    out.i32(amount);
    out.i32(0);
    return out.take();
}

// Unlike winnersRecord, this one states its row count. A row takes 56 bytes: id 4, name 32, gender
// 4, face 4, reward 4, amount 4 and a closing zero of 4.
Bytes RedPacketRain::finalRecord(std::int32_t gold, std::int32_t gems, std::int32_t credit,
                                 const std::vector<Winner>& rows) {
    ByteWriter out = head(kAnswerMarker, kFinalList);
    out.i32(gold);
    out.i32(gems);
    out.i32(credit);
    out.zeros(5 * 4);
    out.i32(static_cast<std::int32_t>(rows.size()));
    for (const Winner& row : rows) {
        out.i32(row.userId);
        out.text(row.nickname, kNameField);
        out.u8(row.female ? 1 : 0);
        out.zeros(3);
        out.i32(row.faceId);
        out.u8(row.reward);
        out.zeros(3);
        out.i32(row.amount);
        out.i32(0);
    }
    return out.take();
}

void RedPacketRain::start(Me me, std::vector<Winner> others) {
    // Set before anything is sent, since grab, announceNext and finish all do nothing while
    // running_ is false.
    started_ = running_ = true;
    me_ = std::move(me);
    others_ = std::move(others);
    send_(kEventChannel, kEventId, beginRecord(kPackets, kGrabInterval));
    send_(kEventChannel, kEventId, countsRecord(packets_, grabbers_));
    announce_.start(kAnnounceEvery, [this] { announceNext(); });
    // A rain that ends at a set number of my grabs waits for them, however slowly they come.
    if (endAfterGrabs_ == 0) end_.start(kLength, [this] { finish(); });
}

// Announces one winner per tick and starts the timer again itself; once the list is used up it is
// not restarted. Only those announced enter won_, so a rain that ends early leaves the others out
// of the final list.
void RedPacketRain::announceNext() {
    if (!running_ || announced_ >= others_.size()) return;
    const Winner& next = others_[announced_++];
    won_.push_back(next);
    // packets_ is the gold still to be had, so credit and gems leave it alone: of wins of 1200
    // gold, 10 credit and 2 gems only the 1200 comes off.
    packets_ -= next.reward == 1 ? next.amount : 0;
    ++grabbers_;
    send_(kEventChannel, kEventId, winnersRecord({next}));
    send_(kEventChannel, kEventId, countsRecord(packets_, grabbers_));
    announce_.start(kAnnounceEvery, [this] { announceNext(); });
}

// Misses count as grabs too, but they change neither the gold left nor the number of grabbers, so
// no counts follow them.
void RedPacketRain::grab() {
    if (!running_) return;
    const Answer answer = answerOf(grabs_++);
    send_(kAnswerChannel, kAnswerId, answerRecord(answer.bigType, answer.reward, answer.amount));
    if (answer.reward != 0) {
        (answer.reward == 1 ? myGold_ : answer.reward == 2 ? myGems_ : myCredit_) += answer.amount;
        if (answer.reward == 1) packets_ -= answer.amount;
        ++grabbers_;
        send_(kEventChannel, kEventId, countsRecord(packets_, grabbers_));
    }
    // Checked last, so the final grab's own answer arrives before the final list.
    if (endAfterGrabs_ > 0 && grabs_ >= endAfterGrabs_) finish();
}

void RedPacketRain::finish() {
    // The end may come from the timer or from my grabs; the flag lets only the first through, so
    // the final list goes out once.
    if (!running_) return;
    running_ = false;
    announce_.stop();
    end_.stop();
    // The others' wins, then mine in one row: my gold when I grabbed any, else my phone credit.
    std::vector<Winner> rows = won_;
    // With 1000 gold and 5 credit my row shows the 1000; the credit then appears only in the
    // totals.
    if (myGold_ > 0 || myCredit_ > 0)
        rows.push_back({.userId = me_.userId,
                        .nickname = me_.nickname,
                        .female = me_.female,
                        .faceId = me_.faceId,
                        .reward = std::uint8_t(myGold_ > 0 ? 1 : 3),
                        .amount = myGold_ > 0 ? myGold_ : myCredit_});
    send_(kAnswerChannel, kAnswerId, finalRecord(myGold_, myGems_, myCredit_, rows));
}

bool RedPacketScenario::wanted() {
    std::lock_guard lock(world_.mutex);
    return world_.scenario.is("red_packet", "on");
}

int RedPacketScenario::endAfterGrabs() {
    std::lock_guard lock(world_.mutex);
    // Text that is no number reads as 0 and a negative number is raised to 0, and 0 means that the
    // rain ends by time.
    return std::max(0, std::atoi(world_.scenario.get("red_packet_grabs", "0").c_str()));
}

void RedPacketScenario::watch(bool handRunning) {
    // rain_ is kept after the rain is over, so later hands start no second one. The scenario,
    // which needs the lock, is asked last.
    if (rain_ || !handRunning || !wanted()) return;
    rain_ = std::make_unique<RedPacketRain>(clock_, send_, endsAtGrabs_ ? endAfterGrabs() : 0);
    start_.start(kStartDelay, [this] {
        RedPacketRain::Me me;
        std::vector<RedPacketRain::Winner> others;
        {
            // The lock is held only while the names are copied and is released before start sends
            // its first records.
            std::lock_guard lock(world_.mutex);
            me = {.userId = static_cast<std::int32_t>(world_.player.userId),
                  .nickname = world_.player.nickname,
                  .female = world_.player.gender == kFemale,
                  .faceId = world_.player.faceId};
            // Three of the roster win: gold, phone credit and gems.
            const std::uint8_t rewards[] = {1, 3, 2};
            // Pairs with rewards by position. A roster of fewer than three people gives fewer
            // winners.
            const std::int32_t amounts[] = {1200, 10, 2};
            for (const Person& person : world_.roster.people()) {
                if (others.size() == std::size(rewards)) break;
                const std::size_t i = others.size();
                others.push_back({.userId = person.id,
                                  .nickname = person.nickname,
                                  .female = person.gender == kFemale,
                                  .faceId = person.faceId,
                                  .reward = rewards[i],
                                  .amount = amounts[i]});
            }
        }
        rain_->start(std::move(me), std::move(others));
    });
}

} // namespace practice::mahjong
