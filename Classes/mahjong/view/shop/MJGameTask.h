// The hand task banner in the upper left of the two-player table: the task the server set for this hand (a tile to
// win on, a way of winning, a least number of fans), its reward level, and the mark of the seat that completed it.
// It lives for one hand; nothing shows in a private room.
#pragma once

#include <eng/scene/Node.h>

#include "mahjong/protocol/GameRecords.h"

namespace hall::mahjong {

class MJGameLayer;

class MJGameTask : public eng::Node {
public:
    enum class Tag : int { Banner = 6 };
    static constexpr int kBannerZ = 6;
    static constexpr float kLeft = 42, kBelowTop = 80;
    static constexpr eng::Vec2 kDescribeAt{28, 28}, kTileAt{65, 28};
    static constexpr float kTileScale = 0.75f, kDescribeY = 28;
    static constexpr eng::Vec2 kRewardAt{26, 4}, kLevelAt{68, 4};
    static constexpr eng::Vec2 kMineDoneAt{123, -2}, kOtherDoneAt{123, 35};
    // The picture number of a task's description: its number plus this, by kind 1 to 3.
    static constexpr int kPictureBase[] = {1, 5, 8};
    static constexpr int kFirstLevelShown = 2, kLastLevelShown = 5;
    inline static const char* const kBanner = "game_rw_bg.png";
    inline static const char* const kDescribe = "game_rw_%d.png";
    inline static const char* const kReward = "game_rw_jb_5.png";
    inline static const char* const kLevel = "game_rw_jb_%d.png";
    inline static const char* const kMineDone = "game_rw_w1.png";
    inline static const char* const kOtherDone = "game_rw_w2.png";

    static eng::RefPtr<MJGameTask> create() { return eng::make<MJGameTask>(); }
    bool init() override;

    MJGameLayer* getParentLayer() const { return parent_; }
    void setParentLayer(MJGameLayer* parent) { parent_ = parent; }

    void setTaskInfo(const MSG_S_TempTask& task);
    void setDescribe(int kind, int number, int tile, int level);
    void setFinishPlayer(int view);
    void clear();

    const MSG_S_TempTask& getTask() const { return task_; }
    eng::Node* getBanner() const { return getChildByTag(Tag::Banner); }

private:
    MJGameLayer* parent_ = nullptr;
    eng::Size visible_;
    MSG_S_TempTask task_{};
};

} // namespace hall::mahjong
