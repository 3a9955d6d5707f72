// A loudspeaker message: a text the lobby server broadcasts to every player.
#pragma once

#include "net/records/Record.h"

namespace hall {

struct SendSpeakerReq : Request<SendSpeakerReq, AAuthReqMsg> {
    static constexpr const char* kType = "sendSpeakerMessageReq";
    static constexpr const char* kAnswer = "sendSpeakerMessageRsp";
    std::string content;
    bool paid = false; // every sender sends false
    static const Fields<SendSpeakerReq>& fields() {
        static const Fields<SendSpeakerReq> table{field("paid", &SendSpeakerReq::paid),
                                                  field("content", &SendSpeakerReq::content)};
        return table;
    }
};

} // namespace hall
