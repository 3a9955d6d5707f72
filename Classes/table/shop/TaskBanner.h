// The hand task banner at a mahjong table's upper left: the task the server set for this hand (a tile to win on, a
// way of winning, a least number of fans), its reward level, and the mark of the seat that completed it, mine or
// another's. It lives for one hand. A table may lay the task's tile beside a tile task's words.
#pragma once

#include <eng/scene/Node.h>
#include <eng/sprite/Sprite.h>

#include <functional>

namespace hall::table {

// What the banner shows of a task record.
struct TaskCard {
    int kind = 0;   // 1 a tile, 2 a way of winning, 3 a least number of fans; others show no words
    int number = 0; // within its kind: picks the picture
    int tile = 0;   // of a tile task
    int rewardLevel = 0;
};

class TaskBanner : public eng::Node {
public:
    enum class Tag : int { Banner = 6 };
    static constexpr int kBannerZ = 6;
    static constexpr float kLeft = 42, kBelowTop = 80;
    static constexpr eng::Vec2 kDescribeAt{28, 28};
    static constexpr float kDescribeY = 28;
    static constexpr eng::Vec2 kRewardAt{26, 4}, kLevelAt{68, 4};
    static constexpr eng::Vec2 kMineDoneAt{123, -2}, kOtherDoneAt{123, 35};
    // The picture number of a task's words: its number plus this, by kind 1 to 3.
    static constexpr int kPictureBase[] = {1, 5, 8};
    static constexpr int kFirstLevelShown = 2, kLastLevelShown = 5;
    inline static const char* const kBanner = "game_rw_bg.png";
    inline static const char* const kDescribe = "game_rw_%d.png";
    inline static const char* const kReward = "game_rw_jb_5.png";
    inline static const char* const kLevel = "game_rw_jb_%d.png";
    inline static const char* const kMineDone = "game_rw_w1.png";
    inline static const char* const kOtherDone = "game_rw_w2.png";

    bool init() override;

    // A tile task's tile, laid in the banner beside its words; none leaves the words alone.
    void setTileFace(std::function<eng::RefPtr<eng::Sprite>(int tile)> face) { face_ = std::move(face); }

    // Empties the banner, then lays it with the task's words and reward.
    void showTask(const TaskCard& task);
    void setDescribe(int kind, int number, int tile, int level);
    // The done mark: mine under the words, another seat's over them; nothing without a banner.
    void markDone(bool mine);
    void clearBanner() { removeAllChildren(); }

    eng::Node* getBanner() const { return getChildByTag(Tag::Banner); }

private:
    eng::Size visible_;
    std::function<eng::RefPtr<eng::Sprite>(int tile)> face_;
};

} // namespace hall::table
