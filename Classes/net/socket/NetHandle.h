// One TCP connection of the socket engine. The application sees it as CCNetInterface: it sends frames or raw bytes
// and asks for a close; every socket read, write and close happens on the engine thread, which the application
// reaches only through message blocks.
#pragma once

#include <atomic>
#include <cstdint>
#include <string>

#include "net/socket/MesBlock.h"
#include "net/socket/Threads.h"
#include "net/wire/BinaryFrame.h"

namespace hall::net {

// Transfer mode: binary frames (a new connection's mode) or the raw byte stream (the lobby connection).
enum TranModel : int { kTranRaw = 0, kTranFramed = 1 };
enum NET_TYPE_IP : int { kNetIPv4 = 0, kNetIPv6 = 1 };

class CCNetInterface {
public:
    virtual ~CCNetInterface() = default;
    virtual void Send(const char* data, unsigned len, bool encrypt, bool crc) = 0;
    virtual void Send(unsigned w0, unsigned w1, const char* data, unsigned len, bool encrypt, bool crc) = 0;
    virtual void Send(unsigned w0, unsigned w1, bool encrypt, bool crc) = 0;
    virtual void SendStr(const char* data, unsigned len) = 0;
    virtual void Close() = 0;
    virtual unsigned GetPort() = 0;
    virtual const char* GetIP() = 0;
    virtual int GetState() = 0;
    virtual void SetTranModle(TranModel mode) = 0;
    virtual TranModel GetTranModle() = 0;
};

class CCNetEngine;

class CCNetHandle : public CCNetInterface {
public:
    // Each connection's kernel buffers and its own output buffer.
    static constexpr unsigned kBufferSize = 61440;
    // Receives are taken in pieces of this size until the socket is drained.
    static constexpr unsigned kReadPiece = 10240;

    explicit CCNetHandle(std::string initialKey);
    ~CCNetHandle() override;

    void Send(const char* data, unsigned len, bool encrypt, bool crc) override;
    void Send(unsigned w0, unsigned w1, const char* data, unsigned len, bool encrypt, bool crc) override;
    void Send(unsigned w0, unsigned w1, bool encrypt, bool crc) override;
    void SendStr(const char* data, unsigned len) override;
    void Close() override;
    unsigned GetPort() override;
    const char* GetIP() override;
    int GetState() override { return state_.load(std::memory_order_acquire); }
    void SetTranModle(TranModel mode) override;
    TranModel GetTranModle() override;
    void SetKey(const char* text);

    // Task thread: connects to a numeric address; true when connected and registered with the engine.
    bool Connect(NET_TYPE_IP family, const char* address, unsigned port);

    // Engine thread only.
    bool OnEventRead();
    bool OnEventSend();
    void OnEventClose();
    // Takes what fits of a block's bytes into the output buffer; true when all of them are in.
    bool PutOutputStream(CCMesBlock* block);
    bool wantsWrite();
    int descriptor();
    // Closes the socket; unless asked to keep it, the descriptor is unregistered first.
    void CloseSocket(bool keepRegistered);

private:
    void Init();
    void PutOutputQueue(const std::uint8_t* data, std::size_t len);
    void postInput(std::uint32_t event, const char* data = nullptr, unsigned len = 0);
    bool flushOutput();

    CCMutex mutex_;
    std::uint32_t flags_ = 0;
    NET_TYPE_IP family_ = kNetIPv4;
    unsigned port_ = 0;
    std::string address_;
    int fd_ = -1;
    FrameCodec codec_;
    FrameReader reader_;
    Bytes output_;
    std::size_t outputRead_ = 0;
    std::atomic<int> state_{0};
    TranModel mode_ = kTranFramed;
};

} // namespace hall::net
