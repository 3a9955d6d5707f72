// The practice lobby server's answer to the password change of the practice player: the new password is kept in
// the world (so the next account login must use it) and echoed back as the one in force. An empty or too long
// password, or the scenario "password=refused", is refused with a text the hall shows as it stands.
#include "content/World.h"

#include "PracticeServers.h"

#include <cjson/cJSON.h>

#include <memory>

namespace practice {

namespace {

constexpr std::size_t kPasswordField = 33; // what the login request can carry

using Json = std::unique_ptr<cJSON, decltype(&cJSON_Delete)>;

std::string printed(const Json& object) {
    std::unique_ptr<char, decltype(&cJSON_free)> text(cJSON_PrintUnformatted(object.get()), cJSON_free);
    return text ? std::string(text.get()) : std::string();
}

std::string answer(int succ, const std::string& emsg, const std::string& password) {
    Json object(cJSON_CreateObject(), cJSON_Delete);
    cJSON_AddStringToObject(object.get(), "type", "modifyPasswordRsp");
    cJSON_AddNumberToObject(object.get(), "succ", succ);
    if (succ != 0)
        cJSON_AddStringToObject(object.get(), "emsg", emsg.c_str());
    else
        cJSON_AddStringToObject(object.get(), "newPW", password.c_str());
    return printed(object);
}

} // namespace

void installAccount(PracticeServers& servers, World& world) {
    servers.lobby().on("modifyPasswordReq",
                       [&world](LobbyServer::LobbySession& session, const hall::net::LobbyMessage& message) {
                           Json request(cJSON_Parse(message.text.c_str()), cJSON_Delete);
                           const cJSON* field = cJSON_GetObjectItemCaseSensitive(request.get(), "newPW");
                           const std::string password = cJSON_IsString(field) ? field->valuestring : "";
                           std::lock_guard lock(world.mutex);
                           if (world.scenario.is("password", "refused"))
                               return session.send(answer(1, "练习服务器暂不允许修改密码。", {}));
                           if (password.empty() || password.size() > kPasswordField)
                               return session.send(answer(2, "新密码须为1到33个字符。", {}));
                           world.player.password = password;
                           session.send(answer(0, {}, password));
                       });
}

} // namespace practice
