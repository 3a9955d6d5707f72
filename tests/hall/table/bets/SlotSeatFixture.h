// A ten-place seat layer of a betting table on the test ground: the game's hooks answered from fields the test sets
// (who I am, the round's banker, my held-back bets) and recorded (profiles, banker queue, toasts, sounds, head
// requests), the tables' sheets loaded.
#pragma once

#include <eng/sprite/SpriteFrame.h>
#include <gtest/gtest.h>

#include "../../dialogs/DialogFixture.h"
#include "table/bets/seats/SlotSeatLayer.h"
#include "utils/ui/AnimatePacker.h"

namespace hall::bets::testing {

inline BetPlayer betPlayer(std::int32_t id, std::int64_t gold = 123'456, std::uint8_t tag = 0) {
    BetPlayer p;
    p.userId = id;
    p.nickname = "玩家" + std::to_string(id);
    p.tag = tag;
    p.faceId = 1;
    p.vipLevel = 2;
    p.gems = 12'345;
    p.gold = gold;
    return p;
}

inline std::string shown(const eng::Node* node) { return node ? node->describe() : std::string(); }

class SlotSeatTest : public hall::testing::DialogTest {
protected:
    static constexpr const char* kFrameLights = "action/game_seats/game_seats.xml";
    void SetUp() override {
        DialogTest::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        for (const char* sheet : {"ttz_base.plist", "ttz_game_sub.plist", "com_res.plist", "benz.plist", "ybao.plist"})
            eng::SpriteFrameCache::instance().addSpriteFramesWithFile(sheet);
        AnimatePacker::getInstance()->loadAnimations(kFrameLights);
    }
    void TearDown() override {
        if (layer_) layer_->removeFromParent();
        layer_ = nullptr;
        AnimatePacker::getInstance()->freeAnimations(kFrameLights);
        DialogTest::TearDown();
    }
    SlotSeatHooks hooks() {
        SlotSeatHooks h;
        h.isMe = [this](std::int32_t id) { return id > 0 && id == me; };
        h.banker = [this] { return banker; };
        h.openProfile = [this](std::int32_t id, std::int64_t gold) { profiles.push_back({id, gold}); };
        h.openBankerQueue = [this] { ++queueOpened; };
        h.toast = [this](const std::string& text, int) { toasts.push_back(text); };
        h.ownHeldBack = [this] { return heldBack; };
        return h;
    }
    SeatServices services() {
        SeatServices s;
        s.random = [] { return 1u; };
        s.sound = [this](const std::string& name) { sounds.push_back(name); };
        s.headRequest = [this](std::int32_t id) { heads.push_back(id); };
        s.headIdle = [] { return false; };
        s.listenForHeads = false;
        return s;
    }
    // Puts a layer made by the test on the scene and keeps it.
    template <class Layer>
    Layer& place(eng::RefPtr<Layer> layer) {
        EXPECT_NE(layer, nullptr);
        layer_ = layer;
        scene_->addChild(layer);
        return *layer;
    }
    // The user ids of slots 0 to 7, 0 for an empty slot.
    std::vector<std::int32_t> seated() const {
        std::vector<std::int32_t> ids;
        for (int i = 0; i < SlotSeatLayout::kSeats; ++i) {
            const SlotSeat* seat = layer_->slot(i);
            ids.push_back(seat ? seat->getUserId() : 0);
        }
        return ids;
    }
    // The figure of a new banker flying in, when one flies.
    SlotSeat* figure() const { return layer_->getChildByTag<SlotSeat>(SlotSeatLayer::Tag::Figure); }

    std::int32_t me = 0;
    BetPlayer banker;
    std::int64_t heldBack = 0;
    std::vector<std::pair<std::int32_t, std::int64_t>> profiles;
    int queueOpened = 0;
    std::vector<std::string> toasts;
    std::vector<std::string> sounds;
    std::vector<std::int32_t> heads;
    eng::RefPtr<SlotSeatLayer> layer_;
};

} // namespace hall::bets::testing
