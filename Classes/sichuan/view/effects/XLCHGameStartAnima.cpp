// The Sichuan hand-start show and the matching view.
#include "sichuan/view/effects/XLCHGameStartAnima.h"

#include <eng/action/Actions.h>
#include <eng/action/Ease.h>
#include <eng/render/Renderer.h>
#include <eng/scene/Director.h>
#include <eng/sprite/Sprite.h>
#include <eng/text/Label.h>

#include <algorithm>

#include "app/data/UserData.h"
#include "sichuan/logic/XLCHGameLogic.h"
#include "sichuan/view/XLCHGameLayer.h"
#include "sichuan/view/seats/XLCHGameUserManage.h"
#include "table/seats/ProfileHead.h"
#include "utils/audio/Audio.h"
#include "utils/text/Printed.h"
#include "utils/ui/Anchors.h"
#include "utils/ui/AnimatePacker.h"
#include "utils/ui/MyPixoUtils.h"

namespace hall::sichuan {

namespace {
using anchor::kMiddle;
using eng::CallFunc;
using eng::DelayTime;
using eng::MoveBy;
using eng::MoveTo;
using eng::ScaleTo;
using eng::Sequence;
using eng::Spawn;
constexpr const char* kNamePlate = "xlch_start_name_bg.png";
constexpr const char* kGoldIcon = "game_icon_gold.png";
constexpr eng::Color3B kNameColor{50, 222, 153}, kGoldColor{250, 250, 106};
constexpr float kInfoFont = 16, kHeadScale = 0.85f, kMyMatchingScale = 0.65f;
// Indexed by view. Entry 0 is not read, because the matching view shows my own head at view 0 and
// starts its searching figures at view 1.
constexpr const char* kSearching[] = {"", "match_pz_head_anima", "match_pz_head_anima_1", "match_pz_head_anima_2"};
// Each name plate's anchor, where its head sits on it, and the way it comes in to the start centre.
struct PlateIn {
    // `anchor` is the plate edge that faces the centre, `head` is in the plate's own coordinates,
    // `offset` is the starting place relative to `start_`, and `by` is the first, relative move.
    eng::Vec2 anchor, head, offset, by;
};
// Each `by` is 15 longer than its `offset`, so the plate overshoots the centre before it settles.
// View 0 starts 78 below, moves up 93 and so stands 15 above `start_`; view 1 starts 148 to the
// right and ends 15 to the left.
constexpr PlateIn kPlates[4] = {{{0.5f, 1}, {398, 155}, {0, -78}, {0, 93}},
                                {{0, 0.5f}, {224, 211}, {148, 0}, {-163, 0}},
                                {{0.5f, 0}, {398, 147}, {0, 78}, {0, -93}},
                                {{1, 0.5f}, {174, 211}, {-148, 0}, {163, 0}}};

// A card holder wears the card's frame, anyone else the frame of the gold level.
std::string frameOf(std::uint8_t cardType, std::int64_t gold) {
    return table::ProfileHead::frame(cardType, UserData::getInstance()->getPlayerHeadLvlByGold(gold));
}

// Passes a null sprite through, so callers can wrap a picture lookup directly and test the result
// once.
eng::RefPtr<eng::Sprite> additive(eng::RefPtr<eng::Sprite> sprite) {
    if (sprite) sprite->setBlendFunc(eng::blend::kAddOverOpaque);
    return sprite;
}
} // namespace

// Measures the visible area once; every later step places its pieces from these stored points, so
// a size change after `init` is not followed.
bool XLCHGameStartAnima::init() {
    if (!eng::Node::init()) return false;
    visible_ = eng::Director::instance().getVisibleSize();
    centre_ = {visible_.width / 2, visible_.height / 2};
    start_ = {centre_.x, centre_.y - 5};
    // Card places by view: bottom, right, top, left. The x values are fixed while the y values
    // follow the visible height: at a height of 480 the centre is 240, giving y 148, 235, 382 and
    // 235.
    points_ = {eng::Vec2{400, centre_.y - 92}, eng::Vec2{625, centre_.y - 5}, eng::Vec2{400, centre_.y + 142},
               eng::Vec2{175, centre_.y - 5}};
    return true;
}

// A logic set explicitly wins over the parent layer's. The result is null when there is neither,
// and `player` and `end` both check for that.
XLCHGameLogic* XLCHGameStartAnima::logic() const {
    if (logic_) return logic_;
    return parent_ ? parent_->getGameLogic() : nullptr;
}

const XLCHPlayerInfo* XLCHGameStartAnima::player(int view) const {
    const XLCHGameLogic* table = logic();
    return table ? table->getUserInfoByViewId(view) : nullptr;
}

// Stops the step sequence as well as removing the pieces. A step that must let the show go on
// therefore cannot call this; see `playerNew`.
void XLCHGameStartAnima::clear() {
    stopAllActions();
    removeAllChildren();
}

// --- the pieces ---

eng::RefPtr<eng::Node> XLCHGameStartAnima::getPlayerHead(int view) const {
    const XLCHPlayerInfo* seated = player(view);
    if (!seated) return nullptr;
    return table::ProfileHead::create(seated->userId, seated->female, seated->faceId,
                                      frameOf(seated->playerFlag, seated->gold));
}

// Returns null both for an empty seat and for a missing plate picture, so callers test the panel
// before placing it.
eng::RefPtr<eng::Node> XLCHGameStartAnima::getPlayerInfo(int view) const {
    const XLCHPlayerInfo* seated = player(view);
    eng::RefPtr<eng::Sprite> plate = eng::Sprite::createWithSpriteFrameName(kNamePlate);
    if (!seated || !plate) return nullptr;
    // The panel takes the stretched height of the plate, which is scaled by 1.5 below from its
    // lower left corner. A plate 40 high gives a panel 60 high, so centring the panel centres what
    // is seen.
    const eng::Size size{plate->getContentSize().width, plate->getContentSize().height * 1.5f};
    eng::RefPtr<eng::Node> panel = eng::Node::create();
    panel->setContentSize(size);
    plate->setAnchorPoint({0, 0});
    plate->setScale(1.0f, 1.5f);
    panel->addChild(plate, 0);
    const eng::Vec2 left = anchor::kMiddleLeft;
    if (auto name = MyPixoUtils::addLabel(panel.get(), {15, 35}, seated->nickname, kInfoFont, kNameColor, left, -1, 1))
        name->setFontName("Arial");
    if (auto icon = MyPixoUtils::addImageWithFrameName(panel.get(), kGoldIcon, {15, 15}, left, 1, -1))
        icon->setScale(0.8f);
    if (auto gold = MyPixoUtils::addLabel(panel.get(), {35, 15}, std::to_string(seated->gold), kInfoFont, kGoldColor,
                                          left, -1, 1))
        gold->setFontName("Arial");
    return panel;
}

// An empty seat yields a card without children rather than null, which lets `displayPlayerHead`
// animate all four views without a check.
eng::RefPtr<eng::Node> XLCHGameStartAnima::getStartPlayer(int view) const {
    eng::RefPtr<eng::Node> card = eng::Node::create();
    if (eng::RefPtr<eng::Node> head = getPlayerHead(view)) {
        head->setScale(kHeadScale);
        card->addChild(head, 1);
    }
    if (eng::RefPtr<eng::Node> info = getPlayerInfo(view)) {
        info->setAnchorPoint(kMiddle);
        info->setPosition(0, -66);
        card->addChild(info, 2);
    }
    return card;
}

// --- the matching view ---

void XLCHGameStartAnima::pzStart() {
    clear();
    eng::RefPtr<eng::Node> info = getPlayerInfo(0);
    // Without my own player the view stays empty: the old pieces are already cleared and no
    // searching figures are added.
    if (!info) return;
    eng::RefPtr<eng::Node> mine = eng::Node::create();
    mine->setPosition(points_[0]);
    if (eng::RefPtr<eng::Node> head = getPlayerHead(0)) {
        head->setScale(kMyMatchingScale);
        mine->addChild(head, 1);
    }
    info->setAnchorPoint(kMiddle);
    info->setPosition(0, -46);
    mine->addChild(info, 2);
    addChild(mine, kZCard, kCard);
    // These figures are drawn for all three other views, whether or not someone is seated there.
    // They share the `kCard` tags with the start show's cards, which is fine because each entry
    // point clears first.
    for (int view = 1; view < 4; ++view) {
        eng::RefPtr<eng::Node> figure = eng::Node::create();
        figure->setAnchorPoint(kMiddle);
        figure->setPosition(points_[static_cast<std::size_t>(view)]);
        eng::RefPtr<eng::Sprite> searching = eng::Sprite::create();
        searching->setScale(1.25f);
        if (eng::RefPtr<eng::Animate> look = AnimatePacker::getInstance()->getAnimate(kSearching[view]))
            searching->runAction(eng::RepeatForever::create(look));
        figure->addChild(searching, 0);
        if (auto frame = MyPixoUtils::addImageWithFrameName(figure.get(), "lobby_user_head_1.png", {}, kMiddle, 1, -1))
            frame->setScale(0.62f);
        addChild(figure, kZCard, kCard + view);
    }
}

// --- the start show ---

void XLCHGameStartAnima::start() {
    // Also takes down the matching view, or an earlier run whose steps would otherwise mix with
    // this one.
    clear();
    displayPlayerHead();
    Audio::getInstance()->playEffect(kStartSound, false);
    // Builds one wait and the step after it, so a wait counts from the previous step and not from
    // the start of the show.
    const auto then = [this](float wait, void (XLCHGameStartAnima::*step)()) -> eng::Sequence::Steps {
        return {DelayTime::create(wait), CallFunc::create(this, [this, step] { (this->*step)(); })};
    };
    // The steps fall at 0.8, 0.95, 1.05, 1.25, 1.6, 1.95 and 2.2 s. That total is `kShowSeconds`,
    // so a changed wait needs the constant changed too. Several waits also match the length of the
    // animation before them.
    eng::Sequence::Steps steps;
    for (auto [wait, step] :
         {std::pair{0.8f, &XLCHGameStartAnima::displayXX}, std::pair{0.15f, &XLCHGameStartAnima::displayPlayerTable},
          std::pair{0.1f, &XLCHGameStartAnima::displayLight}, std::pair{0.2f, &XLCHGameStartAnima::displayLight2},
          std::pair{0.35f, &XLCHGameStartAnima::txtTip}, std::pair{0.35f, &XLCHGameStartAnima::playerNew},
          std::pair{0.25f, &XLCHGameStartAnima::end}})
        for (auto& action : then(wait, step)) steps.push_back(std::move(action));
    runAction(Sequence::create(std::move(steps)));
}

void XLCHGameStartAnima::displayPlayerHead() {
    // Made without a parent so that it can be added here under `kDim`, the tag by which
    // `displayLight` removes it.
    if (eng::RefPtr<eng::LayerColor> dim =
            MyPixoUtils::addColorLayer(nullptr, {0, 0, visible_.width, visible_.height}, {0, 0, 0, 0})) {
        addChild(dim, kZDim, kDim);
        dim->runAction(eng::FadeTo::create(0.35f, 150));
    }
    // The middle of the screen edge nearest each view, where its card flies out.
    const std::array<eng::Vec2, 4> away{eng::Vec2{centre_.x, 0}, eng::Vec2{visible_.width, centre_.y - 6},
                                        eng::Vec2{centre_.x, visible_.height}, eng::Vec2{0, centre_.y - 6}};
    for (int view = 0; view < 4; ++view) {
        const auto v = static_cast<std::size_t>(view);
        eng::RefPtr<eng::Node> card = getStartPlayer(view);
        card->setPosition(points_[v]);
        card->setScale(view == 0 ? 0.75f : 0.6f);
        // My card is visible at once, while the others stay hidden until the `Show` at 0.25 s,
        // with the arrival rings playing in their places.
        card->setVisible(view == 0);
        addChild(card, kZCard, kCard + view);
        // My card also grows as it leaves. Either way the move takes 0.2 s, so each card's
        // sequence lasts 0.25 + 0.05 + 0.1 + 0.2 + 0.2 = 0.8 s and ends as `displayXX` is due.
        eng::RefPtr<eng::FiniteTimeAction> leave =
            view == 0 ? eng::RefPtr<eng::FiniteTimeAction>(
                            Spawn::create(MoveTo::create(0.2f, away[v]), ScaleTo::create(0.2f, 1.1f)))
                      : eng::RefPtr<eng::FiniteTimeAction>(MoveTo::create(0.2f, away[v]));
        card->runAction(Sequence::create(DelayTime::create(0.25f), eng::Show::create(), ScaleTo::create(0.05f, 1.1f),
                                         ScaleTo::create(0.1f, 1.0f), DelayTime::create(0.2f), leave,
                                         eng::RemoveSelf::create()));
        if (view == 0) continue;
        eng::RefPtr<eng::Sprite> ring = eng::Sprite::create();
        ring->setPosition(points_[v]);
        ring->setScale(1.35f);
        addChild(ring, kZLight);
        // Staggers the rings at 0.05, 0.09 and 0.13 s for views 1 to 3. If the animation is
        // missing, the empty sprite still removes itself.
        eng::Sequence::Steps arrive{DelayTime::create(0.04f * static_cast<float>(view) + 0.01f)};
        if (eng::RefPtr<eng::Animate> enter = AnimatePacker::getInstance()->getAnimate("game_user_enter"))
            arrive.push_back(enter);
        arrive.push_back(eng::RemoveSelf::create());
        ring->runAction(Sequence::create(std::move(arrive)));
    }
}

// Uses the same streak picture twice, turned 27 degrees each way to form the cross. The tags let
// `displayLight` take both away.
void XLCHGameStartAnima::displayXX() {
    for (auto [tag, angle] : {std::pair{kLineA, 27.0f}, std::pair{kLineB, -27.0f}})
        if (auto line = additive(
                MyPixoUtils::addImageWithFrameName(this, "xlch_start_line.png", start_, kMiddle, kZLines, tag)))
            line->setRotation(angle);
}

void XLCHGameStartAnima::displayPlayerTable() {
    for (int view = 0; view < 4; ++view) {
        const PlateIn& in = kPlates[view];
        eng::RefPtr<eng::Sprite> plate = MyPixoUtils::addImageWithFrameName(
            this, printed("xlch_start_player_bg_%d.png", view), start_ + in.offset, in.anchor, kZPlate, kPlate + view);
        if (!plate) continue;
        // Lets the head on the plate fade along with it in `txtTip`.
        plate->setCascadeOpacityEnabled(true);
        if (eng::RefPtr<eng::Node> head = getPlayerHead(view)) {
            head->setPosition(in.head);
            head->setScale(kHeadScale);
            plate->addChild(head, 1);
        }
        // The absolute second move ends every plate exactly on `start_`. Both moves take 0.1 s
        // together, the wait before `displayLight`.
        plate->runAction(Sequence::create(MoveBy::create(0.05f, in.by), MoveTo::create(0.05f, start_)));
    }
}

// The moment of impact: the dimming and streaks go, the flashes start and the table shakes. The
// dragon and fire have no removal of their own; they stay at zero opacity until `playerNew`
// empties the node.
void XLCHGameStartAnima::displayLight() {
    for (int tag : {kDim, kLineA, kLineB}) removeChildByTag(tag);
    if (auto dragon = MyPixoUtils::addImageWithFrameName(this, "xlch_start_dragon.png", start_ + eng::Vec2{6, 6},
                                                         kMiddle, kZLight, -1)) {
        dragon->setScale(2);
        dragon->runAction(eng::FadeTo::create(0.5f, 0));
    }
    if (auto fire =
            additive(MyPixoUtils::addImageWithFrameName(this, "xlch_start_fire.png", start_, kMiddle, kZLight, -1)))
        fire->runAction(Spawn::create(ScaleTo::create(0.5f, 1.3f), eng::FadeTo::create(0.5f, 0)));
    if (auto light =
            additive(MyPixoUtils::addImageWithFrameName(this, "xlch_start_light.png", start_, kMiddle, kZLight, -1)))
        light->runAction(Sequence::create(Spawn::create(ScaleTo::create(0.35f, 4), eng::FadeTo::create(0.35f, 0)),
                                          eng::RemoveSelf::create()));
    // Tagged because `txtTip` looks the words up again for their second pulse.
    if (auto words = MyPixoUtils::addImageWithFrameName(this, "xlch_start_txt.png", start_, kMiddle, kZLight, kWords))
        words->runAction(Sequence::create(ScaleTo::create(0.06f, 0.75f), ScaleTo::create(0.06f, 1)));
    if (parent_) parent_->screenShakeOne();
}

void XLCHGameStartAnima::displayLight2() {
    if (auto light =
            additive(MyPixoUtils::addImageWithFrameName(this, "xlch_start_light.png", start_, kMiddle, kZLight, -1))) {
        light->setScale(2);
        light->setOpacity(150);
        light->runAction(Sequence::create(Spawn::create(ScaleTo::create(0.35f, 3.5f), eng::FadeTo::create(0.35f, 0)),
                                          eng::RemoveSelf::create()));
    }
}

// The plates fade for 0.35 s, just the wait before `playerNew` removes them. A picture that was
// never added is simply skipped.
void XLCHGameStartAnima::txtTip() {
    if (eng::Node* words = getChildByTag(kWords))
        words->runAction(Sequence::create(ScaleTo::create(0.1f, 1.3f), ScaleTo::create(0.1f, 1)));
    for (int view = 0; view < 4; ++view)
        if (eng::Node* plate = getChildByTag(kPlate + view)) plate->runAction(eng::FadeTo::create(0.35f, 0));
}

void XLCHGameStartAnima::playerNew() {
    // Not `clear()`: this runs inside the node's own step sequence, and stopping that would keep
    // `end` from being reached.
    removeAllChildren();
    auto* seats = parent_ ? parent_->child<XLCHGameUserManage>(TableTag::UserManage) : nullptr;
    const std::array<eng::Vec2, 4> from{eng::Vec2{400, centre_.y - 143}, eng::Vec2{626, centre_.y - 5},
                                        eng::Vec2{400, centre_.y + 142}, eng::Vec2{175, centre_.y - 5}};
    for (int view = 0; view < 4; ++view) {
        eng::RefPtr<eng::Node> head = getPlayerHead(view);
        XLCHGameUser* seat = seats ? seats->getUserByViewID(view) : nullptr;
        // A view needs both a player and a seat to fly to; without the parent layer no head flies,
        // yet `end` still follows.
        if (!head || !seat) continue;
        head->setPosition(from[static_cast<std::size_t>(view)]);
        head->setScale(kHeadScale);
        addChild(head, kZCard);
        // The flight lasts 0.25 s, the wait before `end`, so the head reaches its seat shrunk to
        // 0.28 as the seats take over.
        head->runAction(
            Spawn::create(eng::Ease::create(MoveTo::create(0.25f, seat->getHeadMiddlePos()), eng::EaseCurve::Out, 2),
                          ScaleTo::create(0.25f, 0.28f)));
    }
}

void XLCHGameStartAnima::end() {
    // The flying heads go before the seats show their players, so that no head is seen twice.
    clear();
    if (XLCHGameLogic* table = logic()) table->showAllPlayerEnter();
}

} // namespace hall::sichuan
