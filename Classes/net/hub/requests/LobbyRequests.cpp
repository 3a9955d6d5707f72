// Lobby request methods: the part shared by all of them.
#include "net/hub/requests/LobbyRequests.h"

#include "app/config/MyGameConfig.h"
#include "app/data/UserData.h"
#include "java/VelkUtils.h"
#include "net/hub/SocketWrapper.h"

namespace hall {

// The lambdas must look the singletons up when called, not here. This runs inside the hub's
// constructor, while its slot is still empty, and SocketWrapper::getInstance asks for the hub
// again, so an early lookup would recurse without end.
RequestContext RequestContext::hall() {
    return RequestContext{
        .send = [](std::string text) { SocketWrapper::getInstance()->lobSendMessage(std::move(text)); },
        .session = [] { return UserData::getInstance()->getSession(); },
        .userId = [] { return static_cast<int>(UserData::getInstance()->getId()); },
        .version = [] { return MyGameConfig::getInstance()->getVersionName(); },
        .projectId = [] { return MyGameConfig::getInstance()->getProjectId(); },
        .filterWords = [](const std::string& text) { return VelkUtils::getInstance()->getFilterWords(text); },
    };
}

LobbyRequestSender::LobbyRequestSender() : context_(RequestContext::hall()) {}

void LobbyRequestSender::sendRequest(const AAuthReqMsg& record) const {
    // The session is read at the moment of sending, so a request made after the session changed
    // carries the new one. Without a session source the record is encoded with an empty text.
    sendText(record.encode(context_.session ? context_.session() : std::string()));
}

void LobbyRequestSender::sendText(std::string text) const {
    if (context_.send) context_.send(std::move(text));
}

std::string LobbyRequestSender::filtered(const std::string& text) const {
    // Without a filter the text passes unchanged.
    return context_.filterWords ? context_.filterWords(text) : text;
}

int LobbyRequestSender::userId() const { return context_.userId ? context_.userId() : 0; }

} // namespace hall
