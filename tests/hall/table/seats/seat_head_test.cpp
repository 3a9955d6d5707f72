// The seat head every table shares: which frame and light a head wears, which VIP badge it carries, which picture
// stands in for a player without a cached head, and a photo rounded without a stencil as the stencil rounds it.
#include <gtest/gtest.h>

#include <eng/render/ClippingNode.h>
#include <eng/sprite/SpriteFrame.h>

#include <functional>

#include "hall/dialogs/DialogFixture.h"
#include "table/seats/ProfileHead.h"
#include "table/seats/SeatHead.h"
#include "utils/ui/MyPixoUtils.h"

namespace hall::table {
namespace {

TEST(SeatHeadFrame, SpecialTagsPickTheirOwnFrameElseTheGoldLevelDoes) {
    struct Case {
        int tag, level;
        HeadFrame frame;
    };
    const Case cases[] = {
        {0, 0, {"game_user_head_box_1.png", FrameLight::None}}, // no level known yet: the first frame
        {0, 2, {"game_user_head_box_2.png", FrameLight::None}},
        {0, 4, {"game_user_head_box_4.png", FrameLight::Turning}},
        {0, 5, {"game_user_head_box_4.png", FrameLight::None}},
        {0, 9, {"game_user_head_box_4.png", FrameLight::None}},
        {1, 2, {"game_user_head_box_b.png", FrameLight::Phoenix}},
        {3, 4, {"game_user_head_box_b.png", FrameLight::Phoenix}},
        {2, 1, {"game_user_head_box_a.png", FrameLight::Dragon}},
        {4, 4, {"game_user_head_box_a.png", FrameLight::Dragon}},
        {5, 0, {"game_user_head_box_c.png", FrameLight::Supreme}},
        {7, 2, {"game_user_head_box_4.png", FrameLight::None}},
    };
    for (const Case& c : cases) EXPECT_EQ(SeatHead::frameFor(c.tag, c.level), c.frame) << c.tag << " " << c.level;
}

TEST(SeatHeadVip, BadgesStopAtTheTopLevelAndNoneBelowOne) {
    EXPECT_EQ(SeatHead::vipBadge(0), "");
    EXPECT_EQ(SeatHead::vipBadge(-3), "");
    EXPECT_EQ(SeatHead::vipBadge(1), "lob_vip_v0.png");
    EXPECT_EQ(SeatHead::vipBadge(11), "lob_vip_v10.png");
    EXPECT_EQ(SeatHead::vipBadge(15), SeatHead::vipBadge(11));
    EXPECT_EQ(SeatHead::vipCover(3), "lob_vip_v12.png");
    EXPECT_EQ(SeatHead::vipCover(15), "lob_vip_v16.png");
}

TEST(ProfileHeadFrame, ACardPicksItsFrameElseTheGoldLevelKeptWithinTheFramesDrawn) {
    struct Case {
        int kind, level;
        const char* frame;
    };
    const Case cases[] = {
        {0, 0, "lobby_user_head_0.png"},   {0, 3, "lobby_user_head_3.png"},  {0, 9, "lobby_user_head_4.png"},
        {-2, -1, "lobby_user_head_0.png"}, {2, 1, "lobby_user_head_lk.png"}, {4, 0, "lobby_user_head_lk.png"},
        {1, 2, "lobby_user_head_fk.png"},  {3, 4, "lobby_user_head_fk.png"}, {5, 0, "lobby_user_head_ql.png"},
        {6, 2, "lobby_user_head_4.png"},
    };
    for (const Case& c : cases) EXPECT_EQ(ProfileHead::frame(c.kind, c.level), c.frame) << c.kind << " " << c.level;
}

class SeatHeadPictureTest : public hall::testing::DialogTest {};

TEST_F(SeatHeadPictureTest, AStockFaceOutsideTheStockIsTheFirstOfTheGender) {
    eng::SpriteFrameCache& frames = eng::SpriteFrameCache::instance();
    struct Case {
        bool female;
        int face;
        const char* frame;
    };
    for (const Case& c : {Case{true, 5, "lob_women_0.jpg"}, Case{false, -1, "lob_men_0.jpg"},
                          Case{false, 2, "lob_men_2.jpg"}, Case{true, 1, "lob_women_1.jpg"}}) {
        eng::RefPtr<eng::Sprite> picture = SeatHead::headPicture(987654, c.female, c.face);
        ASSERT_NE(picture, nullptr);
        const eng::SpriteFrame* frame = frames.getSpriteFrameByName(c.frame);
        ASSERT_NE(frame, nullptr) << c.frame;
        EXPECT_EQ(picture->getTexture(), frame->getTexture()) << c.frame;
        EXPECT_EQ(picture->getSpriteFrame()->getRect(), frame->getRect()) << c.frame;
    }
}

// A picture of its own file, taller than wide, so that the mask's rounded corners cut into it.
constexpr const char* kPhoto = "dt_mrth_bg.png";
constexpr float kShownScale = 3; // the head drawn large, so that the corners span many pixels
constexpr eng::Vec2 kAt{400, 225};

bool holdsClipping(const eng::Node& node) {
    if (dynamic_cast<const eng::ClippingNode*>(&node)) return true;
    for (const auto& child : node.getChildren())
        if (holdsClipping(*child)) return true;
    return false;
}

// A player's photo is rounded once into a picture of its own: one draw, no stencil, and on the screen the same head
// as the mask's stencil clips it (the pixels differ only along the rounded edge, where filtering falls otherwise).
TEST_F(SeatHeadPictureTest, APhotoIsRoundedWithoutAStencilAsTheStencilRoundsIt) {
    eng::RefPtr<eng::Node> head = SeatHead::roundHead(eng::Sprite::create(kPhoto));
    ASSERT_NE(head, nullptr);
    EXPECT_FALSE(holdsClipping(*head));
    head->setPosition(kAt);
    head->setScale(kShownScale);
    drawFrame(*head);
    EXPECT_EQ(renderer().lastFrameStats().drawCalls, 1);
    const std::vector<std::uint8_t> rounded = renderer().readPixels(0, 0, kWidth, kHeight);

    eng::RefPtr<eng::Sprite> picture = eng::Sprite::create(kPhoto);
    eng::RefPtr<eng::Sprite> mask = eng::Sprite::createWithSpriteFrameName(SeatHead::kMask);
    ASSERT_NE(picture, nullptr);
    ASSERT_NE(mask, nullptr);
    const float maskSide = mask->getContentSize().width;
    picture->setScale(maskSide / picture->getContentSize().width);
    eng::RefPtr<eng::Node> clipped = MyPixoUtils::addCliperSprite(nullptr, picture, mask, kAt, {0.5f, 0.5f}, 0, 0);
    ASSERT_NE(clipped, nullptr);
    clipped->setScale(kShownScale);
    drawFrame(*clipped);
    const std::vector<std::uint8_t> stencilled = renderer().readPixels(0, 0, kWidth, kHeight);
    ASSERT_EQ(rounded.size(), stencilled.size());
    ASSERT_FALSE(rounded.empty());

    // Over the head's box: the same pixels but for a thin seam along the edge; the corners cut away in both.
    const int half = int(maskSide * kShownScale / 2);
    int shown = 0, differ = 0;
    const auto at = [&](const std::vector<std::uint8_t>& rgba, int x, int y, int c) {
        return int(rgba[(std::size_t(y) * kWidth + std::size_t(x)) * 4 + std::size_t(c)]);
    };
    for (int y = int(kAt.y) - half; y < int(kAt.y) + half; ++y)
        for (int x = int(kAt.x) - half; x < int(kAt.x) + half; ++x) {
            bool same = true;
            for (int c = 0; c < 3; ++c) same = same && std::abs(at(rounded, x, y, c) - at(stencilled, x, y, c)) <= 8;
            differ += !same;
            shown += at(stencilled, x, y, 0) + at(stencilled, x, y, 1) + at(stencilled, x, y, 2) > 0;
        }
    const int box = 4 * half * half;
    EXPECT_GT(shown, box / 2) << "the photo shows inside its mask";
    EXPECT_LT(differ, box / 50) << differ << " of " << box << " pixels differ";
    for (const auto& corner : {std::pair{-1, -1}, std::pair{-1, 1}, std::pair{1, -1}, std::pair{1, 1}}) {
        const int x = int(kAt.x) + corner.first * (half - 2), y = int(kAt.y) + corner.second * (half - 2);
        for (int c = 0; c < 3; ++c) {
            EXPECT_EQ(at(rounded, x, y, c), 0) << x << "," << y;
            EXPECT_EQ(at(stencilled, x, y, c), 0) << x << "," << y;
        }
    }
}

// A stock face is a frame of a sheet: it keeps the stencil and its sheet, and masking refuses it.
TEST_F(SeatHeadPictureTest, AStockFaceKeepsTheStencilOnItsSheet) {
    eng::RefPtr<eng::Sprite> face = SeatHead::headPicture(987654, false, 1);
    eng::RefPtr<eng::Sprite> mask = eng::Sprite::createWithSpriteFrameName(SeatHead::kMask);
    ASSERT_NE(face, nullptr);
    ASSERT_NE(mask, nullptr);
    EXPECT_EQ(SeatHead::maskedPicture(*face, *mask), nullptr);
    eng::RefPtr<eng::Node> head = SeatHead::roundHead(face);
    ASSERT_NE(head, nullptr);
    EXPECT_TRUE(holdsClipping(*head));
}

// The head is the stencil's size, centred on its position, the picture clipped under the frame.
TEST_F(SeatHeadPictureTest, AProfileHeadClipsThePictureUnderTheFrame) {
    eng::SpriteFrameCache::instance().addSpriteFramesWithFile("profile_new_texture.plist");
    eng::RefPtr<eng::Node> head = ProfileHead::create(987654, true, 7, "lobby_user_head_lk.png");
    ASSERT_NE(head, nullptr);
    eng::RefPtr<eng::Sprite> stencil = eng::Sprite::createWithSpriteFrameName(ProfileHead::kStencil);
    ASSERT_NE(stencil, nullptr);
    EXPECT_EQ(head->getContentSize(), stencil->getContentSize());
    EXPECT_EQ(head->getAnchorPoint(), eng::Vec2(0.5f, 0.5f));
    EXPECT_TRUE(holdsClipping(*head));
    ASSERT_EQ(head->getChildren().size(), 2u);
    EXPECT_LT(head->getChildren()[0]->getLocalZOrder(), head->getChildren()[1]->getLocalZOrder());
}

} // namespace
} // namespace hall::table
