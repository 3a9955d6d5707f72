// The banker table's chip and tile pictures.
#include "banker/view/cards/TTAdaa.h"

#include <algorithm>

#include <eng/text/BitmapLabel.h>

#include "table/bets/cloth/ClothRules.h"
#include "utils/text/MYStringUtils.h"
#include "utils/text/Printed.h"
#include "utils/ui/Anchors.h"

namespace hall::banker {

namespace {
// Maps gold amounts, chip indexes and tile bytes to sprite frames and composes the pictures made
// of several parts. The chip getters by gold first find the index and then share the path of the
// getters by index. Nothing is kept between calls: each sprite is new and belongs to the caller,
// and a single picture can come back null if its frame is missing.
eng::RefPtr<eng::Sprite> frame(const std::string& name) { return eng::Sprite::createWithSpriteFrameName(name); }
// An index outside the table still gets a picture, -1 the first and 12 the tenth, whereas
// getChipGold() answers 0 for it.
int pictureNumber(int index) { return std::clamp(index, 0, TTAdaa::kChipCount - 1) + 1; }
} // namespace

std::int32_t TTAdaa::getChipGold(int index) {
    return index >= 0 && index < kChipCount ? kChipGold[static_cast<std::size_t>(index)] : 0;
}

int TTAdaa::chipIndexByGold(std::int64_t gold) {
    // Searches from the largest down, so the first hit is the right one: 3000 passes over 5000 and
    // stops at 2000, index 3. Index 0 needs no test, being the answer for whatever is left.
    for (int index = kChipCount - 1; index > 0; --index)
        if (gold >= kChipGold[static_cast<std::size_t>(index)]) return index;
    return 0;
}

eng::RefPtr<eng::Sprite> TTAdaa::getBigChipByGold(std::int64_t gold) { return getBigChipByIndx(chipIndexByGold(gold)); }

eng::RefPtr<eng::Sprite> TTAdaa::getBigChipByIndx(int index) { return frame(printed(kBigChip, pictureNumber(index))); }

std::string TTAdaa::getSmallChipPngByGold(std::int64_t gold) { return getSmallChipPngByIndx(chipIndexByGold(gold)); }

eng::RefPtr<eng::Sprite> TTAdaa::getSmallChipByGold(std::int64_t gold) { return frame(getSmallChipPngByGold(gold)); }

std::string TTAdaa::getSmallChipPngByIndx(int index) { return printed(kSmallChip, pictureNumber(index)); }

eng::RefPtr<eng::Sprite> TTAdaa::getSmallChipByIndx(int index) { return frame(getSmallChipPngByIndx(index)); }

eng::RefPtr<eng::Sprite> TTAdaa::getMJCardNormalBack() { return frame(kTileBack); }

eng::RefPtr<eng::Sprite> TTAdaa::getMJCardNormal(std::uint8_t tile) {
    if (tile == 0) return getMJCardNormalBack();
    eng::RefPtr<eng::Sprite> blank = frame(kTileBlank);
    if (!blank) return nullptr;
    // If the face is missing, the blank tile is returned alone. The face is a child of the blank,
    // so the tile moves and scales as one.
    if (eng::RefPtr<eng::Sprite> face = frame(printed(kTileFace, static_cast<int>(tile)))) {
        face->setAnchorPoint(anchor::kMiddleBottom);
        face->setPosition(blank->getContentSize().width / 2, kFaceY);
        blank->addChild(face);
    }
    return blank;
}

eng::RefPtr<eng::Sprite> TTAdaa::getMJCardSmallBack() { return frame(kWallBack); }

std::vector<int> TTAdaa::splitGold(std::int64_t amount, std::size_t limit) {
    std::vector<bets::ChipValue> largestFirst;
    // The split is given the values in falling order, so each carries its own index along. The
    // runs are then spread into single chips: 1700 gives 2, 1, 0, 0, which is 1000, 500, 100 and
    // 100.
    for (int index = kChipCount - 1; index >= 0; --index)
        largestFirst.push_back({kChipGold[static_cast<std::size_t>(index)], index});
    std::vector<int> chips;
    for (const bets::ChipRun& run : bets::splitAmount(amount, largestFirst, static_cast<std::int64_t>(limit)))
        chips.insert(chips.end(), static_cast<std::size_t>(run.count), run.index);
    return chips;
}

std::string TTAdaa::grouped(std::int64_t amount) { return StringFormat::intsert(amount, 3, ","); }

eng::RefPtr<eng::Node> TTAdaa::getSignedGold(std::int64_t amount) {
    // Zero counts as no gain and takes the minus picture and the loss font.
    const bool gain = amount > 0;
    // The picture carries the sign, so -1500 is written as the minus picture and "1,500".
    const std::int64_t shown = amount < 0 ? -amount : amount;
    eng::RefPtr<eng::Sprite> sign = frame(gain ? kGainSign : kLossSign);
    eng::RefPtr<eng::BitmapLabel> number = eng::BitmapLabel::create(grouped(shown), gain ? kGainFont : kLossFont);
    eng::RefPtr<eng::Node> pair = eng::Node::create();
    pair->setAnchorPoint(anchor::kMiddle);
    pair->setCascadeOpacityEnabled(true);
    float width = 0, height = 0;
    for (eng::Node* part : {static_cast<eng::Node*>(sign.get()), static_cast<eng::Node*>(number.get())}) {
        // A missing part takes no width, so the other one closes up to the left edge.
        if (!part) continue;
        part->setAnchorPoint(anchor::kBottomLeft);
        part->setPosition(width, 0);
        width += part->getContentSize().width;
        height = std::max(height, part->getContentSize().height);
    }
    if (sign) pair->addChild(sign);
    if (number) pair->addChild(number);
    // The middle anchor works from this size; without it the pair would hang to the right of and
    // above its position.
    pair->setContentSize({width, height});
    return pair;
}

} // namespace hall::banker
