// The help's and the history's tile pictures.
#include "wheel/view/dialogs/BenzTiles.h"

#include <eng/sprite/Sprite.h>

#include "utils/ui/Anchors.h"
#include "utils/ui/MyPixoUtils.h"

namespace hall::wheel {

// Makes a tile node from the kind's dark picture. A kind without a small picture gets that sprite
// alone; the others get the ground with the picture centred on it as a child. A missing ground
// also gives null.
eng::RefPtr<eng::Node> getCardSprite(CAR_TYPE type) {
    const CarKind* kind = carKind(type);
    if (!kind) return nullptr;
    if (!kind->small) return eng::Sprite::createWithSpriteFrameName(kind->dark);
    eng::RefPtr<eng::Sprite> ground = eng::Sprite::createWithSpriteFrameName(kTileGround);
    if (!ground) return nullptr;
    const eng::Size size = ground->getContentSize();
    MyPixoUtils::addImageWithFrameName(ground.get(), kind->dark, {size.width / 2, size.height / 2}, anchor::kMiddle, 1,
                                       -1);
    return ground;
}

} // namespace hall::wheel
