// The notice board's two looks (positions in the 496 x 302 frame) and its jump by the post's action code.
#include "lobby/extras/NoticeLayer.h"

#include "app/data/UserData.h"
#include "app/nav/EventController.h"
#include "dialogs/base/DialogParts.h"
#include "lobby/bars/LobbyUpdateLayer.h"
#include "lobby/extras/ExtrasSheet.h"
#include "lobby/root/LobbyLayer.h"
#include "net/records/lobby/SystemPost.h"
#include "utils/ui/Anchors.h"

#include <eng/platform/FileUtils.h>
#include <eng/text/Label.h>

#include <algorithm>

namespace hall {

namespace {

using anchor::kBottomLeft;
using anchor::kMiddle;
using anchor::kMiddleTop;

// A post from the server is shown on a framed board either in a plain look with scrolling text or
// in a festival look with a picture at its head. init() stores the post, chooses the look, builds
// that body and lays the inner panel last. Both bodies read their texts from the stored post and
// finish with the same confirm button. Pressing it opens the lobby page or game named by the
// post's action code and then closes the board, while the exit callback only closes it.
constexpr const char* kTitle = "gg_tt.png";
constexpr eng::Size kPanelSize{474, 280};
constexpr eng::Rect kPanelInsets{50, 50, 16, 16};

// The plain look.
constexpr const char* kTextGround = "lobby_profile_bg3.png";
constexpr eng::Rect kTextGroundInsets{20, 20, 1, 5};
constexpr eng::Size kTextGroundSize{446, 144};
constexpr float kTextGroundBelowTop = 32;
constexpr int kTextGroundZ = 100;
// The scroll view is centred in its ground: 10 + 426 + 10 = 446 across and 16 + 112 + 16 = 144
// upwards.
constexpr eng::Vec2 kScrollAt{10, 16};
constexpr eng::Size kScrollSize{426, 112};
constexpr float kTextSize = 24;
constexpr eng::Color3B kTextColor{140, 87, 25};
constexpr float kHintY = 117, kHintSize = 18;
constexpr eng::Color3B kHintColor{153, 95, 4};
constexpr int kHintZ = 102;
constexpr float kButtonBelowHint = 4;
constexpr int kPlainButtonZ = 100;

// The festival look.
constexpr float kFestivalTextBelowTop = 160;
constexpr eng::Size kFestivalTextBox{362, 118};
constexpr float kFestivalHintY = 115;
// Above the inner panel, which is laid last: at the panel's own z-order 0 the button would lie under it.
constexpr int kFestivalZ = 1;
constexpr float kFestivalArtBelowTop = 10;
constexpr float kFestivalGap = 4;

// The post's jumps.
enum ActionCode : int {
    kShop = 10000,
    kUpdate = 10001,
    kExchange = 10002,
    kRewards = 10003,
    kFriends = 10004,
    kDrawLots = 10005,
    // Opens the same layer as kRewards, but passes 0 where that code passes 1.
    kRewardsFirstTab = 10006,
    kDailyDiscount = 10007,
    kVip = 10008,
    kVipCards = 10009,
    // These codes start games through the event controller and are checked apart from the lobby's
    // pages; three of them lead to the same game.
    kMahjong = 20000,
    kMahjongToo = 20001,
    kMahjongThree = 20003,
    kBanker = 20005,
};

eng::Color3B colorOf(const Rgb& rgb) { return {rgb.r, rgb.g, rgb.b}; }

} // namespace

// Returns null when there is no post, when the base layer fails to start or when it has no frame,
// so callers must check the result.
eng::RefPtr<NoticeLayer> NoticeLayer::create(SystemPostPush* post) {
    eng::RefPtr<NoticeLayer> board(new (std::nothrow) NoticeLayer(), eng::adopt);
    if (!board || !board->init(post)) return nullptr;
    return board;
}

NoticeLayer::NoticeLayer() : comSubLayer(ViewType::Framed, kFrameSize) {}

bool NoticeLayer::init(SystemPostPush* post) {
    if (!post) return false;
    loadExtrasSheet();
    if (!comSubLayer::init()) return false;
    // The post is stored before either body is built, since both read it.
    setSysPostPush(post);
    hasFestivalSheet_ = eng::FileUtils::instance().isFileExist(kFestivalSheet);
    // The festival look needs both the post's mark and the picture file. A marked post without the
    // file gets the plain look.
    festival_ = post->Festival == 1 && hasFestivalSheet_;
    eng::Scale9Sprite* frame = getContextSprite();
    if (!frame) return false;
    if (festival_) {
        showFestivalBody(*frame);
    } else {
        setTitleSpriteName(kTitle);
        showPlainBody(*frame);
    }
    const eng::Size size = frame->getContentSize();
    // Both looks share this panel. At z-order 0 it stays beneath their pieces, which use 1 in the
    // festival look and 100 or more in the plain one.
    MyPixoUtils::add9ImageWithFrameName(frame, kDialogPanel, eng::Vec2(size.width / 2, size.height / 2), kPanelSize,
                                        kPanelInsets, kMiddle, 0, eng::kInvalidTag);
    return true;
}

void NoticeLayer::showPlainBody(eng::Node& frame) {
    const eng::Size size = frame.getContentSize();
    // An earlier text ground goes first, with the scroll view inside it, so that the tag names a
    // single child.
    frame.removeChildByTag(kTextPanel);
    auto ground = MyPixoUtils::add9ImageWithFrameName(
        &frame, kTextGround, eng::Vec2(size.width / 2, size.height - kTextGroundBelowTop), kTextGroundSize,
        kTextGroundInsets, kMiddleTop, kTextGroundZ, kTextPanel);
    if (ground) {
        auto text = eng::Label::create(post_->Info, MyPixoUtils::kLabelFont, kTextSize, eng::Size(kScrollSize.width, 0),
                                       eng::TextHAlignment::Left, eng::TextVAlignment::Top);
        text->setColor(kTextColor);
        text->setAnchorPoint(kBottomLeft);
        text->setPosition(0, 0);
        // The height after wrapping decides where scrolling starts: text 300 high gives an offset
        // of 112 - 300 = -188, text 40 high gives 72. Either way its top meets the top of the
        // view.
        const float textHeight = text->getContentSize().height;
        auto content = eng::Layer::create();
        content->setContentSize({kTextGroundSize.width, textHeight});
        content->addChild(text);
        auto scroll = eng::ScrollView::create(kScrollSize, content);
        scroll->setDirection(eng::ScrollView::Direction::Vertical);
        scroll->setDelegate(this);
        scroll->setAnchorPoint(kBottomLeft);
        scroll->setPosition(kScrollAt);
        // Starts at the top of the text.
        scroll->setContentOffset(eng::Vec2(0, kScrollSize.height - textHeight));
        ground->addChild(scroll, 0, kScroll);
    }
    auto hint = MyPixoUtils::addLabel(&frame, eng::Vec2(size.width / 2, kHintY), post_->Tips, kHintSize, kHintColor,
                                      kMiddleTop, eng::kInvalidTag, kHintZ);
    // The button hangs 4 below the hint's foot, so a hint of several lines pushes it down: at 22
    // high its top is 117 - 22 - 4 = 91.
    addJumpButton(frame, kHintY - hint->getContentSize().height - kButtonBelowHint, kPlainButtonZ);
}

void NoticeLayer::showFestivalBody(eng::Node& frame) {
    const eng::Size size = frame.getContentSize();
    // The festive picture fills the head of the board, above the text.
    auto head =
        MyPixoUtils::addImage(&frame, kFestivalSheet, eng::Vec2(size.width / 2, size.height - kFestivalArtBelowTop),
                              kMiddleTop, kFestivalZ, eng::kInvalidTag);
    // Without a picture its height counts as 0 and the text may use the room up to the board's
    // head.
    const float headBottom = size.height - kFestivalArtBelowTop - (head ? head->getContentSize().height : 0);
    auto hint = MyPixoUtils::addLabel(&frame, eng::Vec2(size.width / 2, kFestivalHintY), post_->Tips, kHintSize,
                                      colorOf(post_->FontColor1), kMiddleTop, eng::kInvalidTag, kFestivalZ);
    // The text stands 160 below the top when it is one line; a longer one grows upwards, never into the hint or the
    // picture, and what does not fit the room between them is cut.
    const float lowest = kFestivalHintY + kFestivalGap, highest = headBottom - kFestivalGap;
    auto text =
        eng::Label::create(post_->Info, MyPixoUtils::kLabelFont, kTextSize, eng::Size(kFestivalTextBox.width, 0),
                           eng::TextHAlignment::Left, eng::TextVAlignment::Top);
    // The smallest of three heights wins: the text's own, the box's 118 and the room between hint
    // and picture. In the 302 high frame a picture 100 high ends at 192, so the room runs from 119
    // to 188, and text 90 high is cut to 69.
    const float height = std::min({text->getContentSize().height, kFestivalTextBox.height, highest - lowest});
    text->setDimensions({kFestivalTextBox.width, height});
    text->setColor(colorOf(post_->FontColor));
    text->setAnchorPoint(kMiddleTop);
    // The anchor is at the top, so this is the text's upper edge. In the same example 119 + 69 =
    // 188 is also the upper limit, and the text's foot rests at 119, clear of the hint.
    text->setPosition(size.width / 2, std::clamp(lowest + height, size.height - kFestivalTextBelowTop, highest));
    frame.addChild(text, kFestivalZ);
    addJumpButton(frame, kFestivalHintY - hint->getContentSize().height - kButtonBelowHint, kFestivalZ);
}

// Here y is the button's upper edge. The tag given to the button is what menuCallback() checks
// before it jumps.
void NoticeLayer::addJumpButton(eng::Node& frame, float y, int z) {
    addCaptionButton(
        &frame, kRightButton, kRightButtonPressed, kConfirmCaption, eng::Vec2(frame.getContentSize().width / 2, y),
        kMiddleTop, [this](eng::MenuItem* sender) { menuCallback(sender); }, z, kJumpButton);
}

void NoticeLayer::menuCallback(eng::Ref* sender) {
    auto* node = dynamic_cast<eng::Node*>(sender);
    if (node && node->getTag() == kJumpButton) enterByActionId();
}

void NoticeLayer::enterByActionId() {
    const eng::RefPtr<NoticeLayer> keep(this); // closing the board must not end this call's object
    LobbyLayer* lobby = UserData::getInstance()->getLobbyLayer();
    // Without a post the code is 0, which matches no jump, and the board merely closes.
    const int code = post_ ? post_->ActionId : 0;
    // Only the lobby's pages depend on the lobby; the game jumps and the closing below happen
    // without it too.
    if (lobby) {
        switch (code) {
        case kShop:
            lobby->enterShopLayer(1);
            break;
        case kUpdate:
            // The update button may be absent; then no download is started, but the board still
            // closes.
            if (LobbyUpdateLayer* update = lobby->updateButton()) update->enterUpdateGame();
            break;
        case kExchange:
            lobby->enterExchangeLayer();
            break;
        case kRewards:
            lobby->enterRewardLayer(1);
            break;
        case kFriends:
            lobby->enterFriendLayer();
            break;
        case kDrawLots:
            lobby->enterDrawLotsLayer();
            break;
        case kRewardsFirstTab:
            lobby->enterRewardLayer(0);
            break;
        case kDailyDiscount:
            lobby->enterEveryDayDiscount();
            break;
        case kVip:
            lobby->enterBuyVipLayer(0, 0);
            break;
        case kVipCards:
            lobby->enterBuyVipLayer(1, 0);
            break;
        // Game codes also land here and are handled after the switch; an unknown code does nothing
        // but close the board.
        default:
            break;
        }
    }
    if (code == kMahjong || code == kMahjongToo || code == kMahjongThree) EventController::getInstance()->enterMJGame();
    if (code == kBanker) EventController::getInstance()->enterTTZ();
    dismiss();
}

void NoticeLayer::exitCallback(eng::Ref*) { dismiss(); }

void NoticeLayer::dismiss() {
    LobbyLayer* lobby = UserData::getInstance()->getLobbyLayer();
    // The lobby is asked to close the board only if the board is its direct child. Under any other
    // parent, or with no lobby, the board removes itself.
    if (!lobby || getParent() != lobby) {
        removeFromParent();
        return;
    }
    // The child and its tag on the layer stack go, and the player's line is redrawn.
    lobby->closeNoticeLayer();
}

} // namespace hall
