// The people at a betting table of ten places: eight seats for the players the server picks (slots 0 to 7), the
// banker's place (8) and my own corner (9). The layer fills the seats from the server's seat list (a player who
// stays keeps his slot and takes the chair of the newest list, a newcomer takes the lowest empty slot, a player past
// the eighth stays unseated), greets a new banker with the figure flying in with wings, offers the apply-for-banker
// button, fetches head pictures one at a time, keeps the gold and gem labels, and opens a profile or the banker
// queue when a place is tapped. Where each place stands and the banker's look are each game's data; when the
// banker changes is each game's own rule.
#pragma once

#include <eng/input/EventDispatcher.h>
#include <eng/scene/Node.h>
#include <eng/ui/MenuItem.h>

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "table/bets/protocol/PlayerRecord.h"
#include "table/bets/seats/HeadQueue.h"
#include "table/bets/seats/SeatServices.h"
#include "table/bets/seats/SlotSeat.h"

namespace hall {
class CCProtocol;
}

namespace hall::bets {

// A point on the screen measured from its bottom, from half its height or from its top.
struct ScreenPoint {
    enum class From : int { Bottom, Middle, Top };
    float x = 0;
    float y = 0;
    From from = From::Bottom;
    eng::Vec2 on(eng::Size visible) const {
        switch (from) {
        case From::Middle:
            return {x, visible.height / 2 + y};
        case From::Top:
            return {x, visible.height + y};
        case From::Bottom:
            break;
        }
        return {x, y};
    }
};

struct SlotSeatLayout {
    static constexpr int kSeats = 8;
    std::array<ScreenPoint, kSeats> seats;
    ScreenPoint banker;
    ScreenPoint own;
    float ownScale = 1;
    int bankerZ = 0;
    // The apply-for-banker button (normal, pressed and disabled) and the banker's own button, at one place.
    ScreenPoint buttons;
    const char* applyButton = "";
    const char* applyButtonOff = "";
    const char* bankerButton = "";
    // Seat-list entries below this id are not seated.
    std::int32_t firstSeatedId = 1;
    // A player who stays seated takes the list's gold too.
    bool goldOnStay = false;
    SlotSeatLook look;
};

// The two columns of four seats the wheel and the dice tables share: x 66 and 754, rows from 135 above the middle
// down by 82.
constexpr std::array<ScreenPoint, SlotSeatLayout::kSeats> twoColumnSeats() {
    std::array<ScreenPoint, SlotSeatLayout::kSeats> points{};
    for (int i = 0; i < SlotSeatLayout::kSeats; ++i) {
        const int row = i / 2;
        points[static_cast<std::size_t>(i)] = {i % 2 == 0 ? 66.0f : 754.0f, 135.0f - 82.0f * static_cast<float>(row),
                                               ScreenPoint::From::Middle};
    }
    return points;
}

// What the layer asks of the game: whose id is mine, the round's banker, and where a tap leads.
struct SlotSeatHooks {
    std::function<bool(std::int32_t userId)> isMe;
    std::function<BetPlayer()> banker;
    // A player's profile, with the gold the first place holding him shows (-1 when none does).
    std::function<void(std::int32_t userId, std::int64_t gold)> openProfile;
    std::function<void()> openBankerQueue;
    std::function<void(const std::string& text, int size)> toast;
    // My bets of the round and my result of the last reveal, which a gold change holds back until the count-up.
    std::function<std::int64_t()> ownHeldBack;
};

class SlotSeatLayer : public eng::Node {
public:
    static constexpr int kSlots = 10, kBankerSlot = 8, kOwnSlot = 9;
    enum class Z : int { Seat = 0, Figure = 1, Buttons = 5 };
    enum class Tag : int { Buttons = 30, ApplyButton = 31, BankerButton = 32, Figure = 40 };
    static constexpr const char* kSteppedDownText = "bets_stepped_down";
    static constexpr int kToastSize = 22;
    static constexpr float kHeadLook = 1; // seconds between looks at the downloader

    ~SlotSeatLayer() override;
    using eng::Node::init;
    bool init(const SlotSeatLayout& layout, SlotSeatHooks hooks, SeatServices services);

    // My own corner, from my own game info.
    void showMySelf(const BetPlayer& me);
    // The server's seat list: at most the first eight entries.
    void showChairPlayer(const std::vector<BetPlayer>& list);
    // Replaces the banker's place with the round's banker and queues the banker's head.
    void createZJ();
    // The figure of the new banker: from my corner when it is me, else dropping in from above the place.
    void showMySelfSZEffect();
    void showOthersSZEffect();
    void zjEntrySound();
    void zjSitDownSound();
    void setChairPlayerVisible(bool visible);

    // The banker buttons, made once; the apply button is enabled when applying costs something to check.
    void showSZItem(bool applyEnabled);
    // The apply button while someone else is banker, the banker button while I am.
    void showSZIngItem();
    void szItemCallback();

    // A player's gold after a bet, on every place of his.
    void showOwnXZSYGold(std::int32_t userId, std::int64_t gold);
    // A gold change from the server: my places hold back my bets and last result for the count-up.
    void changePlayerGoldLabel(std::int32_t userId, std::int64_t gold);
    // A step of my gold's count-up, on my places' labels alone: the hall keeps the gold the server told.
    void showCountedGold(std::int32_t userId, std::int64_t gold);
    void changePlayerGemLabel(std::int32_t userId, std::int64_t gems);
    std::int64_t getOwnGold() const;
    void requestPlayerInfo(std::int32_t userId);
    // A tap on a place: the banker queue for the house's ids, else the player's profile.
    void tapSlot(int slot);
    // The first slot whose view holds the point (in this layer's space), or -1.
    int slotAt(eng::Vec2 point) const;

    void pushPlayerHeadId(std::int32_t userId);
    void updatePlayerHead(float);
    void downUserHeadRsp(CCProtocol* notice);
    void headDownloaded(std::int32_t userId);
    HeadQueue& heads() { return heads_; }

    SlotSeat* slot(int index) const;
    SlotSeat* seatOfChair(int chair) const;
    SlotSeat* seatOfUser(std::int32_t userId) const;
    SlotSeat* getZJ() const { return slot(kBankerSlot); }
    SlotSeat* getOwn() const { return slot(kOwnSlot); }
    eng::Vec2 place(int slot) const { return places_[static_cast<std::size_t>(slot)]; }
    int firstEmptySeat() const;
    eng::MenuItem* applyButton() const { return apply_; }
    eng::MenuItem* bankerButton() const { return bankerItem_; }
    const SlotSeatLayout& layout() const { return layout_; }

    // The ten places are drawn part by part (every head, then every frame, every plate, every name...), so that
    // each kind of part batches across them; the flying figure and the buttons are drawn as they come.
    void visit(eng::Renderer& renderer, const eng::AffineTransform& parentTransform, bool parentDirty) override;

protected:
    const SlotSeatHooks& hooks() const { return hooks_; }
    bool isMe(std::int32_t userId) const { return hooks_.isMe && hooks_.isMe(userId); }
    BetPlayer currentBanker() const { return hooks_.banker ? hooks_.banker() : BetPlayer{}; }
    // The toast that my banker turn is over.
    void steppedDown() const;
    void play(const std::string& sound) const {
        if (services_.sound) services_.sound(sound);
    }

private:
    void setSlot(int index, const eng::RefPtr<SlotSeat>& view, int z = 0);
    void removeSlot(int index);
    eng::RefPtr<SlotSeat> figure();
    void decorateFigure(SlotSeat& figure, bool mine);
    void addTouch();

    SlotSeatLayout layout_;
    SlotSeatHooks hooks_;
    SeatServices services_;
    std::array<SlotSeat*, kSlots> slots_{};
    std::array<eng::Vec2, kSlots> places_{};
    eng::MenuItem* apply_ = nullptr;
    eng::MenuItem* bankerItem_ = nullptr;
    HeadQueue heads_;
    bool listening_ = false;
    int touched_ = -1;
    eng::RefPtr<eng::TouchListener> touch_;
};

} // namespace hall::bets
