// Tasks the server tracks and the player collects, the events the hall reports towards them, the head-picture reward,
// and hidden tasks: offers the server pushes unasked, shown when the player takes one of the listed entry points.
#pragma once

#include "net/records/Assets.h"

namespace hall {

struct GetTaskInfoReq : Request<GetTaskInfoReq, AListReqMsg> {
    static constexpr const char* kType = "getTaskInfoReq";
    static constexpr const char* kAnswer = "getTaskInfoRsp";
};

// Collecting a task's reward and reporting a task event are the same request; only the first awaits the answer.
template <class R>
struct TaskDoneRequest : Request<R, AAuthReqMsg> {
    static constexpr const char* kType = "submitTaskDoneReq";
    int taskId = 0;
    static const Fields<R>& fields() {
        static const Fields<R> table{field<R, int>("taskId", &R::taskId)};
        return table;
    }
};

struct ReceiveTaskAwardReq : TaskDoneRequest<ReceiveTaskAwardReq> {
    static constexpr const char* kAnswer = "submitTaskDoneRsp";
};

// The task events the hall reports.
struct SubmitTaskDoneReq : TaskDoneRequest<SubmitTaskDoneReq> {
    static constexpr int kVoiceRecorded = 32; // a recording started in the lobby chat
    static constexpr int kShopPurchase = 37;
    static constexpr int kFriendsInvited = 40;
};

struct getUploadHeadAwardReq : Request<getUploadHeadAwardReq, AAuthReqMsg> {
    static constexpr const char* kType = "getUploadHeadAwardReq";
    static constexpr const char* kAnswer = "getUploadHeadAwardRsp";
};

struct SubmitHiddenTaskReq : Request<SubmitHiddenTaskReq, AAuthReqMsg> {
    static constexpr const char* kType = "submitHiddenTaskReq";
    static constexpr const char* kAnswer = "submitHiddenTaskRsp";
    int rewardId = 0; // of the kept offer
    static const Fields<SubmitHiddenTaskReq>& fields() {
        static const Fields<SubmitHiddenTaskReq> table{field("id", &SubmitHiddenTaskReq::rewardId)};
        return table;
    }
};

struct TaskInfoItem : JsonItem<TaskInfoItem> {
    std::string name;
    std::string info;
    int progress = 0;
    int need = 0;
    int finish = 0;
    int canReceive = 0; // the reward can be collected now
    int isFinish = 0;
    int ID = 0; // sent back as "taskId"
    int img = 0;
    int gridType = 0; // the row's style
    std::string tip;
    static const Fields<TaskInfoItem>& fields() {
        using R = TaskInfoItem;
        static const Fields<R> table{
            field("name", &R::name),         field("info", &R::info),     field("progress", &R::progress),
            field("need", &R::need),         field("finish", &R::finish), field("canReceive", &R::canReceive),
            field("isFinish", &R::isFinish), field("id", &R::ID),         field("img", &R::img),
            field("gridType", &R::gridType), field("tip", &R::tip),
        };
        return table;
    }
};

struct GetTaskInfoRsp : Answer<GetTaskInfoRsp> {
    std::vector<TaskInfoItem> taskInfoItems;
    static const Fields<GetTaskInfoRsp>& fields() {
        static const Fields<GetTaskInfoRsp> table{
            items("list", &GetTaskInfoRsp::taskInfoItems, {ListRule::ClearAlways}),
        };
        return table;
    }
};

struct ReceiveTaskAwardRsp : Answer<ReceiveTaskAwardRsp> {
    std::string goldString;    // the player's gold after collecting
    std::string addGoldString; // the gold just added
    long long gold = 0;
    long long addGold = 0;
    static const Fields<ReceiveTaskAwardRsp>& fields() {
        using R = ReceiveTaskAwardRsp;
        static const Fields<R> table{goldText("gold", &R::goldString, &R::gold),
                                     goldText("addGold", &R::addGoldString, &R::addGold)};
        return table;
    }
};

using getUploadHeadAwardRsp = GoldRsp;
using SubmitHiddenTaskRsp = GoldRsp;

// The kept hidden-task offer.
struct HiddenTaskPush : StatusRspMsg {
    // Entry points that ask for the offer before they enter.
    enum Trigger {
        kQuickStart = 100,
        kRoomLevel1 = 101,
        kRoomLevel2 = 102,
        kRoomLevel3 = 103,
        kBankerGame = 104,
    };
    // Offers leading past this place are never shown at an entry point.
    static constexpr int kLastShownCmd = 105;

    bool hiddenTaskPop = false; // the lobby has shown the offer
    bool hasReward = false;     // an offer is pending
    int rewardCmd = 0;          // where the lobby goes once it is collected
    int goldNum = 0;
    int hfNum = 0; // tickets
    int rewardId = 0;
    std::vector<int> triggers;

    // A push without "task" changes nothing; a null message withdraws the offer.
    void decode(const cJSON* json);
    // 1 when the entry point `trigger` is to show the pending, not yet shown offer, else 0.
    int getEnterTgrFlag(int trigger) const;
};

} // namespace hall
