// The Sichuan views' test ground: the dialogs' fixture (offscreen surface, built resources, a running scene) with
// the sheets the four-seat table's tiles, desk and turning tiles are drawn from.
#pragma once

#include <eng/sprite/Sprite.h>
#include <eng/sprite/SpriteFrame.h>

#include <string>

#include "../../dialogs/DialogFixture.h"
#include "hall/sichuan/logic/FakeXLCHView.h"
#include "sichuan/logic/XLCHGameLogic.h"
#include "table/mahjong/view/TileArt.h"
#include "utils/audio/Audio.h"

namespace hall::sichuan::testing {

class SichuanSheetsTest : public hall::testing::DialogTest {
protected:
    void SetUp() override {
        DialogTest::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        for (const char* sheet :
             {"game_majiang.plist", "four_mj.plist", "xlch_game.plist", "action/xlchAnim/xlch_anim.plist"})
            eng::SpriteFrameCache::instance().addSpriteFramesWithFile(sheet);
    }
    // A table layer built in a test starts its sound preload once its load entry has waited; the preload's worker
    // must be done before the fixture takes the sounds away.
    void TearDown() override {
        waitForSoundPreload();
        DialogTest::TearDown();
    }
};

// With a game logic on the director's scheduler whose table is a fake: the views read its hand model.
class SichuanLogicTest : public SichuanSheetsTest {
protected:
    void SetUp() override {
        SichuanSheetsTest::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        XLCHGameLogic::Setup setup;
        setup.view = &view_;
        setup.scheduler = &director().getScheduler();
        setup.transport = std::make_unique<FakeTransport>(sent_);
        setup.text = [](const std::string& key) { return key; };
        setup.matchingSeconds = [] { return 30; };
        logic_ = std::make_unique<XLCHGameLogic>(std::move(setup));
    }
    void TearDown() override {
        logic_.reset();
        SichuanSheetsTest::TearDown();
    }
    XLCHGameLogicData& model() { return logic_->getGameLogicData(); }

    FakeXLCHView view_;
    std::vector<std::uint32_t> sent_;
    std::unique_ptr<XLCHGameLogic> logic_;
};

inline const eng::Sprite* faceOf(const eng::Node& tile) { return tile.getChildByTag<eng::Sprite>(mjtable::kFaceTag); }
inline std::string frameOf(const eng::Node* node) {
    const auto* sprite = dynamic_cast<const eng::Sprite*>(node);
    return sprite ? sprite->getResourceName() : std::string("<none>");
}

} // namespace hall::sichuan::testing
