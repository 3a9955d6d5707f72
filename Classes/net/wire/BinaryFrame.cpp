// Binary frame writer and reader.
#include "net/wire/BinaryFrame.h"

#include <algorithm>
#include <cstring>

#include "net/wire/Crc32.h"

namespace hall::net {
namespace {

// The reader's bound on frames handled in one pass, so one chunk of tiny frames cannot starve the other connections.
constexpr int kFramesPerPass = 61440;
// A key frame that is empty or longer than this changes no key, yet is still consumed like any
// other frame.
constexpr std::size_t kKeyFrameMax = 64;

// Needs at to be no greater than the buffer's size, or the unsigned subtraction wraps and the
// compare reads past the end.
bool hasMagicAt(const Bytes& buffer, std::size_t at) {
    return buffer.size() - at >= kFrameMagic.size() &&
           std::memcmp(buffer.data() + at, kFrameMagic.data(), kFrameMagic.size()) == 0;
}

} // namespace

// The last byte of the field is reserved for the terminating zero, so a longer text is cut to one
// less than the field's size.
void FrameKey::set(std::string_view text) {
    std::size_t used = std::min(text.size(), field_.size() - 1);
    std::copy_n(text.begin(), used, field_.begin());
    field_[used] = 0;
}

std::string FrameKey::text() const {
    auto end = std::find(field_.begin(), field_.end(), std::uint8_t{0});
    return {field_.begin(), end};
}

// key_ is filled from the member because the parameter has been moved from. The initial key is
// kept for reconnect.
FrameCodec::FrameCodec(std::string initialKey) : initialKey_(std::move(initialKey)), key_(initialKey_) {}

// Drops a key that a key frame set on the previous connection, so the new one starts from the
// initial key again.
void FrameCodec::reconnect() { setKey(initialKey_); }

// The cipher was built from the old key, so it is discarded here and made again by cipher() at its
// next use.
void FrameCodec::setKey(std::string_view text) {
    key_.set(text);
    cipher_.reset();
}

DesCipher& FrameCodec::cipher() {
    if (!cipher_) cipher_.emplace(key_.desKey());
    return *cipher_;
}

// The payload starts with w0 at 0, w1 at 4 and the message's length at 8. The buffer begins
// zeroed, so the padding is zero, and the stored length lets splitPayload leave it out.
Bytes FrameCodec::encode(std::uint32_t w0, std::uint32_t w1, ByteSpan message, bool encipher, bool checksum) {
    Bytes frame(kFrameHeaderSize + paddedPayloadSize(message.size()), 0);
    std::uint8_t* payload = frame.data() + kFrameHeaderSize;
    storeU32le(payload, w0);
    storeU32le(payload + 4, w1);
    storeU32le(payload + 8, static_cast<std::uint32_t>(message.size()));
    std::copy(message.begin(), message.end(), payload + kPayloadHeadSize);
    seal(frame, encipher, checksum);
    return frame;
}

// Works in place on a frame that must hold at least the header. The payload is enciphered before
// the checksum is taken, matching the reader, which checks first and deciphers after. If
// enciphering fails, the flag stays off and the payload goes out plain.
void FrameCodec::seal(std::span<std::uint8_t> frame, bool encipher, bool checksum) {
    std::fill_n(frame.begin(), kFrameHeaderSize, 0);
    std::copy(kFrameMagic.begin(), kFrameMagic.end(), frame.begin());
    std::span<std::uint8_t> payload = frame.subspan(kFrameHeaderSize);
    std::uint8_t flags = 0;
    if (encipher && cipher().encrypt(payload)) flags |= kFrameEnciphered;
    if (checksum) {
        storeU32le(frame.data() + 20, frameCrc(payload));
        flags |= kFrameChecksummed;
    }
    frame[16] = flags;
    storeU32le(frame.data() + 8, static_cast<std::uint32_t>(payload.size()));
    storeU32le(frame.data() + 12, static_cast<std::uint32_t>(payload.size() + kFrameHeaderSize));
}

bool FrameReader::feed(ByteSpan chunk, const PayloadHandler& onPayload) {
    // Read only what fits, parse, then read on: a valid stream is never cut by the buffer's size.
    do {
        // Room always comes back: an accepted frame fits in the buffer, so a full buffer never
        // waits and each round consumes something.
        std::size_t room = kFrameBufferSize - buffer_.size();
        std::size_t take = std::min(room, chunk.size());
        buffer_.insert(buffer_.end(), chunk.begin(), chunk.begin() + static_cast<std::ptrdiff_t>(take));
        chunk = chunk.subspan(take);
        for (int pass = 0; pass < kFramesPerPass && buffer_.size() > kFrameHeaderSize; ++pass) {
            Step step = parseOne(onPayload);
            // False asks the caller to end the connection; the rest of the chunk is not read.
            if (step == Step::Close) return false;
            if (step == Step::Wait) break;
        }
    } while (!chunk.empty());
    return true;
}

FrameReader::Step FrameReader::parseOne(const PayloadHandler& onPayload) {
    if (!hasMagicAt(buffer_, 0)) {
        resynchronise();
        return Step::Resync;
    }
    // Widened to 64 bits so that the sum below cannot wrap: a payload size of 0xFFFFFFFF plus the
    // header would come out small in 32 bits and could match a false frame size.
    std::uint64_t payloadSize = loadU32le(buffer_.data() + 8);
    std::uint64_t frameSize = loadU32le(buffer_.data() + 12);
    // Lengths are checked before waiting for the frame, so a lying length cannot stall the connection.
    if (frameSize != payloadSize + kFrameHeaderSize || frameSize > kFrameBufferSize) {
        resynchronise();
        return Step::Resync;
    }
    // Nothing has been consumed yet, so the next feed parses this frame again from its start.
    if (buffer_.size() < frameSize) return Step::Wait;

    std::uint8_t flags = buffer_[16];
    std::span<std::uint8_t> payload(buffer_.data() + kFrameHeaderSize, static_cast<std::size_t>(payloadSize));
    if ((flags & kFrameChecksummed) && frameCrc(payload) != loadU32le(buffer_.data() + 20)) {
        // A bad checksum ends the stream, unlike a bad header or a failed decipher, which only
        // skip to the next magic.
        buffer_.clear();
        return Step::Close;
    }
    if ((flags & kFrameEnciphered) && !codec_.cipher().decrypt(payload)) {
        resynchronise();
        return Step::Resync;
    }
    if (!(flags & kFrameKeyFrame)) {
        onPayload(payload);
    } else if (!payload.empty() && payload.size() <= kKeyFrameMax) {
        // The key ends at the first zero byte, or fills the whole payload when there is none. It
        // already applies to the next frame in the buffer.
        auto end = std::find(payload.begin(), payload.end(), std::uint8_t{0});
        codec_.setKey(std::string_view(reinterpret_cast<const char*>(payload.data()),
                                       static_cast<std::size_t>(end - payload.begin())));
    }
    // The payload is a view into the buffer, so the frame is removed only after its use; a handler
    // that keeps the data must copy it.
    consume(static_cast<std::size_t>(frameSize));
    return Step::Frame;
}

void FrameReader::resynchronise() {
    // Skip one byte, then everything up to the next magic (or the piece of one at the end).
    consume(1 + findMarker(ByteSpan(buffer_).subspan(1), kFrameMagic));
}

// The count is clamped because a resync may ask for more bytes than are left.
void FrameReader::consume(std::size_t count) {
    buffer_.erase(buffer_.begin(), buffer_.begin() + static_cast<std::ptrdiff_t>(std::min(count, buffer_.size())));
}

// Braced initialisers run left to right, so w0 is read before w1. A payload too short for its head
// or its stated length gives nullopt; bytes beyond that length are ignored as padding.
std::optional<GameMessage> splitPayload(ByteSpan payload) {
    ByteReader in(payload);
    GameMessage message{.w0 = in.u32(), .w1 = in.u32()};
    std::uint32_t length = in.u32();
    ByteSpan bytes = in.bytes(length);
    if (!in.ok()) return std::nullopt;
    message.message.assign(bytes.begin(), bytes.end());
    return message;
}

} // namespace hall::net
