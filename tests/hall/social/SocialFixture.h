// The social dialogs' test ground: a whole lobby with the real social dialogs (the lobby root's fixture, its requests
// caught), a message store of its own in a fresh writable folder that can be closed and opened again as at a
// restart, answers like the practice lobby's, and finders of the nodes a player would tap.
#pragma once

#include "hall/lobby/root/LobbyRootFixture.h"
#include "hall/support/NodeFinders.h"

#include "dialogs/shared/ComDialog.h"
#include "engine/services/TempFolder.h"
#include "net/store/DBMsgLogic.h"
#include "net/store/KorsaDBHelper.h"
#include "net/store/MsgHelpers.h"
#include "social/ChatContent.h"
#include "social/ChatLayer.h"
#include "social/FriendLayer.h"
#include "social/SocialArt.h"

#include <eng/platform/FileUtils.h>
#include <eng/ui/MenuItem.h>

#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace hall::testing {

// The lobby's phone with the platform's word filter: a text comes back as it is, one listed in `blanked` comes back
// empty, as the platform gives a nickname it will not have.
class FilteringPhone : public JavaSide {
public:
    explicit FilteringPhone(JavaSide& inner) : inner_(inner) {}
    std::optional<JavaValue> call(const JavaMethod& method, std::span<const JavaValue> args) override {
        if (std::string_view(method.name) != "getFilterWords" || args.empty()) return inner_.call(method, args);
        const auto* text = std::get_if<std::string>(&args.front());
        if (!text) return std::nullopt;
        return JavaValue(blanked.count(*text) ? std::string() : *text);
    }
    std::set<std::string> blanked;

private:
    JavaSide& inner_;
};

class SocialTest : public LobbyRootTest {
protected:
    static constexpr int kMe = 80001;

    void SetUp() override {
        LobbyRootTest::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        setJavaSide(&filter_);
        savedWritable_ = eng::FileUtils::instance().getWritablePath();
        eng::FileUtils::instance().setWritablePath(folder_.path() + "/");
        openStore();
        social::ChatOutbox::instance().clear();
        user().setId(kMe);
        user().setGold(1280000);
        user().setGender(0);
        user().setSysFaceID(1);
        user().setNickname("我自己");
        buildLobby();
        sent_.clear();
    }
    void TearDown() override {
        if (!res_.empty()) {
            ComDialog::getInstance()->dismiss();
            LobbyRootTest::TearDown();
            closeStore();
            eng::FileUtils::instance().setWritablePath(savedWritable_);
            return;
        }
        LobbyRootTest::TearDown();
    }

    // The message store as the hall opens it at start-up and closes it at the end.
    static void openStore() { DBMsgLogic::getInstance()->initDBMsgLogic(); }
    static void closeStore() {
        DBMsgLogic::getInstance()->uninitDBMsgLogic();
        KorsaDBHelper::desInstance();
    }

    // Friends with ids from 90000, every seventh at a table (so that it can be invited).
    static std::string friendList(int count) {
        std::string list;
        for (int i = 0; i < count; ++i)
            list += std::string(i ? "," : "") + R"({"userId":)" + std::to_string(90000 + i) + R"(,"nickname":"雀友)" +
                    std::to_string(i) + R"(","gender":)" + std::to_string(i % 2) + R"(,"faceid":)" +
                    std::to_string(i % 3) + R"(,"gold":")" + std::to_string(1000L * i) + R"(","inv":1)" +
                    (i % 7 == 0 ? R"(,"whereis":{"roomname":"初级场","roomid":1,"gameid":1})" : "") + "}";
        return R"({"type":"getFriendListRsp","succ":0,"list":[)" + list + "]}";
    }
    static std::string privateMessage(int from, int to, const std::string& content) {
        return R"({"type":"UserMessagePush","succ":0,"list":[{"id":1,"content":")" + content + R"(","receiver":)" +
               std::to_string(to) + R"(,"sender":)" + std::to_string(from) + R"(,"faceid":1}]})";
    }

    // A lobby message handed out by the hub, and the local notices it causes (the message store's) delivered too.
    static void deliver(const std::string& type, const std::string& json) {
        LobbyRootTest::deliver(type, json);
        MsgControl& hub = *MsgControl::getInstance();
        while (hub.queuedCount() > 0) hub.controlDispatcher(0);
    }
    // A touch down in one frame and up in the next, as a finger gives it.
    void tap(eng::Vec2 at) {
        events().touchesBegan(1, at);
        step();
        events().touchesEnded(1, at);
        step();
    }
    void tap(const eng::Node& node) {
        const eng::Size size = node.getContentSize();
        tap(node.convertToWorldSpace(eng::Vec2(size.width / 2, size.height / 2)));
    }

    // Presses a button as its menu does when a finger lifts on it.
    // A menu carries its item's tag too: the item under it is the button.
    static void press(eng::Node* button) {
        if (button && !dynamic_cast<eng::MenuItem*>(button)) button = button->getChildByTag(button->getTag());
        auto* item = dynamic_cast<eng::MenuItem*>(button);
        ASSERT_NE(item, nullptr);
        item->activate();
    }

    social::FriendLayer* openFriends(int friends = 4) {
        lobby_->enterFriendLayer();
        step();
        deliver("getFriendListRsp", friendList(friends));
        step();
        return dynamic_cast<social::FriendLayer*>(dialog(LobbyTag::Friend));
    }
    social::ChatLayer* chat() { return dynamic_cast<social::ChatLayer*>(dialog(LobbyTag::FriendChat)); }
    eng::Node* dialog(LobbyTag tag) { return lobby_->dialogAt(tag); }

    // The requests of one type sent since the last call to sentTypes, as parsed JSON texts.
    std::vector<std::string> sentOf(const std::string& type) const {
        std::vector<std::string> found;
        for (const std::string& text : sent_)
            if (json::Owned root = json::parse(text); root && DecodeJson::jsonGetString(root.get(), "type") == type)
                found.push_back(text);
        return found;
    }
    static std::string field(const std::string& request, const char* name) {
        json::Owned root = json::parse(request);
        if (!root) return {};
        const cJSON* item = cJSON_GetObjectItemCaseSensitive(root.get(), name);
        if (cJSON_IsString(item)) return item->valuestring;
        if (cJSON_IsNumber(item)) return std::to_string(item->valueint);
        return {};
    }

    // Taps the own profile's edit button, as the player opens the editor.
    void tapEdit(eng::Node& card) {
        eng::Node* edit = findShown(&card, "lobby_profile_modify.png");
        ASSERT_NE(edit, nullptr);
        tap(*edit);
    }

    FilteringPhone filter_{phone_};
    eng::testing::TempFolder folder_;
    std::string savedWritable_;
};

} // namespace hall::testing
