// Envelope construction.
#include "net/hub/Protocol.h"

#include <cstring>

namespace hall {

CCProtocol::CCProtocol(std::uint32_t kind, std::uint32_t w0, std::uint32_t w1, const char* bytes, std::uint32_t len)
    : kind_(kind), w0_(w0), w1_(w1) {
    copy(bytes, len);
}

CCProtocol::CCProtocol(std::uint32_t kind, const std::string& type, const char* bytes, std::uint32_t len)
    : kind_(kind), type_(type) {
    copy(bytes, len);
}

// The class is chosen from record_, not from the parameter, which has been moved from by then.
// This relies on record_ being declared before classType_. A null record given with SystemMsg is
// stored as None.
CCProtocol::CCProtocol(std::uint32_t kind, const std::string& type, std::unique_ptr<MessageRecord> record,
                       ClassType classType)
    : kind_(kind), type_(type), record_(std::move(record)), classType_(record_ ? classType : ClassType::None) {}

CCProtocol::CCProtocol(std::uint32_t kind, const std::string& type, std::uint32_t value)
    : kind_(kind), type_(type), w1_(value) {}

void CCProtocol::copy(const char* bytes, std::uint32_t len) {
    // Null bytes leave data_ null and dataLen_ at 0 whatever len says, while a non-null pointer
    // with length 0 gives an empty text.
    if (!bytes) return;
    data_ = std::make_unique<char[]>(std::size_t{len} + 1); // zeroed, so the copy always ends in a zero
    std::memcpy(data_.get(), bytes, len);
    dataLen_ = len;
}

} // namespace hall
