// The round profile head of the tables' own screens.
#include "table/seats/ProfileHead.h"

#include <eng/sprite/Sprite.h>

#include <algorithm>

#include "table/seats/SeatHead.h"
#include "utils/text/Printed.h"
#include "utils/ui/Anchors.h"
#include "utils/ui/MyPixoUtils.h"

namespace hall::table {

// Builds a round portrait from a player's picture, a stencil and a frame. The caller gets a frame
// name from frame and passes it to create, which centres the clipped picture and the frame in a
// node of the stencil's size. The picture comes from SeatHead::headPicture, so these heads and the
// seats share one lookup.
std::string ProfileHead::frame(int vipKind, int goldLevel) {
    // Level 7 becomes 4 and a negative level becomes 0, so the name stays within the five frames.
    if (vipKind < 1) return printed("lobby_user_head_%d.png", std::clamp(goldLevel, 0, kTopGoldLevel));
    switch (vipKind) {
    case 2:
    case 4:
        return "lobby_user_head_lk.png";
    case 1:
    case 3:
        return "lobby_user_head_fk.png";
    case 5:
        return "lobby_user_head_ql.png";
    default:
        return "lobby_user_head_4.png";
    }
}

eng::RefPtr<eng::Node> ProfileHead::picture(std::int32_t userId, bool female, int faceId) {
    eng::RefPtr<eng::Sprite> stencil = eng::Sprite::createWithSpriteFrameName(kStencil);
    eng::RefPtr<eng::Sprite> face = SeatHead::headPicture(userId, female, faceId);
    if (!stencil || !face) return nullptr;
    // A stencil 120 wide over a picture 240 wide gives 0.5. The height follows the same factor,
    // and the floor of 1 prevents a division by zero.
    face->setScale(stencil->getContentSize().width / std::max(1.0f, face->getContentSize().width));
    return MyPixoUtils::addCliperSprite(nullptr, face, stencil, {0, 0}, anchor::kMiddle, 0, 0);
}

eng::Size ProfileHead::size() {
    eng::RefPtr<eng::Sprite> stencil = eng::Sprite::createWithSpriteFrameName(kStencil);
    return stencil ? stencil->getContentSize() : eng::Size{};
}

eng::RefPtr<eng::Node> ProfileHead::create(std::int32_t userId, bool female, int faceId, const std::string& frame) {
    const eng::Size side = size();
    eng::RefPtr<eng::Node> round = picture(userId, female, faceId);
    // A missing stencil makes the picture null as well, so a head of zero size is not built.
    if (!round) return nullptr;
    eng::RefPtr<eng::Node> head = eng::Node::create();
    head->setContentSize(side);
    head->setAnchorPoint(anchor::kMiddle);
    const eng::Vec2 middle{side.width / 2, side.height / 2};
    round->setPosition(middle);
    head->addChild(round, kPictureZ);
    MyPixoUtils::addImageWithFrameName(head.get(), frame, middle, anchor::kMiddle, kFrameZ, -1);
    return head;
}

} // namespace hall::table
