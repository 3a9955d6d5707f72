// The pairing screen: its parts, the cycling awards, the sparks, and the reveal of the opponent.
#include "tournament/scene/MatchBMPZLayer.h"

#include <eng/action/Actions.h>
#include <eng/action/Ease.h>
#include <eng/particle/ParticleSystem.h>
#include <eng/render/Renderer.h>
#include <eng/scene/Director.h>
#include <eng/sprite/Sprite.h>
#include <eng/text/AtlasLabel.h>
#include <eng/ui/Menu.h>

#include <cmath>
#include <cstdlib>

#include "app/Texts.h"
#include "app/data/UserData.h"
#include "table/seats/ProfileHead.h"
#include "tournament/logic/MatchGameLogic.h"
#include "utils/audio/Audio.h"
#include "utils/text/Printed.h"
#include "utils/ui/Anchors.h"
#include "utils/ui/AnimatePacker.h"
#include "utils/ui/MyPixoUtils.h"

namespace hall::tournament {

namespace {

using anchor::kBottomLeft;
using anchor::kBottomRight;
using anchor::kMiddle;
using anchor::kMiddleBottom;
using anchor::kMiddleLeft;
using anchor::kMiddleTop;
using anchor::kTopLeft;
using eng::CallFunc;
using eng::DelayTime;
using eng::FadeIn;
using eng::FadeOut;
using eng::FadeTo;
using eng::MoveBy;
using eng::MoveTo;
using eng::RemoveSelf;
using eng::RepeatForever;
using eng::ScaleTo;
using eng::Sequence;
using eng::Spawn;

// Shows the wait for an opponent and then plays the reveal. init borrows the sheets through the
// table's host interface and builds the parts as tagged children; while searching, repeating
// actions cycle the award rows and send the sparks into the emblem. findUserHe starts one timed
// chain of steps, which find the parts again by tag, put the opponent's picture in, clear the
// middle, fly the heads to their seats and hand over to the table. The opponent's record must be
// there when the first step runs, since the picture, the frame and the award row come from it.
constexpr std::uint8_t kBackdropOpacity = 150;
constexpr float kBackdropFade = 0.5f;
constexpr const char* kBackText = "match_pz_back_tip";
constexpr const char* kFindSound = "match_pz_find";
constexpr const char* kSitSound = "match_pz_sit";

// The sheets of other areas the screen shows: the way back, the heads' stencil and frames, and the award icons.
constexpr const char* kBorrowedSheets[] = {"game_base.plist", "profile_new_texture.plist", "lobby_menu.plist",
                                           "shopAndVip.plist", "BCS_Layer.plist"};

// The title and its grade.
constexpr const char* kTitlePicture = "match_pz_qz.png";
constexpr const char* kGradeFont = "fonts/match_pz_qzw_10.png";
constexpr int kGradeGlyphW = 25, kGradeGlyphH = 27;
constexpr eng::Vec2 kGradeAt{157, 46};

// The flames along the foot: the band, and the seven flames that grow, flare and shrink for ever.
constexpr const char* kFlameBand = "match_pz_hy_06.png";
// Where the second, mirrored half of the band begins. The fixed positions here are laid out round
// x = 400, as are the heads at 200 and 600.
constexpr float kBandHalf = 400;
constexpr const char* kSparkParticles = "action/match_play/match_fire_star.plist";
// One flame's loop: it grows while gaining opacity, flares while fading out, shrinks back and
// rests. flareTime drives the scale and flareFade the opacity, so the flare phase lasts as long as
// the longer of the two.
struct Flame {
    const char* frame;
    eng::Vec2 at;
    float scaleX, scaleY;         // at the start
    float growTime, growX, growY; // the growth
    int growFade;                 // the opacity it grows to; 255 a fade in
    float flareTime, flareScale, flareFade;
    float rest;
};
// The loops differ in length, so the flames drift out of step: the first takes 0.35 + 0.35 + 0.1 +
// 0.3 = 1.1 seconds, the second 1.2 and the fourth 1.25.
constexpr Flame kFlameTable[] = {
    {"match_pz_hy_02.png", {100, -20}, 0.5f, 0.5f, 0.35f, 0.9f, 0.9f, 180, 0.35f, 1.3f, 0.35f, 0.3f},
    {"match_pz_hy_04.png", {180, -25}, 0.5f, 0.5f, 0.35f, 0.9f, 0.9f, 180, 0.35f, 1.3f, 0.25f, 0.4f},
    {"match_pz_hy_03.png", {250, -15}, 0.5f, 0.5f, 0.35f, 0.9f, 0.9f, 255, 0.35f, 1.2f, 0.35f, 0.4f},
    {"match_pz_hy_04.png", {400, -25}, 0.5f, 0.5f, 0.4f, 0.9f, 0.9f, 180, 0.4f, 1.3f, 0.4f, 0.35f},
    {"match_pz_hy_02.png", {520, -35}, 0.5f, 0.5f, 0.4f, 0.75f, 0.6f, 180, 0.4f, 1.0f, 0.4f, 0.45f},
    {"match_pz_hy_03.png", {600, -15}, 0.5f, 0.5f, 0.35f, 0.75f, 0.6f, 255, 0.35f, 1.0f, 0.35f, 0.35f},
    {"match_pz_hy_05.png", {720, -20}, 0.5f, 0.3f, 0.35f, 0.8f, 0.7f, 180, 0.35f, 1.2f, 0.35f, 0.3f},
};
// The scale a loop ends on, and so the one the next loop grows from. The last flame's starting
// height of 0.3 therefore shows in its first loop alone.
constexpr float kFlameShrink = 0.5f, kFlameShrinkTime = 0.1f;

// The winner's award strip and its rows.
constexpr const char* kAwardWords = "match_pz_szjl_02.png";
constexpr const char* kAwardScroll = "match_pz_szjl_01.png";
constexpr const char* kAwardBand = "match_pz_szjl_03.png";
constexpr eng::Rect kAwardBandInsets{0, 0, 26, 49};
constexpr eng::Size kAwardBandSize{480, 49};
// A new row enters at 53, rises 20 and settles back 5, which lands it on 68. Change the moves in
// awardContentChange together with these two.
constexpr float kRowY = 68, kRowEnterY = 53;
constexpr float kCycleSeconds = 1;
constexpr const char* kGradesLeftPlate = "match_gy_1.png";
constexpr const char* kPlateFont = "fonts/match_cg_8.png";
constexpr int kPlateGlyphW = 26, kPlateGlyphH = 31;

// An award row's pieces, by award index: the icon and its scale.
struct AwardArt {
    const char* icon;
    float scale;
};
// Filled by position, so the order must follow AwardIndex; a new award index needs its entry here,
// or its icon would be a null name.
constexpr AwardArt kAwardArt[AwardIndex::kCount] = {
    {"com_icon_s_gold.png", 1}, {"com_icon_s_tsk.png", 1}, {"com_icon_s_zdk.png", 1},
    {"com_icon_s_gem.png", 1},  {"com_icon_hf.png", 0.5f}, {"match_end_w_cs.png", 0.5f},
};
constexpr const char* kAwardNumberFont = "fonts/game_end_txt_07.png";
constexpr int kAwardGlyphW = 32, kAwardGlyphH = 39;
constexpr float kAwardNumberScale = 0.65f;
constexpr const char* kDrawWords = "match_end_w_15.png"; // a prize draw shows no number
constexpr float kDrawWordsScale = 0.8f;
// A piece is 208 wide: 40 for the icon, then 168 for the number or the words. kRowMiddle is half
// of kRowHeight.
constexpr float kRowMiddle = 14, kRowHeight = 28, kNumberLeft = 40, kAwardWidth = 40 + 168;
// Divides phone credit amounts for display; the division is whole, so 250 shows as 2.
constexpr int kPhoneCreditUnit = 100;

// "VS", its glow, its twinkles and the searching words.
constexpr const char* kGlowPicture = "match_pz_vsg.png";
constexpr const char* kEmblemPicture = "match_pz_vs.png";
constexpr const char* kTwinkle = "match_pz_zg.png";
constexpr const char* kSearchingWords = "match_pz_ppz.png";
constexpr const char* kSpark = "match_pz_huoxing.png";
constexpr float kVersusLift = 12, kSearchingDrop = 88;

// The heads.
constexpr float kMyHeadX = 200, kOpponentX = 600, kHeadsLift = 24;
constexpr const char* kSearchingAnimation = "match_pz_head_anima";
constexpr const char* kEmptyFrame = "lobby_user_head_4.png";
constexpr float kSearchingScale = 2;
constexpr const char* kFoundFlash = "match_pz_005.png";
constexpr const char* kFoundRing = "match_pz_006.png";
constexpr const char* kFoundBurst = "match_pz_008.png";
constexpr int kFlashZ = 10;
constexpr float kSeatedScale = 0.38f;

// The way back.
constexpr const char* kBackButton = "game_bt_back.png";
constexpr float kBackLeft = 8, kBackTop = 12;

template <class Action>
eng::RefPtr<eng::Ease> easeOut(eng::RefPtr<Action> inner) {
    return eng::Ease::create(std::move(inner), eng::EaseCurve::Out, 2);
}

// Bears a null sprite, because adding a picture by its frame name can yield none.
void additive(eng::Sprite* sprite) {
    if (sprite) sprite->setBlendFunc(eng::blend::kAddOverOpaque);
}

} // namespace

// The table is borrowed here: the caller must keep it alive as long as the screen, which reads
// through it up to the last step of the reveal.
eng::RefPtr<MatchBMPZLayer> MatchBMPZLayer::create(MatchPairingHost* table) {
    eng::RefPtr<MatchBMPZLayer> screen(new MatchBMPZLayer(), eng::adopt);
    screen->setGameLayer(table);
    return screen->init() ? screen : nullptr;
}

eng::RefPtr<MatchBMPZLayer> MatchBMPZLayer::create(std::unique_ptr<MatchPairingHost> table) {
    eng::RefPtr<MatchBMPZLayer> screen(new MatchBMPZLayer(), eng::adopt);
    // The screen takes ownership first and then points table_ at the same object, both before
    // init, which already asks the table for its sheets and its logic.
    screen->ownedTable_ = std::move(table);
    screen->setGameLayer(screen->ownedTable_.get());
    return screen->init() ? screen : nullptr;
}

// Gives back the head animations that init loaded.
MatchBMPZLayer::~MatchBMPZLayer() { AnimatePacker::getInstance()->freeAnimations(kHeadAnimations); }

bool MatchBMPZLayer::init() {
    if (!eng::Layer::init()) return false;
    listenToTouches(true);
    visible_ = eng::Director::instance().getVisibleSize();
    // The sheets and the animations come before the parts, which look their pictures up by frame
    // name. Without a table nothing is borrowed and the parts are still added.
    if (table_)
        for (const char* sheet : kBorrowedSheets) table_->pairingBorrowSheet(sheet);
    sheet_.take(kSheet);
    AnimatePacker::getInstance()->loadAnimations(kHeadAnimations);
    const MatchGameLogic* bound = logic();
    // Without logic the grade falls back to 0, which the title then shows.
    const int grade = bound ? bound->getBMData().getNextGrade() : 0;
    addBackdrop();
    addTitle(grade);
    addFlames();
    addAwards(grade);
    addVersus();
    addMyHead();
    addOpponentPlace();
    addBackButton();
    Audio::getInstance()->stopMusic();
    Audio::getInstance()->playMusic(kMusic, true);
    return true;
}

const MatchGameLogic* MatchBMPZLayer::logic() const { return table_ ? table_->pairingLogic() : nullptr; }

// View 0 is me and view 1 the opponent. The answer is null without logic, and can be null while
// the seat has no record, so callers test it.
const MatchPlayerInfo* MatchBMPZLayer::player(int view) const {
    const MatchGameLogic* bound = logic();
    return bound ? bound->getUserInfoByViewId(view) : nullptr;
}

// One more than the ladder's count: a remaining count of 3 shows as 4, and without logic the
// answer is 1.
int MatchBMPZLayer::remainingGrades() const {
    const MatchGameLogic* bound = logic();
    return bound ? bound->getBMData().getRemainGrade() + 1 : 1;
}

// Whole units, rounded down: a value of 2550 gives 25. Without logic it is 0.
int MatchBMPZLayer::finalPrize() const {
    const MatchGameLogic* bound = logic();
    return bound ? bound->getBMData().getFinalAwardHuaFeiValue() / kPhoneCreditUnit : 0;
}

// Yields exactly one digit: 7 gives "7", while 12 and -1 both give "0".
std::string MatchBMPZLayer::gradeDigit(int grade) { return grade >= 0 && grade <= 9 ? std::to_string(grade) : "0"; }

eng::Vec2 MatchBMPZLayer::sparkPoint(eng::Vec2 centre, int k) {
    // Point 0 lies straight below the centre, since sin 0 is 0 and cos 0 is 1; higher points go
    // round through the right-hand side. kSparkStep is in radians and must match kSparkDegrees,
    // which turns the picture in flySpark.
    const float angle = kSparkStep * static_cast<float>(k);
    return {centre.x + kSparkRadius * std::sin(angle), centre.y - kSparkRadius * std::cos(angle)};
}

float MatchBMPZLayer::sparkSeconds(int k) {
    // Whole division makes the waves: points 0 to 3 take 0.25 seconds, 4 to 7 take 0.3, and point
    // 9 falls in wave 2 with 0.35.
    const int wave = k / 4; // the sparks go in waves of four
    return 0.25f + 0.05f * static_cast<float>(wave);
}

// --- the parts ---

void MatchBMPZLayer::addBackdrop() {
    // Starts fully clear and darkens to 150 of 255, so the table stays visible beneath.
    eng::RefPtr<eng::LayerColor> dark =
        eng::LayerColor::create(eng::Color4B(0, 0, 0, 0), visible_.width, visible_.height);
    addChild(dark, kBackdropZ, kBackdrop);
    dark->runAction(FadeTo::create(kBackdropFade, kBackdropOpacity));
}

void MatchBMPZLayer::addTitle(int grade) {
    eng::RefPtr<eng::Sprite> title = MyPixoUtils::addImageWithFrameName(
        this, kTitlePicture, {visible_.width / 2, visible_.height}, kMiddleTop, kTitleZ, kTitle);
    if (!title) return;
    eng::RefPtr<eng::AtlasLabel> number = MyPixoUtils::addLabelAtlas(
        title.get(), gradeDigit(grade), kGradeFont, kGradeGlyphW, kGradeGlyphH, U'0', kGradeAt, kMiddle, 1, -1);
    // After 0.3 seconds the digit jumps to double size and back once.
    if (number)
        number->runAction(
            Sequence::create(DelayTime::create(0.3f), ScaleTo::create(0.15f, 2), ScaleTo::create(0.15f, 1)));
}

void MatchBMPZLayer::addFlames() {
    // The node stays at the origin, so the positions in the flame table are screen positions, and
    // the reveal can drop the whole group by one tag.
    eng::RefPtr<eng::Node> flames = eng::Node::create();
    addChild(flames, kFlamesZ, kFlames);
    MyPixoUtils::addImageWithFrameName(flames.get(), kFlameBand, {0, 0}, kBottomLeft, 1, -1);
    if (eng::RefPtr<eng::Sprite> right =
            MyPixoUtils::addImageWithFrameName(flames.get(), kFlameBand, {kBandHalf, 0}, kBottomLeft, 1, -1))
        right->setFlippedX(true);
    for (const Flame& f : kFlameTable) {
        eng::RefPtr<eng::Sprite> flame =
            MyPixoUtils::addImageWithFrameName(flames.get(), f.frame, f.at, kMiddleBottom, 2, -1);
        if (!flame) continue;
        flame->setScale(f.scaleX, f.scaleY);
        additive(flame.get());
        // Both branches are converted to the common action type, because the conditional needs one
        // type for the two different fades.
        eng::RefPtr<eng::FiniteTimeAction> grow =
            f.growFade >= 255
                ? eng::RefPtr<eng::FiniteTimeAction>(FadeIn::create(f.growTime))
                : eng::RefPtr<eng::FiniteTimeAction>(FadeTo::create(f.growTime, static_cast<std::uint8_t>(f.growFade)));
        // The fade ends no later than the flare in the table's rows, so the shrink and the rest
        // pass unseen and the next growth starts from nothing.
        flame->runAction(RepeatForever::create(
            Sequence::create(Spawn::create(ScaleTo::create(f.growTime, f.growX, f.growY), grow),
                             Spawn::create(ScaleTo::create(f.flareTime, f.flareScale), FadeOut::create(f.flareFade)),
                             ScaleTo::create(kFlameShrinkTime, kFlameShrink), DelayTime::create(f.rest))));
    }
    if (eng::RefPtr<eng::ParticleSystem> sparks = eng::ParticleSystem::create(kSparkParticles)) {
        sparks->setPosition(visible_.width / 2, 0);
        flames->addChild(sparks, 2);
    }
}

void MatchBMPZLayer::addAwards(int grade) {
    eng::RefPtr<eng::Node> awards = eng::Node::create();
    addChild(awards, kAwardsZ, kAwards);
    const float w = visible_.width;
    MyPixoUtils::addImageWithFrameName(awards.get(), kAwardWords, {w / 2, 88}, kMiddleBottom, kAwardsZ, -1);
    MyPixoUtils::addImageWithFrameName(awards.get(), kAwardScroll, {350, 87}, kBottomRight, kAwardsZ, -1);
    if (eng::RefPtr<eng::Sprite> mirrored =
            MyPixoUtils::addImageWithFrameName(awards.get(), kAwardScroll, {450, 87}, kBottomLeft, kAwardsZ, -1))
        mirrored->setFlippedX(true);
    MyPixoUtils::add9ImageWithFrameName(awards.get(), kAwardBand, {w / 2, 93}, kAwardBandSize, kAwardBandInsets,
                                        kMiddleTop, kAwardsZ, -1);

    const MatchGameLogic* bound = logic();
    const MatchBMData* ladder = bound ? &bound->getBMData() : nullptr;
    const MatchGradeInfo* current = ladder ? ladder->getNextGradeInfo() : nullptr;
    // Without a current grade no rows are made and nothing cycles; the strip and the plate below
    // are still drawn.
    if (current) {
        // Must be set before the rows are built, since getAwardContent adds it to the gold of each
        // row.
        goldAddition_ = current->getStartChips();
        // A span of one shows the current grade's awards; a longer span each of its grades the ladder holds.
        const int span = current->getPZGradeNum();
        // A span of 3 whose first grade is 4 visits grades 4, 5 and 6; a span of 1 ignores
        // getPZFirst and takes the grade passed in.
        const int first = span == 1 ? grade : current->getPZFirst();
        for (int i = 0; i < span; ++i) {
            const MatchGradeInfo* record = ladder->getGradeInfo(first + i);
            if (!record) continue;
            eng::RefPtr<eng::Node> row = getAwardContent(*record);
            row->setAnchorPoint(kMiddle);
            row->setPosition(w / 2, kRowY);
            // The first row made is the visible one, matching shown_ as the cycle's starting
            // index.
            row->setVisible(rows_.empty());
            awards->addChild(row, kRowZ, kFirstRow + i);
            // Grades the ladder lacks leave gaps in the tags, so a row's tag is kept beside its
            // grade and must not be worked out from its place in rows_.
            rows_.push_back({first + i, kFirstRow + i});
        }
        // A single row stays still. The action runs on the awards node itself, so the node it
        // captures lives as long as the action does.
        if (rows_.size() > 1)
            awards->runAction(RepeatForever::create(
                Sequence::create(DelayTime::create(kCycleSeconds),
                                 CallFunc::create(this, [this, node = awards.get()] { awardContentChange(node); }))));
    }
    if (eng::RefPtr<eng::Sprite> plate =
            MyPixoUtils::addImageWithFrameName(awards.get(), kGradesLeftPlate, {w / 2, 20}, kMiddle, kRowZ, -1)) {
        // The left number is the count of grades, the right one the final prize; menuBack puts the
        // same two into its question.
        if (auto left = MyPixoUtils::addLabelAtlas(plate.get(), std::to_string(remainingGrades()), kPlateFont,
                                                   kPlateGlyphW, kPlateGlyphH, U'0', {57, 14}, kMiddle, 1, -1))
            left->setScale(0.6f);
        if (auto prize = MyPixoUtils::addLabelAtlas(plate.get(), std::to_string(finalPrize()), kPlateFont, kPlateGlyphW,
                                                    kPlateGlyphH, U'0', {195, 13}, kMiddle, 1, -1))
            prize->setScale(0.7f);
    }
}

eng::RefPtr<eng::Node> MatchBMPZLayer::getAwardContent(const MatchGradeInfo& grade) const {
    eng::RefPtr<eng::Node> row = eng::Node::create();
    float x = 0;
    for (int index = 0; index < AwardIndex::kCount; ++index) {
        const std::int32_t value = grade.getGradeAward(index);
        // Awards of zero or less take no room, so the later ones close up to the left.
        if (value <= 0) continue;
        const AwardArt& art = kAwardArt[index];
        if (auto icon = MyPixoUtils::addImageWithFrameName(row.get(), art.icon, {x, kRowMiddle}, kMiddleLeft, 0, -1))
            icon->setScale(art.scale);
        const eng::Vec2 numberAt{x + kNumberLeft, kRowMiddle};
        if (index == AwardIndex::kPrizeDraw) {
            if (auto words = MyPixoUtils::addImageWithFrameName(row.get(), kDrawWords, numberAt, kMiddleLeft, 0, -1))
                words->setScale(kDrawWordsScale);
        } else {
            // Gold adds the current grade's start chips, even in a row of another grade: 1000 with
            // 500 chips shows 1500. The sum is made in 64 bits, so it cannot overflow 32. Phone
            // credit of 500 shows as 5, and the rest show as they are.
            const std::int64_t shown = index == AwardIndex::kGold          ? std::int64_t{value} + goldAddition_
                                       : index == AwardIndex::kPhoneCredit ? value / kPhoneCreditUnit
                                                                           : value;
            if (auto number =
                    MyPixoUtils::addLabelAtlas(row.get(), std::to_string(shown), kAwardNumberFont, kAwardGlyphW,
                                               kAwardGlyphH, U'0', numberAt, kMiddleLeft, 0, -1))
                number->setScale(kAwardNumberScale);
        }
        x += kAwardWidth;
    }
    // The caller centres the row by its middle, which needs this size: two awards stand at 0 and
    // 208 and make the row 416 wide.
    row->setContentSize({x, kRowHeight});
    return row;
}

void MatchBMPZLayer::addVersus() {
    const eng::Vec2 middle{visible_.width / 2, visible_.height / 2 + kVersusLift};
    eng::RefPtr<eng::Sprite> glow =
        MyPixoUtils::addImageWithFrameName(this, kGlowPicture, middle, kMiddle, kGlowZ, kGlow);
    if (glow) {
        // The glow breathes between opacity 120 and full. findUserEffect3 has to stop this loop
        // before it can fade the glow away.
        glow->runAction(RepeatForever::create(
            Sequence::create(FadeTo::create(0.6f, 120), DelayTime::create(0.5f), FadeIn::create(0.6f))));
        addSparks(*glow);
    }
    if (eng::RefPtr<eng::Sprite> emblem =
            MyPixoUtils::addImageWithFrameName(this, kEmblemPicture, middle, kMiddle, kEmblemZ, kEmblem)) {
        // The twinkles flatten to nothing and open again. Their different rests give loops of 1.3
        // and 1.5 seconds, so they do not blink together.
        const std::pair<eng::Vec2, float> twinkles[] = {{{80, 29}, 0.7f}, {{92, 70}, 0.9f}};
        for (const auto& [at, rest] : twinkles)
            if (auto twinkle = MyPixoUtils::addImageWithFrameName(emblem.get(), kTwinkle, at, kMiddle, 1, -1))
                twinkle->runAction(RepeatForever::create(
                    Sequence::create(ScaleTo::create(0.3f, 1, 0), DelayTime::create(rest), ScaleTo::create(0.3f, 1))));
    }
    MyPixoUtils::addImageWithFrameName(this, kSearchingWords,
                                       {visible_.width / 2, visible_.height / 2 - kSearchingDrop}, kMiddle, kEmblemZ,
                                       kSearching);
}

// Each spark keeps the scale and opacity of its first point and takes the turn of each new one.
void MatchBMPZLayer::addSparks(eng::Node& glow) {
    // The target is the glow's middle in the glow's own coordinates, because the sparks are its
    // children.
    sparkTarget_ = {glow.getContentSize().width / 2, glow.getContentSize().height / 2};
    for (int i = 0; i < kSparks; ++i) {
        const int k = static_cast<int>(lrand48() % kSparkPoints);
        eng::RefPtr<eng::Sprite> spark =
            MyPixoUtils::addImageWithFrameName(&glow, kSpark, sparkPoint(sparkTarget_, k), kMiddle, 1, kFirstSpark + i);
        if (!spark) continue;
        // Point 6 gives scale 0.7 and opacity 140. The opacity must fit a byte: point 17 gives
        // 250, but point 18 would give 260 and wrap round to a faint 4, so kSparkPoints must not
        // exceed 18.
        spark->setScale(static_cast<float>(k) / 30 + 0.5f);
        spark->setOpacity(static_cast<std::uint8_t>(10 * k + 80));
        flySpark(*spark, k);
    }
}

void MatchBMPZLayer::flySpark(eng::Node& spark, int k) {
    // The turn follows the spark's place on the ring, so it is set afresh for each flight.
    spark.setRotation(-kSparkDegrees * static_cast<float>(k));
    spark.setPosition(sparkPoint(sparkTarget_, k));
    spark.stopAllActions();
    // The flight's end calls vsStarRefreash, which draws a new point and comes back here; this
    // keeps a spark flying until it is removed or its actions are stopped.
    spark.runAction(Sequence::create(MoveTo::create(sparkSeconds(k), sparkTarget_),
                                     CallFunc::create(this, [this, node = &spark] { vsStarRefreash(node); })));
}

void MatchBMPZLayer::vsStarRefreash(eng::Node* spark) {
    // Tags from kFirstSpark up to, but not including, kFirstSpark + kSparks are sparks; other
    // nodes are left alone.
    if (!spark || spark->getTag() < kFirstSpark || spark->getTag() >= kFirstSpark + kSparks) return;
    flySpark(*spark, static_cast<int>(lrand48() % kSparkPoints));
}

std::string MatchBMPZLayer::frameOf(const MatchPlayerInfo& seated) const {
    return table::ProfileHead::frame(seated.userTag, UserData::getInstance()->getPlayerHeadLvlByGold(seated.gold));
}

eng::RefPtr<eng::Node> MatchBMPZLayer::headOf(const MatchPlayerInfo& seated) const {
    return table::ProfileHead::create(seated.userId, seated.female, seated.faceId, frameOf(seated));
}

// My desk record comes after the join the screen's table sends, so the screen starts from the hall's record of me.
void MatchBMPZLayer::addMyHead() {
    eng::RefPtr<eng::Node> head;
    if (const MatchPlayerInfo* me = player(0)) {
        head = headOf(*me);
    } else {
        // UserData stands in when the table has no record of me, and the frame then takes tag 0
        // with the level for my gold.
        UserData& mine = *UserData::getInstance();
        head = table::ProfileHead::create(static_cast<std::int32_t>(mine.getId()), mine.getGender() != 0,
                                          mine.getSysFaceID(),
                                          table::ProfileHead::frame(0, mine.getPlayerHeadLvlByGold(mine.getGold())));
    }
    if (!head) return;
    head->setPosition(kMyHeadX, visible_.height / 2 + kHeadsLift);
    addChild(head, kHeadsZ, kMyHead);
}

void MatchBMPZLayer::addOpponentPlace() {
    // An empty holder of a head's size. The searching picture and the frame carry their own tags,
    // so findUserEffect1 can swap both while the holder keeps its place and its position.
    eng::RefPtr<eng::Node> place = eng::Node::create();
    const eng::Size side = table::ProfileHead::size();
    place->setContentSize(side);
    place->setAnchorPoint(kMiddle);
    place->setPosition(kOpponentX, visible_.height / 2 + kHeadsLift);
    addChild(place, kHeadsZ, kOpponent);
    const eng::Vec2 middle{side.width / 2, side.height / 2};
    // Created without a picture: the animation supplies the frames, and if it is missing the frame
    // stays empty.
    eng::RefPtr<eng::Sprite> searching = eng::Sprite::create();
    searching->setPosition(middle);
    searching->setScale(kSearchingScale);
    place->addChild(searching, table::ProfileHead::kPictureZ, kOpponentHead);
    if (eng::RefPtr<eng::Animate> animation = AnimatePacker::getInstance()->getAnimate(kSearchingAnimation))
        searching->runAction(RepeatForever::create(animation));
    MyPixoUtils::addImageWithFrameName(place.get(), kEmptyFrame, middle, kMiddle, table::ProfileHead::kFrameZ,
                                       kOpponentFrame);
}

void MatchBMPZLayer::addBackButton() {
    MyPixoUtils::addMenu(
        this, {kBackLeft, visible_.height - kBackTop}, kBackButton, kBackButton, [this](eng::MenuItem*) { menuBack(); },
        -1, kTopLeft, kBackZ);
}

void MatchBMPZLayer::menuBack() {
    // Leaving is offered only once the table has built its views, since the table itself asks the
    // question.
    if (!table_ || !table_->pairingViewsBuilt()) return;
    // The numbers go in this order, grades then prize, so the text's placeholders must follow it.
    table_->pairingConfirmLeave(printed(textFor(kBackText), remainingGrades(), finalPrize()));
}

// --- the awards while searching ---

void MatchBMPZLayer::awardContentChange(eng::Node* awards) {
    if (!awards || rows_.size() < 2) return;
    // Wraps round: with three rows, index 2 is followed by 0.
    const int next = (shown_ + 1) % static_cast<int>(rows_.size());
    if (eng::Node* current = awards->getChildByTag(rows_[static_cast<std::size_t>(shown_)].tag))
        current->runAction(Sequence::create(Spawn::create(MoveBy::create(0.25f, {0, 15}), ScaleTo::create(0.25f, 1, 0)),
                                            eng::Hide::create()));
    if (eng::Node* coming = awards->getChildByTag(rows_[static_cast<std::size_t>(next)].tag)) {
        // The row's last exit left it 15 higher, flat and hidden, so its place, scale and
        // visibility are set anew. Its entrance takes 0.35 seconds, well inside the one-second
        // cycle.
        coming->stopAllActions();
        coming->setPosition(visible_.width / 2, kRowEnterY);
        coming->setScale(1, 0);
        coming->setVisible(true);
        coming->runAction(Sequence::create(Spawn::create(MoveBy::create(0.25f, {0, 20}), ScaleTo::create(0.25f, 1)),
                                           MoveBy::create(0.1f, {0, -5})));
    }
    shown_ = next;
}

// The row of the opponent's grade stays, pulsing; an opponent outside the span leaves none.
void MatchBMPZLayer::awardContentStop(int grade) {
    eng::Node* awards = getChildByTag(kAwards);
    if (!awards) return;
    // Stops the cycle first, so no further change can hide the row chosen below.
    awards->stopAllActions();
    for (const Row& row : rows_)
        if (eng::Node* node = awards->getChildByTag(row.tag)) {
            // A row may be caught halfway through its entrance or exit; stopping it and resetting
            // its place and scale puts the chosen one squarely on its line before the pulse.
            node->stopAllActions();
            node->setVisible(row.grade == grade);
            if (row.grade != grade) continue;
            node->setPosition(visible_.width / 2, kRowY);
            node->setScale(1);
            node->runAction(Sequence::create(ScaleTo::create(0.15f, 1, 1.3f), ScaleTo::create(0.15f, 1)));
        }
}

// --- the reveal ---

void MatchBMPZLayer::findUserHe() {
    // The flag is not cleared again here: a second call would run the steps twice and enter the
    // match twice.
    if (revealing_) return;
    revealing_ = true;
    if (eng::Node* place = getChildByTag(kOpponent)) {
        const eng::Vec2 middle{place->getContentSize().width / 2, place->getContentSize().height / 2};
        if (auto flash = MyPixoUtils::addImageWithFrameName(place, kFoundFlash, middle, kMiddle, kFlashZ, -1)) {
            flash->setScale(2);
            flash->setOpacity(60);
            flash->runAction(Sequence::create(FadeIn::create(0.25f), FadeOut::create(0.25f), RemoveSelf::create()));
        }
        // The ring waits 0.25 seconds and takes 0.1 to appear, so it is brightest at 0.35, just as
        // findUserEffect1 swaps the picture beneath it.
        if (auto ring = MyPixoUtils::addImageWithFrameName(place, kFoundRing, middle, kMiddle, kFlashZ, -1)) {
            ring->setScale(2);
            ring->setOpacity(0);
            ring->runAction(Sequence::create(DelayTime::create(0.25f), FadeIn::create(0.1f), FadeOut::create(0.25f),
                                             RemoveSelf::create()));
        }
    }
    auto step = [this](void (MatchBMPZLayer::*effect)()) {
        return CallFunc::create(this, [this, effect] { (this->*effect)(); });
    };
    // From the start the steps fall at 0.35, 0.85, 1.25, 1.5, 2.0 and 2.25 seconds. The delays fit
    // the lengths of the effects, so a change to one effect's time means checking the delay that
    // follows it.
    runAction(Sequence::create({DelayTime::create(0.35f), step(&MatchBMPZLayer::findUserEffect1),
                                DelayTime::create(0.5f), step(&MatchBMPZLayer::findUserEffect2),
                                DelayTime::create(0.4f), step(&MatchBMPZLayer::findUserEffect3),
                                DelayTime::create(0.25f), step(&MatchBMPZLayer::findUserEffect4),
                                DelayTime::create(0.5f), step(&MatchBMPZLayer::findUserEffectSound),
                                DelayTime::create(0.25f), step(&MatchBMPZLayer::findUserEffect5)}));
    Audio::getInstance()->playEffect(kFindSound);
}

void MatchBMPZLayer::findUserEffect1() {
    // Read now and not when the reveal began. Without a record the searching picture and the award
    // cycle go on, while the later steps still run.
    const MatchPlayerInfo* opponent = player(1);
    eng::Node* place = getChildByTag(kOpponent);
    if (place && opponent) {
        const eng::Vec2 middle{place->getContentSize().width / 2, place->getContentSize().height / 2};
        // The new picture is made before the old one goes, so if none can be made the searching
        // picture stays in place.
        if (eng::RefPtr<eng::Node> picture =
                table::ProfileHead::picture(opponent->userId, opponent->female, opponent->faceId)) {
            place->removeChildByTag(kOpponentHead);
            picture->setPosition(middle);
            place->addChild(picture, table::ProfileHead::kPictureZ, kOpponentHead);
        }
        place->removeChildByTag(kOpponentFrame);
        MyPixoUtils::addImageWithFrameName(place, frameOf(*opponent), middle, kMiddle, table::ProfileHead::kFrameZ,
                                           kOpponentFrame);
        if (auto burst = MyPixoUtils::addImageWithFrameName(place, kFoundBurst, middle, kMiddle, kFlashZ, -1)) {
            burst->setScale(0.5f);
            additive(burst.get());
            burst->runAction(Sequence::create(ScaleTo::create(0.3f, 1),
                                              Spawn::create(ScaleTo::create(0.3f, 1.5f), FadeOut::create(0.3f)),
                                              RemoveSelf::create()));
        }
        // The moves of -12, +16 and -4 add up to nothing, so the holder is back at its starting
        // height long before findUserEffect4 moves it.
        place->runAction(Sequence::create(MoveBy::create(0.1f, {0, -12}), MoveBy::create(0.1f, {0, 16}),
                                          MoveBy::create(0.1f, {0, -4})));
    }
    // Outside the check for the holder, since the award rows need the opponent's grade alone.
    if (opponent) awardContentStop(opponent->grade);
}

void MatchBMPZLayer::findUserEffect2() {
    if (eng::Node* emblem = getChildByTag(kEmblem)) {
        // The twinkles go first, so they neither stretch with the emblem nor stay lit while it
        // fades.
        emblem->removeAllChildren();
        emblem->runAction(Sequence::create(easeOut(ScaleTo::create(0.25f, 1.4f)),
                                           Spawn::create(ScaleTo::create(0.15f, 0.3f), FadeOut::create(0.15f))));
    }
    if (eng::Node* title = getChildByTag(kTitle))
        title->runAction(Sequence::create(MoveBy::create(0.1f, {0, -6}), MoveBy::create(0.25f, {0, 80})));
}

void MatchBMPZLayer::findUserEffect3() {
    if (eng::Node* glow = getChildByTag(kGlow)) {
        // The endless pulse also writes the opacity and would fight the fade-out. Removing the
        // children ends the sparks' loops with them.
        glow->stopAllActions();
        glow->removeAllChildren();
        glow->runAction(Spawn::create(ScaleTo::create(0.25f, 2), FadeOut::create(0.25f)));
    }
    // The emblem's 0.4 seconds of growing and fading have just run out, so it goes unseen. The
    // glow stays to finish its own fade; the title, the backdrop and the heads remain for the next
    // step.
    for (int tag : {int(kEmblem), int(kSearching), int(kAwards), int(kFlames)}) removeChildByTag(tag);
}

void MatchBMPZLayer::findUserEffect4() {
    // The numbers are the same views that player uses: my head goes to seat 0 and the opponent's
    // to seat 1.
    for (const auto& [tag, view] : {std::pair{int(kMyHead), 0}, std::pair{int(kOpponent), 1}}) {
        eng::Node* head = getChildByTag(tag);
        if (!head || !table_) continue;
        // Flight, pause, swell and shrink take 0.25 + 0.25 + 0.1 + 0.15 = 0.75 seconds, which ends
        // as findUserEffect5 hands over. The seat's position must be in this screen's coordinates.
        head->runAction(Sequence::create({easeOut(MoveTo::create(0.25f, table_->pairingSeatHead(view))),
                                          DelayTime::create(0.25f), ScaleTo::create(0.1f, 1.2f),
                                          ScaleTo::create(0.15f, kSeatedScale), RemoveSelf::create()}));
    }
    if (eng::Node* dark = getChildByTag(kBackdrop))
        dark->runAction(Sequence::create(DelayTime::create(0.5f), FadeOut::create(0.25f)));
}

// Falls 0.5 seconds after the heads set off, as they begin to swell in their seats.
void MatchBMPZLayer::findUserEffectSound() { Audio::getInstance()->playEffect(kSitSound); }

// The table takes over; the screen stays alive until this step has returned.
void MatchBMPZLayer::findUserEffect5() {
    eng::RefPtr<MatchBMPZLayer> keep(this);
    // The table enters the match before the screen closes, because a table the screen owns lives
    // no longer than the screen.
    if (table_) table_->matchEntry();
    close();
}

void MatchBMPZLayer::nodeClear(eng::Node* node) {
    if (node) node->removeFromParent();
}

void MatchBMPZLayer::close() { removeFromParent(); }

} // namespace hall::tournament
