// One two-tile hand of the banker table: dealt face down from the wall, flipped tile by tile, then showing its hand
// type, the area's multiplier and my own win or loss on that area. Hands 0 to 2 stand before the areas, hand 3 (the
// banker's) above them. The hand shows the bytes of the round; it computes nothing of them.
#pragma once

#include <eng/scene/Node.h>

#include <cstdint>
#include <string>

namespace hall::banker {

struct BankerTable;

class TTPlayMJCard : public eng::Node {
public:
    enum class Tag : int { First = 6, Second = 7, Type = 8, Multiplier = 10, MyResult = 12 };
    enum class Z : int { Tile = 6, SecondTile = 7, Label = 8, MyResult = 10 };
    static constexpr float kDealScale = 0.46f, kDealRise = 7, kArriveRise = 15;
    static constexpr float kDealFlight = 0.45f, kArriveWait = 0.6f, kArriveMove = 0.35f, kFaceUpWait = 0.5f;
    static constexpr float kSecondFlipWait = 0.25f, kTypeWait = 0.5f, kType2Wait = 0.3f;
    static constexpr float kTypeRise = 80, kTypeStartScale = 3, kTypeTime = 0.15f;
    static constexpr std::uint8_t kTypeStartOpacity = 60;
    static constexpr float kMultiplierRise = 16, kMyResultDrop = 11, kPulseScale = 1.2f, kPulseTime = 0.1f;
    static constexpr int kPairType = 2, kTopPairPoints = 10;
    static constexpr const char* kOpenAnimation = "ttz_mj_open";
    static constexpr const char* kTypePicture = "ttz_dian_%d.png";
    static constexpr const char* kPairPicture = "ttz_dian_a.png";
    static constexpr const char* kTopPairPicture = "ttz_dian_b.png";
    static constexpr const char* kMultiplierLeft = "ttz_num_bei_0.png";
    static constexpr const char* kMultiplierRight = "ttz_num_bei_1.png";
    static constexpr const char* kMultiplierFont = "fonts/ttz_num_bei.png";
    static constexpr int kMultiplierCellW = 24, kMultiplierCellH = 28;
    static constexpr const char* kWinSign = "ttz_num_my_gold_jia.png";
    static constexpr const char* kWinFont = "fonts/ttz_num_my_gold.fnt";
    static constexpr const char* kLossSign = "ttz_num_my_xz_jian.png";
    static constexpr const char* kLossFont = "fonts/ttz_num_xz_me.fnt";
    static constexpr const char* kSendSound = "ttz_card_send";
    static constexpr const char* kOpenSound = "ttz_card_open";
    static constexpr const char* kLoseSound = "ttz_xj_lose";
    static constexpr const char* kWinSound = "ttz_xj_win";
    static constexpr const char* kTopWinSound = "ttz_xj_win_2";
    // My win or loss flies to my gold number: up, a pause, then across.
    static constexpr float kCollectRise = 20, kCollectRiseTime = 0.3f, kCollectWait = 0.2f, kCollectTime = 0.6f;
    static constexpr eng::Vec2 kMyGoldPoint{626, 16}; // less half the label's width

    static eng::RefPtr<TTPlayMJCard> create(BankerTable& table) { return eng::make<TTPlayMJCard>(table); }
    using eng::Node::init;
    bool init(BankerTable& table);

    void setBasePoint(eng::Vec2 first, eng::Vec2 second);
    eng::Vec2 getFirstPoint() const { return first_; }
    eng::Vec2 getSecondPoint() const { return second_; }
    eng::Vec2 getMiddlePoint() const { return middle_; }
    eng::Vec2 getLabelPoint() const { return label_; }
    void setZJCard(bool banker) { banker_ = banker; }
    bool getZJCard() const { return banker_; }
    void setMJCardIndx(int index) { index_ = index; }
    int getMJCardIndx() const { return index_; }
    void setCardData(std::uint8_t first, std::uint8_t second);
    // The hand's type and points, and the area's result (the banker hand: the banker multiple).
    void setCardType(std::uint8_t type, std::uint8_t points, std::int32_t result);
    int getOpenedCardNum() const { return opened_; }

    // Both tiles as they stand now, faces or backs, without any move.
    void displayAllCard();
    void sendCardStart(eng::Vec2 from);
    void openAllCard();
    void wlGoldRun();
    void clear();

    // The chained steps.
    void sendCardArrive();
    void openCard_0();
    void openCard_1();
    void displayCard_0();
    void displayCard_1();
    void displayCardType();
    void displayCardType2();

    // The picture name of a hand's type.
    static std::string typePicture(std::uint8_t type, std::uint8_t points);

private:
    void flip(Tag tag);
    void showFace(Tag tag, std::uint8_t tile, eng::Vec2 at);
    void showMultiplier();
    void showMyResult(std::int32_t amount);

    BankerTable* table_ = nullptr;
    eng::Vec2 first_, second_, middle_, label_;
    bool banker_ = false;
    int index_ = 0;
    std::uint8_t tile0_ = 0, tile1_ = 0, type_ = 0, points_ = 0;
    std::int32_t result_ = 0;
    int opened_ = 0;
};

} // namespace hall::banker
