// The two chips of the betting tables: a chip button of the tray, which shows a chip of one value and marks the
// selected one with a pulsing light, and a chip lying on an area, which remembers whose bet it is part of. A chip's
// value index is its value's place in the room's chip list; it also picks the picture (number index + 1).
#pragma once

#include <eng/scene/Node.h>
#include <eng/sprite/Sprite.h>

#include <cstdint>
#include <string>

namespace hall::bets {

class ClothChipButton : public eng::Node {
public:
    static constexpr const char* kPicture = "sgj_chip_d_%02d.png";
    static constexpr const char* kLight = "ttz_chip_d_light.png";
    static constexpr float kLightDrop = 6, kSelectedScale = 1.2f, kScaleTime = 0.2f;
    static constexpr std::uint8_t kLightLow = 100;
    static constexpr int kScaleAction = 7;

    static eng::RefPtr<ClothChipButton> create(std::int64_t gold, std::int32_t index) {
        return eng::make<ClothChipButton>(gold, index);
    }
    using eng::Node::init;
    bool init(std::int64_t gold, std::int32_t index);

    std::int32_t getIndex() const { return index_; }
    void setIndex(std::int32_t index) { index_ = index; }
    std::int64_t getGold() const { return gold_; }
    void setGold(std::int64_t gold) { gold_ = gold; }
    bool getIsSelected() const { return selected_; }
    void setIsSelected(bool selected) { selected_ = selected; }
    // Marks or unmarks the button: it grows to 1.2 or back to 1 and its light shows only while selected.
    void setSelected(bool selected);
    const eng::Node* light() const { return light_; }

private:
    std::int32_t index_ = 0;
    std::int64_t gold_ = 0;
    bool selected_ = false;
    eng::Sprite* light_ = nullptr;
};

class ClothChip : public eng::Node {
public:
    static constexpr const char* kPicture = "sgj_chip_x_%02d.png";
    static constexpr std::uint32_t kOutsider = 0xFFFFFFFFu; // a chip of the players without a seat

    static eng::RefPtr<ClothChip> create(std::uint32_t userId, std::int32_t area, std::int64_t gold,
                                         std::int32_t index) {
        return eng::make<ClothChip>(userId, area, gold, index);
    }
    using eng::Node::init;
    bool init(std::uint32_t userId, std::int32_t area, std::int64_t gold, std::int32_t index);

    std::uint32_t getUserId() const { return userId_; }
    void setUserId(std::uint32_t id) { userId_ = id; }
    std::int32_t getXZArea() const { return area_; }
    void setXZArea(std::int32_t area) { area_ = area; }
    std::int64_t getGold() const { return gold_; }
    void setGold(std::int64_t gold) { gold_ = gold; }
    std::int32_t getIndex() const { return index_; }
    void setIndex(std::int32_t index) { index_ = index; }
    // What this chip's landing adds to the shown sums: its value, and on the last chip of a bet whatever the
    // pictures of that bet left over, so the shown sums end at the accepted amounts.
    std::int64_t getCredit() const { return credit_; }
    void setCredit(std::int64_t credit) { credit_ = credit; }

    // The picture of a value index: number index + 1, the last of the ten painted chips for a room of more.
    static constexpr std::int32_t kPictures = 10;
    static std::string pictureFor(const char* pattern, std::int32_t index);

private:
    std::uint32_t userId_ = kOutsider;
    std::int32_t area_ = 0;
    std::int64_t gold_ = 0;
    std::int32_t index_ = 0;
    std::int64_t credit_ = 0;
};

} // namespace hall::bets
