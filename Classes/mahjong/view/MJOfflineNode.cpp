// Offline play at the table: the engine clock, the service and the opponent wired to the game logic.
#include "mahjong/view/MJOfflineNode.h"

#include <eng/scene/Director.h>

#include "app/StartSettings.h"
#include "app/data/UserData.h"
#include "mahjong/logic/MJGameLogic.h"
#include "mahjong/protocol/MessageIds.h"

namespace hall::mahjong {

namespace {
// Joins the offline service, the computer opponent and the game logic's message node into one
// playable table. Requests from the message node enter the service as chair 0 through
// DelayReceiveMessage, while the opponent's callback enters it directly through OnGameMessage as
// chair 1. Records come back through the OfflineOutput overrides: game records are split by chair,
// and login and desk records go to the message node. init must have succeeded before start or any
// override runs, since they use the pointers it fills without checking them.
constexpr int kMyChair = 0, kComputerChair = 1;
} // namespace

// The handle is also the timer's key: the first wait gets handle 1 and key "offline-1". Separate
// keys let several waits run at once, and cancel can rebuild the key from the handle alone. A
// negative delay is raised to 0.
OfflineScheduler::Handle EngineOfflineScheduler::after(double seconds, std::function<void()> task) {
    const Handle handle = next_++;
    timers_.scheduleOnce(
        keyOf(handle), [task = std::move(task)](float) { task(); }, static_cast<float>(seconds > 0 ? seconds : 0));
    return handle;
}

void EngineOfflineScheduler::cancel(Handle handle) { timers_.unschedule(keyOf(handle)); }

bool MJOfflineNode::init(MJGameLogic* logic, MJTableView* view) {
    if (!logic) return false;
    logic_ = logic;
    view_ = view;
    UserData& me = *UserData::getInstance();
    OfflineUser user{.id = static_cast<std::int32_t>(me.getId()),
                     .nickname = me.getNickname(),
                     .seatNickname = me.getNickname(),
                     .female = me.getGender() != 0, // the player data's gender: 0 a man
                     .gems = me.getGem(),
                     .faceId = me.getSysFaceID()};
    scheduler_ = std::make_unique<EngineOfflineScheduler>(eng::Director::instance().getScheduler());
    random_ = std::make_unique<RandomSource>(RandomSource::fromSeed(startSettings().seed));
    service_ = std::make_unique<MJGameOfflineService>(*this, *scheduler_, *random_, std::move(user));
    // The service must already exist here: getQiHuFan() is read from it at once, and the callback
    // later reaches it through this.
    player_ = std::make_unique<MJGameOfflinePlayer>(
        *scheduler_, *random_,
        [this](std::uint32_t id, net::ByteSpan request) { service_->OnGameMessage(kComputerChair, id, request); },
        service_->getQiHuFan(), kComputerChair);
    // The callback holds a raw this, so the destructor has to take it out of the message node
    // again.
    logic_->getGameMsg()->setOfflineInput(
        [this](std::uint32_t id, net::ByteSpan request) { service_->DelayReceiveMessage(kMyChair, id, request); });
    return true;
}

MJOfflineNode::~MJOfflineNode() {
    // The service and the opponent go before their clock; the message node must not reach them any more.
    if (MJGameLogic* logic = logic_)
        if (MJGameMsg* msg = logic->getGameMsg()) msg->setOfflineInput(nullptr);
    player_.reset();
    service_.reset();
}

void MJOfflineNode::gameRecord(int chair, net::ByteSpan record) {
    if (chair == kComputerChair) {
        player_->gamePlayingMsg(record);
        return;
    }
    logic_->getGameMsg()->dispatch(Msg::kGame, record);
}

void MJOfflineNode::loginSuccess(net::ByteSpan record) { logic_->getGameMsg()->dispatch(Msg::kLoginSuccess, record); }

void MJOfflineNode::userEnterDesk(net::ByteSpan record) { logic_->getGameMsg()->dispatch(Msg::kUserEnterDesk, record); }

void MJOfflineNode::sceneFree(net::ByteSpan record) { logic_->getGameMsg()->dispatch(Msg::kGame, record); }

void MJOfflineNode::loginFinished() { logic_->getGameMsg()->dispatch(Msg::kLoginFinished, LoginFinished{}.write()); }

void MJOfflineNode::seatChanged(int chair, std::int64_t gold, std::int32_t gems, std::int32_t wins) {
    if (!view_) return;
    // The view is given a user id, not a chair, so chair 0 becomes the player's own id and another
    // chair the configured computerId.
    const std::int32_t userId =
        chair == kMyChair ? static_cast<std::int32_t>(UserData::getInstance()->getId()) : service_->config().computerId;
    view_->seatShowGold(userId, gold, gems, wins);
}

} // namespace hall::mahjong
