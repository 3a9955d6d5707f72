// Tile pictures as nodes.
#include "mahjong/view/MJTileArt.h"

#include "table/TileSprite.h"

namespace hall::mahjong {

eng::RefPtr<eng::Sprite> pictureNode(const TilePicture& picture) {
    eng::RefPtr<eng::Sprite> body = eng::Sprite::createWithSpriteFrameName(picture.body);
    if (!body) return nullptr;
    if (!picture.face.empty())
        if (eng::RefPtr<eng::Sprite> face = eng::Sprite::createWithSpriteFrameName(picture.face)) {
            face->setAnchorPoint({0.5f, 0});
            face->setPosition(body->getContentSize().width / 2, picture.faceY);
            body->addChild(face, 0, table::TileSprite::kFaceTag);
        }
    if (picture.scale != 1) body->setScale(picture.scale);
    return body;
}

eng::RefPtr<eng::Sprite> tileNode(TileFamily family, std::uint8_t code) {
    return pictureNode(MJCard::cardPicture(family, code));
}

eng::RefPtr<eng::Sprite> backNode(TileBack back) { return pictureNode(MJCard::backPicture(back)); }

} // namespace hall::mahjong
