// The seats of the two-player table: the two seat panels (mine, view 0, and the opponent's, view 1), which the game
// logic fills as players sit down, change status and win or lose gold, the moves of both between the middle of the
// table and their corners, the flourishes of a player sitting down and of a hand starting, and the partner search:
// while I sit ready alone, the empty seat shows candidates' heads sliding past until someone sits down.
#pragma once

#include <eng/scene/Node.h>

#include <array>
#include <functional>
#include <memory>
#include <vector>

#include "mahjong/protocol/TableRecords.h"
#include "mahjong/view/seats/MJGameUser.h"
#include "table/seats/SeatSet.h"

namespace hall {
class CCProtocol;
}

namespace hall::mahjong {

class MJGameLayer;
class MJGameLogic;

class MJGameUserManage : public eng::Node {
public:
    enum Tag : int { kSeat = 1, kEffect = 10, kProvidePanel = 20 }; // a seat and an effect: + view
    enum ProvideTag : int {
        kProvideClip = 30,
        kProvideHead = 31,
        kProvideName = 32,
        kProvideUpper = 33,
        kProvideGold = 34
    };
    static constexpr int kSeatZ = 6, kEffectZ = 8, kProvideZ = 8;
    static constexpr const char* kMoveParticle = "action/game_loading/game_user_provide.plist";
    static constexpr const char* kEntryAnimation = "game_user_enter";
    static constexpr const char* kAnimationFile = "action/game_seats/game_seats.xml";
    static constexpr const char* kProvideSocket = "game_user_head_bg_0.png";
    static constexpr const char* kProvideFrame = "game_user_head_box_1.png";
    static constexpr float kEffectMoveSeconds = 0.25f;
    static constexpr int kProvideWaitTicks = 2;
    static constexpr float kProvideTick = 1.0f;
    // The slide of a candidate's head through the mask, 0.75 s in all.
    static constexpr float kSlideInSeconds = 0.4f, kSlideInRate = 3, kSlideIn = -58, kSettle = 4, kSettleSeconds = 0.1f,
                           kPauseSeconds = 0.1f, kSlideOut = -54, kSlideOutSeconds = 0.15f, kSlideStartX = 54;
    static constexpr std::size_t kProvideNameBytes = 31;

    static eng::RefPtr<MJGameUserManage> create() { return eng::make<MJGameUserManage>(); }
    bool init() override;
    ~MJGameUserManage() override;

    virtual MJGameLayer* getParentLayer() const { return parent_; }
    virtual void setParentLayer(MJGameLayer* layer) { parent_ = layer; }
    MJGameLogic* getGameLogic() const { return logic_; }
    void setGameLogic(MJGameLogic* logic) { logic_ = logic; }
    // How a head picture is fetched (by default the hall's HTTP head download, forced afresh).
    void setHeadRequest(std::function<void(int userId)> request) { headRequest_ = std::move(request); }
    // Where a seat's touch area is told to follow its panel.
    void setTouchAreaMove(std::function<void(int view, eng::Vec2)> move) { touchAreaMove_ = std::move(move); }

    MJGameUser* getUserByViewID(int view) const;
    MJGameUser* getUserByChairID(int chair) const;
    MJGameUser* getUserByUserID(std::int32_t userId) const;

    void playerEntry(const MSG_GC_UserBaseInfo& player);
    void playerChangeStatus(int chair, USER_STATUS status);
    void setBankerChairId(int chair);
    void userToMiddle(bool middle, bool animate);
    void gameStart();
    void gameEnd() { userToMiddle(true, false); }
    void gameContinue();
    void clearGameStatus();
    void clear();
    void userMoveEffect(int view, eng::Vec2 from, eng::Vec2 to);
    void userEntryEffect(int view, eng::Vec2 point);
    // A head picture was saved: the notice's second word names its user.
    void downUserHeadRsp(CCProtocol* notice);

    // --- the partner search ---
    void checkProvideWaitStatus();
    void ProvideTimeRun();
    void providePlayerEffectStart();
    void providePlayerEffectRun();
    void providePlayerEffectStop() { removeChildByTag(kProvidePanel); }
    eng::RefPtr<eng::Node> getProvidePlayerHead(std::uint32_t userId, bool female, std::int32_t faceId) const;
    void provideUserDataStart();
    void provideUserDataItem(const UserProvideInfo* player);
    void provideUserDataEnd() {}
    void clearProvideUserList() { candidates_.clear(); }
    int getProvideUserNum() const { return static_cast<int>(candidates_.size()); }
    const UserProvideInfo* getProvideUserInfo(int index) const;
    int getProvideIndex() const { return provideIndex_; }
    int getProvideCountdown() const { return provideCountdown_; }
    bool isProvideWaiting() const { return isScheduled(kProvideTimerKey); }

private:
    static constexpr const char* kProvideTimerKey = "MJGameUserManage.provide";
    void followTouchArea(int view);
    bool meChangingDesk() const;
    void startHeadSlide(eng::Node& head);
    void showCandidate(eng::Node& panel, const UserProvideInfo& candidate);
    void stopProvideTick() { unschedule(kProvideTimerKey); }

    MJGameLayer* parent_ = nullptr;
    MJGameLogic* logic_ = nullptr;
    eng::Size visible_;
    table::SeatSet<MJGameUser, 2> seats_; // children of this node, by view, for its whole life
    std::vector<std::unique_ptr<UserProvideInfo>> candidates_;
    int provideIndex_ = 0;
    int provideCountdown_ = 0;
    std::function<void(int)> headRequest_;
    std::function<void(int, eng::Vec2)> touchAreaMove_;
};

} // namespace hall::mahjong
