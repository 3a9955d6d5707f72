// The Sichuan table layer built and loaded as the player meets it: its sheets and packs loaded behind the loading
// overlay, its own game logic bound, the overlay gone; the sounds it plays are kept by name.
#pragma once

#include <string>
#include <vector>

#include "../../dialogs/DialogFixture.h"
#include "app/data/GameData.h"
#include "sichuan/logic/XLCHGameLogic.h"
#include "sichuan/view/XLCHGameLayer.h"
#include "utils/audio/Audio.h"

namespace hall::sichuan::testing {

class SichuanBuiltTableTest : public hall::testing::DialogTest {
protected:
    void SetUp() override {
        DialogTest::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        GameData::getInstance()->normalEntrySetting(10);
        table_ = XLCHGameLayer::create();
        scene_->addChild(table_);
        for (int i = 0; i < 300 && !table_->getInitFinish(); ++i) step(0.05f);
        ASSERT_TRUE(table_->getInitFinish());
        table_->loadingDismiss();
        logic_ = table_->getGameLogic();
        ASSERT_NE(logic_, nullptr);
        Audio::getInstance()->setPlayHookForTests([this](const std::string& name) { played_.push_back(name); });
    }
    void TearDown() override {
        Audio::getInstance()->setPlayHookForTests(nullptr);
        if (table_) table_->removeFromParent();
        table_ = nullptr;
        waitForSoundPreload();
        DialogTest::TearDown();
    }
    XLCHGameLogicData& model() { return logic_->getGameLogicData(); }
    // The hand under way: the server's records of play are taken from here on.
    void inPlay() {
        logic_->setGameStatus(XLCHGameStatus::kPlaying);
        model().phase = HandPhase::kPlayFrom;
    }

    eng::RefPtr<XLCHGameLayer> table_;
    XLCHGameLogic* logic_ = nullptr;
    std::vector<std::string> played_;
};

} // namespace hall::sichuan::testing
