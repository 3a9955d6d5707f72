// The four-seat layout study: each seat's hand, exposed groups, won tiles and three rows of six discards, farther
// tiles smaller and covered by nearer ones.
#include "prototype/Game3DTest.h"

#include "utils/text/Printed.h"
#include "utils/ui/Anchors.h"
#include "utils/ui/MyPixoUtils.h"

#include <eng/scene/Director.h>
#include <eng/sprite/SpriteFrame.h>

#include <string>

namespace hall::prototype {

namespace {

constexpr const char* kSheet = "four_mj.plist";
constexpr const char* kTileSheet = "game_majiang.plist";
using anchor::kMiddle;
constexpr int kHandZ = 6, kDiscardZ = 50, kGroupZ = 20, kWonZ = 30;
// The faces' numbers of one bamboo and one dot.
constexpr int kBamboo = 11, kDots = 21;

// A tile picture with a face laid on its upper part; null when the tile is missing.
eng::RefPtr<eng::Sprite> tile(eng::Node* parent, const std::string& body, const std::string& face, eng::Vec2 at,
                              float scale, int z) {
    auto sprite = MyPixoUtils::addImageWithFrameName(parent, body, at, kMiddle, z, eng::kInvalidTag);
    if (!sprite) return nullptr;
    sprite->setScale(scale);
    if (!face.empty()) {
        const eng::Size size = sprite->getContentSize();
        if (auto top = MyPixoUtils::addImageWithFrameName(sprite.get(), face, {size.width / 2, size.height * 0.58f},
                                                          kMiddle, 1, eng::kInvalidTag))
            top->setScale(std::min(size.width * 0.86f / top->getContentSize().width,
                                   size.height * 0.7f / top->getContentSize().height));
    }
    return sprite;
}

} // namespace

eng::RefPtr<Game3DTest> Game3DTest::create() { return eng::make<Game3DTest>(); }

Game3DTest::~Game3DTest() { eng::SpriteFrameCache::instance().removeSpriteFramesFromFile(kSheet); }

bool Game3DTest::init() {
    if (!Node::init()) return false;
    visible_ = eng::Director::instance().getVisibleSize();
    centre_ = {visible_.width / 2, visible_.height / 2};
    setContentSize(visible_);
    eng::SpriteFrameCache::instance().addSpriteFramesWithFile(kSheet);
    eng::SpriteFrameCache::instance().addSpriteFramesWithFile(kTileSheet);
    initBG();
    initMyCard();
    initPlayer1Card();
    initPlayer2Card();
    initPlayer3Card();
    return true;
}

void Game3DTest::initBG() { MyPixoUtils::addImage(this, "four_game_bg.png", centre_, kMiddle, 0, eng::kInvalidTag); }

void Game3DTest::initMyCard() {
    // The hand: the two tiles still standing, right of the exposed groups.
    for (float x : {560.f, 612.f}) tile(this, "game_mjd_bg1.png", "game_mjd__06.png", {x, 44}, 1, kHandZ);
    // Exposed groups along the bottom edge, each tile drawn with its own slant.
    for (int g = 0; g < kGroups; ++g)
        for (int t = 0; t < kGroupTiles; ++t) {
            tile(this, printed("four_mj_0_com_b%d%d.png", g, t), printed("four_mj_m%02d.png", kBamboo + g),
                 {100 + 111.5f * float(g) + 36.f * float(t), 40}, 1, kGroupZ + t);
        }
    // Won tiles to the right of the hand.
    for (int i = 0; i < kWonTiles; ++i) {
        const int column = i % 2, row = i / 2; // two by two
        tile(this, printed("four_mj_0_hu_a%d.png", i), "game_mjd__04.png",
             {680 + 44.f * float(column), 40 + 44.f * float(row)}, 0.8f, kWonZ - i);
    }
    // Discards: three rows of six in front of the seat, a row farther up 2 % smaller; nearer rows cover farther ones.
    for (int i = 0; i < kDiscards; ++i) {
        const int row = i / kDiscardColumns, column = i % kDiscardColumns;
        const float scale = fartherScale(row);
        const float x = centre_.x + (float(column) - 2.5f) * 35 * scale;
        tile(this, printed("four_mj_0_desk_a%d.png", column), "game_mjz__04.png", {x, 150 + 30.f * float(row)}, scale,
             kDiscardZ + kDiscards - i);
    }
}

void Game3DTest::sideSeat(bool right) {
    const float side = right ? 1.f : -1.f;
    const float edge = right ? visible_.width - 40 : 40;
    // The standing hand and, beside it, the same tiles shown down; nearer tiles (lower) cover farther ones.
    for (int i = 0; i < kSideHand; ++i) {
        const float scale = fartherScale(i);
        const float y = 110 + 20.f * float(i) * scale;
        if (auto standing = tile(this, "four_mj_1_hand_b0.png", "", {edge, y}, scale, kSideHand - i))
            standing->setFlippedX(!right);
        if (auto down = tile(this, "four_mj_1_com_c01.png", "", {edge - side * 44, y}, scale, kSideHand - i))
            down->setFlippedX(!right);
    }
    // Exposed groups, each 7 % smaller than the one nearer the viewer.
    for (int g = 0; g < kGroups; ++g) {
        const float scale = 1 - kSideGroupShrink * float(g);
        for (int t = 0; t < kGroupTiles; ++t)
            if (auto sprite = tile(this, "four_mj_1_com_b00.png", "",
                                   {edge - side * 96, 90 + 78.f * float(g) + 22.f * float(t) * scale}, scale,
                                   kGroupZ - g * kGroupTiles - t))
                sprite->setFlippedX(!right);
    }
    const int seat = right ? 1 : 3;
    for (int i = 0; i < kWonTiles; ++i)
        tile(this, printed("four_mj_%d_hu_a%d.png", seat, i), "", {edge - side * 150, 330 + 24.f * float(i)}, 0.8f,
             kWonZ - i);
    for (int i = 0; i < kDiscards; ++i) {
        const int column = i / kDiscardColumns, step = i % kDiscardColumns;
        const float scale = fartherScale(step);
        const float x = centre_.x + side * (140 + 40.f * float(column));
        const float y = 150 + 26.f * float(step) * scale;
        if (auto sprite = tile(this, printed("four_mj_1_desk_a%d.png", column),
                               printed("four_mj_m%02d.png", kDots + step), {x, y}, scale, kDiscardZ - i))
            sprite->setFlippedX(!right);
    }
}

void Game3DTest::initPlayer1Card() { sideSeat(true); }

void Game3DTest::initPlayer2Card() {
    for (float x : {294.f, 270.f}) tile(this, "four_mj_2_hand_b0.png", "", {x, visible_.height - 36}, 1, kHandZ);
    for (int g = 0; g < kGroups; ++g)
        for (int t = 0; t < kGroupTiles; ++t)
            tile(this, printed("four_mj_2_com_%s%d%d.png", "b", g, t), printed("four_mj_m%02d.png", kBamboo + 4 + g),
                 {520 - 80.f * float(g) - 24.f * float(t), visible_.height - 36}, 1, kGroupZ + t);
    for (int i = 0; i < kWonTiles; ++i)
        tile(this, printed("four_mj_2_hu_a%d.png", i), "", {200 - 26.f * float(i), visible_.height - 36}, 0.8f,
             kWonZ + i);
    for (int i = 0; i < kDiscards; ++i) {
        const int row = i / kDiscardColumns, column = i % kDiscardColumns;
        const float scale = fartherScale(row + 3);
        tile(this, printed("four_mj_2_desk_a%d.png", column), printed("four_mj_m%02d.png", kBamboo + column),
             {centre_.x + (2.5f - float(column)) * 28 * scale, visible_.height - 150 - 24.f * float(row)}, scale,
             kDiscardZ - kDiscards + i);
    }
}

void Game3DTest::initPlayer3Card() { sideSeat(false); }

} // namespace hall::prototype
