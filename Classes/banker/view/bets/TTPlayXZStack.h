// The pile of chips on one betting area of the banker table: chips by gold from a bettor (my own from my chip
// selector, a seated player's from their head), and the rise of the area's total that nobody at the table placed,
// fed in from the left a part at a time; at the round's end the pile goes to the banker or back to its bettors.
#pragma once

#include <eng/scene/Node.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace hall::banker {

class TTPlayXZStack : public eng::Node {
public:
    enum class Tag : int { Chip = 10 }; // + chip number
    static constexpr int kChipZ = 6;
    static constexpr int kInnerChips = 16; // the first chips keep to the inner rectangle
    static constexpr float kFlight = 0.25f, kMyFlight = 0.3f, kFeedTick = 0.15f, kClearWait = 0.7f;
    static constexpr int kFeedParts = 6;
    // A pile shows at most this many chips: a rise past it raises the total alone, so that a table of huge bets
    // neither floods the screen nor grows its queue without end.
    static constexpr int kMaxChips = 400;
    static constexpr float kMargin = 14;
    static constexpr eng::Vec2 kOtherFrom{0, 226}; // where chips of bettors without a seat come from
    static constexpr const char* kFeedSound = "ttz_chip_player";

    static eng::RefPtr<TTPlayXZStack> create() { return eng::make<TTPlayXZStack>(); }
    bool init() override;
    // Where a chip lands (by default the hall's seeded random source).
    void setRandom(std::function<unsigned()> random) { random_ = std::move(random); }
    // Where the feeding's sound goes.
    void setFeedSound(std::function<void(const std::string&)> sound) { feedSound_ = std::move(sound); }

    void setBasePoint(eng::Vec2 base);
    eng::Rect fullRect() const { return full_; }
    eng::Rect innerRect() const { return inner_; }
    static eng::Vec2 getOtherChipFromPoint() { return kOtherFrom; }

    void addOneChipByGold(std::int64_t gold, eng::Vec2 from, bool fly);
    void addChipsByGold(std::int64_t amount, eng::Vec2 from, bool fly);
    // An amount split greedily into chips, each handed to `add`.
    void addSplit(std::int64_t amount, const std::function<void(std::int64_t gold)>& add);
    void addMyXZChipByGold(std::int64_t gold, eng::Vec2 start, eng::Vec2 from, bool fly);
    void addDeskOutPlayerChipByIndx(int index, eng::Vec2 from, bool fly);
    // A total not above the pile's is ignored; a rise queues its chips to be fed in.
    void refreashTotalChip(std::int64_t total, bool fly);
    // One feeding tick.
    void checkOtherChipVector();
    void zjCollectChip(eng::Vec2 to);
    void playerCollectChip();
    void clear();

    int chipCount() const { return chips_; }
    std::int64_t pileTotal() const { return total_; }
    const std::vector<int>& pending() const { return pending_; }
    int drawnCount() const { return drawn_; }
    bool isFeeding() const { return feeding_; }
    // How many pending chips one tick draws when `left` wait: a sixth of them while more than six, else one.
    static int drawPerTick(int left);

private:
    eng::Vec2 chipPoint();
    int chance(int below);
    // A chip joins the pile at the next tag and flies from `start` (or lies at its spot at once).
    void place(const eng::RefPtr<eng::Node>& chip, eng::Vec2 start, float flight, bool fly);
    void collectThen(const std::function<void(eng::Node&)>& move);
    int room() const { return kMaxChips - chips_ - (static_cast<int>(pending_.size()) - drawn_); }

    std::function<unsigned()> random_;
    std::function<void(const std::string&)> feedSound_;
    eng::Vec2 base_;
    eng::Rect full_, inner_;
    int chips_ = 0;
    std::int64_t total_ = 0;
    std::vector<int> pending_;
    int drawn_ = 0;
    bool feeding_ = false;
};

} // namespace hall::banker
