// The match-start banner and the fan summary.
#include "tournament/view/info/MatchPlayTip.h"

#include <eng/action/Actions.h>
#include <eng/action/Ease.h>
#include <eng/particle/ParticleSystem.h>
#include <eng/render/Texture2D.h>
#include <eng/sprite/SpriteFrame.h>

#include "tournament/logic/MatchGameLogic.h"
#include "tournament/view/MatchGameLayer.h"
#include "tournament/view/info/MatchDeskInfo.h"
#include "utils/audio/Audio.h"
#include "utils/text/Printed.h"
#include "utils/ui/Anchors.h"
#include "utils/ui/MyPixoUtils.h"

namespace hall::tournament {

namespace {
using anchor::kBottomLeft;
using anchor::kBottomRight;
using anchor::kMiddle;
constexpr float kBadgeY = 98, kCaptionY = 11;
constexpr int kVeilZ = 5;

int tagOf(table::PlayTip::Tag tag) { return static_cast<int>(tag); }
int zOf(table::PlayTip::Z z) { return static_cast<int>(z); }

// Pixels drawn as they are when the picture is scaled up, as the summary's lights are meant to look.
void drawSharp(eng::Sprite& sprite) {
    // The setting belongs to the texture, not to this sprite, so whatever else is drawn from the
    // same texture changes with it.
    if (eng::Texture2D* texture = sprite.getTexture()) texture->setAntiAlias(false);
}
} // namespace

// --- the match-start banner ---

void MatchPlayTip::matchStartTip() {
    // Drops what an earlier show left, so the Strip and Words tags that the later steps look up
    // belong to this banner alone.
    clear();
    const eng::Vec2 middle{visible_.width / 2, visible_.height / 2};
    eng::RefPtr<eng::Sprite> band = eng::Sprite::create();
    band->setContentSize({kBandWidth, kBandHeight});
    band->setAnchorPoint(kMiddle);
    band->setPosition(middle);
    // The band is one picture and its mirror image. With a picture 300 wide the left half covers 1
    // to 301 and the right one 299 to 599, an overlap of 2 that leaves no gap in the middle.
    if (eng::RefPtr<eng::Sprite> left =
            MyPixoUtils::addImageWithFrameName(band.get(), kBandPicture, {1, 0}, kBottomLeft, 0, -1)) {
        const float width = left->getContentSize().width;
        if (eng::RefPtr<eng::Sprite> right =
                MyPixoUtils::addImageWithFrameName(band.get(), kBandPicture, {width - 1, 0}, kBottomLeft, 0, -1))
            right->setFlippedX(true);
    }
    // Only the height starts reduced, so the band opens vertically at its full width.
    band->setScale(1, kBandStartScaleY);
    band->runAction(eng::ScaleTo::create(kBandOpen, 1));
    addChild(band, zOf(Z::Strip), tagOf(Tag::Strip));
    addGradePanel();
    Audio::getInstance()->playEffect(kStartSound);
    // Each delay counts from the step before it, not from the start: the fold comes after
    // kStartHold, the landing kStartFold later, the clearing kStartEnd after that.
    runAction(eng::Sequence::create(
        eng::DelayTime::create(kStartHold), eng::CallFunc::create(this, [this] { matchStartTipOver1(); }),
        eng::DelayTime::create(kStartFold), eng::CallFunc::create(this, [this] { matchStartTipOver2(); }),
        eng::DelayTime::create(kStartEnd), eng::CallFunc::create(this, [this] { clear(); })));
}

void MatchPlayTip::addGradePanel() {
    eng::RefPtr<eng::Node> panel = eng::Node::create();
    panel->setContentSize({kPanelWidth, kPanelHeight});
    panel->setAnchorPoint(kMiddle);
    // Half the width left of zero puts the right edge exactly on the screen's left edge: a panel
    // 200 wide is centred on -100 and covers -200 to 0. The move below then brings it in from just
    // out of sight.
    panel->setPosition(-kPanelWidth / 2, visible_.height / 2);
    const float x = kPanelWidth / 2;
    MyPixoUtils::addImageWithFrameName(panel.get(), kGradeBadge, {x, kBadgeY}, kMiddle, 0, -1);
    // Uses the desk panel's own digit rule, so the banner and the panel it lands on show the same
    // figure; grade 12, for example, is drawn as 0 on both.
    const int grade = logic_ ? MatchDeskInfo::gradeDigit(logic_->getBMData().getNextGrade()) : 0;
    if (eng::RefPtr<eng::AtlasLabel> digit =
            MyPixoUtils::addLabelAtlas(panel.get(), std::to_string(grade), kGradeFont, kGradeCellW, kGradeCellH, U'0',
                                       {x, kBadgeY}, kMiddle, 1, -1))
        digit->setScale(kGradeScale);
    MyPixoUtils::addImageWithFrameName(panel.get(), kGradeCaption, {x, kCaptionY}, anchor::kMiddleBottom, 0, -1);
    panel->runAction(eng::MoveTo::create(kPanelIn, {visible_.width / 2, visible_.height / 2}));
    addChild(panel, zOf(Z::Words), tagOf(Tag::Words));
}

// The band folds to zero height but stays a child until the closing clear. The panel swells first,
// then flies and shrinks over the same kPanelFly, so it reaches its end size as it lands.
// kStartFold must be at least kPanelPopSeconds + kPanelFly, or matchStartTipOver2 removes the
// panel before it arrives.
void MatchPlayTip::matchStartTipOver1() {
    if (eng::Node* band = getChildByTag(Tag::Strip)) band->runAction(eng::ScaleTo::create(kBandClose, 1, 0));
    if (eng::Node* panel = getChildByTag(Tag::Words)) {
        const eng::Vec2 spot{kGradeSpotX, visible_.height / 2 + kGradeSpotLift};
        panel->runAction(
            eng::Sequence::create(eng::ScaleTo::create(kPanelPopSeconds, kPanelPop),
                                  eng::Spawn::create(eng::Ease::create(eng::MoveTo::create(kPanelFly, spot),
                                                                       eng::EaseCurve::In, kPanelFlyRate),
                                                     eng::ScaleTo::create(kPanelFly, kPanelEndScale))));
    }
    Audio::getInstance()->playEffect(kFoldSound);
}

// The hand-over: the flying panel goes and the desk's own panel is built in the same step, with
// the spark at the spot the flight ended on. Since displayMatchInfo also wipes the stake, the
// starting chips have to come after this step.
void MatchPlayTip::matchStartTipOver2() {
    removeChildByTag(Tag::Words);
    if (eng::RefPtr<eng::ParticleSystem> spark = eng::ParticleSystem::create(kGradeSpark)) {
        spark->setAutoRemoveOnFinish(true);
        spark->setPosition(kGradeSpotX, visible_.height / 2 + kGradeSpotLift);
        spark->setScale(kSparkScale);
        addChild(spark, zOf(Z::Words));
    }
    if (MatchDeskInfo* desk = parent_ ? parent_->getDeskInfo() : nullptr) desk->displayMatchInfo();
}

// --- the fan summary ---

std::string MatchPlayTip::fanPicture(int fanType) {
    // An empty name means no picture, either because the type is out of range or because its frame
    // is not loaded. The caller then leaves the fan out and still plays the rest of the summary.
    if (fanType < kFirstFanPicture || fanType > kLastFanPicture) return {};
    std::string name = printed(kFanPicture, fanType);
    return eng::SpriteFrameCache::instance().getSpriteFrameByName(name) ? name : std::string{};
}

// Draws one picture twice about the panel's centre line, the second flipped. The anchors lie on
// that line, so scaling grows each half outwards and the two stay joined. The action comes from a
// function because each half needs one of its own. Both halves start invisible, so the action has
// to raise the opacity.
void MatchPlayTip::addHalves(eng::Node& panel, const char* picture, float scale,
                             const std::function<eng::RefPtr<eng::FiniteTimeAction>()>& show) {
    const eng::Vec2 at{kSummaryWidth / 2, 0};
    for (bool mirrored : {false, true}) {
        eng::RefPtr<eng::Sprite> half =
            MyPixoUtils::addImageWithFrameName(&panel, picture, at, mirrored ? kBottomLeft : kBottomRight, 1, -1);
        // Both halves use the same picture, so if the first cannot be made there is no point in
        // trying the second.
        if (!half) return;
        half->setFlippedX(mirrored);
        half->setScale(scale);
        drawSharp(*half);
        half->setOpacity(0);
        half->runAction(show());
    }
}

void MatchPlayTip::gameEndFanTypeTip() {
    // A show still running is cut first, as on every effect node, so that its closing step cannot take this one.
    clear();
    if (eng::RefPtr<eng::LayerColor> veil = eng::LayerColor::create({0, 0, 0, 255}, visible_.width, visible_.height)) {
        veil->setOpacity(0);
        veil->runAction(eng::FadeTo::create(kVeilIn, kVeilOpacity));
        addChild(veil, kVeilZ);
    }
    // A sprite without a picture, serving as the frame that scales all the summary's parts
    // together. It takes the Strip tag the start banner's band also uses; clearing at the start of
    // either show keeps the two from meeting under one tag.
    eng::RefPtr<eng::Sprite> panel = eng::Sprite::create();
    panel->setContentSize({kSummaryWidth, kSummaryHeight});
    panel->setAnchorPoint(kMiddle);
    panel->setPosition(visible_.width / 2, visible_.height / 2);
    addChild(panel, zOf(Z::Strip), tagOf(Tag::Strip));
    // Only a result that says lost gives the losing headline; with no logic or no result data the
    // winning one is shown.
    const bool lost = logic_ && logic_->getMatchResultData() && logic_->getMatchResultData()->lost();
    addHalves(*panel, lost ? kLostHeadline : kWonHeadline, 1, [] { return eng::FadeTo::create(kSummaryIn, 255); });
    const std::string fan = fanPicture(logic_ ? logic_->getGameLogicData().lastEnd.fanType : -1);
    if (!fan.empty())
        if (eng::RefPtr<eng::Sprite> picture =
                MyPixoUtils::addImageWithFrameName(panel.get(), fan, {kSummaryWidth / 2, kFanY}, kMiddle, 2, -1)) {
            picture->setOpacity(kFanStartOpacity);
            picture->runAction(eng::FadeTo::create(kSummaryIn, 255));
        }
    panel->setScale(kSummaryStartScale);
    // The growth takes kSummaryIn like the headline's and the fan's fades, so all of them finish
    // together.
    panel->runAction(eng::ScaleTo::create(kSummaryIn, 1));
    Audio::getInstance()->playEffect(kSummarySound);
    // The lights start after kSummaryFirst and everything goes kSummaryHold later, so the second
    // stage has kSummaryHold to play in before it is cut.
    runAction(eng::Sequence::create(
        eng::DelayTime::create(kSummaryFirst), eng::CallFunc::create(this, [this] { gameEndFanTypeTip2(); }),
        eng::DelayTime::create(kSummaryHold), eng::CallFunc::create(this, [this] { clear(); })));
}

void MatchPlayTip::gameEndFanTypeTip2() {
    eng::Node* panel = getChildByTag(Tag::Strip);
    if (!panel) return;
    // The glow rises and fades within 2 * kGlowFade and then stays as an invisible child until the
    // summary is cleared.
    addHalves(*panel, kGlow, kGlowScale, [] {
        return eng::Sequence::create(eng::FadeTo::create(kGlowFade, 255), eng::FadeTo::create(kGlowFade, 0));
    });
    // The two places mirror each other: with a summary 400 wide and kRingX at 60 they are 60 and
    // 340. Each gets a small and a large ring, four in all, which grow about their middle while
    // fading and then remove themselves.
    for (float x : {kRingX, kSummaryWidth - kRingX})
        for (auto [picture, seconds] :
             {std::pair{kRingSmall, kRingSmallSeconds}, std::pair{kRingLarge, kRingLargeSeconds}})
            if (eng::RefPtr<eng::Sprite> ring =
                    MyPixoUtils::addImageWithFrameName(panel, picture, {x, kRingY}, kMiddle, 1, -1))
                ring->runAction(eng::Sequence::create(
                    eng::Spawn::create(eng::ScaleTo::create(seconds, kRingGrow), eng::FadeTo::create(seconds, 0)),
                    eng::RemoveSelf::create()));
}

} // namespace hall::tournament
