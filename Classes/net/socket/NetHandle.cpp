// Connection: connect on the task thread, reads, writes and closes on the engine thread, sends from any thread.
#include "net/socket/NetHandle.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "net/socket/NetEngine.h"

namespace hall::net {
namespace {

constexpr std::uint32_t kClosingFlag = kNetEventClose;

void setTimeout(int fd, int option, int milliseconds) {
    timeval tv{.tv_sec = milliseconds / 1000, .tv_usec = (milliseconds % 1000) * 1000};
    setsockopt(fd, SOL_SOCKET, option, &tv, sizeof tv);
}

void setInt(int fd, int level, int option, int value) { setsockopt(fd, level, option, &value, sizeof value); }

void setBlocking(int fd, bool blocking) {
    int flags = fcntl(fd, F_GETFL, 0);
    if (flags < 0) return;
    fcntl(fd, F_SETFL, blocking ? flags & ~O_NONBLOCK : flags | O_NONBLOCK);
}

} // namespace

CCNetHandle::CCNetHandle(std::string initialKey) : codec_(std::move(initialKey)), reader_(codec_) {
    output_.reserve(kBufferSize);
}

CCNetHandle::~CCNetHandle() {
    if (fd_ >= 0) ::close(fd_);
}

void CCNetHandle::Init() {
    reader_.clear();
    output_.clear();
    outputRead_ = 0;
    flags_ = 0;
    state_.store(1, std::memory_order_release);
    codec_.reconnect();
}

bool CCNetHandle::Connect(NET_TYPE_IP family, const char* address, unsigned port) {
    CCAutoMutex guard(&mutex_);
    CCNetEngine* engine = CCNetEngine::getSingletonPtr();
    if (!engine || !address || fd_ >= 0) return false;
    family_ = family;
    port_ = port;
    address_ = address;
    sockaddr_storage storage{};
    socklen_t length = 0;
    bool parsed = false;
    if (family == kNetIPv6) {
        auto* in6 = reinterpret_cast<sockaddr_in6*>(&storage);
        in6->sin6_family = AF_INET6;
        in6->sin6_port = htons(static_cast<std::uint16_t>(port));
        parsed = inet_pton(AF_INET6, address, &in6->sin6_addr) == 1;
        length = sizeof *in6;
    } else {
        auto* in4 = reinterpret_cast<sockaddr_in*>(&storage);
        in4->sin_family = AF_INET;
        in4->sin_port = htons(static_cast<std::uint16_t>(port));
        parsed = inet_pton(AF_INET, address, &in4->sin_addr) == 1;
        length = sizeof *in4;
    }
    if (!parsed) return false;
    int fd = ::socket(family == kNetIPv6 ? AF_INET6 : AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) return false;
    setBlocking(fd, true);
    setInt(fd, SOL_SOCKET, SO_RCVBUF, kBufferSize);
    setInt(fd, SOL_SOCKET, SO_SNDBUF, kBufferSize);
    setTimeout(fd, SO_RCVTIMEO, 2000);
    setInt(fd, IPPROTO_TCP, TCP_NODELAY, 1);
    setTimeout(fd, SO_SNDTIMEO, 2000); // also bounds the blocking connect
    state_.store(0, std::memory_order_release);
    if (::connect(fd, reinterpret_cast<sockaddr*>(&storage), length) != 0) {
        ::close(fd); // a failed attempt releases its socket at once
        return false;
    }
    setBlocking(fd, false);
    linger off{.l_onoff = 0, .l_linger = 0};
    setsockopt(fd, SOL_SOCKET, SO_LINGER, &off, sizeof off);
    setInt(fd, SOL_SOCKET, SO_REUSEADDR, 1);
    fd_ = fd;
    Init();
    engine->InsertHandle(fd, this);
    postInput(kNetEventOpen);
    return true;
}

void CCNetHandle::Send(const char* data, unsigned len, bool encrypt, bool crc) {
    CCAutoMutex guard(&mutex_);
    if (mode_ != kTranFramed) return;
    Bytes frame(kFrameHeaderSize + paddedPayloadSize(len), 0);
    if (data && len) std::memcpy(frame.data() + kFrameHeaderSize, data, len);
    codec_.seal(frame, encrypt, crc);
    PutOutputQueue(frame.data(), frame.size());
}

void CCNetHandle::Send(unsigned w0, unsigned w1, const char* data, unsigned len, bool encrypt, bool crc) {
    CCAutoMutex guard(&mutex_);
    if (mode_ != kTranFramed) return;
    ByteSpan message(reinterpret_cast<const std::uint8_t*>(data), data ? len : 0);
    Bytes frame = codec_.encode(w0, w1, message, encrypt, crc);
    PutOutputQueue(frame.data(), frame.size());
}

void CCNetHandle::Send(unsigned w0, unsigned w1, bool encrypt, bool crc) { Send(w0, w1, nullptr, 0, encrypt, crc); }

void CCNetHandle::SendStr(const char* data, unsigned len) {
    CCAutoMutex guard(&mutex_);
    if (mode_ != kTranRaw || !data || len == 0) return;
    PutOutputQueue(reinterpret_cast<const std::uint8_t*>(data), len);
}

void CCNetHandle::Close() {
    CCAutoMutex guard(&mutex_);
    if (CCNetEngine* engine = CCNetEngine::getSingletonPtr()) {
        NetInfo info{.conn = this};
        engine->WriteOutputMesBlock(new CCMesBlock(info, kNetEventClose));
    }
}

unsigned CCNetHandle::GetPort() {
    CCAutoMutex guard(&mutex_);
    return port_;
}

const char* CCNetHandle::GetIP() {
    CCAutoMutex guard(&mutex_);
    return address_.c_str();
}

void CCNetHandle::SetTranModle(TranModel mode) {
    CCAutoMutex guard(&mutex_);
    mode_ = mode;
}

TranModel CCNetHandle::GetTranModle() {
    CCAutoMutex guard(&mutex_);
    return mode_;
}

void CCNetHandle::SetKey(const char* text) {
    CCAutoMutex guard(&mutex_);
    codec_.setKey(text ? text : "");
}

void CCNetHandle::PutOutputQueue(const std::uint8_t* data, std::size_t len) {
    CCNetEngine* engine = CCNetEngine::getSingletonPtr();
    if (!engine) return;
    NetInfo info{.conn = this, .data = reinterpret_cast<const char*>(data), .len = static_cast<unsigned>(len)};
    engine->WriteOutputMesBlock(new CCMesBlock(info, kNetEventData));
}

void CCNetHandle::postInput(std::uint32_t event, const char* data, unsigned len) {
    if (CCNetEngine* engine = CCNetEngine::getSingletonPtr()) {
        NetInfo info{.conn = this, .data = data, .len = len};
        engine->WriteInputMesBlock(new CCMesBlock(info, event));
    }
}

bool CCNetHandle::OnEventRead() {
    CCAutoMutex guard(&mutex_);
    if (flags_ & kClosingFlag) return true;
    char piece[kReadPiece];
    for (;;) {
        ssize_t got = ::recv(fd_, piece, sizeof piece, 0);
        if (got < 0) return errno == EINTR || errno == EAGAIN || errno == EWOULDBLOCK;
        if (got == 0) return false;
        if (mode_ == kTranFramed) {
            // The reader takes any piece whole: it parses as its buffer fills, so a valid stream is never cut.
            bool keep =
                reader_.feed(ByteSpan(reinterpret_cast<const std::uint8_t*>(piece), static_cast<std::size_t>(got)),
                             [this](ByteSpan payload) {
                                 postInput(kNetEventData, reinterpret_cast<const char*>(payload.data()),
                                           static_cast<unsigned>(payload.size()));
                             });
            if (!keep) { // wrong checksum: close after what is already queued, read nothing more
                Close();
                flags_ |= kClosingFlag;
                return true;
            }
        } else {
            postInput(kNetEventData, piece, static_cast<unsigned>(got));
        }
        if (static_cast<std::size_t>(got) < sizeof piece) return true;
    }
}

bool CCNetHandle::flushOutput() {
    while (outputRead_ < output_.size()) {
        ssize_t sent = ::send(fd_, output_.data() + outputRead_, output_.size() - outputRead_, MSG_NOSIGNAL);
        if (sent < 0) {
            if (errno == EINTR) continue;
            if (errno == EAGAIN || errno == EWOULDBLOCK) break;
            return false;
        }
        if (sent == 0) return false;
        outputRead_ += static_cast<std::size_t>(sent);
    }
    if (outputRead_ == output_.size()) {
        output_.clear();
        outputRead_ = 0;
    }
    return true;
}

bool CCNetHandle::OnEventSend() {
    CCAutoMutex guard(&mutex_);
    if (fd_ < 0) return false;
    if (!flushOutput()) return false;
    return !((flags_ & kClosingFlag) && output_.empty());
}

void CCNetHandle::OnEventClose() {
    CCAutoMutex guard(&mutex_);
    if (fd_ < 0) return;
    postInput(kNetEventClose);
    flags_ |= kClosingFlag;
    CloseSocket(false);
}

void CCNetHandle::CloseSocket(bool keepRegistered) {
    CCAutoMutex guard(&mutex_);
    if (fd_ < 0) return;
    if (!keepRegistered) {
        if (CCNetEngine* engine = CCNetEngine::getSingletonPtr()) engine->RemoveHandle(fd_);
    }
    ::close(fd_);
    fd_ = -1;
    state_.store(0, std::memory_order_release);
}

bool CCNetHandle::PutOutputStream(CCMesBlock* block) {
    CCAutoMutex guard(&mutex_);
    flags_ |= block->event();
    NetInfo info;
    block->GetData(info);
    if (info.len == 0) return true;
    if (outputRead_ > 0 && output_.size() + (info.len - block->consumed) > kBufferSize) {
        output_.erase(output_.begin(), output_.begin() + static_cast<std::ptrdiff_t>(outputRead_));
        outputRead_ = 0;
    }
    std::size_t room = kBufferSize - output_.size();
    std::size_t take = std::min<std::size_t>(room, info.len - block->consumed);
    output_.insert(output_.end(), info.data + block->consumed, info.data + block->consumed + take);
    block->consumed += static_cast<unsigned>(take);
    return block->consumed == info.len;
}

bool CCNetHandle::wantsWrite() {
    CCAutoMutex guard(&mutex_);
    return !output_.empty() || (flags_ & kClosingFlag);
}

int CCNetHandle::descriptor() {
    CCAutoMutex guard(&mutex_);
    return fd_;
}

} // namespace hall::net
