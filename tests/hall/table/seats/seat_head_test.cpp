// The seat head every table shares: which frame and light a head wears, which VIP badge it carries, and which
// picture stands in for a player without a cached head.
#include <gtest/gtest.h>

#include <eng/sprite/SpriteFrame.h>

#include "hall/dialogs/DialogFixture.h"
#include "table/seats/SeatHead.h"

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

} // namespace
} // namespace hall::table
