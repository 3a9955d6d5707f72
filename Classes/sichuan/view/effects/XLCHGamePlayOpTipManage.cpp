// The Sichuan action tips: the burst of a claim or a win at a seat, the lettering of a win kind, and their voices.
#include "sichuan/view/effects/XLCHGamePlayOpTipManage.h"

#include <eng/action/Actions.h>
#include <eng/render/Renderer.h>
#include <eng/scene/Director.h>
#include <eng/sprite/Sprite.h>

#include "sichuan/logic/XLCHGameLogic.h"
#include "sichuan/rules/Operations.h"
#include "sichuan/view/XLCHGameLayer.h"
#include "utils/audio/Audio.h"
#include "utils/ui/Anchors.h"
#include "utils/ui/AnimatePacker.h"
#include "utils/ui/MyPixoUtils.h"

namespace hall::sichuan {

namespace {
using anchor::kMiddle;
using eng::DelayTime;
using eng::FadeTo;
using eng::ScaleTo;
using eng::Sequence;
using eng::Spawn;

// Each row gives an action's banner and the shadow used for its burst. The three kongs share one
// pair, and a self-drawn win has its own banner but the shadow of the other wins.
constexpr table::OpArt kActionArt[] = {
    {static_cast<int>(Op::kPeng), "xlch_op_peng_2.png", "xlch_op_peng_3.png"},
    {static_cast<int>(Op::kAddedKong), "xlch_op_gang_2.png", "xlch_op_gang_3.png"},
    {static_cast<int>(Op::kDirectKong), "xlch_op_gang_2.png", "xlch_op_gang_3.png"},
    {static_cast<int>(Op::kConcealedKong), "xlch_op_gang_2.png", "xlch_op_gang_3.png"},
    {static_cast<int>(Op::kWinOnDiscard), "xlch_op_hu_2.png", "xlch_op_hu_3.png"},
    {static_cast<int>(Op::kRobKong), "xlch_op_hu_2.png", "xlch_op_hu_3.png"},
    {static_cast<int>(Op::kSelfDrawn), "xlch_op_zimo_2.png", "xlch_op_hu_3.png"},
};
constexpr table::OpTipArt kActionPictures{kActionArt, static_cast<int>(Op::kSelfDrawn), "xlch_op_hu_2.png"};

// The win kinds (bits of the hand model's gold table) that have their own lettering.
namespace Kind {
// The kinds are compared whole, not bit by bit, so a sum such as 8 + 512 = 520 matches none of
// them. The first two have no row in kKindArt; startHuTip sends them to the action art instead.
constexpr std::uint32_t kOnDiscard = 8, kSelfDrawn = 16, kRobKong = 256, kKongFlower = 512, kTransfer = 1024,
                        kSeveral = 2048, kAfterKong = 4096;
}
// The light picture is used only for the kinds that burst in kindBanner; for the others the
// lettering alone is shown.
struct KindArt {
    std::uint32_t kind;
    const char* art;
    const char* light;
};
constexpr KindArt kKindArt[] = {
    {Kind::kRobKong, "xlch_game_dis_text_qgh.png", "xlch_game_dis_text_qgh_1.png"},
    {Kind::kKongFlower, "xlch_game_dis_text_gskh.png", "xlch_game_dis_text_gskh_1.png"},
    {Kind::kTransfer, "xlch_game_dis_text_hjzy.png", "xlch_game_dis_text_hjzy_1.png"},
    {Kind::kSeveral, "xlch_game_dis_text_ypdx.png", "xlch_game_dis_text_ypdx_1.png"},
    {Kind::kAfterKong, "xlch_game_dis_text_gsp.png", "xlch_game_dis_text_gsp_1.png"},
};
// Null when the kind has no row, which the two file getters turn into an empty name.
const KindArt* kindArtOf(std::uint32_t kind) {
    for (const KindArt& row : kKindArt)
        if (row.kind == kind) return &row;
    return nullptr;
}

// The flowers of a win on a kong's replacement tile: offset and scale in tip scales, and the wait before each.
struct Flower {
    // For a tip of scale 0.75 the first flower stands 12 right and 22.5 up from the tip's point,
    // at a scale of 0.45.
    float dx, dy, scale, delay;
};
// The waits all count from the same start, since every flower runs its own sequence: the two at
// the sides open at 0.25 s, the middle one at 0.4 s and the four at the corners at 0.5 s.
constexpr Flower kFlowers[] = {{16, 30, 0.6f, 0.5f},    {-26, 27, 0.77f, 0.5f}, {-43, -2, 1.0f, 0.25f},
                               {-20, -30, 0.77f, 0.5f}, {17, -28, 0.65f, 0.5f}, {38, 5, 1.0f, 0.25f},
                               {0, 0, 1.0f, 0.4f}};
constexpr const char* kFlowerPicture = "xlch_gskh_flower__08.png";
constexpr const char* kFlowerAnimation = "xlch_gskh_flower";
constexpr const char* kBackingPicture = "xlch_game_op_anim_bg.png";

// Lets a null sprite through, so it can be wrapped straight around the call that adds the picture
// and the caller needs just one test.
eng::RefPtr<eng::Sprite> additive(eng::RefPtr<eng::Sprite> sprite) {
    if (sprite) sprite->setBlendFunc(eng::blend::kAddAll);
    return sprite;
}
} // namespace

// --- the manager ---

XLCHGamePlayOpTipManage::Seat XLCHGamePlayOpTipManage::seatOf(int view, eng::Size visible) {
    // On a table of 800 by 480, views 1, 2 and 3 stand at (630, 305), (400, 415) and (170, 305).
    // Any other view gets my own place at (400, 175) and full scale.
    const float w = visible.width, h = visible.height;
    switch (view) {
    case 1:
        return {{w - 170, h / 2 + 65}, 0.75f};
    case 2:
        return {{w / 2, h / 2 + 175}, 0.68f};
    case 3:
        return {{170, h / 2 + 65}, 0.75f};
    default:
        return {{w / 2, h / 2 - 65}, 1.0f};
    }
}

bool XLCHGamePlayOpTipManage::init() {
    if (!eng::Node::init()) return false;
    // initPlayerTip places the tips from this size, so it has to be read before they are made.
    visible_ = eng::Director::instance().getVisibleSize();
    return true;
}

void XLCHGamePlayOpTipManage::initPlayerTip() {
    for (int view = 0; view < kSeats; ++view) {
        // Safe to repeat: a seat that has its tip keeps it, along with the voice set for it. Until
        // this has run, the start and clear calls find no tip and do nothing.
        if (getTipByViewId(view)) continue;
        eng::RefPtr<XLCHGamePlayOpTip> tip = XLCHGamePlayOpTip::create();
        const Seat seat = seatOf(view, visible_);
        tip->setInfo(view, seat.point, seat.scale);
        tip->setParentLogic(this);
        addChild(tip, kTipZ, kTipTag + view);
    }
}

// The range test keeps a stray view from turning into the tag of some other child.
XLCHGamePlayOpTip* XLCHGamePlayOpTipManage::getTipByViewId(int view) const {
    if (view < 0 || view >= kSeats) return nullptr;
    return getChildByTag<XLCHGamePlayOpTip>(kTipTag + view);
}

// Call it after initPlayerTip, as a seat without a tip is passed over and its voice is not
// remembered. Without logic there is no telling which seats are empty, so all of them are set.
void XLCHGamePlayOpTipManage::setPlayerGender(const std::array<bool, kSeats>& femaleByView) {
    const XLCHGameLogic* logic = parent_ ? parent_->getGameLogic() : nullptr;
    for (int view = 0; view < kSeats; ++view) {
        XLCHGamePlayOpTip* tip = getTipByViewId(view);
        // An empty seat keeps the voice it had.
        if (tip && (!logic || logic->isViewIDOnDesk(view)))
            tip->setGender(femaleByView[static_cast<std::size_t>(view)]);
    }
}

void XLCHGamePlayOpTipManage::startTip(int view, std::uint32_t action) {
    if (XLCHGamePlayOpTip* tip = getTipByViewId(view)) tip->startTip(action);
}

void XLCHGamePlayOpTipManage::startHuTip(int view, std::uint32_t kind) {
    if (XLCHGamePlayOpTip* tip = getTipByViewId(view)) tip->startHuTip(kind);
}

// Empties the tips but keeps them as children, ready for the next action.
void XLCHGamePlayOpTipManage::clear() {
    for (int view = 0; view < kSeats; ++view)
        if (XLCHGamePlayOpTip* tip = getTipByViewId(view)) tip->clear();
}

// --- a tip ---

void XLCHGamePlayOpTip::setInfo(int view, eng::Vec2 point, float scale) {
    view_ = view;
    point_ = point;
    // Every size and offset in the effects below is multiplied by this scale, so one set of
    // figures serves all seats.
    scale_ = scale;
}

// An empty name means the action has no art; operateTip relies on that to show nothing.
std::string XLCHGamePlayOpTip::getOpFile(std::uint32_t action, int view) {
    return kActionPictures.banner(static_cast<int>(action), view);
}
std::string XLCHGamePlayOpTip::getShadowFile(std::uint32_t action) {
    return kActionPictures.shadow(static_cast<int>(action));
}
std::string XLCHGamePlayOpTip::getHuTypeFile(std::uint32_t kind) {
    const KindArt* row = kindArtOf(kind);
    return row ? row->art : "";
}
std::string XLCHGamePlayOpTip::getHuTypeLightFile(std::uint32_t kind) {
    const KindArt* row = kindArtOf(kind);
    return row ? row->light : "";
}

void XLCHGamePlayOpTip::clear() {
    // Also stops the call left by endLater. Otherwise the end of an earlier tip would wipe out a
    // new one halfway through.
    stopAllActions();
    removeAllChildren();
}

// Runs on the tip itself, not on a picture, so it ends all the pictures together. Steps longer
// than kLasts are cut short, the longest in effectStart being the backing's fade, which ends at
// about 1.12 s.
void XLCHGamePlayOpTip::endLater() {
    runAction(Sequence::create(DelayTime::create(kLasts), eng::CallFunc::create(this, [this] { clear(); })));
}

// An action that is a single win stops here. Wins come through startHuTip, which calls operateTip
// directly, so the same win is not shown twice.
void XLCHGamePlayOpTip::startTip(std::uint32_t action) {
    if ((action & Op::kWins) != 0 && Op::isOne(action)) return; // the win animation shows wins
    operateTip(action);
}

void XLCHGamePlayOpTip::operateTip(std::uint32_t action) {
    // Pass, chow and ting show nothing; a code without art shows nothing either.
    if (getOpFile(action, view_).empty()) return;
    // Comes after the art test, so an action that shows nothing leaves a running tip alone.
    clear();
    // effectStart reads the action from here, so it must be set first.
    action_ = action;
    effectStart();
    Audio::getInstance()->XLCHplayGameOperateEffect(female_, static_cast<int>(action));
}

// Four layers run side by side and meet at about 0.2 s: the banner drops to its smallest, the glow
// appears and the burst lights up again. Shifting one of these times breaks the impact unless the
// others move with it. A missing picture only loses its own layer.
void XLCHGamePlayOpTip::effectStart() {
    const float s = scale_;
    if (eng::RefPtr<eng::Sprite> backing =
            MyPixoUtils::addImageWithFrameName(this, kBackingPicture, point_, kMiddle, kZArt, kBacking)) {
        backing->setScale(0.51f * s);
        // Growth and fade are separate sequences that overlap: the backing grows from 0.4 s to
        // about 0.82 s and fades from 0.7 s on.
        backing->runAction(Spawn::create(Sequence::create(DelayTime::create(0.4f), ScaleTo::create(0.067f, 0.83f * s),
                                                          ScaleTo::create(0.35f, 0.93f * s)),
                                         Sequence::create(DelayTime::create(0.7f), FadeTo::create(0.417f, 0))));
    }
    const std::string art = getOpFile(action_, view_);
    if (eng::RefPtr<eng::Sprite> banner = MyPixoUtils::addImageWithFrameName(this, art, point_, kMiddle, kZArt, kArt)) {
        banner->setScale(2.2f * s);
        // Waits large at 2.2, falls to 0.7 by 0.2 s, springs to 1.1 and settles at the tip's scale
        // at about 0.47 s.
        banner->runAction(Sequence::create(DelayTime::create(0.15f), ScaleTo::create(0.05f, 0.7f * s),
                                           ScaleTo::create(0.05f, 1.1f * s), ScaleTo::create(0.2167f, s)));
    }
    if (eng::RefPtr<eng::Sprite> glow =
            additive(MyPixoUtils::addImageWithFrameName(this, art, point_, kMiddle, kZArt, kGlow))) {
        glow->setScale(0.7f * s);
        glow->setVisible(false);
        // Hidden until the banner lands at 0.2 s, then it spreads past the banner and has faded
        // out by the time the banner settles.
        glow->runAction(
            Spawn::create(Sequence::create(DelayTime::create(0.2f), eng::Show::create(),
                                           ScaleTo::create(0.05f, 1.2f * s), ScaleTo::create(0.2167f, 1.66f * s)),
                          Sequence::create(DelayTime::create(0.25f), FadeTo::create(0.2167f, 0))));
    }
    if (eng::RefPtr<eng::Sprite> burst = additive(
            MyPixoUtils::addImageWithFrameName(this, getShadowFile(action_), point_, kMiddle, kZBurst, kBurst))) {
        burst->setScale(3.6f * s);
        // The burst swells as it fades out, shrinks unseen, returns to full opacity at 0.2 s and
        // fades again until about 0.47 s. The two short steps of 0.0165 s fill the 0.033 s of the
        // shrinking.
        burst->runAction(
            Spawn::create(Sequence::create(ScaleTo::create(0.1667f, 4.4f * s), ScaleTo::create(0.033f, 1.4f * s),
                                           ScaleTo::create(0.05f, 2.4f * s), ScaleTo::create(0.2167f, 2 * s)),
                          Sequence::create(FadeTo::create(0.1667f, 0), DelayTime::create(0.0165f),
                                           FadeTo::create(0.0165f, 255), FadeTo::create(0.267f, 0))));
    }
    endLater();
}

// Plain wins look like any other action, so kinds 8 and 16 are turned into their action codes. All
// other kinds go to the lettering.
void XLCHGamePlayOpTip::startHuTip(std::uint32_t kind) {
    if (kind == Kind::kOnDiscard) return operateTip(Op::kWinOnDiscard);
    if (kind == Kind::kSelfDrawn) return operateTip(Op::kSelfDrawn);
    kindBanner(kind);
}

void XLCHGamePlayOpTip::kindBanner(std::uint32_t kind) {
    // Unlike operateTip this clears before it looks for art, so a kind without lettering still
    // ends the tip on show.
    clear();
    const float s = scale_;
    const std::string art = getHuTypeFile(kind);
    // A kind without lettering shows nothing.
    eng::RefPtr<eng::Sprite> banner = MyPixoUtils::addImageWithFrameName(this, art, point_, kMiddle, kZArt, kArt);
    if (!banner) return;
    banner->setScale(s);
    // The other kinds with lettering stand still at the tip's scale until endLater clears them.
    const bool bursts = kind == Kind::kRobKong || kind == Kind::kKongFlower;
    if (bursts) {
        banner->setScale(2 * s);
        // The lettering reaches its smallest at 0.1 + 0.08 + 0.05 = 0.23 s, the moment the glow's
        // wait ends and the light stops shrinking. It settles at 0.49 s.
        banner->runAction(Sequence::create(ScaleTo::create(0.1f, 1.8f * s), ScaleTo::create(0.08f, 2.2f * s),
                                           ScaleTo::create(0.05f, 0.7f * s), ScaleTo::create(0.05f, 1.1f * s),
                                           ScaleTo::create(0.21f, s)));
        if (eng::RefPtr<eng::Sprite> glow =
                additive(MyPixoUtils::addImageWithFrameName(this, art, point_, kMiddle, kZArt, kGlow))) {
            glow->setScale(0.7f * s);
            glow->setVisible(false);
            glow->runAction(
                Sequence::create(DelayTime::create(0.23f), eng::Show::create(), ScaleTo::create(0.05f, 1.2f * s),
                                 Spawn::create(ScaleTo::create(0.12f, 1.66f * s), FadeTo::create(0.12f, 0))));
        }
        if (eng::RefPtr<eng::Sprite> light = additive(
                MyPixoUtils::addImageWithFrameName(this, getHuTypeLightFile(kind), point_, kMiddle, kZBurst, kBurst))) {
            light->setScale(4 * s);
            // Fades out in the first 0.2 s, is back at full just after the impact at 0.23 s, and
            // is gone at 0.5 s, when its last growth ends too.
            light->runAction(
                Spawn::create(Sequence::create(DelayTime::create(0.18f), ScaleTo::create(0.05f, 1.4f * s),
                                               ScaleTo::create(0.05f, 2.4f * s), ScaleTo::create(0.22f, 2 * s)),
                              Sequence::create(FadeTo::create(0.2f, 0), DelayTime::create(0.0165f),
                                               FadeTo::create(0.0165f, 255), FadeTo::create(0.267f, 0))));
        }
    }
    if (kind == Kind::kKongFlower) gskhFlowerEffect();
    endLater();
    // These two kinds borrow the voices of plain wins: a robbed kong that of a win on a discard, a
    // kong's flower that of a self-drawn win. The remaining kinds play no voice here.
    if (kind == Kind::kRobKong)
        Audio::getInstance()->XLCHplayGameOperateEffect(female_, static_cast<int>(Op::kWinOnDiscard));
    if (kind == Kind::kKongFlower)
        Audio::getInstance()->XLCHplayGameOperateEffect(female_, static_cast<int>(Op::kSelfDrawn));
}

void XLCHGamePlayOpTip::gskhFlowerEffect() {
    const float s = scale_;
    for (const Flower& f : kFlowers) {
        eng::RefPtr<eng::Sprite> flower = MyPixoUtils::addImageWithFrameName(
            this, kFlowerPicture, {point_.x + f.dx * s, point_.y + f.dy * s}, kMiddle, kZFlower, -1);
        // A missing picture costs only that flower; the rest of the ring still opens.
        if (!flower) continue;
        flower->setScale(f.scale * s);
        flower->setVisible(false);
        // Show comes before the bloom, so if the animation is not found the flower still appears
        // as a still picture. The flowers do not remove themselves; endLater's clear takes them.
        eng::Sequence::Steps steps{DelayTime::create(f.delay), eng::Show::create()};
        if (eng::RefPtr<eng::Animate> bloom = AnimatePacker::getInstance()->getAnimate(kFlowerAnimation))
            steps.push_back(bloom);
        flower->runAction(Sequence::create(std::move(steps)));
    }
}

} // namespace hall::sichuan
