// The exit dialog's body, its answer and its buttons.
#include "lobby/root/QuitLayer.h"

#include "app/Texts.h"
#include "app/data/UserData.h"
#include "dialogs/base/DialogParts.h"
#include "dialogs/lobby/RateMeLayer.h"
#include "java/VelkUtils.h"
#include "lobby/root/LobbyLayer.h"
#include "net/hub/MsgControl.h"
#include "net/records/Json.h"
#include "net/records/lobby/LobbyStatus.h"
#include "utils/text/Printed.h"
#include "utils/ui/Anchors.h"

#include <eng/sprite/SpriteFrame.h>

#include <algorithm>
#include <cstdio>

namespace hall {

namespace {

using anchor::kMiddle;
constexpr const char* kAnswerType = "desSessionRsp";
constexpr const char* kCountdownKey = "quitCountdown";
constexpr const char* kLeavingTextKey = "lobby_exit_game_dis";

// The body on the 498 x 301 frame.
constexpr eng::Size kPanelSize{478, 276};
constexpr eng::Rect kPanelInsets{50, 50, 16, 16};
constexpr eng::Rect kBandInsets{50, 10, 16, 16};
constexpr float kBandHeight = 106;
constexpr float kBandY = 59;
constexpr const char* kTitle = "sz_an_wz_1.png";

// The two offers: one alone stands in the middle, two side by side.
constexpr float kOfferY = 204;
constexpr float kOfferAloneX = 246;
constexpr float kWealthPairX = 141;
constexpr float kDrawPairX = 363;
// Added to the offer's middle: an offer alone at 246, 204 has its caption at 186, 238.
constexpr eng::Vec2 kCaptionOffset{-60, 34};
constexpr float kPlateDrop = 38;
constexpr float kNumberDrop = 41;
constexpr int kOfferZ = 102;
// One above kOfferZ, so that the caption and the number are drawn over the button, the icon and
// the plate.
constexpr int kCaptionZ = 103;
constexpr const char* kOfferNormal = "sz_bt_chf.png";
constexpr const char* kOfferPressed = "sz_bt_chf-02.png";
constexpr const char* kNumberPlate = "tc_tyd.png";

// The leave and stay buttons and the leaving text.
constexpr eng::Vec2 kLeaveAt{134, 57};
constexpr eng::Vec2 kStayAt{366, 57};
constexpr int kButtonZ = 101;
constexpr float kLeavingTextSize = 18;
constexpr eng::Color3B kLeavingTextColor{141, 104, 90};
// The question stands where the offers would, in the middle of the panel above the buttons' band: lower, its two
// lines would cross the band's edge and touch the buttons.
constexpr float kLeavingTextY = kOfferY;

} // namespace

eng::RefPtr<QuitLayer> QuitLayer::create() { return eng::make<QuitLayer>(); }

QuitLayer::QuitLayer() : comSubLayer(ViewType::Framed, kFrameSize) {}

QuitLayer::~QuitLayer() {
    // Gives back the frames that init added from the same sheet.
    eng::SpriteFrameCache::instance().removeSpriteFramesFromFile(kSheet);
    // The request was made with a bare this. Cancelling it here keeps a late answer from calling
    // into a destroyed layer.
    MsgControl::getInstance()->cancelGetQuitMsg(this, &QuitLayer::QuitRspNotify);
}

bool QuitLayer::init() {
    if (!comSubLayer::init()) return false;
    eng::SpriteFrameCache::instance().addSpriteFramesWithFile(kSheet);
    // Has to exist before the request is sent and before a button can be pressed: QuitRspNotify,
    // menuCallback and leavingInfo dereference it without a test.
    quitInfo_ = std::make_unique<GetQuitMsgRsp>();
    // These values hold until the answer comes. A Percent of 0 makes the wealth button start a
    // quick game, and neither -1 nor the popUpMode_ of 0 equals kPopUpRateMe, so leaving early
    // exits directly.
    quitInfo_->Percent = 0;
    quitInfo_->nextFlop = -1;
    quitInfo_->PopUp = -1;
    popUpMode_ = 0;
    // Runs before the request so that the nodes the answer fills in are there, and before the
    // timer test because it sets showFlop_.
    initQuitLayer();
    MsgControl::getInstance()->getQuitMsg(this, &QuitLayer::QuitRspNotify);
    // The tick only rewrites the label from CQDelay. It does not count the seconds down itself.
    if (showFlop_) schedule([this](float dt) { updateCQTimer(dt); }, kCountdownTick, kCountdownKey);
    return true;
}

void QuitLayer::initQuitLayer() {
    eng::Scale9Sprite* frame = getContextSprite();
    // Without a frame both flags keep their 0, so init starts no timer either.
    if (!frame) return;
    addPanel(*frame);
    setTitleSpriteName(kTitle);
    const InitSessionRsp& session = UserData::getInstance()->initSessionRsp;
    // Both flags are read once, while the dialog is built. A later change in the session neither
    // adds nor removes an offer.
    showFlop_ = session.ShowFlop;
    showBcs_ = session.ShowBcs;
    // With getisCheck set, no offer is built even if its flag is on. Code that needs to know
    // whether an offer is shown must look for its node, not at the flag.
    if (!UserData::getInstance()->getisCheck()) addOffers(*frame);
    addButtons(*frame);
    addLeavingText(*frame);
}

void QuitLayer::addPanel(eng::Node& frame) {
    const eng::Size size = frame.getContentSize();
    auto panel = MyPixoUtils::add9ImageWithFrameName(&frame, kDialogPanel, {size.width / 2, size.height / 2},
                                                     kPanelSize, kPanelInsets, kMiddle, 0, eng::kInvalidTag);
    if (!panel) return;
    // The band is a child of the panel, so its position is measured in the panel. Centred at 59
    // and 106 high, it reaches from 6 to 112.
    MyPixoUtils::add9ImageWithFrameName(panel.get(), kDialogBand, {kPanelSize.width / 2, kBandY},
                                        {kPanelSize.width, kBandHeight}, kBandInsets, kMiddle, 1, eng::kInvalidTag);
}

void QuitLayer::addOffers(eng::Node& frame) {
    // Each offer moves aside only when the other one is present too. Otherwise it takes the middle
    // position.
    const bool both = showBcs_ && showFlop_;
    if (showBcs_)
        addOffer(frame, both ? kWealthPairX : kOfferAloneX, kWealthButton, "tc_cs_tb.png", "tc_cs_tt.png", kWealthPlate,
                 kWealthPercent, "100%");
    if (showFlop_)
        addOffer(frame, both ? kDrawPairX : kOfferAloneX, kDrawButton, "tc_yq_tb.png", "tc_yq_tt.png", kDrawPlate,
                 kDrawCountdown, "00:00:00");
}

void QuitLayer::addOffer(eng::Node& frame, float x, int buttonTag, const char* icon, const char* caption, int plateTag,
                         int numberTag, const char* number) {
    const eng::Vec2 at(x, kOfferY);
    // The tag given here is what menuCallback switches on. All the dialog's buttons share that one
    // callback.
    MyPixoUtils::addMenu(
        &frame, at, kOfferNormal, kOfferPressed, [this](eng::MenuItem* sender) { menuCallback(sender); }, buttonTag,
        kMiddle, kOfferZ);
    MyPixoUtils::addImageWithFrameName(&frame, icon, at, kMiddle, kOfferZ, eng::kInvalidTag);
    MyPixoUtils::addImageWithFrameName(&frame, caption, at + kCaptionOffset, kMiddle, kCaptionZ, eng::kInvalidTag);
    const eng::Vec2 plateAt(x, kOfferY - kPlateDrop);
    // The plate and the number start hidden, because the text given at build time is only a filler
    // until QuitRspNotify writes the real figure.
    if (auto plate = MyPixoUtils::addImageWithFrameName(&frame, kNumberPlate, plateAt, kMiddle, kOfferZ, plateTag))
        plate->setVisible(false);
    if (auto label = MyPixoUtils::addLabelBMFont(&frame, number, kNumberFont, {x, kOfferY - kNumberDrop}, kMiddle,
                                                 kCaptionZ, numberTag))
        label->setVisible(false);
}

void QuitLayer::addButtons(eng::Node& frame) {
    auto press = [this](eng::MenuItem* sender) { menuCallback(sender); };
    addCaptionButton(&frame, kLeftButton, kLeftButtonPressed, "sz_an_wz_6.png", kLeaveAt, kMiddle, press, kButtonZ,
                     kLeaveButton);
    addCaptionButton(&frame, kRightButton, kRightButtonPressed, "sz_an_wz_7.png", kStayAt, kMiddle, press, kButtonZ,
                     kStayButton);
}

void QuitLayer::addLeavingText(eng::Node& frame) {
    auto text =
        MyPixoUtils::addLabel(&frame, {frame.getContentSize().width / 2, kLeavingTextY}, textFor(kLeavingTextKey),
                              kLeavingTextSize, kLeavingTextColor, kMiddle, kLeavingText, kButtonZ);
    if (!text) return;
    text->setHorizontalAlignment(eng::TextHAlignment::Center);
    // Stays hidden until a good answer arrives. If none does, the question never appears.
    text->setVisible(false);
}

// Children are found by tag at each use instead of being kept as pointers. Null means that the
// node was never built, which QuitRspNotify uses to tell which offers exist.
eng::Node* QuitLayer::frameChild(int tag) const {
    eng::Scale9Sprite* frame = getContextSprite();
    return frame ? frame->getChildByTag(tag) : nullptr;
}

void QuitLayer::showNode(int tag, bool shown) const {
    if (eng::Node* node = frameChild(tag)) node->setVisible(shown);
}

namespace {

void setText(eng::Node* node, const std::string& text) {
    // A dynamic_cast of null gives null, so the result of frameChild can be passed in without a
    // test.
    if (auto* label = dynamic_cast<eng::BitmapLabel*>(node)) label->setText(text);
}

} // namespace

void QuitLayer::QuitRspNotify(CCProtocol* parent) {
    if (!parent || parent->type() != kAnswerType || !parent->data()) return;
    json::Owned root = json::parse(std::string_view(parent->data(), parent->dataLen()));
    if (!root) return;
    quitInfo_->decode(root.get());
    // An answer that reports an error ends here: popUpMode_ keeps its 0 and the hidden nodes stay
    // hidden.
    if (!quitInfo_->ok()) return;
    popUpMode_ = quitInfo_->PopUp;
    // The question stands on the panel whenever no offer does: with both flags off, and in the restricted mode.
    showNode(kLeavingText, !frameChild(kWealthButton) && !frameChild(kDrawButton));
    // Each number shows on its own plate; an offer that is not shown has neither.
    if (eng::Node* percent = frameChild(kWealthPercent)) {
        setText(percent, percentText(quitInfo_->Percent));
        percent->setVisible(true);
        showNode(kWealthPlate, true);
    }
    // The countdown comes from the session record, not from this answer, which only decides the
    // moment it is first shown.
    const int secondsLeft = UserData::getInstance()->initSessionRsp.CQDelay;
    if (eng::Node* countdown = frameChild(kDrawCountdown)) {
        setText(countdown, countdownText(secondsLeft));
        countdown->setVisible(true);
        showNode(kDrawPlate, true);
    }
    // Has to follow the block above, which shows both nodes whatever the value. With nothing left
    // to wait for, they are hidden again.
    if (secondsLeft < 1) {
        showNode(kDrawCountdown, false);
        showNode(kDrawPlate, false);
    }
}

// Changes the text but never the visibility: a countdown that reaches zero while the dialog is
// open stays on screen as 00:00:00. With no countdown node the call has no effect.
void QuitLayer::updateCQTimer(float) {
    setText(frameChild(kDrawCountdown), countdownText(UserData::getInstance()->initSessionRsp.CQDelay));
}

void QuitLayer::menuCallback(eng::Ref* sender) {
    auto* node = dynamic_cast<eng::Node*>(sender);
    if (!node) return;
    eng::RefPtr<QuitLayer> self(this); // closing drops the parent's handle before the offer is opened
    // Read before any dismiss, since a removed layer has no parent to ask. It is null when the
    // parent is not the lobby, and the offers then only close the dialog.
    LobbyLayer* lobby = dynamic_cast<LobbyLayer*>(getParent());
    switch (node->getTag()) {
    case kStayButton:
        dismiss();
        break;
    case kLeaveButton:
        dismiss();
        // The rating dialog needs the lobby as its parent. Without one, leaving exits the game
        // even if the answer asked for a rating.
        if (popUpMode_ == kPopUpRateMe && lobby) {
            auto rate = RateMeLayer::create();
            rate->setType(RateMeLayer::kLeaving);
            rate->setLocalZOrder(RateMeLayer::kLobbyZ);
            // The dialog is added with a plain addChild, so its tag is put on the lobby's layer
            // stack by hand.
            lobby->pushLayerStack(RateMeLayer::kLobbyTag);
            lobby->addChild(rate, RateMeLayer::kLobbyZ, RateMeLayer::kLobbyTag);
        } else {
            VelkUtils::getInstance()->exitGame();
        }
        break;
    case kWealthButton:
        if (lobby) {
            // At 99 percent the button starts a quick game; at 100 it opens the draw.
            if (quitInfo_->Percent < kFullPercent)
                lobby->lobQuickStart();
            else
                lobby->enterBCSLayer(0);
        }
        dismiss();
        break;
    case kDrawButton:
        dismiss();
        if (lobby) lobby->enterDrawLotsLayer();
        break;
    default:
        break;
    }
}

void QuitLayer::exitCallback(eng::Ref*) { dismiss(); }

void QuitLayer::dismiss() {
    // The parent may hold the last handle, so this one keeps the layer alive until
    // removeFromParent has returned.
    eng::RefPtr<QuitLayer> self(this);
    unschedule(kCountdownKey);
    removeFromParent();
}

std::string QuitLayer::countdownText(int seconds) {
    // A negative remainder is shown as 00:00:00.
    seconds = std::max(seconds, 0);
    // 3725 seconds give 1 hour, 62 - 60 = 2 minutes and 5 seconds: "01:02:05". Hours do not roll
    // over into days, so 90000 seconds read "25:00:00".
    const int hours = seconds / 3600;
    return printed("%02d:%02d:%02d", hours, seconds / 60 - hours * 60, seconds % 60);
}

std::string QuitLayer::percentText(int percent) { return std::to_string(percent) + "%"; }

} // namespace hall
