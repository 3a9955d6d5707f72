// The round's biggest winner at a betting table: a framed head with the winner's name pops up in the middle of the
// screen, the table darkens behind it, rays turn behind the head and the amount won stands under the frame; a few
// seconds later the panel is gone. The system banker's ids are never shown.
#pragma once

#include <eng/scene/Node.h>

#include "table/bets/protocol/PlayerRecord.h"

#include <cstdint>
#include <string>

namespace hall::bets {

struct BigWinner {
    std::int32_t userId = 0;
    std::string nickname;
    bool female = false;
    std::int32_t faceId = 0;
    std::int64_t gold = 0;
};

class BigWinnerPanel : public eng::Node {
public:
    static constexpr const char* kBox = "ttz_dyj_txk.png";
    static constexpr const char* kHeadMask = "ttz_dyj_txd.png";
    static constexpr const char* kRays = "cq_dh_05.png";
    static constexpr const char* kPlus = "ttz_dyj_add.png";
    static constexpr const char* kGoldIcon = "com_icon_s_gold.png";
    static constexpr const char* kDigits = "fonts/game_end_txt_07.png";
    static constexpr int kCellWidth = 32, kCellHeight = 39;
    static constexpr float kDigitsScale = 0.76f;
    static constexpr const char* kSound = "ttz_winner";
    static constexpr float kNameY = 84, kNameSize = 20, kNameWidth = 106, kHeadY = 166;
    static constexpr float kAmountY = -25, kAmountHeight = 30, kDigitsGap = 2, kIconGap = 6;
    static constexpr float kRaysScale = 1.5f, kRaysTurn = 180, kRaysTurnTime = 4;
    static constexpr float kPopScale = 0.7f, kPopOver = 1.1f, kPopUp = 0.15f, kPopBack = 0.1f;
    static constexpr std::uint8_t kShade = 150;
    static constexpr float kShadeIn = 0.15f, kShown = 3.5f;
    enum Tag : int { kHead = 6, kAmount = 10, kShadeTag = 11, kRaysTag = 12, kBoxTag = 13, kNameTag = 14 };

    static eng::RefPtr<BigWinnerPanel> create() { return eng::make<BigWinnerPanel>(); }
    bool init() override;

    // The system banker's ids end at this one: a winner of it or below is never shown.
    void setLastSystemId(std::int32_t id) { lastSystemId_ = id; }
    bool shows(std::int32_t userId) const { return userId > lastSystemId_; }

    void display(const BigWinner& winner);
    // The same for a player as a table's record carries them.
    void displayPlayer(const BetPlayer& player);
    void clear();
    const BigWinner& winner() const { return winner_; }

private:
    void addHead();
    void addAmount();
    void afterPop();

    eng::Size visible_;
    BigWinner winner_;
    std::int32_t lastSystemId_ = 100;
};

} // namespace hall::bets
