// The Sichuan claim panel: its buttons and their halos, the kinds by priority, the kong chooser's places and
// previews, and the requests a choice sends.
#include "sichuan/view/hand/XLCHMyCardOprate.h"

#include <eng/action/Appearance.h>
#include <eng/action/Composite.h>
#include <eng/action/Transform.h>
#include <eng/render/Renderer.h>
#include <eng/sprite/Scale9Sprite.h>

#include <algorithm>
#include <array>

#include "sichuan/logic/XLCHGameLogic.h"
#include "sichuan/view/card/XLCHCardStand.h"
#include "sichuan/view/hand/XLCHMyCard.h"
#include "utils/ui/MyPixoUtils.h"

namespace hall::sichuan {

namespace {

// The halo breathing round a button and the rays turning behind it.
constexpr float kHaloScale = 0.897f, kHaloSwell = 1.2f;
constexpr float kHaloWait = 0.383f, kHaloGrow = 0.833f, kHaloShrink = 0.1f, kHaloRest = 0.684f;
constexpr std::uint8_t kHaloBright = 102;
constexpr float kHaloFadeIn = 0.383f, kHaloFadeOut = 0.833f, kHaloDark = 0.784f;
constexpr std::uint8_t kRaysOpacity = 128;
constexpr float kRaysTurn = 4;
constexpr int kHaloZ = -1, kRaysZ = -2;

// The kinds of claim by priority: self-drawn over a discard's win over a robbed kong; added over direct over
// concealed kong; peng.
constexpr mjtable::ClaimKind kWin{{Op::kSelfDrawn, Op::kWinOnDiscard, Op::kRobKong}};
constexpr mjtable::ClaimKind kKong{{Op::kAddedKong, Op::kDirectKong, Op::kConcealedKong}};
constexpr mjtable::ClaimKind kPengKind{{Op::kPeng}};
constexpr mjtable::ClaimKind kBeforeMyWin[] = {kWin, kKong, kPengKind};
// Play goes on after my win: I may win again or kong, but peng no more.
constexpr mjtable::ClaimKind kAfterMyWin[] = {kWin, kKong};

// The chooser's places on the panel's middle line (295 is half its width). Four candidates, which a kong choice
// record allows, take narrower places that reach left past the panel, so that the cancel button stays on screen.
constexpr mjtable::ChooserPlaces kChooser[] = {
    {.count = 2, .centres = {205, 385}, .halfWidth = 90, .cancelX = 510},
    {.count = 3, .centres = {115, 295, 475}, .halfWidth = 90, .cancelX = 595},
    {.count = 4, .centres = {-35, 135, 305, 475}, .halfWidth = 85, .cancelX = 605},
};

const mjtable::ClaimPanelLook kLook{
    .size = {XLCHMyCardOprate::kWidth, XLCHMyCardOprate::kHeight},
    .buttonWidth = XLCHMyCardOprate::kButtonWidth,
    .passKeepsRight = true,
    .kinds = kBeforeMyWin,
    .chooser = kChooser,
    .choiceSwell = 1.15f,
    .cancelPicture = "xlch_op_cancel.png",
};

// A preview: a card holding four hand tiles (an added kong) or my meld stand (a direct or concealed kong).
const char* const kPreviewCard = "xlch_ting_sel_card_bg.png";
const eng::Rect kPreviewInsets(50, 30, 1, 1);
constexpr eng::Size kTilesCard{164, 63}, kStandCard{160, 90};
constexpr eng::Vec2 kPreviewTileScale{0.73f, 0.7f};
constexpr std::array<float, 4> kPreviewTileX{6, 44, 82, 120};
constexpr float kPreviewTileRise = 2, kPreviewStandY = 12;

bool showsHandTiles(std::uint32_t operation) {
    return operation == Op::kAddedKong || operation == Op::kChow || operation == Op::kPeng;
}

} // namespace

// --- a button ---

const char* XLCHMyCardOpItem::pictureOf(int operation) {
    switch (static_cast<std::uint32_t>(operation)) {
    case Op::kPeng:
        return "xlch_op_peng_1.png";
    case Op::kAddedKong:
    case Op::kDirectKong:
    case Op::kConcealedKong:
        return "xlch_op_gang_1.png";
    case Op::kWinOnDiscard:
    case Op::kSelfDrawn:
    case Op::kRobKong:
        return "xlch_op_hu_1.png";
    default:
        return "xlch_op_guo_1.png";
    }
}

bool XLCHMyCardOpItem::init(int operation, bool enabled, int value) {
    if (!initButton(pictureOf(operation), operation, enabled, value)) return false;
    if (static_cast<std::uint32_t>(operation) != Op::kPass) disOpItemAction();
    return true;
}

void XLCHMyCardOpItem::disOpItemAction() {
    const eng::Vec2 centre{getContentSize().width / 2, getContentSize().height / 2};
    if (eng::RefPtr<eng::Sprite> halo = MyPixoUtils::addImageWithFrameName(this, "xlch_game_guangquan.png", centre,
                                                                           {0.5f, 0.5f}, kHaloZ, kHaloTag)) {
        halo->setBlendFunc(eng::blend::kAddAll);
        halo->setScale(kHaloScale);
        halo->setOpacity(0);
        halo->runAction(eng::RepeatForever::create(eng::Spawn::create(
            eng::Sequence::create(eng::DelayTime::create(kHaloWait), eng::ScaleTo::create(kHaloGrow, kHaloSwell),
                                  eng::ScaleTo::create(kHaloShrink, kHaloScale), eng::DelayTime::create(kHaloRest)),
            eng::Sequence::create(eng::FadeTo::create(kHaloFadeIn, kHaloBright), eng::FadeTo::create(kHaloFadeOut, 0),
                                  eng::DelayTime::create(kHaloDark)))));
    }
    if (eng::RefPtr<eng::Sprite> rays = MyPixoUtils::addImageWithFrameName(this, "xlch_game_guangquan_1.png", centre,
                                                                           {0.5f, 0.5f}, kRaysZ, kRaysTag)) {
        rays->setBlendFunc(eng::blend::kAddAll);
        rays->setOpacity(kRaysOpacity);
        rays->runAction(eng::RepeatForever::create(eng::RotateBy::create(kRaysTurn, 360)));
    }
}

// --- the panel ---

XLCHMyCardOprate::XLCHMyCardOprate() : mjtable::ClaimPanel(kLook) {}

eng::Vec2 XLCHMyCardOprate::placeOn(eng::Size visible) const {
    return {visible.width - kWidth - kRightMargin, kBottom};
}

bool XLCHMyCardOprate::iHaveWon() const { return logic_ && logic_->getGameLogicData().won[0] != 0; }

std::span<const mjtable::ClaimKind> XLCHMyCardOprate::kindsNow() const {
    if (iHaveWon()) return kAfterMyWin;
    return kBeforeMyWin;
}

mjtable::PassRule XLCHMyCardOprate::passRule() const {
    return iHaveWon() ? mjtable::PassRule::Never : mjtable::PassRule::WithAnyButton;
}

int XLCHMyCardOprate::getGangPengNum() const {
    int count = 0;
    for (int i = 0; i < getOpItemNum(); ++i)
        if (Op::isMeld(static_cast<std::uint32_t>(getOpCode(i)))) ++count;
    return count;
}

eng::RefPtr<mjtable::ClaimButton> XLCHMyCardOprate::makeButton(int operation, bool enabled, int number) {
    return XLCHMyCardOpItem::create(operation, enabled, number);
}

int XLCHMyCardOprate::candidatesOf(std::uint32_t kind, std::span<mjtable::ClaimChoice> into) const {
    if (!logic_) return 0;
    const XLCH_KongChoices& kongs = logic_->getGameLogicData().kongChoices;
    const std::size_t listed = std::min<std::size_t>(kongs.count, kongs.kinds.size());
    int found = 0;
    for (std::size_t i = 0; i < listed; ++i) {
        // A discard's kong is kept with the offer's low byte as its kind, so the kind is tested bit by bit.
        if ((kongs.kinds[i] & kind) == 0) continue;
        if (static_cast<std::size_t>(found) < into.size())
            into[static_cast<std::size_t>(found)] = {kind, kongs.tiles[i], kongs.tiles[i]};
        ++found;
    }
    return found;
}

int XLCHMyCardOprate::getCGChooseNum(std::uint32_t kind) const { return candidatesOf(kind, {}); }

void XLCHMyCardOprate::initCGChooseMode(std::uint32_t kind) {
    clearCGChoose();
    bgDisplay(false);
    std::array<mjtable::ClaimChoice, kMaxKongChoices> choices{};
    const int n = std::min<int>(candidatesOf(kind, choices), static_cast<int>(choices.size()));
    if (n <= 1) return;
    openChooser(std::span(choices.data(), static_cast<std::size_t>(n)));
}

bool XLCHMyCardOprate::act(int operation) {
    const XLCHGameLogicData& data = logic_->getGameLogicData();
    XLCHGameMsg& msg = *logic_->getGameMsg();
    const auto code = static_cast<std::uint32_t>(operation);
    switch (code) {
    case Op::kPass:
        msg.sendGameOperateMsg(Op::kPass, 0);
        break;
    case Op::kPeng:
    case Op::kDirectKong:
    case Op::kWinOnDiscard:
    case Op::kSelfDrawn:
        msg.sendGameOperateMsg(code, data.currentTile);
        break;
    case Op::kAddedKong:
    case Op::kConcealedKong: {
        // The kong of the kind on the button: an added kong never goes out with a concealed kong's tile.
        std::array<mjtable::ClaimChoice, 1> first{};
        const int n = candidatesOf(code, first);
        if (n > 1) {
            initCGChooseMode(code);
            return false;
        }
        msg.sendGameOperateMsg(code, n == 1 ? first[0].tile : data.currentTile);
        break;
    }
    case Op::kRobKong:
        msg.sendPlayerQiangGangMsg(data.robTile, data.robChair, data.robValue);
        break;
    default:
        break;
    }
    return true;
}

eng::RefPtr<eng::Node> XLCHMyCardOprate::makeChoice(const mjtable::ClaimChoice& choice) {
    return getCGChooseCom(choice.operation, choice.shownFrom);
}

eng::RefPtr<eng::Node> XLCHMyCardOprate::getCGChooseCom(std::uint32_t operation, std::uint8_t tile) {
    eng::RefPtr<eng::Scale9Sprite> card = eng::Scale9Sprite::createWithSpriteFrameName(kPreviewCard, kPreviewInsets);
    if (!card) return nullptr;
    if (showsHandTiles(operation)) {
        card->setContentSize(kTilesCard);
        for (float x : kPreviewTileX) {
            eng::RefPtr<XLCHMyCard> handTile = XLCHMyCard::create(tile);
            if (!handTile) continue;
            handTile->setScale(kPreviewTileScale.x, kPreviewTileScale.y);
            handTile->setAnchorPoint({0, 0.5f});
            handTile->setPosition(x, kTilesCard.height / 2 + kPreviewTileRise);
            card->addChild(handTile);
        }
        return card;
    }
    card->setContentSize(kStandCard);
    if (eng::RefPtr<XLCHCardStand> stand = XLCHCardStand::createFromOpType(operation, tile, 0, true)) {
        stand->setAnchorPoint({0.5f, 0});
        stand->setPosition(kStandCard.width / 2, kPreviewStandY);
        card->addChild(stand);
    }
    return card;
}

void XLCHMyCardOprate::sendChoice(const mjtable::ClaimChoice& choice) {
    if (logic_) logic_->getGameMsg()->sendGameOperateMsg(choice.operation, choice.tile);
}

} // namespace hall::sichuan
