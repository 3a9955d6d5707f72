// One person at a table of ten places (eight seats for the players the server picks, the banker's place and my own
// corner): a head picture, its frame and VIP badge for a real player, and the name and gold in the form of the
// place. The pictures a game gives its house banker, and how its banker shows the name, are the game's look; the
// rest is one seat for every such table.
#pragma once

#include <eng/scene/Node.h>

#include <cstdint>
#include <string>
#include <vector>

#include "table/bets/data/RoomLists.h"
#include "table/bets/protocol/PlayerRecord.h"
#include "table/bets/seats/SeatPlayer.h"

namespace hall::bets {

// What a seat view stands for: a seat of a picked player, my own corner, the banker, or the figure of a new banker
// flying to the banker's place.
enum class SeatKind : int { Seat = 0, Own = 1, Banker = 2, Figure = 3 };

// How a banker's name and gold read: under the head on the seat plate, or beside the head.
enum class BankerText : int { Plate, Beside };

// What differs between the tables that use these seats.
struct SlotSeatLook {
    const char* systemHead = ""; // the house banker's picture when no head is cached
    float bankerHeadScale = 1;   // a real player's head and frame on the banker's place and as the figure
    BankerText bankerText = BankerText::Plate;
    bool figureTexts = true;   // the flying figure carries the name and gold
    const char* ownPlate = ""; // the light plate under my own corner's texts
    int areas = 0;             // betting areas, for the per-area bets a seat keeps
};

// The full number with a "," every three digits.
std::string groupedDigits(std::int64_t amount);
// The short form of the seats: whole 万 from 100,000, whole 亿 from 100,000,000, else the grouped number.
std::string wanOrYi(std::int64_t amount);

class SlotSeat : public eng::Node, public SeatOccupant {
public:
    enum class Tag : int { Head = 1, Frame = 2, Decoration = 3, Vip = 4, Plate = 5, Name = 6, Gold = 7, Gem = 8 };
    // Each kind of part has its own z-order, so that the seat layer draws every place's heads, then every frame,
    // every plate, every name and so on, and each kind batches across the places.
    enum class Z : int {
        Head = 0,
        Frame = 1,
        Decoration = 2,
        OwnPlate = 3,
        Plate = 4,
        Icon = 5,
        Name = 6,
        Gold = 7,
        Vip = 8,
        Bomb = 9
    };
    static constexpr const char* kMask = "game_user_head_zz.png";
    static constexpr const char* kPlate = "ttz_head_player_bg.png";
    static constexpr const char* kGemIcon = "game_icon_gem.png";
    static constexpr const char* kGoldIcon = "game_icon_gold.png";
    static constexpr const char* kFont = "Arial";
    // Gold and gem counts are written in the seats' number font (drawn 13 high), tinted by the place, rather than in
    // the names' system font: one picture holds every place's numbers, so they draw at once.
    static constexpr const char* kGoldFont = "fonts/ttz_seat_gold.fnt";
    static constexpr float kGoldFontSize = 13;
    // How high a count is drawn, and the room it narrows to when it is wider (0: any width).
    struct CountLook {
        float size = kGoldFontSize;
        float width = 0;
    };
    static constexpr const char* kBomb = "bombEffect";
    // The drawn side of a head: the hall's stock masks and frames are drawn for the lobby's larger heads.
    static constexpr float kSide = 60;
    static constexpr std::int32_t kLastClipless = 99; // ids up to it show their picture unclipped
    static constexpr float kGestureShare = 0.05f, kGestureTime = 0.1f, kBombWait = 0.25f;
    // The VIP badge stands out beside the head, no further than the right-hand column leaves room for; on my own
    // corner it sits on the head's corner, clear of my texts.
    static constexpr float kVipOutX = 14, kVipY = 6, kOwnVipY = 2, kVipScale = 0.5f;
    // Seat plate and texts under the head.
    static constexpr float kPlateY = -6, kSeatNameY = -2, kSeatGoldY = -14, kSeatTextSize = 11, kPlateTextWidth = 64;
    // My own corner: the name, the gem and gold icons and counts to the right of the head.
    static constexpr float kOwnPlateX = 62, kOwnPlateY = 3;
    static constexpr float kOwnX = 70, kOwnCountX = 85, kOwnNameY = 45, kOwnGemY = 30, kOwnGoldY = 15;
    static constexpr float kOwnNameWidth = 102, kOwnIconScale = 0.65f, kOwnNameSize = 12, kOwnGemSize = 12,
                           kOwnGoldSize = 16;
    static constexpr float kOwnCountWidth = 100; // from the counts' start to the right edge of my plate
    // A banker beside the head.
    static constexpr float kBesideX = 36, kBesideVipX = 7, kBesideNameDy = 10, kBesideGoldDy = -12,
                           kBesideNameSize = 16, kBesideGoldSize = 14;
    static constexpr eng::Color3B kWhite{255, 255, 255}, kGoldColor{255, 255, 183}, kOwnColor{100, 22, 9};

    static eng::RefPtr<SlotSeat> create(SeatKind kind, const BetPlayer& player, const SlotSeatLook& look) {
        return eng::make<SlotSeat>(kind, player, look);
    }
    using eng::Node::init;
    bool init(SeatKind kind, const BetPlayer& player, const SlotSeatLook& look);

    // The gold shown: never below 0; grouped in my corner, short elsewhere.
    void setGoldLabel(std::int64_t gold);
    void setGemLabel(std::int64_t gems);
    // The bet gesture: a small move towards the area and back; ignored while one runs.
    void xzAction(eng::Vec2 target);
    bool isBusy() const { return busy_; }
    // The house banker's bomb when it takes everything.
    void bombEffect();

    void showHead();
    void showHeadBox();
    void showVip();
    void showBaseInfo();

    // The round's bets of this player by area (areas past the table's are ignored).
    void initXZGold();
    void setXZGold(int area, std::int64_t amount);
    std::int64_t getXZGold(int area) const;
    std::int64_t getXZTotalGold();

    SeatKind getKind() const { return kind_; }
    const std::string& getNickName() const { return nickname_; }
    void setNickName(const std::string& name) { nickname_ = name; }
    std::int64_t getTotalGold() const { return totalGold_; }
    void setTotalGold(std::int64_t gold) { totalGold_ = gold; }
    std::int64_t getGems() const { return gems_; }
    int getChairId() const { return chair_; }
    void setChairId(int chair) { chair_ = chair; }
    bool getIsTable() const { return kind_ == SeatKind::Own; }
    bool isRealPlayer() const { return isPlayerUser(userId_); }

private:
    float headScale() const;
    void showSeatTexts();
    void showOwnTexts();
    void showBesideTexts();
    CountLook countLook(Tag tag) const;
    void setCount(Tag tag, const std::string& text);

    SeatKind kind_ = SeatKind::Seat;
    SlotSeatLook look_;
    std::string nickname_;
    std::int64_t totalGold_ = 0;
    std::int64_t gems_ = 0;
    int chair_ = -1;
    bool busy_ = false;
    std::vector<std::int64_t> bets_;
    std::int64_t betTotal_ = 0;
};

} // namespace hall::bets
