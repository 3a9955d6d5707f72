// The two-player table views' test ground: the dialogs' fixture (offscreen surface, built resources, a running
// scene) with the table's sheets, and a game logic on the director's scheduler whose requests a fake connection
// keeps by request id; and a whole offline table built on it.
#pragma once

#include <eng/sprite/SpriteFrame.h>

#include "../../dialogs/DialogFixture.h"
#include "app/data/GameData.h"
#include "hall/mahjong/logic/FakeTableView.h"
#include "mahjong/view/MJGameLayer.h"
#include "utils/audio/Audio.h"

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

// The offline table, built: its offline service and computer opponent run on the director's scheduler.
class OfflineTableFixture : public TableFixture {
protected:
    void SetUp() override {
        TableFixture::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        GameData::getInstance()->setOffLine(true);
        table_ = MJGameLayer::create();
        scene_->addChild(table_);
        step(0.6f); // the table builds itself a quarter of a second after it is made
        ASSERT_TRUE(table_->getInitFinish());
    }
    void TearDown() override {
        if (table_) table_->removeFromParent();
        table_ = nullptr;
        GameData::getInstance()->setOffLine(false);
        // The table's sounds load on a worker of their own: let it finish while the resources are still there.
        waitForSoundPreload();
        TableFixture::TearDown();
    }

    eng::RefPtr<MJGameLayer> table_;
};

} // namespace hall::mahjong::testing
