// The relief dialog's two layouts, its buttons and its closing.
#include "table/shop/ReliefDialog.h"

#include <cstdio>

#include "net/hub/MsgControl.h"
#include "net/records/Json.h"
#include "net/records/shop/VipCards.h"
#include "utils/ui/Anchors.h"
#include "utils/ui/MyPixoUtils.h"

namespace hall::table {

namespace {

using anchor::kMiddle;
using anchor::kMiddleLeft;
// Builds the dialog in one of two layouts and answers its buttons. init stores the offer, and
// initBankruptContent picks the layout by whether any relief is left. Both layouts send their
// button to menuCallback, which tells them apart by tag: taking the relief also closes the dialog,
// while the week card button sends a request and leaves it open. The answer arrives in msgNotice
// and ends in offerWeekCard or weekCardRefused.
constexpr std::int32_t kSecondsADay = 86400;
constexpr const char* kWeekCardAnswer = "getVipCardRsp";

void addPicture(eng::Node& parent, const char* frame, eng::Vec2 at, ReliefDialog::Z z) {
    MyPixoUtils::addImageWithFrameName(&parent, frame, at, kMiddle, eng::toNumber(z), -1);
}

} // namespace

// Counts a started day as a whole one: 86400 seconds give 1, 86401 give 2, and zero or less gives
// 0. Testing the remainder avoids adding to `seconds` before the division, which could overflow
// near the top of the range.
int cardDays(std::int32_t seconds) {
    if (seconds <= 0) return 0;
    return seconds / kSecondsADay + (seconds % kSecondsADay > 0 ? 1 : 0);
}

bool ReliefDialog::init(const ReliefOffer& offer, std::string weekCardFormat) {
    // The layouts read both members, so they are stored before any content is built.
    offer_ = offer;
    weekCardFormat_ = std::move(weekCardFormat);
    if (!comSubLayer::init()) return false;
    initBankruptContent();
    return true;
}

void ReliefDialog::initBankruptContent() {
    eng::Scale9Sprite* content = getContextSprite();
    if (!content) return;
    const eng::Size size = content->getContentSize();
    eng::RefPtr<eng::Scale9Sprite> panel = MyPixoUtils::add9ImageWithFrameName(
        content, kPanel, {size.width / 2, size.height / 2}, kPanelSize, kInsets, kMiddle, eng::toNumber(Z::Panel), -1);
    if (!panel) return;
    if (offer_.reliefLeft())
        addReliefLeft(*content, *panel);
    else
        addNoReliefLeft(*content, *panel);
}

void ReliefDialog::addReliefLeft(eng::Node& content, eng::Node& panel) {
    const float width = content.getContentSize().width;
    setTitleSpriteName(kTitle);
    addPicture(content, kHeading, {width / 2, kHeadingY}, Z::Pictures);
    addPicture(content, kAmountCaption, {kAmountCaptionX, kAmountY}, Z::Texts);
    if (eng::RefPtr<eng::Node> amount = digits(std::to_string(offer_.gold), kAmountFont)) {
        amount->setAnchorPoint(kMiddleLeft);
        amount->setPosition(kAmountX, kAmountY);
        content.addChild(amount, eng::toNumber(Z::Texts));
    }

    const int weekDays = cardDays(offer_.weekCardSeconds);
    const int secondDays = cardDays(offer_.secondCardSeconds);
    // The row is the height of the button's centre and also sizes the band. Either card with days
    // left makes it the tall one.
    const float row = weekDays > 0 || secondDays > 0 ? kTallRow : kShortRow;
    // The band's centre rises by half of what its height gains, so its bottom edge stays put: a
    // row 20 taller lifts the centre by 10 and the top by 20.
    MyPixoUtils::add9ImageWithFrameName(&panel, kBand, {kBandX, kBandY + (row - kShortRow) / 2},
                                        {kLowerBand.width, row + kBandExtra}, kInsets, kMiddle, eng::toNumber(Z::Band),
                                        -1);

    eng::RefPtr<eng::MenuItemSprite> take = MyPixoUtils::addMenu(
        &content, {width / 2, row}, kTakeNormal, kTakePressed, [this](eng::MenuItem* button) { menuCallback(button); },
        tags_.takeRelief, kMiddle, eng::toNumber(Z::Texts));
    if (take) {
        eng::RefPtr<eng::Node> word = picture(kTakeWord);
        // The word's height is handed to makeRow for the whole row, with 0 when the word has no
        // picture.
        const float height = word ? word->getContentSize().height : 0;
        // With 1 of 3 taken the row reads word, bracket, 1, slash, 3, bracket; one bracket picture
        // serves both ends.
        eng::RefPtr<eng::Node> counts = makeRow({{word},
                                                 {picture(kBracket)},
                                                 {digits(std::to_string(offer_.taken), kCountFont)},
                                                 {picture(kSlash)},
                                                 {digits(std::to_string(offer_.allowed), kCountFont)},
                                                 {picture(kBracket, true)}},
                                                height);
        const eng::Size button = take->getContentSize();
        counts->setAnchorPoint(kMiddle);
        counts->setPosition(button.width / 2, button.height / 2 + kButtonRowLift);
        take->addChild(counts, eng::toNumber(Z::Button));
    }

    // Only the week card has a line of text; the second card affects the row's height alone. An
    // empty format means no line.
    if (weekDays <= 0 || weekCardFormat_.empty()) return;
    char line[256];
    std::snprintf(line, sizeof line, weekCardFormat_.c_str(), weekDays);
    if (line[0] == '\0') return;
    MyPixoUtils::addLabel(&content, {width / 2, kWeekTextY}, line, kWeekTextSize, kWeekTextColor, kMiddle, -1,
                          eng::toNumber(Z::Texts));
}

// This layout leaves the title as it is and keeps the band at its base height, since it has no row
// that grows.
void ReliefDialog::addNoReliefLeft(eng::Node& content, eng::Node& panel) {
    const float width = content.getContentSize().width;
    MyPixoUtils::add9ImageWithFrameName(&panel, kBand, {kBandX, kBandY}, kLowerBand, kInsets, kMiddle,
                                        eng::toNumber(Z::Band), -1);
    addPicture(content, kNoneHeading, {width / 2, kNoneHeadingY}, Z::Pictures);
    addPicture(content, kNoneCaption, {width / 2, kNoneTextY}, Z::Pictures);
    addPicture(content, kNoneRow, {width / 2 - kNoneRowShift, kNoneRowY}, Z::Pictures);
    MyPixoUtils::addMenu(
        &content, {kWeekCardX, kNoneRowY}, kWeekNormal, kWeekPressed,
        [this](eng::MenuItem* button) { menuCallback(button); }, tags_.weekCard, kMiddleLeft, eng::toNumber(Z::Button));
}

void ReliefDialog::menuCallback(eng::MenuItem* button) {
    if (!button) return;
    if (button->getTag() == tags_.takeRelief) {
        // Keeps the dialog alive through both calls, even if takeRelief leads to its removal.
        eng::RefPtr<eng::Node> keep(this);
        takeRelief();
        close();
    } else if (button->getTag() == tags_.weekCard) {
        askWeekCard();
    }
}

ReliefDialog::~ReliefDialog() {
    // The request was registered with this object's pointer, so it is withdrawn before the object
    // goes. A dialog that never asked has nothing to cancel.
    if (asked_) MsgControl::getInstance()->cancelGetVipCardInfo(this, &ReliefDialog::msgNotice);
}

void ReliefDialog::askWeekCard() {
    // Never cleared again, so the destructor also cancels after an answer has come.
    asked_ = true;
    MsgControl::getInstance()->getVipCardInfo(this, &ReliefDialog::msgNotice);
}

void ReliefDialog::msgNotice(CCProtocol* answer) {
    // Answers of another type or without data are dropped here. The text is then read by its given
    // length, not up to a closing zero.
    if (!answer || answer->type() != kWeekCardAnswer || !answer->data()) return;
    json::Owned root = json::parse(std::string_view(answer->data(), answer->dataLen()));
    if (!root) return;
    GetVIPCardRsp cards;
    cards.decode(root.get());
    if (!cards.ok()) return weekCardRefused(cards.emsg);
    // Points into `cards`, so it holds only until this method returns. If several items have the
    // week card's type the last one wins; with none, nothing is offered.
    const LFCardPackageItem* weekCard = nullptr;
    for (const LFCardPackageItem& item : cards.lfCardPackages)
        if (item.propsType == kWeekCardPropsType) weekCard = &item;
    if (weekCard) offerWeekCard(*weekCard, cards.WCardTime);
}

void ReliefDialog::exitCallback(eng::Ref*) { close(); }

void ReliefDialog::close() {
    // Leaving the parent may release the last reference to the dialog; this one puts off its
    // destruction until the method ends.
    eng::RefPtr<eng::Node> keep(this);
    // Runs while the dialog is still attached to its parent.
    closing();
    removeFromParent();
}

} // namespace hall::table
