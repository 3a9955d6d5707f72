// The banker table's chat records.
#include "banker/protocol/ChatRecords.h"

#include "table/bets/protocol/PlayerRecord.h"

namespace hall::banker {

using bets::text;

// Maps three chat records to byte offsets in their payloads. One describe() per record lists
// offset and field, and read() and write() both run through it by way of the shared fixed-record
// helpers, so the two directions cannot drift apart. A changed offset changes what is accepted and
// what is sent together.
template <class Io>
void describe(Io& io, MSG_CGS_Rtn_SysFace& r) {
    io(1, r.userId);
    io(5, text<bets::kNicknameField>(r.nickname));
    io(42, r.index);
    io(86, r.vipLevel);
}

template <class Io>
void describe(Io& io, MSG_CGS_Rtn_TextChat& r) {
    io(2, r.userId);
    io(6, text<bets::kNicknameField>(r.nickname));
    io(38, r.gender);
    io(43, text<MSG_CGS_Rtn_TextChat::kTextField>(r.text));
    io(147, r.vipLevel);
}

// Text runs from 207 to 1231 (207 + 1024), yet the VIP level sits at 1235: bytes 1231 to 1234
// belong to no field, so offsets can't be derived by adding sizes.
template <class Io>
void describe(Io& io, MSG_SC_TTZ_VoiceText& r) {
    io(2, r.userId);
    io(6, text<bets::kNicknameField>(r.nickname));
    io(38, r.gender);
    io(39, r.faceId);
    io(171, r.roomId);
    io(175, text<bets::kNicknameField>(r.roomName));
    io(207, text<MSG_SC_TTZ_VoiceText::kTextField>(r.text));
    io(1235, r.vipLevel);
}

std::optional<MSG_CGS_Rtn_SysFace> MSG_CGS_Rtn_SysFace::read(net::ByteSpan payload) {
    return bets::readFixed<MSG_CGS_Rtn_SysFace>(payload);
}
net::Bytes MSG_CGS_Rtn_SysFace::write() const { return bets::writeFixed(*this); }

std::optional<MSG_CGS_Rtn_TextChat> MSG_CGS_Rtn_TextChat::read(net::ByteSpan payload) {
    return bets::readFixed<MSG_CGS_Rtn_TextChat>(payload);
}
net::Bytes MSG_CGS_Rtn_TextChat::write() const { return bets::writeFixed(*this); }

std::optional<MSG_SC_TTZ_VoiceText> MSG_SC_TTZ_VoiceText::read(net::ByteSpan payload) {
    return bets::readFixed<MSG_SC_TTZ_VoiceText>(payload);
}
net::Bytes MSG_SC_TTZ_VoiceText::write() const { return bets::writeFixed(*this); }

} // namespace hall::banker
