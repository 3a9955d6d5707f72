// The one builder of tile sprites from placements.
#include "table/mahjong/view/TileArt.h"

namespace hall::mjtable {

// Builds tile sprites by laying a face, as a tagged child, on a base frame. A tile code is first
// turned into frame names by framesOf, then buildTile makes the base and dressTile flips, scales
// and covers it. The old face goes first, so an empty or missing face leaves the base bare.
void layFace(eng::Sprite& base, const FacePlacement& placement, const std::string& face) {
    base.removeChildByTag(kFaceTag);
    if (face.empty()) return;
    eng::RefPtr<eng::Sprite> picture = eng::Sprite::createWithSpriteFrameName(face);
    if (!picture) return;
    picture->setAnchorPoint(placement.anchor);
    // The width is the base's unscaled one: at.x 2 with share 0.5 on a base 60 wide gives x = 32.
    picture->setPosition(placement.at.x + placement.widthShare * base.getContentSize().width, placement.at.y);
    picture->setScale(placement.scale.x, placement.scale.y);
    picture->setSkewX(placement.skew.x);
    picture->setSkewY(placement.skew.y);
    picture->setRotation(placement.rotation);
    base.addChild(picture, placement.z, kFaceTag);
}

void dressTile(eng::Sprite& base, const TilePlacement& placement, const std::string& face) {
    base.setFlippedX(placement.mirror);
    // A scale of 1 is not applied, so a base that already has another scale keeps it.
    if (placement.scale != 1) base.setScale(placement.scale);
    layFace(base, placement.face, face);
}

eng::RefPtr<eng::Sprite> buildTile(const TilePlacement& placement, const std::string& face) {
    eng::RefPtr<eng::Sprite> base = eng::Sprite::createWithSpriteFrameName(placement.frame);
    if (!base) return nullptr;
    dressTile(*base, placement, face);
    return base;
}

// Code 0 without a back frame goes to the namer like any other code; a null namer gives no face.
TileFrames framesOf(const TilePlacement& placement, std::uint8_t code, FaceNamer faces) {
    if (code == 0 && !placement.backFrame.empty()) return {placement.backFrame, {}};
    return {placement.frame, faces ? faces(placement.face.size, code) : std::string()};
}

eng::RefPtr<eng::Sprite> buildTile(const TilePlacement& placement, std::uint8_t code, FaceNamer faces) {
    const TileFrames frames = framesOf(placement, code, faces);
    if (frames.base == placement.frame) return buildTile(placement, frames.face);
    // The back is built from a copy with only the frame swapped, so it keeps the placement's flip
    // and scale.
    TilePlacement back = placement;
    back.frame = frames.base;
    return buildTile(back, std::string());
}

} // namespace hall::mjtable
