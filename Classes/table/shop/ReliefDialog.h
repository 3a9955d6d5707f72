// The bankruptcy relief dialog of the game tables: while reliefs are left it offers the relief gold with a button
// counting the reliefs taken of those allowed (and the week card's days left, when the player holds one);
// otherwise it offers the week card, asking the lobby server for the card packages when it is tapped. A table's
// dialog says where the relief request, the week card's offer, a refusal and the closing go.
#pragma once

#include <cstdint>
#include <string>

#include "dialogs/base/comSubLayer.h"
#include "table/shop/ShopRow.h"

namespace hall {
class CCProtocol;
struct LFCardPackageItem;
} // namespace hall

namespace hall::table {

// What the bankruptcy record and my seat say.
struct ReliefOffer {
    std::int32_t gold = 0;
    std::int32_t taken = 0;
    std::int32_t allowed = 0; // non-zero: the record marks me bankrupt
    std::int32_t weekCardSeconds = 0;
    std::int32_t secondCardSeconds = 0;
    // A record is there and reliefs are left.
    bool reliefLeft() const { return allowed != 0 && taken < allowed; }
};

// The offer of a table's bankruptcy record (relief gold, reliefs taken and allowed) and my seat's card times (none
// when I am not seated).
template <class Record, class Seat>
ReliefOffer reliefOfferOf(const Record& record, const Seat* me) {
    ReliefOffer offer{.gold = record.reliefGold, .taken = record.reliefsTaken, .allowed = record.reliefsAllowed};
    if (me) {
        offer.weekCardSeconds = me->weekCardSeconds;
        offer.secondCardSeconds = me->secondCardSeconds;
    }
    return offer;
}

// Whole days of a card's time left, a started day counting whole; 0 for no time.
int cardDays(std::int32_t seconds);

class ReliefDialog : public comSubLayer {
public:
    enum class Tag : int { TakeRelief = 1001, WeekCard = 1003 };
    // The tags of the two buttons; every table's dialog keeps the same layout under its own numbers.
    struct Tags {
        int takeRelief, weekCard;
    };
    static constexpr Tags kTags{static_cast<int>(Tag::TakeRelief), static_cast<int>(Tag::WeekCard)};
    enum class Z : int { Panel = 0, Band = 1, Pictures = 100, Texts = 101, Button = 102 };

    static constexpr eng::Size kFrameSize{448, 292};
    static constexpr eng::Size kPanelSize{430, 272};
    static constexpr eng::Rect kInsets{50, 50, 16, 16};
    static constexpr float kTallRow = 72, kShortRow = 54, kBandX = 215, kBandY = 45, kBandExtra = 18;
    static constexpr eng::Size kLowerBand{430, 72};
    static constexpr float kHeadingY = 250, kAmountY = 159, kAmountCaptionX = 140, kAmountX = 230;
    static constexpr float kButtonRowLift = 5, kWordY = 13;
    static constexpr float kWeekTextY = 32, kWeekTextSize = 18;
    static constexpr eng::Color3B kWeekTextColor{148, 76, 33};
    static constexpr float kNoneHeadingY = 224, kNoneTextY = 125, kNoneRowY = 52, kNoneRowShift = 25;
    static constexpr float kWeekCardX = 360;
    inline static const char* const kPanel = "sz_db_1.png";
    inline static const char* const kBand = "sz_db_2.png";
    inline static const char* const kTitle = "pcbz_db_1.png";
    inline static const char* const kHeading = "pcbz_bsx_bt.png";
    inline static const char* const kAmountCaption = "pcbz_ljj_02.png";
    inline static const DigitFont kAmountFont{"lobFont/pcbz_num_4.png", 18, 27, U'0'};
    inline static const char* const kTakeNormal = "sz_bt_7.png";
    inline static const char* const kTakePressed = "sz_bt_7_2.png";
    inline static const char* const kTakeWord = "pcbz_ljj_bt.png";
    inline static const char* const kBracket = "pcbz_num_2.png";
    inline static const char* const kSlash = "pcbz_num_3.png";
    inline static const DigitFont kCountFont{"lobFont/vipcard_price_rmb_num.png", 16, 22, U'0'};
    inline static const char* const kNoneHeading = "pcbz_bq_1.png";
    inline static const char* const kNoneCaption = "pcbz_bzfw_bt.png";
    inline static const char* const kNoneRow = "pcbz_bzlw_bt.png";
    inline static const char* const kWeekNormal = "pcbz_bqy_bt_2a.png";
    inline static const char* const kWeekPressed = "pcbz_bqy_bt_2b.png";

    static constexpr int kWeekCardPropsType = 61;

    explicit ReliefDialog(const Tags& tags = kTags) : comSubLayer(ViewType::Framed, kFrameSize), tags_(tags) {}
    ~ReliefDialog() override;
    // The offer the dialog is built from, taken once; `weekCardFormat` is the week-card line's format (days).
    bool init(const ReliefOffer& offer, std::string weekCardFormat);
    bool init() override { return init(ReliefOffer{}, {}); }

    void menuCallback(eng::MenuItem* button);
    void exitCallback(eng::Ref* sender) override;
    // The close button and the tables' way of closing.
    void close();
    // Touches go nowhere below the dialog.
    bool onTouchBegan(eng::Touch&) override { return true; }

    const ReliefOffer& getOffer() const { return offer_; }

    // The lobby server's answer to the week-card question.
    void msgNotice(CCProtocol* answer);

protected:
    virtual void takeRelief() = 0;
    // The week-card button: asks the lobby server for the card packages.
    virtual void askWeekCard();
    // The answer held the week card (with the seconds the answer gives it), or refused with its text.
    virtual void offerWeekCard(const LFCardPackageItem& item, int seconds) = 0;
    virtual void weekCardRefused(const std::string& text) = 0;
    virtual void closing() = 0;

private:
    void initBankruptContent();
    void addReliefLeft(eng::Node& content, eng::Node& panel);
    void addNoReliefLeft(eng::Node& content, eng::Node& panel);

    Tags tags_;
    ReliefOffer offer_;
    std::string weekCardFormat_;
    bool asked_ = false;
};

} // namespace hall::table
