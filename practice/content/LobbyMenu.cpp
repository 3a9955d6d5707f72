// The practice lobby's answers for the lobby's menu bar: the event flags that light its red dots, today's special
// offer, the notice after the first flag request of a session, and the hidden task's reward.
//
// Scenario: "flags=none" lights no dot; "discount=bought" says today's offer is bought, "discount=fail" refuses the
// request with a message; "notice=auto" asks the hall to open the notice board at once ("notice=activities" too,
// with a button that opens the activity list), "notice=none" sends no notice; "hidden=fail" refuses the reward.
#include "LobbyServer.h"
#include "PracticeServers.h"
#include "content/World.h"

#include <cjson/cJSON.h>

#include <string>

namespace practice {

namespace {

constexpr long long kOfferLeftMs = 5 * 3600 * 1000; // the special offer runs for five more hours
constexpr const char* kNoticeState = "noticeSent";

class Json {
public:
    explicit Json(const char* type) : json_(cJSON_CreateObject()) {
        cJSON_AddStringToObject(json_, "type", type);
        cJSON_AddNumberToObject(json_, "succ", 0);
    }
    ~Json() { cJSON_Delete(json_); }
    Json(const Json&) = delete;
    Json& operator=(const Json&) = delete;
    cJSON* get() const { return json_; }
    Json& number(const char* name, double value) {
        if (cJSON_GetObjectItemCaseSensitive(json_, name))
            cJSON_ReplaceItemInObjectCaseSensitive(json_, name, cJSON_CreateNumber(value));
        else
            cJSON_AddNumberToObject(json_, name, value);
        return *this;
    }
    Json& text(const char* name, const std::string& value) {
        cJSON_AddStringToObject(json_, name, value.c_str());
        return *this;
    }
    Json& refuse(const std::string& message) {
        number("succ", 1);
        return text("emsg", message);
    }
    std::string print() const {
        char* printed = cJSON_PrintUnformatted(json_);
        std::string out = printed ? printed : "";
        cJSON_free(printed);
        return out;
    }

private:
    cJSON* json_;
};

std::string eventFlags(const Scenario& scenario) {
    const int lit = scenario.is("flags", "none") ? 0 : 1;
    Json answer("getEventNotifyRsp");
    answer.number("activity", 0).number("gift", lit).number("hasExchangableItem", lit).number("task", lit);
    answer.number("vip", lit);
    return answer.print();
}

std::string systemPost(const Scenario& scenario) {
    Json post("SystemPostPush");
    post.text("tips", "新春活动开启");
    post.text("info", "即日起至月底，每日登录即可领取金币礼包；完成对局任务还有额外话费奖励，祝您游戏愉快！");
    post.text("actionName", "去看看");
    // "notice=activities": the post shows at once and its button opens the activity list.
    const bool activities = scenario.is("notice", "activities");
    post.number("actionId", activities ? 10003 : 0)
        .number("autoShow", scenario.is("notice", "auto") || activities ? 1 : 0)
        .number("hideWhen", 0);
    post.number("postId", 12).number("festival", 0);
    cJSON* color = cJSON_AddObjectToObject(post.get(), "color");
    for (auto [name, value] : {std::pair{"r1", 110}, {"g1", 52}, {"b1", 20}, {"r2", 178}, {"g2", 34}, {"b2", 24}})
        cJSON_AddNumberToObject(color, name, value);
    return post.print();
}

std::string dailyOffer(const Scenario& scenario) {
    Json answer("getDailyPreRsp");
    if (scenario.is("discount", "fail")) return answer.refuse("今日特惠暂未开放，请稍后再试").print();
    answer.text("name", "金币超值礼包").number("giftNum", 20000).number("giftType", 1).number("goodsNum", 100000);
    answer.number("goodsType", 1).text("cp", "practice-daily").number("id", 7).number("propType", 0);
    answer.number("isBuy", scenario.is("discount", "bought") ? 1 : 0).number("oprice", 30).number("price", 6);
    answer.number("discount", 20).text("surplus", std::to_string(kOfferLeftMs)).number("leftNumber", 1);
    answer.number("buyNumber", 0).number("mode", 0);
    return answer.print();
}

std::string hiddenTaskReward(World& world, const std::string& request) {
    Json answer("submitHiddenTaskRsp");
    cJSON* json = cJSON_Parse(request.c_str());
    const cJSON* id = json ? cJSON_GetObjectItemCaseSensitive(json, "id") : nullptr;
    const bool named = cJSON_IsNumber(id) && id->valueint != 0;
    cJSON_Delete(json);
    std::lock_guard lock(world.mutex);
    if (!named || world.scenario.is("hidden", "fail")) return answer.refuse("任务奖励已领取").print();
    world.player.gold += kHiddenTaskGold;
    return answer.text("gold", std::to_string(world.player.gold)).print();
}

} // namespace

void installLobbyMenu(PracticeServers& servers, World& world) {
    LobbyServer& lobby = servers.lobby();
    lobby.on("getEventNotifyReq", [&world](LobbyServer::LobbySession& session, const hall::net::LobbyMessage&) {
        const Scenario scenario = [&] {
            std::lock_guard lock(world.mutex);
            return world.scenario;
        }();
        session.send(eventFlags(scenario));
        if (session.state.count(kNoticeState) || scenario.is("notice", "none")) return;
        session.state.try_emplace(kNoticeState, std::string(1, '1'));
        session.send(systemPost(scenario));
    });
    lobby.on("getDailyPreReq", [&world](LobbyServer::LobbySession& session, const hall::net::LobbyMessage&) {
        std::lock_guard lock(world.mutex);
        session.send(dailyOffer(world.scenario));
    });
    lobby.on("submitHiddenTaskReq", [&world](LobbyServer::LobbySession& session, const hall::net::LobbyMessage& m) {
        session.send(hiddenTaskReward(world, m.text));
    });
}

} // namespace practice
