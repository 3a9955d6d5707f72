// The Sichuan table layer built whole on the dialogs' fixture (offscreen surface, built resources, a running scene):
// made and added at set-up, its loading waited for by the tests that need the table bound to its logic (or by the
// loaded and playing tables' set-ups), and taken away after its sounds have loaded. The sounds it plays are kept by
// name.
#pragma once

#include <string>
#include <vector>

#include "../../dialogs/DialogFixture.h"
#include "app/data/GameData.h"
#include "sichuan/logic/XLCHGameLogic.h"
#include "sichuan/view/XLCHGameLayer.h"
#include "utils/audio/Audio.h"

namespace hall::sichuan::testing {

// Tiles of a suit by rank, for the hands the tests deal.
constexpr std::uint8_t w(int rank) { return tileOf(Suit::kCharacters, rank); }
constexpr std::uint8_t t(int rank) { return tileOf(Suit::kBamboo, rank); }
constexpr std::uint8_t d(int rank) { return tileOf(Suit::kDots, rank); }

class SichuanBuiltTable : public hall::testing::DialogTest {
protected:
    void SetUp() override {
        DialogTest::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        GameData::getInstance()->normalEntrySetting(10);
        table_ = XLCHGameLayer::create();
        scene_->addChild(table_);
        Audio::getInstance()->setPlayHookForTests([this](const std::string& name) { played_.push_back(name); });
    }
    void TearDown() override {
        Audio::getInstance()->setPlayHookForTests(nullptr);
        if (table_) table_->removeFromParent();
        table_ = nullptr;
        waitForSoundPreload();
        DialogTest::TearDown();
    }
    // Waits for the table's sheets and packs; the table then builds its children and binds its logic.
    void setUpTable() {
        stepUntil([this] { return table_->getInitFinish(); });
        ASSERT_TRUE(table_->getInitFinish());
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

// The table loaded and its loading overlay gone, its own game logic bound.
class SichuanLoadedTable : public SichuanBuiltTable {
protected:
    void SetUp() override {
        SichuanBuiltTable::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        setUpTable();
        if (HasFatalFailure()) return;
        table_->loadingDismiss();
        logic_ = table_->getGameLogic();
        ASSERT_NE(logic_, nullptr);
    }
};

// The loaded table with its logic in a hand.
class SichuanPlayingTable : public SichuanLoadedTable {
protected:
    void SetUp() override {
        SichuanLoadedTable::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        logic_->setGameStatus(XLCHGameStatus::kPlaying);
    }
};

} // namespace hall::sichuan::testing
