// The result of a grade: its three branches, their effects and buttons, and the revive and continue checks.
#include "tournament/scene/MatchGameResultLayer.h"

#include <eng/action/Actions.h>
#include <eng/action/Ease.h>
#include <eng/particle/ParticleSystem.h>
#include <eng/render/Renderer.h>
#include <eng/scene/Director.h>
#include <eng/sprite/Sprite.h>
#include <eng/text/AtlasLabel.h>
#include <eng/ui/Menu.h>
#include <eng/ui/ScrollView.h>

#include <cctype>

#include "app/Texts.h"
#include "tournament/logic/MatchGameLogic.h"
#include "tournament/scene/MatchBMPZLayer.h"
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
using anchor::kMiddleRight;
using anchor::kMiddleTop;
using anchor::kTopLeft;
using anchor::kTopRight;
using eng::CallFunc;
using eng::DelayTime;
using eng::FadeIn;
using eng::FadeOut;
using eng::FadeTo;
using eng::MoveBy;
using eng::MoveTo;
using eng::RepeatForever;
using eng::RotateBy;
using eng::ScaleTo;
using eng::Sequence;
using eng::Spawn;

using Self = MatchGameResultLayer;

// Texts.
constexpr const char* kNoGoldText = "match_fuhuo_no_gold";
constexpr const char* kNoGemText = "match_fuhuo_no_gem";
// Used when the revive itself could be paid but not the entry gold on top of it; the entry gold is
// filled in.
constexpr const char* kReviveGradeGoldText = "match_fuhuo_next_grade_no_gold";
constexpr const char* kNextGradeGoldText = "match_next_grade_no_gold";
// Used when the grade's record, and with it the entry gold, is not at hand.
constexpr const char* kUnknownGradeText = "match_info_fail_tip";

// Sounds.
constexpr const char* kLostSound = "match_end_los_1";
// Played when the seal breaks, 0.8 s into the lost branch.
constexpr const char* kLostSealSound = "match_end_los_2";
constexpr const char* kWonSound = "match_end_win_1";
constexpr const char* kWonDoneSound = "match_end_win_2";
constexpr const char* kChampionSound = "match_end_suc";

// The sheets of other areas the screen shows: the award icons, the cost's icons, the turning light and the big
// phone-credit icon.
constexpr const char* kBorrowedSheets[] = {"lobby_menu.plist", "shopAndVip.plist", "BCS_Layer.plist", "com_res.plist",
                                           "game_base.plist"};

// Shared pieces.
constexpr std::uint8_t kDarkOpacity = 150;
// The lost and the won screen darken over this time; the champion's dark is there at once.
constexpr float kDarkFade = 0.4f;
constexpr const char* kBand = "game_bg_1.png";
constexpr eng::Rect kBandInsets{0, 0, 16, 16};
constexpr const char* kGradeFont = "fonts/match_ts_3.png";
constexpr int kGradeGlyphW = 37, kGradeGlyphH = 40;
constexpr const char* kPlate = "match_gy_1.png";
constexpr const char* kPlateFont = "fonts/match_cg_8.png";
constexpr int kPlateGlyphW = 26, kPlateGlyphH = 31;
constexpr float kPlateNumberScale = 0.7f;
// Phone credit is counted in hundredths of the unit shown, so each amount is divided by this
// before it is written.
constexpr int kPhoneCreditUnit = 100;
// Above every other order this screen uses, the highest of which is the champion's echo at 12.
constexpr int kButtonsZ = 18;
constexpr const char* kCloseButton = "match_end_w_10.png";
constexpr const char* kBackToHallButton = "match_end_w_14.png";

// The lost grade.
constexpr const char* kLostFrame = "match_end_l_07.png";
constexpr const char* kLostMist = "match_end_l_05.png";
constexpr std::uint8_t kMistOpacity = 80;
constexpr const char* kLostRule = "match_end_l_04.png";
constexpr const char* kLostSealPicture = "match_end_l_01.png";
constexpr const char* kLostSealShade = "match_end_l_02.png";
constexpr const char* kLostSealBroken = "match_end_l_03.png";
constexpr const char* kLostGoldWord = "match_js_10a.png";
constexpr const char* kMinus = "match_end_sign_jian.png";
constexpr const char* kLostGoldFont = "fonts/game_end_txt_10.png";
constexpr int kLostGoldGlyphW = 32, kLostGoldGlyphH = 39;
constexpr const char* kLostGradeTitle = "match_end_l_15.png";
constexpr const char* kLostGradesLeft = "match_end_l_16.png";
constexpr const char* kGiveUpButton = "match_end_l_17.png";
constexpr const char* kReviveButton = "match_end_l_18.png";
// The middle of the cost, measured inside the revive button.
constexpr eng::Vec2 kReviveCostAt{62, 49};
constexpr const char* kLostSmoke = "action/match_play/match_shibai_01.plist";
constexpr const char* kLostBurst[] = {"action/match_play/match_shibai_05.plist",
                                      "action/match_play/match_shibai_06.plist"};

// The revive cost.
constexpr const char* kGoldIcon = "com_icon_s_gold.png";
constexpr const char* kGemIcon = "com_icon_s_gem.png";
constexpr const char* kCostFont = "fonts/match_sl_3.png";
constexpr int kCostGlyphW = 14, kCostGlyphH = 19;
constexpr const char* kTenThousand = "match_end_w_11.png";
constexpr const char* kThousand = "match_end_w_09.png";
constexpr const char* kHundredMillion = "match_end_w_12.png";

// The won grade.
constexpr const char* kBannerHalf = "match_end_w_06.png";
// Two banners stacked are 262 high, the number successEffect1 divides by to stretch them over the
// screen.
constexpr eng::Size kBannerSize{800, 131};
constexpr const char* kGlint = "match_end_w_05.png";
constexpr const char* kFlagPole = "match_bm_flag_gan.png";
constexpr const char* kFlagLeft = "match_bm_flag_anima_left";
constexpr const char* kFlagRight = "match_bm_flag_anima_right";
constexpr const char* kFlames = "match_pz_hy_06.png";
constexpr const char* kWonRule = "match_end_w_04.png";
constexpr const char* kWonGradeTitle = "match_end_w_07.png";
constexpr const char* kWonGradesLeft = "match_end_w_08.png";
constexpr const char* kMedal = "match_end_w_01.png";
constexpr const char* kMedalRing = "match_end_w_02.png";
constexpr const char* kMedalShine = "match_end_w_03.png";
constexpr const char* kWonParticles[] = {
    "action/match_play/match_shenli_01.plist", "action/match_play/match_shenli_02.plist",
    "action/match_play/match_shenli_03.plist", "action/match_play/match_shenli_04.plist"};
constexpr const char* kContinueButton = "match_end_w_13.png";
constexpr float kAwardX = 272;
// Two rows of 82 make 164 and fit; from three rows on the list scrolls.
constexpr eng::Size kAwardScrollSize{380, 168};

// An award row.
constexpr eng::Size kAwardRowSize{280, 82};
constexpr const char* kPlus = "match_end_sign_jia.png";
constexpr const char* kDrawWords = "match_end_w_15.png";
constexpr const char* kAwardFont = "fonts/game_end_txt_07.png";
constexpr int kAwardGlyphW = 32, kAwardGlyphH = 39;
constexpr float kAwardNumberScale = 0.85f;

// The champion.
constexpr const char* kEmblem = "match_cg_1a.png";
constexpr const char* kEmblemGlow = "match_cg_1b.png";
constexpr const char* kLight = "cq_dh_05.png";
constexpr const char* kRing = "match_cg_3.png";
constexpr const char* kChampionParticles = "action/match_play/match_success.plist";
constexpr const char* kBigCredit = "com_icon_big_hf.png";
constexpr const char* kPrizeWords = "match_cg_6.png";
constexpr const char* kPrizeUnit = "match_cg_7.png";

// Takes null, so a picture that failed to load can be passed straight in.
void additive(eng::Sprite* sprite) {
    if (sprite) sprite->setBlendFunc(eng::blend::kAddOverOpaque);
}

void playSound(const char* name) { Audio::getInstance()->playEffect(name); }

// Callers that go on to use the picture test the result first, so a missing frame leaves a gap in
// the scene and the rest goes on.
eng::RefPtr<eng::Sprite> picture(eng::Node* parent, const char* frame, eng::Vec2 at, eng::Vec2 anchorAt, int z,
                                 int tag = -1) {
    return MyPixoUtils::addImageWithFrameName(parent, frame, at, anchorAt, z, tag);
}

// A particle file that cannot be loaded adds nothing.
void addParticles(eng::Node* parent, const char* file, eng::Vec2 at, int z) {
    if (eng::RefPtr<eng::ParticleSystem> particles = eng::ParticleSystem::create(file)) {
        particles->setPosition(at);
        parent->addChild(particles, z);
    }
}

// The grade as the titles write it: one digit, a grade of 10 or more as "0".
std::string gradeDigit(int grade) { return MatchBMPZLayer::gradeDigit(grade); }

} // namespace

// --- the checks ---

std::vector<std::string> Self::costPieces(std::int64_t cost) {
    // Splits a cost into strings that are either digits or the picture name of a unit;
    // getLoseContinueCost tells them apart by the first character. At most two figures are kept
    // and the rest is cut off, not rounded: 15999 gives 1, ten thousand, 5, thousand, just as
    // 15000 does.
    constexpr std::int64_t kMillion100 = 100000000, kMillion10 = 10000000, kTenK = 10000, kK = 1000;
    std::vector<std::string> pieces;
    if (cost >= kMillion100) {
        pieces = {std::to_string(cost / kMillion100), kHundredMillion};
        // 250000000 leaves 50000000, which gives the digit 5, written as 5, thousand, ten
        // thousand. 105000000 gives 0, and the second figure is left out.
        if (const std::int64_t digit = cost % kMillion100 / kMillion10; digit > 0)
            pieces.insert(pieces.end(), {std::to_string(digit), kThousand, kTenThousand});
    } else if (cost >= kTenK) {
        // The first figure may have several digits: 10000000 is written as 1000 and the ten
        // thousand picture.
        pieces = {std::to_string(cost / kTenK), kTenThousand};
        if (const std::int64_t digit = cost % kTenK / kK; digit > 0)
            pieces.insert(pieces.end(), {std::to_string(digit), kThousand});
    } else {
        // Below ten thousand the number stands in full, without a unit: 9999 is one piece.
        pieces = {std::to_string(cost)};
    }
    return pieces;
}

std::optional<std::string> Self::awardIcon(std::int32_t type) {
    switch (type) {
    case AwardType::kXRayCards:
        return "com_icon_tsk.png";
    case AwardType::kBlockCards:
        return "com_icon_zdk.png";
    case AwardType::kGold:
        return "com_icon_gold.png";
    case AwardType::kGems:
        return "com_icon_gem_sc_3.png";
    case AwardType::kPhoneCredit:
        return "com_icon_hf.png";
    case AwardType::kPrizeDraw:
        return "match_end_w_cs.png";
    // No icon means no row: getWinnerAwardItem gives null for such a type and winEffect2 skips it.
    default:
        return std::nullopt;
    }
}

ResultChoice Self::reviveChoice(std::int32_t kind, std::int32_t cost, std::optional<std::int64_t> entryGold,
                                std::int64_t gold, std::int32_t gems) {
    using K = ResultChoice::Kind;
    // Any other kind means that no revive is on offer, and this is settled before the grade's
    // record is looked at.
    if (kind != ReviveKind::kGold && kind != ReviveKind::kGems) return {K::kNothing, 0};
    // A missing record is not an entry of 0: without the amount it cannot be said whether the gold
    // will do.
    if (!entryGold) return {K::kUnknownGrade, 0};
    const std::int64_t entry = *entryGold;
    if (kind == ReviveKind::kGold) {
        // Gold has to cover the revive and the entry together. With a cost of 500 and an entry of
        // 2000, 2500 goes ahead, 2200 is short for the grade and 400 is short for the revive
        // itself. The sum is taken in 64 bits.
        if (gold >= std::int64_t{cost} + entry) return {K::kGo, entry};
        return gold < cost ? ResultChoice{K::kNoGold, entry} : ResultChoice{K::kGoldForGrade, entry};
    }
    // Paid in gems, the two purses are checked apart, gems first: whoever lacks both is told about
    // the gems.
    if (gems < cost) return {K::kNoGem, entry};
    if (gold < entry) return {K::kGoldForGrade, entry};
    return {K::kGo, entry};
}

ResultChoice Self::continueChoice(std::optional<std::int64_t> entryGold, std::int64_t gold) {
    using K = ResultChoice::Kind;
    if (!entryGold) return {K::kUnknownGrade, 0};
    // Exactly the entry gold is enough. There is no price for going on, so the only shortage is
    // the one for the grade.
    return gold >= *entryGold ? ResultChoice{K::kGo, *entryGold} : ResultChoice{K::kGoldForGrade, *entryGold};
}

// --- the screen ---

eng::RefPtr<Self> Self::create(std::unique_ptr<MatchResultHost> table) {
    eng::RefPtr<Self> screen(new Self(), eng::adopt);
    // The screen owns its host from here on. It must be in place before init, which borrows the
    // picture sheets through it and reads the result from its logic.
    screen->table_ = std::move(table);
    return screen->init() ? screen : nullptr;
}

bool Self::init() {
    if (!eng::Layer::init()) return false;
    listenToTouches(true);
    visible_ = eng::Director::instance().getVisibleSize();
    // The sheets come before any picture is made, because the branch started below draws from
    // them.
    if (table_)
        for (const char* sheet : kBorrowedSheets) table_->resultBorrowSheet(sheet);
    MyPixoUtils::addImage(this, kBackdrop, {visible_.width / 2, visible_.height / 2}, kMiddle, 0, -1);
    // Comes last, as it starts the effects at once and they need the size and the sheets.
    setMatchEndInfo();
    return true;
}

// Null without a host, and whatever the host gives otherwise. Each caller asks anew and tests it,
// and a logic that is there also proves that table_ is.
MatchGameLogic* Self::logic() const { return table_ ? table_->resultLogic() : nullptr; }

// Empty when the logic or the grade's record is missing, which the two checks turn into
// kUnknownGrade.
std::optional<std::int64_t> Self::entryGoldOf(std::int32_t grade) const {
    const MatchGameLogic* bound = logic();
    const MatchGradeInfo* info = bound ? bound->getBMData().getGradeInfo(grade) : nullptr;
    if (!info) return std::nullopt;
    return info->getEntryGold();
}

// Picks the branch once, from the result and the grades still left, and starts its effects.
// Without a result from the logic, result_ keeps its initial value.
void Self::setMatchEndInfo() {
    const MatchGameLogic* bound = logic();
    if (bound && bound->getMatchResultData()) result_ = *bound->getMatchResultData();
    // Kept as the grade this screen is about: the titles, the give-up and the next grade's entry
    // gold all work from it.
    grade_ = bound ? bound->getBMData().getNextGrade() : 0;
    if (result_.lost()) {
        won_ = false;
        branch_ = Branch::kLost;
        return loseEffectStart();
    }
    won_ = true;
    // With 0 grades left the win was the last one and makes the champion; with 1 left it is an
    // ordinary won grade. Without a logic the champion's branch is taken, too.
    if (!bound || bound->getBMData().getRemainGrade() < 1) {
        branch_ = Branch::kChampion;
        return successEffectStart();
    }
    branch_ = Branch::kWon;
    winEffectStart();
}

// Each delay counts from the step before it, not from the start: 0.3, 0.5 and 0.25 run their steps
// at 0.3, 0.8 and 1.05 s. The sequence runs on the screen itself, so stopAllActions on the screen
// ends the steps still to come.
void Self::runSteps(const std::vector<std::pair<float, void (Self::*)()>>& steps) {
    eng::Sequence::Steps actions;
    for (auto [delay, step] : steps) {
        actions.push_back(DelayTime::create(delay));
        // The step is copied into the callback, which runs long after the loop and perhaps after
        // the caller's list has gone.
        actions.push_back(CallFunc::create(this, [this, step = step] { (this->*step)(); }));
    }
    runAction(Sequence::create(std::move(actions)));
}

// Writes two numbers on one plate, the grades left and the champion's prize, and serves both the
// lost and the won screen.
void Self::addGradePlate(eng::Vec2 at, int gradesLeft) {
    eng::RefPtr<eng::Sprite> plate = picture(this, kPlate, at, kBottomLeft, 6);
    if (!plate) return;
    const MatchGameLogic* bound = logic();
    const int prize = bound ? std::max(0, bound->getBMData().getFinalAwardHuaFeiValue()) / kPhoneCreditUnit : 0;
    // Both are kept at 0 or more, because the font's glyphs begin at the character 0 and a minus
    // sign comes before it.
    const std::pair<eng::Vec2, int> numbers[] = {{{56, 13}, std::max(0, gradesLeft)}, {{195, 13}, prize}};
    for (const auto& [where, n] : numbers)
        if (auto label = MyPixoUtils::addLabelAtlas(plate.get(), std::to_string(n), kPlateFont, kPlateGlyphW,
                                                    kPlateGlyphH, U'0', where, kMiddle, 1, -1))
            label->setScale(kPlateNumberScale);
}

// --- the lost grade ---

void Self::loseEffectStart() {
    playSound(kLostSound);
    const float w = visible_.width, h = visible_.height;
    // Starts clear, as the fade below brings it to 150 of 255.
    eng::RefPtr<eng::LayerColor> dark = eng::LayerColor::create(eng::Color4B(0, 0, 0, 0), w, h);
    addChild(dark, 1);
    dark->runAction(FadeTo::create(kDarkFade, kDarkOpacity));
    picture(this, kLostFrame, {0, 0}, kBottomLeft, 2);
    // The second half of the frame is the same picture mirrored, placed from 400 on, the middle of
    // the 800 wide band.
    if (auto mirrored = picture(this, kLostFrame, {400, 0}, kBottomLeft, 2)) mirrored->setFlippedX(true);
    // The left mist hangs by its right corner at 114 and the right one by its left corner at w -
    // 114, so each reaches 114 into the screen.
    const std::pair<eng::Vec2, bool> mists[] = {{{114, 0}, true}, {{w - 114, 0}, false}};
    for (const auto& [at, flipped] : mists)
        if (auto mist = picture(this, kLostMist, at, flipped ? kBottomRight : kBottomLeft, 3)) {
            mist->setFlippedX(flipped);
            mist->setOpacity(0);
            mist->runAction(FadeTo::create(kDarkFade, kMistOpacity));
        }
    if (auto band = MyPixoUtils::add9ImageWithFrameName(this, kBand, {w / 2, h / 2 + 34}, {800, 156}, kBandInsets,
                                                        kMiddle, 5, -1)) {
        // Opens from a thin strip to full height in 0.25 s, just before the first step at 0.3 s
        // puts the rules on it.
        band->setScale(1, 0.15f);
        band->runAction(ScaleTo::create(0.25f, 1));
    }
    // The steps come at 0.3, 0.8 and 1.05 s; the buttons appear with the last.
    runSteps({{0.3f, &Self::loseEffect1}, {0.5f, &Self::loseEffect2}, {0.25f, &Self::loseEffect3}});
}

void Self::loseEffect1() {
    const float w = visible_.width, h = visible_.height;
    picture(this, kLostRule, {w / 2, h / 2 - 44}, kMiddle, 6);
    picture(this, kLostRule, {w / 2, h / 2 + 113}, kMiddle, 6);
    // Only the seal has a tag, since loseEffect2 swaps it for the broken one; the shade stays
    // beneath.
    const std::tuple<const char*, eng::Vec2, int, int> seal[] = {{kLostSealPicture, {168, h / 2 + 88}, 8, kLostSeal},
                                                                 {kLostSealShade, {174, h / 2 + 84}, 7, -1}};
    for (const auto& [frame, at, z, tag] : seal)
        if (auto part = picture(this, frame, at, kMiddle, z, tag)) {
            // The fade from 60 takes 0.2 s and is over well before the seal breaks half a second
            // later.
            part->setOpacity(60);
            part->runAction(FadeIn::create(0.2f));
        }
    addParticles(this, kLostSmoke, {w / 2, 0}, 4);
}

void Self::loseEffect2() {
    const float h = visible_.height;
    picture(this, kLostGoldWord, {345, h / 2 + 50}, kMiddle, 6);
    picture(this, kMinus, {367, h / 2 + 50}, kMiddleLeft, 6);
    // The minus is a picture of its own, so the label gets a plain amount, held at 0 or more.
    MyPixoUtils::addLabelAtlas(this, std::to_string(std::max(0, result_.handGold())), kLostGoldFont, kLostGoldGlyphW,
                               kLostGoldGlyphH, U'0', {398, h / 2 + 50}, kMiddleLeft, 6, -1);
    if (auto title = picture(this, kLostGradeTitle, {325, h / 2 + 140}, kMiddleLeft, 6)) {
        const eng::Size size = title->getContentSize();
        MyPixoUtils::addLabelAtlas(title.get(), gradeDigit(grade_), kGradeFont, kGradeGlyphW, kGradeGlyphH, U'0',
                                   {size.width / 2, size.height / 2}, kMiddle, 1, -1);
    }
    picture(this, kLostGradesLeft, {326, h / 2 - 33}, kBottomLeft, 6);
    const MatchGameLogic* bound = logic();
    // The lost grade still has to be won and is added to those after it: with 2 remaining the
    // plate says 3. Without a logic it counts alone.
    addGradePlate({392, h / 2 - 37}, bound ? bound->getBMData().getRemainGrade() + 1 : 1);

    // The whole seal goes before the broken one takes over its tag; afterwards a removal by this
    // tag could not tell the two apart.
    removeChildByTag(kLostSeal);
    const eng::Vec2 sealAt{168, h / 2 + 88};
    if (auto broken = picture(this, kLostSealBroken, sealAt, kMiddle, 8, kLostSeal))
        broken->runAction(ScaleTo::create(0.1f, 1.1f));
    // At order 4 the bursts come out behind the band at 5 and the seal at 8.
    for (const char* burst : kLostBurst) addParticles(this, burst, sealAt, 4);
    playSound(kLostSealSound);
}

void Self::loseEffect3() {
    const float w = visible_.width, h = visible_.height;
    eng::RefPtr<eng::Menu> menu = eng::Menu::create();
    menu->setPosition(0, 0);
    addChild(menu, kButtonsZ, kButtons);
    // Makes one button and puts it in the menu under its tag. The result may be null, which
    // matters only to the revive button, as it gets the cost drawn on it.
    auto add = [&](const char* frame, eng::Vec2 at, int tag, void (Self::*press)()) {
        eng::RefPtr<eng::MenuItem> item =
            MyPixoUtils::addMenuItemSprite(frame, kMiddleTop, at, [this, press](eng::MenuItem*) { (this->*press)(); });
        if (item) menu->addChild(item, 0, tag);
        return item;
    };
    // Without a revive on offer there is a single button in the middle. It still counts as giving
    // up, so the grade is noted on the way out.
    if (result_.reviveKind() != ReviveKind::kGold && result_.reviveKind() != ReviveKind::kGems) {
        add(kBackToHallButton, {w / 2, h / 2 - 100}, kGiveUp, &Self::menuLoseGiveUp);
        return;
    }
    add(kGiveUpButton, {260, h / 2 - 102}, kGiveUp, &Self::menuLoseGiveUp);
    if (eng::RefPtr<eng::MenuItem> revive = add(kReviveButton, {545, h / 2 - 102}, kRevive, &Self::menuLoseContinue)) {
        eng::RefPtr<eng::Node> cost = getLoseContinueCost(result_.reviveKind(), result_.reviveCost());
        // The cost's node has its full size by now, so the middle anchor centres icon and pieces
        // together on the point.
        cost->setAnchorPoint(kMiddle);
        cost->setPosition(kReviveCostAt);
        revive->addChild(cost, 1);
    }
}

eng::RefPtr<eng::Node> Self::getConitnueLabel(std::int64_t n) const {
    // Gives a node in every case: if the label cannot be made, an empty one that takes no width.
    eng::RefPtr<eng::AtlasLabel> label =
        eng::AtlasLabel::create(std::to_string(n), kCostFont, kCostGlyphW, kCostGlyphH, U'0');
    if (label) label->setAnchorPoint(kMiddleLeft);
    return label ? eng::RefPtr<eng::Node>(label) : eng::Node::create();
}

eng::RefPtr<eng::Node> Self::getLoseContinueCost(std::int32_t kind, std::int32_t cost) const {
    eng::RefPtr<eng::Node> node = eng::Node::create();
    // For a kind that is neither gold nor gems the node stays empty and without a size.
    if (kind != ReviveKind::kGold && kind != ReviveKind::kGems) return node;
    eng::RefPtr<eng::Sprite> icon =
        picture(node.get(), kind == ReviveKind::kGold ? kGoldIcon : kGemIcon, {0, 0}, kBottomLeft, 0);
    const eng::Size iconSize = icon ? icon->getContentSize() : eng::Size{};
    // The pieces start behind the icon with a gap of 2 for gold and 6 for gems. Without the icon
    // its size counts as 0 and they start at the gap alone.
    float x = iconSize.width + (kind == ReviveKind::kGold ? 2 : 6);
    const float y = iconSize.height / 2;
    // Only gold is shortened with units; gems are written out in full. 15000 gold thus becomes
    // four parts: label 1, picture, label 5, picture.
    const std::vector<std::string> pieces =
        kind == ReviveKind::kGold ? costPieces(cost) : std::vector<std::string>{std::to_string(cost)};
    for (const std::string& piece : pieces) {
        // A piece is a number's digits or a unit's picture.
        const bool digits = !piece.empty() && std::isdigit(static_cast<unsigned char>(piece.front()));
        eng::RefPtr<eng::Node> part;
        if (!digits)
            part = picture(node.get(), piece.c_str(), {x, y}, kMiddleLeft, 0);
        else if ((part = getConitnueLabel(std::stoll(piece)))) {
            part->setPosition(x, y);
            node->addChild(part);
        }
        // Each part moves the pen on by its own width; a picture that is missing leaves no gap.
        if (part) x += part->getContentSize().width;
    }
    // The pen's last place is the width of the whole cost, which loseEffect3 relies on to centre
    // it.
    node->setContentSize({x, iconSize.height});
    return node;
}

// Passes on the refusals that need no amount. kGoldForGrade is dealt with by the two callers,
// because its text names the entry gold and differs between revive and continue; kGo and kNothing
// say nothing.
void Self::tell(const ResultChoice& choice) {
    if (!table_) return;
    using K = ResultChoice::Kind;
    switch (choice.kind) {
    case K::kNoGold:
        return table_->resultGoldShort(textFor(kNoGoldText));
    case K::kNoGem:
        return table_->resultGemShort(textFor(kNoGemText));
    case K::kUnknownGrade:
        return table_->resultDialog(textFor(kUnknownGradeText));
    default:
        break;
    }
}

void Self::menuLoseGiveUp() {
    if (MatchGameLogic* bound = logic()) bound->setEntryBMBeforeGrade(grade_);
    leave();
}

void Self::menuLoseContinue() {
    const MatchGameLogic* bound = logic();
    if (!bound) return;
    // The entry gold is that of the grade named in the result, while the title is written from
    // grade_.
    const ResultChoice choice = reviveChoice(result_.reviveKind(), result_.reviveCost(), entryGoldOf(result_.grade()),
                                             bound->getMyGameInfo().gold, bound->getMyGameInfo().gems);
    if (choice.kind == ResultChoice::Kind::kGo) return fuHuoMatch();
    // The revive is affordable but the entry on top of it is not, so the message names the entry
    // gold.
    if (choice.kind == ResultChoice::Kind::kGoldForGrade)
        return table_->resultGoldShort(printed(textFor(kReviveGradeGoldText), choice.entryGold));
    tell(choice);
}

// The pairing screen sends the revive and clears the choice; the screen goes once the table has moved on.
void Self::fuHuoMatch() {
    MatchGameLogic* bound = logic();
    if (!bound || left_) return;
    // Set before anything else, so that a second press while the table is moving on finds the
    // screen already left.
    left_ = true;
    // Holds the screen to the end of the method, as taking it off its parent may drop the last
    // other reference.
    eng::RefPtr<Self> keep(this);
    // Must be set before the next pairing is opened, since the pairing screen acts on it.
    bound->getBMData().setFuHuoStatus(true);
    table_->resultNextPairing();
    removeFromParent();
}

// --- the won grade ---

eng::RefPtr<eng::Node> Self::banner(int tag, bool upper, int z) {
    // Puts together a full banner from one half picture and adds it to the screen under the tag.
    // Position, anchor and scale are left to the caller.
    eng::RefPtr<eng::Node> node = eng::Node::create();
    node->setContentSize(kBannerSize);
    addChild(node, z, tag);
    const float half = kBannerSize.width / 2;
    // Both halves touch the middle at 400: the left hangs there by its right corner, the right is
    // its mirror image. The upper banner is also turned upside down.
    for (int side = 0; side < 2; ++side)
        if (auto piece = picture(node.get(), kBannerHalf, {half, 0}, side == 0 ? kBottomRight : kBottomLeft, 0)) {
            piece->setFlippedX(side == 1);
            piece->setFlippedY(upper);
        }
    return node;
}

void Self::winEffectStart() {
    playSound(kWonSound);
    const float w = visible_.width, h = visible_.height;
    // The lower banner is held by its bottom edge and the upper by its top, so the two targets, 94
    // below and 130 above the middle, are the outer edges of the opened field.
    const std::tuple<int, bool, eng::Vec2, eng::Vec2, eng::Vec2> banners[] = {
        {kLowerBanner, false, kMiddleBottom, {w / 2, h / 2 + 10}, {w / 2, h / 2 - 94}},
        {kUpperBanner, true, kMiddleTop, {w / 2, h / 2 + 30}, {w / 2, h / 2 + 130}}};
    for (const auto& [tag, upper, anchorAt, from, to] : banners) {
        eng::RefPtr<eng::Node> node = banner(tag, upper, 7);
        node->setAnchorPoint(anchorAt);
        node->setPosition(from);
        node->setScale(0.1f, 1);
        // Widening takes 0.15 s and parting 0.25 s, together the 0.4 s after which winEffect1
        // fades the banners out.
        node->runAction(Sequence::create(ScaleTo::create(0.15f, 1), MoveTo::create(0.25f, to)));
    }
    eng::RefPtr<eng::LayerColor> dark = eng::LayerColor::create(eng::Color4B(0, 0, 0, 0), w, h);
    addChild(dark, 1);
    dark->runAction(FadeTo::create(kDarkFade, kDarkOpacity));
    // The steps come at 0.4, 0.65, 0.9 and 1.4 s. The last one decides whether the buttons come at
    // once or together with the draw.
    runSteps({{0.4f, &Self::winEffect1},
              {0.25f, &Self::winEffect2},
              {0.25f, &Self::winEffect3},
              {0.5f, &Self::winCheckBCS}});
}

void Self::winEffect1() {
    const float w = visible_.width, h = visible_.height;
    // The fade runs on the halves, since the banner itself is a bare node that draws nothing.
    for (int tag : {kLowerBanner, kUpperBanner})
        if (eng::Node* node = getChildByTag(tag))
            for (eng::Node* piece : node->getChildren()) piece->runAction(FadeOut::create(0.5f));
    // The glints run along the two edges against each other, the lower one from right to left and
    // the upper one from left to right.
    const std::tuple<int, float, float, float> glints[] = {{kLowerGlint, h / 2 - 95, w, -1},
                                                           {kUpperGlint, h / 2 + 130, 0, 1}};
    for (const auto& [tag, y, x, direction] : glints)
        if (auto glint = picture(this, kGlint, {x, y}, kMiddle, 8, tag)) {
            additive(glint.get());
            glint->setOpacity(60);
            // Half the width per move, and there are two: on a screen 800 wide the lower glint
            // goes from 800 over 400 to 0, brightening up to the middle and fading after it.
            const eng::Vec2 step{direction * w / 2, 0};
            glint->runAction(Sequence::create(Spawn::create(MoveBy::create(0.25f, step), FadeIn::create(0.25f)),
                                              Spawn::create(MoveBy::create(0.25f, step), FadeOut::create(0.25f))));
        }
    const std::tuple<eng::Vec2, bool, const char*> flags[] = {{{99, h / 2 - 56}, true, kFlagLeft},
                                                              {{w - 99, h / 2 - 56}, false, kFlagRight}};
    for (const auto& [at, left, animation] : flags) {
        eng::RefPtr<eng::Sprite> pole = picture(this, kFlagPole, at, left ? kTopRight : kTopLeft, 3);
        if (!pole) continue;
        pole->setFlippedX(left);
        // The flag starts without a picture; its frames come from the animation, and if that is
        // missing only the pole is seen.
        eng::RefPtr<eng::Sprite> flag = eng::Sprite::create();
        flag->setAnchorPoint(left ? kBottomRight : kBottomLeft);
        flag->setPosition(left ? pole->getContentSize().width : 0, 55);
        pole->addChild(flag);
        if (eng::RefPtr<eng::Animate> wave = AnimatePacker::getInstance()->getAnimate(animation))
            flag->runAction(RepeatForever::create(wave));
    }
    picture(this, kFlames, {0, 0}, kBottomLeft, 2);
    if (auto mirrored = picture(this, kFlames, {400, 0}, kBottomLeft, 2)) mirrored->setFlippedX(true);
}

void Self::winEffect2() {
    const float w = visible_.width, h = visible_.height;
    // Stands on 98 below the middle and is 226 high, so it reaches 128 above it and fills the
    // space between the two rules.
    MyPixoUtils::add9ImageWithFrameName(this, kBand, {w / 2, h / 2 - 98}, {800, 226}, kBandInsets, kMiddleBottom, 5,
                                        -1);
    picture(this, kWonRule, {w / 2, h / 2 - 95}, kMiddle, 6);
    picture(this, kWonRule, {w / 2, h / 2 + 130}, kMiddle, 6);

    // The rows of the awards the record names; a type the ladder does not know has none.
    std::vector<eng::RefPtr<eng::Node>> rows;
    for (const MatchResult::Award& award : result_.awards())
        if (eng::RefPtr<eng::Node> row = getWinnerAwardItem(award.type, award.value)) rows.push_back(row);
    // One or two rows are set on the screen directly, three or more go into a scrolling list. With
    // no rows at all the loop adds nothing.
    if (rows.size() < 3) {
        // A single row is centred 40 above the middle. Two start at -12 and stack upwards, the
        // second at -12 + 82 = 70.
        float y = h / 2 + (rows.size() == 1 ? 40 : -12);
        int tag = kFirstAward;
        for (const eng::RefPtr<eng::Node>& row : rows) {
            row->setAnchorPoint(kMiddleLeft);
            row->setPosition(kAwardX, y);
            addChild(row, 6, tag++);
            y += row->getContentSize().height;
        }
    } else {
        eng::RefPtr<eng::Node> container = eng::Node::create();
        // Rows grow upwards from the container's bottom, so the first award is the lowest. When
        // the loop ends, y is the full height: 246 for three rows.
        float y = 0;
        int tag = kFirstAward;
        for (const eng::RefPtr<eng::Node>& row : rows) {
            row->setAnchorPoint(kBottomLeft);
            row->setPosition(0, y);
            container->addChild(row, 0, tag++);
            y += row->getContentSize().height;
        }
        eng::RefPtr<eng::ScrollView> scroll = eng::ScrollView::create(kAwardScrollSize, container);
        scroll->setDirection(eng::ScrollView::Direction::Vertical);
        // The offset below is worked out from this size, so it has to be set first.
        scroll->setContainerSize({kAwardScrollSize.width, y});
        scroll->setContentOffset(scroll->minContainerOffset()); // the top row shown first
        scroll->setAnchorPoint(kBottomLeft);
        scroll->setPosition(kAwardX, h / 2 - 46);
        addChild(scroll, 6, kAwards);
    }

    if (auto title = picture(this, kWonGradeTitle, {290, h / 2 + 154}, kMiddleLeft, 6)) {
        const eng::Size size = title->getContentSize();
        MyPixoUtils::addLabelAtlas(title.get(), gradeDigit(grade_), kGradeFont, kGradeGlyphW, kGradeGlyphH, U'0',
                                   {size.width / 2, size.height / 2}, kMiddle, 1, -1);
    }
    picture(this, kWonGradesLeft, {296, h / 2 - 77}, kBottomLeft, 6);
    const MatchGameLogic* bound = logic();
    // Unlike on the lost screen nothing is added: the grade just won no longer counts among those
    // left.
    addGradePlate({362, h / 2 - 81}, bound ? bound->getBMData().getRemainGrade() : 0);
}

void Self::winEffect3() {
    const float w = visible_.width, h = visible_.height;
    // The medal stamps down from double size to 0.9 in 0.2 s and springs back to 1 in another 0.1
    // s.
    if (auto medal = picture(this, kMedal, {130, h / 2 + 68}, kMiddle, 10)) {
        medal->setScale(2);
        medal->setOpacity(60);
        medal->runAction(Sequence::create(Spawn::create(FadeIn::create(0.2f), ScaleTo::create(0.2f, 0.9f)),
                                          ScaleTo::create(0.1f, 1)));
    }
    // Waits 0.2 s for the medal to land, then spreads to 1.5 and fades. It shrinks unseen and
    // comes back to stay at its normal size, 1 s after the start.
    if (auto ring = picture(this, kMedalRing, {150, h / 2 + 81}, kMiddle, 9)) {
        ring->setOpacity(0);
        ring->runAction(Sequence::create(DelayTime::create(0.2f), FadeIn::create(0.1f), ScaleTo::create(0.4f, 1.5f),
                                         FadeOut::create(0.1f), ScaleTo::create(0.1f, 1), FadeIn::create(0.1f)));
    }
    // A single flare: it starts as the medal lands and is gone after 0.2 + 0.25 + 0.4 + 0.5 = 1.35
    // s.
    if (auto shine = picture(this, kMedalShine, {13, h / 2 - 81}, kBottomLeft, 11)) {
        shine->setOpacity(0);
        shine->runAction(Sequence::create(DelayTime::create(0.2f), FadeIn::create(0.25f), DelayTime::create(0.4f),
                                          FadeOut::create(0.5f)));
    }
    for (const char* particles : kWonParticles) addParticles(this, particles, {w / 2, 0}, 4);
}

// Last step of the won branch. Without draw items the buttons come now; with them they come a
// second later, together with the draw.
void Self::winCheckBCS() {
    const MatchGameLogic* bound = logic();
    if (!bound || bound->getBCSAwardItems().empty()) {
        winMenu();
    } else {
        // Clears the step sequence, whose last step this is, from the screen before the wait is
        // started. The pieces' own actions run on the pieces and go on.
        stopAllActions();
        runAction(Sequence::create(DelayTime::create(1), CallFunc::create(this, [this] { winBCS(); })));
    }
    playSound(kWonDoneSound);
}

void Self::winBCS() {
    // The buttons come first, so the screen is complete beneath the draw.
    winMenu();
    if (table_) table_->resultOpenDraw();
}

void Self::winMenu() {
    // The menu is made once; a further call finds it by its tag and leaves it.
    if (getChildByTag(kButtons)) return;
    const float w = visible_.width, h = visible_.height;
    eng::RefPtr<eng::Menu> menu = eng::Menu::create();
    menu->setPosition(0, 0);
    addChild(menu, kButtonsZ, kButtons);
    if (auto close = MyPixoUtils::addMenuItemSprite(kCloseButton, kTopRight, {w - 8, h - 6},
                                                    [this](eng::MenuItem*) { menuWinClose(); }))
        menu->addChild(close, 0, kClose);
    if (auto next = MyPixoUtils::addMenuItemSprite(kContinueButton, kMiddleTop, {w / 2, h / 2 - 120},
                                                   [this](eng::MenuItem*) { menuWinContinue(); }))
        menu->addChild(next, 0, kContinue);
}

eng::RefPtr<eng::Node> Self::getWinnerAwardItem(std::int32_t type, std::int32_t value) const {
    const std::optional<std::string> icon = awardIcon(type);
    // Null tells winEffect2 to leave the award out, so the row count that picks the layout covers
    // only awards that can be shown.
    if (!icon) return nullptr;
    eng::RefPtr<eng::Node> row = eng::Node::create();
    row->setContentSize(kAwardRowSize);
    const float middle = kAwardRowSize.height / 2;
    picture(row.get(), icon->c_str(), {46, middle}, kMiddle, 0);
    // A prize draw has no amount: words take the place of the plus and the number.
    if (type == AwardType::kPrizeDraw) {
        picture(row.get(), kDrawWords, {100, middle}, kMiddleLeft, 0);
        return row;
    }
    picture(row.get(), kPlus, {110, middle}, kMiddle, 0);
    // Phone credit of 500 shows as 5, other awards as they are. A negative value shows as 0, since
    // the plus is already drawn.
    const std::int32_t shown = std::max(0, type == AwardType::kPhoneCredit ? value / kPhoneCreditUnit : value);
    if (auto number = MyPixoUtils::addLabelAtlas(row.get(), std::to_string(shown), kAwardFont, kAwardGlyphW,
                                                 kAwardGlyphH, U'0', {123, middle}, kMiddleLeft, 0, -1))
        number->setScale(kAwardNumberScale);
    return row;
}

void Self::menuWinContinue() {
    MatchGameLogic* bound = logic();
    if (!bound || left_) return;
    // The entry gold asked for is the next grade's: after winning grade 3 it is that of grade 4.
    // My grade is raised only further down, once the check has passed.
    const ResultChoice choice = continueChoice(entryGoldOf(grade_ + 1), bound->getMyGameInfo().gold);
    if (choice.kind == ResultChoice::Kind::kGoldForGrade)
        return table_->resultGoldShort(printed(textFor(kNextGradeGoldText), choice.entryGold));
    // What is left here is the missing record, which tell reports; the screen stays and the button
    // can be pressed again.
    if (choice.kind != ResultChoice::Kind::kGo) return tell(choice);
    // From here on there is no way back: the flag shuts out a second press, which would raise the
    // grade twice.
    left_ = true;
    eng::RefPtr<Self> keep(this);
    // Raised before the pairing opens, so the table moves on with the new grade.
    bound->getBMData().matchGradeUp();
    table_->resultNextPairing();
    removeFromParent();
}

// The three ways out without a next game end alike; none of them notes a give-up, which only
// menuLoseGiveUp does.
void Self::menuWinClose() { leave(); }
void Self::menuSucClose() { leave(); }
void Self::menuSucReJoint() { leave(); }

// The hall replaces the table and this screen with it.
void Self::leave() {
    // Shares left_ with revive and continue, so only the first of all the exits takes effect.
    if (left_ || !table_) return;
    left_ = true;
    // Keeps the screen alive through the call, during which the host may let go of it.
    eng::RefPtr<Self> keep(this);
    table_->resultBackToHall();
}

// --- the champion ---

void Self::successEffectStart() {
    playSound(kChampionSound);
    const eng::Vec2 middle{visible_.width / 2, visible_.height / 2};
    // Tagged because steps 2, 3 and 5 look the emblem up again to shrink, beat and lift it.
    if (auto emblem = picture(this, kEmblem, middle, kMiddle, 10, kChampionEmblem)) {
        emblem->setOpacity(0);
        emblem->runAction(Spawn::create(ScaleTo::create(0.25f, 2), FadeIn::create(0.25f)));
    }
    // Counted from the start the steps come at 0.15, 0.5, 0.65, 1.35, 1.75 and 2.25 s. Several
    // pick up pieces made by an earlier one through their tags, so their order matters.
    runSteps({{0.15f, &Self::successEffect1},
              {0.35f, &Self::successEffect2},
              {0.15f, &Self::successEffect3},
              {0.7f, &Self::successEffect4},
              {0.4f, &Self::successEffect5},
              {0.5f, &Self::successEffect6}});
}

void Self::successEffect1() {
    const float w = visible_.width, h = visible_.height;
    eng::RefPtr<eng::LayerColor> dark = eng::LayerColor::create(eng::Color4B(0, 0, 0, kDarkOpacity), w, h);
    // Tagged because step 3 hides it and step 4 brings it back.
    addChild(dark, 1, kChampionDark);
    const std::pair<int, eng::Vec2> banners[] = {{kChampionLower, kMiddleBottom}, {kChampionUpper, kMiddleTop}};
    for (const auto& [tag, anchorAt] : banners) {
        eng::RefPtr<eng::Node> node = banner(tag, tag == kChampionUpper, 5);
        node->setAnchorPoint(anchorAt);
        node->setPosition(w / 2, h / 2);
        // A banner is 131 high, so h / 262 stretches it to half the screen: at a height of 480,
        // 131 * 480 / 262 = 240. The two together cover it all.
        node->setScale(1, h / 262);
        for (eng::Node* piece : node->getChildren()) {
            piece->setOpacity(0);
            // The flash lasts 0.3 s and has died away 0.05 s before step 2.
            piece->runAction(Sequence::create(FadeIn::create(0.15f), FadeOut::create(0.15f)));
        }
    }
}

void Self::successEffect2() {
    // Pulls the emblem back from double size in 0.15 s, which is just the wait until step 3 sets
    // it beating.
    if (eng::Node* emblem = getChildByTag(kChampionEmblem))
        emblem->runAction(eng::Ease::create(ScaleTo::create(0.15f, 1), eng::EaseCurve::In, 2));
}

void Self::successEffect3() {
    const eng::Vec2 middle{visible_.width / 2, visible_.height / 2};
    // Hidden for the 0.7 s up to step 4, while the banners light up.
    if (eng::Node* dark = getChildByTag(kChampionDark)) dark->setVisible(false);
    for (int tag : {kChampionLower, kChampionUpper})
        if (eng::Node* node = getChildByTag(tag))
            for (eng::Node* piece : node->getChildren()) {
                piece->setOpacity(60);
                piece->runAction(FadeIn::create(0.3f));
            }
    // Each call builds a new sequence, so emblem and glow beat in time but each has its own
    // action.
    auto pulse = [] {
        return Sequence::create(DelayTime::create(0.15f), ScaleTo::create(0.06f, 1.5f), ScaleTo::create(0.06f, 1));
    };
    if (eng::Node* emblem = getChildByTag(kChampionEmblem)) emblem->runAction(pulse());
    // Invisible after 0.15 + 0.12 + 0.2 = 0.47 s but left in place, since step 4 lights it up once
    // more.
    if (auto glow = picture(this, kEmblemGlow, middle, kMiddle, 11, kChampionGlow)) {
        additive(glow.get());
        glow->runAction(Sequence::create(pulse(), FadeOut::create(0.2f)));
    }
    if (auto echo = picture(this, kEmblem, middle, kMiddle, 12, kChampionEcho)) {
        echo->setOpacity(150);
        // The echo swells and fades for half a second and then takes itself off the screen. The
        // callback may use the bare pointer because it runs from the node's own action.
        echo->runAction(Sequence::create(Spawn::create(ScaleTo::create(0.5f, 2), FadeOut::create(0.5f)),
                                         CallFunc::create(this, [this, node = echo.get()] { nodeClear(node); })));
    }
}

void Self::successEffect4() {
    const float h = visible_.height;
    if (eng::Node* dark = getChildByTag(kChampionDark)) dark->setVisible(true);
    // The banners cross the screen. The lower one stands on the middle and fills 240 to 480 at a
    // height of 480; moved by -480 it ends at -240 to 0, out of sight. The upper one goes the
    // other way, and each is removed on arrival.
    const std::pair<int, float> banners[] = {{kChampionLower, -h}, {kChampionUpper, h}};
    for (const auto& [tag, by] : banners)
        if (eng::Node* node = getChildByTag(tag))
            node->runAction(Sequence::create(MoveBy::create(0.5f, {0, by}),
                                             CallFunc::create(this, [this, node] { nodeClear(node); })));
    if (eng::Node* glow = getChildByTag(kChampionGlow))
        glow->runAction(Sequence::create(FadeIn::create(0.1f), DelayTime::create(0.25f), FadeOut::create(0.25f)));
}

void Self::successEffect5() {
    const float w = visible_.width, h = visible_.height;
    // Makes room for the prize: the emblem rises to 142 above the middle and shrinks to 0.7 at the
    // same time.
    if (eng::Node* emblem = getChildByTag(kChampionEmblem))
        emblem->runAction(
            Spawn::create(eng::Ease::create(MoveTo::create(0.25f, {w / 2, h / 2 + 142}), eng::EaseCurve::Out, 2),
                          ScaleTo::create(0.25f, 0.7f)));
    const eng::Vec2 centre{w / 2, h / 2 + 20};
    // Two copies of the light turn against each other, each a full turn in four seconds.
    for (float degrees : {90.0f, -90.0f})
        if (auto light = picture(this, kLight, centre, kMiddle, 6)) {
            light->setScale(1.3f);
            light->runAction(RepeatForever::create(RotateBy::create(1, degrees)));
        }
    if (auto ring = picture(this, kRing, centre, kMiddle, 7)) {
        ring->setScale(0.5f);
        // The ring swells from 0.5 to 1.6 while fading. Without the reset at the end of each round
        // the next one would begin full-sized and invisible.
        ring->runAction(RepeatForever::create(
            Sequence::create(Spawn::create(ScaleTo::create(0.8f, 1.6f), FadeOut::create(0.8f)),
                             CallFunc::create(this, [this, node = ring.get()] { cicleReset(node); }))));
    }
    addParticles(this, kChampionParticles, centre, 7);
    if (auto credit = picture(this, kBigCredit, centre, kMiddle, 8)) credit->setScale(0.65f);

    picture(this, kPrizeWords, {365, h / 2 - 74}, kMiddleRight, 8);
    const MatchGameLogic* bound = logic();
    const int prize = bound ? std::max(0, bound->getBMData().getFinalAwardHuaFeiValue()) / kPhoneCreditUnit : 0;
    // The unit's picture follows the number, however many digits it has; without the number it
    // takes its place at 370.
    float x = 370;
    if (auto number = MyPixoUtils::addLabelAtlas(this, std::to_string(prize), kPlateFont, kPlateGlyphW, kPlateGlyphH,
                                                 U'0', {x, h / 2 - 74}, kMiddleLeft, 8, -1))
        x += number->getContentSize().width;
    picture(this, kPrizeUnit, {x, h / 2 - 74}, kMiddleLeft, 8);
}

void Self::successEffect6() {
    const float w = visible_.width, h = visible_.height;
    eng::RefPtr<eng::Menu> menu = eng::Menu::create();
    menu->setPosition(0, 0);
    addChild(menu, kButtonsZ, kButtons);
    if (auto close = MyPixoUtils::addMenuItemSprite(kCloseButton, kTopRight, {w - 8, h - 6},
                                                    [this](eng::MenuItem*) { menuSucClose(); }))
        menu->addChild(close, 0, kClose);
    // Carries the same tag as the lost screen's way out, but its press only leaves and notes no
    // grade.
    if (auto back = MyPixoUtils::addMenuItemSprite(kBackToHallButton, kMiddleTop, {w / 2, h / 2 - 115},
                                                   [this](eng::MenuItem*) { menuSucReJoint(); }))
        menu->addChild(back, 0, kGiveUp);
}

void Self::cicleReset(eng::Node* node) {
    if (!node) return;
    // Must match the scale that successEffect5 gives the ring at first, or the rounds after the
    // first look different.
    node->setScale(0.5f);
    node->setOpacity(255);
}

// Shared last step for pieces whose effect is over; after it the tag of the piece finds nothing
// any more.
void Self::nodeClear(eng::Node* node) {
    if (node) node->removeFromParent();
}

} // namespace hall::tournament
