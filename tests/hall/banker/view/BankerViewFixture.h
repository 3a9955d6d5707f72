// The banker table's widgets on the dialogs' ground (offscreen surface, built resources, a running scene) with the
// table's sheets, bound to a banker logic on the director's scheduler that records what it asks of its table and
// keeps its requests; records go in through its message node as the hub hands them over.
#pragma once

#include <eng/sprite/Sprite.h>
#include <eng/sprite/SpriteFrame.h>

#include <memory>

#include "../../dialogs/DialogFixture.h"
#include "banker/logic/TTZGameLogicData.h"
#include "banker/logic/TTZGameMsg.h"
#include "banker/view/BankerTable.h"
#include "hall/banker/logic/BankerLogicFixture.h"
#include "utils/ui/AnimatePacker.h"

namespace hall::banker::testing {

class BankerViewFixture : public hall::testing::DialogTest {
protected:
    static constexpr const char* kAnimations = "action/ttzAction/ttz_tstp.xml";
    static constexpr const char* kSeatAnimations = "action/game_seats/game_seats.xml";

    void SetUp() override {
        DialogTest::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        for (const char* sheet : {"ttz_base.plist", "ttz_game_sub.plist", "com_res.plist", "com_icon.plist"})
            eng::SpriteFrameCache::instance().addSpriteFramesWithFile(sheet);
        AnimatePacker::getInstance()->loadAnimations(kAnimations);
        AnimatePacker::getInstance()->loadAnimations(kSeatAnimations);
        TTZGameLogic::Setup s;
        s.scheduler = &director().getScheduler();
        s.transport = std::make_unique<FakeTransport>(requests_);
        s.session = [] { return std::string("session-text"); };
        s.text = [](const std::string& key) { return key; };
        s.myUserId = kMe;
        s.loginSlot = &loginSlot_;
        s.roomId = [] { return kLobbyRoom; };
        s.chat = std::make_unique<RecordingChat>(chat_);
        logic_ = std::make_unique<TTZGameLogic>(view_, std::move(s));
        table_ = std::make_unique<BankerTable>(*logic_);
        unsigned next = 7;
        table_->random = [next]() mutable { return next = next * 1103515245u + 12345u; };
        root_ = eng::Node::create();
        scene_->addChild(root_);
    }
    void TearDown() override {
        if (root_) root_->removeFromParent();
        root_ = nullptr;
        AnimatePacker::getInstance()->freeAnimations(kAnimations);
        AnimatePacker::getInstance()->freeAnimations(kSeatAnimations);
        table_.reset();
        logic_.reset();
        DialogTest::TearDown();
    }

    // The felt under the widgets, for the pictures.
    void addFelt() {
        eng::RefPtr<eng::Sprite> felt = eng::Sprite::create("ttz_bg.png");
        ASSERT_NE(felt, nullptr);
        felt->setAnchorPoint({0, 0});
        root_->addChild(felt, -1);
    }
    // A widget made on the table, put on the scene and named in the table.
    template <class Widget>
    Widget& add(eng::RefPtr<Widget> widget, int z = 0) {
        EXPECT_NE(widget, nullptr);
        root_->addChild(widget, z);
        return *widget;
    }

    TTZGameLogicData& data() { return logic_->getGameLogicData(); }
    void top(std::uint32_t id, const net::Bytes& payload) { logic_->getGameMsg().receive(id, payload); }
    template <class Record>
    void send(std::uint32_t id, const Record& record) {
        top(id, record.write());
    }
    std::size_t sentOf(std::uint32_t id) const {
        return static_cast<std::size_t>(
            std::count_if(requests_.begin(), requests_.end(), [id](const auto& r) { return r.id == id; }));
    }
    // Logged in as kMe with `gold`, the table ready and the room's chips 100 ... 100,000, cap 1,000,000, floor
    // 1,000, multiplier 1.
    void atTable(std::int64_t gold = 250'000) {
        MSG_SC_TTZ_MyGameInfo info;
        info.userId = kMe;
        info.nickname = "我";
        info.gems = 36;
        info.gold = gold;
        info.vipLevel = 3;
        send(Msg::kLoginSuccess, info);
        MSG_SC_TTZ_LoginFinish finish;
        finish.roomId = 77;
        finish.roomName = "娱乐场一";
        send(Msg::kLoginFinish, finish);
        MSG_SC_TTZ_RoomConfig config;
        config.bankerMinGold = 200000;
        config.betCap = 1'000'000;
        config.betMinGold = 1000;
        config.multiplier = 1;
        config.chips = {100, 1000, 5000, 10000, 100000};
        send(Msg::kRoomConfig, config);
        view_.calls.clear();
        requests_.clear();
    }
    // Players seated at the desk, in the order given.
    void seatPlayers(const std::vector<MSG_SC_TTZ_DeskPlayer>& players) {
        net::Bytes payload;
        for (const auto& p : players) {
            const net::Bytes one = p.write();
            payload.insert(payload.end(), one.begin(), one.end());
        }
        top(Msg::kDeskPlayers, payload);
    }
    // The text shown of a label-like node (its `describe`).
    static std::string shown(const eng::Node* node) { return node ? node->describe() : std::string(); }

    FakeBankerTable view_;
    CallLog chat_;
    std::vector<bets::GameRequest> requests_;
    std::function<void()> loginSlot_;
    std::unique_ptr<TTZGameLogic> logic_;
    std::unique_ptr<BankerTable> table_;
    eng::RefPtr<eng::Node> root_;
};

} // namespace hall::banker::testing
