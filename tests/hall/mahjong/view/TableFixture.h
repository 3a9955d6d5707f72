// The two-player table views' test ground: the dialogs' fixture (offscreen surface, built resources, a running
// scene) with the table's sheets, and a game logic on the director's scheduler whose requests a fake connection
// keeps by request id.
#pragma once

#include <eng/sprite/SpriteFrame.h>

#include "../../dialogs/DialogFixture.h"
#include "app/data/GameData.h"
#include "hall/mahjong/logic/FakeTableView.h"

namespace hall::mahjong::testing {

class TableFixture : public hall::testing::DialogTest {
protected:
    void SetUp() override {
        DialogTest::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        for (const char* sheet : {"game_base.plist", "game_majiang.plist", "game_op.plist"})
            eng::SpriteFrameCache::instance().addSpriteFramesWithFile(sheet);
        GameData::getInstance()->setIsSiRenRoom(false);
        MJGameLogic::Setup setup;
        setup.view = &view_;
        setup.scheduler = &director().getScheduler();
        setup.transport = std::make_unique<FakeTransport>(sent_);
        setup.text = [](const std::string& key) { return key; };
        logic_ = std::make_unique<MJGameLogic>(std::move(setup));
    }
    void TearDown() override {
        logic_.reset();
        DialogTest::TearDown();
    }
    std::size_t sentOf(std::uint32_t id) const {
        return static_cast<std::size_t>(std::count(sent_.begin(), sent_.end(), id));
    }

    FakeTableView view_;
    std::vector<std::uint32_t> sent_;
    std::unique_ptr<MJGameLogic> logic_;
};

} // namespace hall::mahjong::testing
