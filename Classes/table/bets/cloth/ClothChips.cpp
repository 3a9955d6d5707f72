// The chip button of the tray and the chip lying on an area.
#include "table/bets/cloth/ClothChips.h"

#include <eng/action/Actions.h>

#include <algorithm>

#include "utils/text/Printed.h"
#include "utils/ui/Anchors.h"

namespace hall::bets {

namespace {

// A picture at the middle of the node, which takes its size and stands on its middle.
eng::Sprite* dress(eng::Node& node, const std::string& picture) {
    // A missing picture gives null and leaves the node unchanged, which makes the callers' init
    // fail. The returned pointer is not owning; the node keeps the sprite as its child.
    eng::RefPtr<eng::Sprite> face = eng::Sprite::createWithSpriteFrameName(picture);
    if (!face) return nullptr;
    node.setContentSize(face->getContentSize());
    node.setAnchorPoint(anchor::kMiddle);
    face->setPosition(face->getContentSize().width / 2, face->getContentSize().height / 2);
    eng::Sprite* raw = face.get();
    node.addChild(face);
    return raw;
}

} // namespace

std::string ClothChip::pictureFor(const char* pattern, std::int32_t index) {
    // Indexes count from 0 and picture numbers from 1, so index 0 takes picture 1. An index below
    // 0 also takes the first picture, and one past the end takes the last.
    return printed(pattern, std::clamp(index, 0, kPictures - 1) + 1);
}

bool ClothChipButton::init(std::int64_t gold, std::int32_t index) {
    if (!eng::Node::init()) return false;
    selected_ = false;
    gold_ = gold;
    index_ = index;
    eng::Sprite* face = dress(*this, ClothChip::pictureFor(kPicture, index));
    if (!face) return false;
    eng::RefPtr<eng::Sprite> light = eng::Sprite::createWithSpriteFrameName(kLight);
    if (!light) return false;
    light->setAnchorPoint(anchor::kMiddle);
    light->setPosition(face->getPosition() - eng::Vec2(0, kLightDrop));
    // The pulse lasts one second a round and is started once here; selecting only shows or hides
    // the light.
    light->runAction(eng::RepeatForever::create(eng::Sequence::create(
        eng::DelayTime::create(0.2f), eng::FadeTo::create(0.3f, 255), eng::FadeTo::create(0.5f, kLightLow))));
    light->setVisible(false);
    light_ = light.get();
    addChild(light, 1);
    return true;
}

void ClothChipButton::setSelected(bool selected) {
    selected_ = selected;
    // Only the running scale is stopped, by its tag, so a slide moving the button at the same time
    // goes on.
    stopActionByTag(kScaleAction);
    eng::Action* scale = runAction(eng::ScaleTo::create(kScaleTime, selected ? kSelectedScale : 1.0f));
    scale->setTag(kScaleAction);
    light_->setVisible(selected);
}

bool ClothChip::init(std::uint32_t userId, std::int32_t area, std::int64_t gold, std::int32_t index) {
    if (!eng::Node::init()) return false;
    userId_ = userId;
    area_ = area;
    gold_ = gold;
    // The index is kept as given; only the choice of picture limits it.
    index_ = index;
    // The credit starts equal to the chip's own value but is held apart from it, so the two can
    // differ later.
    credit_ = gold;
    return dress(*this, pictureFor(kPicture, index)) != nullptr;
}

} // namespace hall::bets
