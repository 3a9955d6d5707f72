// The four hands of the banker table together: where they stand, the deal that starts at the hand the dice named
// and goes round, the opening (banker first, then the areas left to right) and how long it takes, and my own results
// flying to my gold number at the end of the round.
#pragma once

#include <eng/scene/Node.h>

#include <array>

#include "banker/view/cards/TTPlayMJCard.h"

namespace hall::banker {

struct BankerTable;

class TTPlayMJCardMange : public eng::Node {
public:
    static constexpr int kHands = 4, kBankerHand = 3;
    enum class Tag : int { Hand = 8 }; // + hand index
    static constexpr int kHandZ = 6;
    static constexpr float kDealPause = 0.35f;
    // A hand that shows a tile already flips one more; one that shows none, two.
    static constexpr float kOpenPauseOneUp = 1.8f, kOpenPauseNoneUp = 2.2f;
    static constexpr float kCollectEnd = 1.1f;
    // The hands' tile points, with y from half the visible height.
    struct HandPoints {
        float x0, x1, dy;
    };
    static constexpr std::array<HandPoints, kHands> kHandPoints{
        {{208, 256, -94}, {376, 424, -94}, {544, 592, -94}, {376, 424, 51}}};

    static eng::RefPtr<TTPlayMJCardMange> create(BankerTable& table) { return eng::make<TTPlayMJCardMange>(table); }
    using eng::Node::init;
    bool init(BankerTable& table);

    // Null outside 0 to 3.
    TTPlayMJCard* getMJCard(int index) const;
    void displayAllCard();
    void sendCardStart();
    void openCardStart();
    float getOpenAllCardTime() const { return openTime_; }
    void setOpenAllCardTime(float seconds) { openTime_ = seconds; }
    void collectMyWLGold();
    void clear();

    // The chained steps.
    void sendCardNext();
    void openCardNext();
    void collectMyWLEnd();

    int dealtHands() const { return dealt_; }
    int openedHands() const { return opened_; }

private:
    // Each hand takes its two tiles from the round.
    void giveTiles();

    BankerTable* table_ = nullptr;
    std::array<TTPlayMJCard*, kHands> hands_{};
    int nextDeal_ = 0, dealt_ = 0;
    int nextOpen_ = kBankerHand, opened_ = 0;
    float openTime_ = 0;
};

} // namespace hall::banker
