// The round profile head of the tables' own screens.
#include "table/seats/ProfileHead.h"

#include <eng/sprite/Sprite.h>

#include <algorithm>

#include "table/seats/SeatHead.h"
#include "utils/text/Printed.h"
#include "utils/ui/Anchors.h"
#include "utils/ui/MyPixoUtils.h"

namespace hall::table {

namespace {
enum HeadZ : int { kPicture = 8, kFrame = 9 };
} // namespace

std::string ProfileHead::frame(int vipKind, int goldLevel) {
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

eng::RefPtr<eng::Node> ProfileHead::create(std::int32_t userId, bool female, int faceId, const std::string& frame) {
    eng::RefPtr<eng::Sprite> stencil = eng::Sprite::createWithSpriteFrameName(kStencil);
    eng::RefPtr<eng::Sprite> picture = SeatHead::headPicture(userId, female, faceId);
    if (!stencil || !picture) return nullptr;
    picture->setScale(stencil->getContentSize().width / std::max(1.0f, picture->getContentSize().width));
    eng::RefPtr<eng::Node> head = eng::Node::create();
    head->setContentSize(stencil->getContentSize());
    head->setAnchorPoint(anchor::kMiddle);
    const eng::Vec2 middle{stencil->getContentSize().width / 2, stencil->getContentSize().height / 2};
    MyPixoUtils::addCliperSprite(head.get(), picture, stencil, middle, anchor::kMiddle, 0, HeadZ::kPicture);
    MyPixoUtils::addImageWithFrameName(head.get(), frame, middle, anchor::kMiddle, HeadZ::kFrame, -1);
    return head;
}

} // namespace hall::table
