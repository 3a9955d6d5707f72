// The Sichuan table views' test ground: the dialogs' fixture (offscreen surface, built resources, a running scene)
// with the Sichuan sheets and animation packs, and a game logic on the director's scheduler whose requests a fake
// connection keeps, with players seated by a helper; the nodes under test are added to the scene and removed after.
#pragma once

#include <eng/sprite/SpriteFrame.h>

#include <algorithm>

#include "../../dialogs/DialogFixture.h"
#include "app/data/GameData.h"
#include "hall/sichuan/logic/FakeXLCHView.h"
#include "sichuan/protocol/MessageIds.h"
#include "utils/audio/Audio.h"
#include "utils/ui/AnimatePacker.h"

namespace hall::sichuan::testing {

class SichuanViewTest : public hall::testing::DialogTest {
protected:
    static constexpr std::int32_t kMe = 8001;

    void SetUp() override {
        DialogTest::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        for (const char* sheet : {"xlch_game.plist", "xlch_start.plist", "xlch_hu_type_text.plist", "game_seats.plist",
                                  "profile_new_texture.plist"})
            eng::SpriteFrameCache::instance().addSpriteFramesWithFile(sheet);
        for (const char* pack : {"action/xlchAnim/xlch_hu_anima_1.xml", "action/xlchAnim/xlch_hu_anima_2.xml",
                                 "action/match_play/match_pz_head.xml", "action/gameCpgEffect/game_user_enter.xml",
                                 "action/game_seats/game_seats.xml"})
            AnimatePacker::getInstance()->loadAnimations(pack);
        GameData::getInstance()->setOffLine(false);
        XLCHGameLogic::Setup setup;
        setup.view = &view_;
        setup.scheduler = &director().getScheduler();
        setup.transport = std::make_unique<FakeTransport>(sent_);
        setup.text = [](const std::string& key) { return key; };
        setup.myUserId = kMe;
        setup.matchingSeconds = [] { return 30; };
        logic_ = std::make_unique<XLCHGameLogic>(std::move(setup));
        Audio::getInstance()->setPlayHookForTests([this](const std::string& name) { played_.push_back(name); });
    }
    void TearDown() override {
        Audio::getInstance()->setPlayHookForTests(nullptr);
        for (eng::Node* node : added_) node->removeFromParent();
        added_.clear();
        logic_.reset();
        DialogTest::TearDown();
    }

    template <class T>
    T& add(eng::RefPtr<T> node) {
        scene_->addChild(node);
        added_.push_back(node.get());
        return *node;
    }
    // A player's seat record as the server sends it.
    static MSG_GC_XLCHUserBaseInfo player(std::int32_t user, int chair, const std::string& name, bool female = false) {
        MSG_GC_XLCHUserBaseInfo record;
        record.userId = user;
        record.chair = chair;
        record.nickname = name;
        record.female = female;
        record.faceId = chair % 3;
        record.vipLevel = chair + 1;
        record.status = USER_STATUS::Seated;
        return record;
    }
    // Four players in chairs 0-3, I in `myChair`.
    void seatAll(int myChair) {
        const char* names[] = {"东风客", "南山竹", "西子湖", "北海"};
        for (int chair = 0; chair < kSeats; ++chair)
            logic_->getGameMsg()->dispatch(
                Msg::kUserEnterDesk,
                player(chair == myChair ? kMe : 9000 + chair, chair, names[chair], chair % 2).write());
    }
    std::size_t sentOf(std::uint32_t id) const {
        return static_cast<std::size_t>(std::count(sent_.begin(), sent_.end(), id));
    }
    int playedCount(const std::string& name) const {
        return static_cast<int>(std::count(played_.begin(), played_.end(), name));
    }

    FakeXLCHView view_;
    std::vector<std::uint32_t> sent_;
    std::unique_ptr<XLCHGameLogic> logic_;
    std::vector<std::string> played_;
    std::vector<eng::Node*> added_;
};

} // namespace hall::sichuan::testing
