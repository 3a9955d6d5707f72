// The envelope of one received or local message, as the message hub hands it to the screens: keyed by the message
// number w1 (binary messages of the login and game connections) or by a type string (lobby messages, local notices).
#pragma once

#include <eng/base/Ref.h>

#include <cstdint>
#include <memory>
#include <string>

namespace hall {

enum ProtocolKind : std::uint32_t {
    kProtocolBinary = 0, // keyed by w1
    kProtocolTyped = 1,  // keyed by type
};

// The class of a record attached to an envelope by the local message store.
enum class ClassType : int { None = -1, SpeakerMsg = 0, SystemMsg = 1, UserMsg = 2 };

// Base of the records an envelope can own; the store's message classes derive from it.
class MessageRecord {
public:
    virtual ~MessageRecord() = default;
};

class CCProtocol : public eng::Ref {
public:
    // A binary message: w0, w1 and a copy of the bytes.
    CCProtocol(std::uint32_t kind, std::uint32_t w0, std::uint32_t w1, const char* bytes, std::uint32_t len);
    // A lobby message: its type and a copy of its text.
    CCProtocol(std::uint32_t kind, const std::string& type, const char* bytes, std::uint32_t len);
    // A local notice carrying a record the envelope then owns.
    CCProtocol(std::uint32_t kind, const std::string& type, std::unique_ptr<MessageRecord> record, ClassType classType);
    // A local notice carrying one integer in w1.
    CCProtocol(std::uint32_t kind, const std::string& type, std::uint32_t value);

    std::uint32_t kind() const { return kind_; }
    const std::string& type() const { return type_; }
    std::uint32_t w0() const { return w0_; }
    std::uint32_t w1() const { return w1_; }
    // The message bytes followed by one zero byte, or null when there are none.
    const char* data() const { return data_.get(); }
    std::uint32_t dataLen() const { return dataLen_; }
    MessageRecord* record() const { return record_.get(); }
    ClassType classType() const { return classType_; }

private:
    void copy(const char* bytes, std::uint32_t len);

    std::uint32_t kind_;
    std::string type_;
    std::uint32_t w0_ = 0;
    std::uint32_t w1_ = 0;
    std::unique_ptr<char[]> data_;
    std::unique_ptr<MessageRecord> record_;
    ClassType classType_ = ClassType::None;
    std::uint32_t dataLen_ = 0;
};

} // namespace hall
