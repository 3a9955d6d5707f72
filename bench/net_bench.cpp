// Network costs: a 1 KiB binary frame written and read against bare libcrypto DES over the same bytes, a lobby frame
// against bare zlib and AES, and the CPU an idle set of connections costs the engine and task threads.
#include <benchmark/benchmark.h>

#include <openssl/evp.h>
#include <openssl/provider.h>
#include <sys/resource.h>
#include <zlib.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "../tests/hall/socket/LoopbackPeer.h"
#include "net/socket/NetModule.h"
#include "net/wire/BinaryFrame.h"
#include "net/wire/Crc32.h"
#include "net/wire/LobbyFrame.h"

namespace {

using namespace hall::net;

const std::string kGameKey = "bench-game-key-of-29-chars!!!";
const std::string kLobbyKey = "bench-lobby-key!";

// A lobby answer of about 1 KiB, as JSON texts of the hall go.
std::string lobbyText() {
    std::string text = R"({"type":"getFriendListRsp","status":0,"list":[)";
    for (int i = 0; text.size() < 1000; ++i) {
        if (i) text += ',';
        text.append(R"({"userId":)").append(std::to_string(100000 + i * 37));
        text.append(R"(,"nick":"玩家)").append(std::to_string(i));
        text.append(R"(","gold":)").append(std::to_string(123456 * i)).append("}");
    }
    return text + "]}";
}

// A cipher through libcrypto's own calls: one context for each direction, keyed once, padding off.
class BareCipher {
public:
    BareCipher(const EVP_CIPHER* cipher, const std::string& key)
        : enc_(context(cipher, key, true)), dec_(context(cipher, key, false)) {}

    // Enciphers and deciphers the bytes in place.
    void roundTrip(std::uint8_t* data, int size) {
        int out = 0;
        EVP_CipherUpdate(enc_.get(), data, &out, data, size);
        EVP_CipherUpdate(dec_.get(), data, &out, data, size);
    }

private:
    using Context = std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)>;
    static Context context(const EVP_CIPHER* cipher, const std::string& key, bool encrypt) {
        Context ctx(EVP_CIPHER_CTX_new(), &EVP_CIPHER_CTX_free);
        EVP_CipherInit_ex(ctx.get(), cipher, nullptr, reinterpret_cast<const unsigned char*>(key.data()), nullptr,
                          encrypt ? 1 : 0);
        EVP_CIPHER_CTX_set_padding(ctx.get(), 0);
        return ctx;
    }
    Context enc_, dec_;
};

const EVP_CIPHER* bareDes() {
    static const EVP_CIPHER* cipher = [] {
        OSSL_LIB_CTX* context = OSSL_LIB_CTX_new();
        OSSL_PROVIDER_load(context, "legacy");
        OSSL_PROVIDER_load(context, "default");
        return EVP_CIPHER_fetch(context, "DES-ECB", nullptr);
    }();
    return cipher;
}

// Each round below is one message's work, set up once and repeated; the bare rounds are the least the library calls
// can do for the same bytes, the codec rounds what the hall does.

// Bare DES: the padded payload of a 1 KiB message enciphered and deciphered in place.
class BareDesRound {
public:
    static constexpr std::int64_t kBytes = 1024;
    BareDesRound() : des_(bareDes(), kGameKey), data_(1040, 7) {}

    void operator()() {
        des_.roundTrip(data_.data(), static_cast<int>(data_.size()));
        benchmark::DoNotOptimize(data_.data());
    }

private:
    BareCipher des_;
    Bytes data_;
};

// A 1 KiB message written as a binary frame and read back by another connection's reader.
class BinaryFrameRound {
public:
    static constexpr std::int64_t kBytes = 1024;
    BinaryFrameRound() : writer_(kGameKey), receiver_(kGameKey), reader_(receiver_), message_(1024, 'm') {}

    void operator()() {
        Bytes frame = writer_.encode(1, 4003, message_);
        reader_.feed(frame, [this](ByteSpan payload) { got_ += payload.size(); });
        benchmark::DoNotOptimize(got_);
    }

private:
    FrameCodec writer_, receiver_;
    FrameReader reader_;
    Bytes message_;
    std::size_t got_ = 0;
};

// Bare zlib and AES for the lobby text: deflate, pad, encipher, decipher, inflate. The streams are set up once and
// reset for each message: the least work zlib can do for it.
class BareZlibAesRound {
public:
    static inline const std::int64_t kBytes = static_cast<std::int64_t>(lobbyText().size());
    BareZlibAesRound() : text_(lobbyText()), aes_(EVP_aes_128_ecb(), kLobbyKey), packed_(4096), plain_(4096) {
        deflateInit2(&deflater_, Z_DEFAULT_COMPRESSION, Z_DEFLATED, 31, 8, Z_DEFAULT_STRATEGY);
        inflateInit2(&inflater_, 31);
    }
    ~BareZlibAesRound() {
        deflateEnd(&deflater_);
        inflateEnd(&inflater_);
    }
    BareZlibAesRound(const BareZlibAesRound&) = delete;
    BareZlibAesRound& operator=(const BareZlibAesRound&) = delete;

    void operator()() {
        deflateReset(&deflater_);
        deflater_.next_in = reinterpret_cast<Bytef*>(text_.data());
        deflater_.avail_in = static_cast<uInt>(text_.size());
        deflater_.next_out = packed_.data();
        deflater_.avail_out = static_cast<uInt>(packed_.size());
        deflate(&deflater_, Z_FINISH);
        int size = static_cast<int>((deflater_.total_out / 16 + 1) * 16);
        aes_.roundTrip(packed_.data(), size);
        inflateReset(&inflater_);
        inflater_.next_in = packed_.data();
        inflater_.avail_in = static_cast<uInt>(size);
        inflater_.next_out = plain_.data();
        inflater_.avail_out = static_cast<uInt>(plain_.size());
        inflate(&inflater_, Z_FINISH);
        benchmark::DoNotOptimize(plain_.data());
    }

private:
    std::string text_;
    BareCipher aes_;
    Bytes packed_, plain_;
    z_stream deflater_{}, inflater_{};
};

// The same text written as a lobby frame and read back by a lobby reader.
class LobbyFrameRound {
public:
    static inline const std::int64_t kBytes = static_cast<std::int64_t>(lobbyText().size());
    LobbyFrameRound()
        : text_(lobbyText()), writer_(*AesCipher::fromText(kLobbyKey)), reader_(*AesCipher::fromText(kLobbyKey)) {}

    void operator()() {
        Bytes frame = *encodeLobbyFrame(text_, writer_);
        reader_.feed(frame, [this](std::string_view text) { got_ += text.size(); });
        benchmark::DoNotOptimize(got_);
    }

private:
    std::string text_;
    AesCipher writer_;
    LobbyReader reader_;
    std::size_t got_ = 0;
};

template <class Round>
void rounds(benchmark::State& state) {
    Round round;
    for (auto _ : state) round();
    state.SetBytesProcessed(state.iterations() * Round::kBytes);
}

void BareDes1K(benchmark::State& state) { rounds<BareDesRound>(state); }
BENCHMARK(BareDes1K);

void BinaryFrame1K(benchmark::State& state) {
    rounds<BinaryFrameRound>(state);
    state.counters["single_des"] = DesCipher::single() ? 1 : 0;
}
BENCHMARK(BinaryFrame1K);

// The frame's checksum alone over the same padded payload; a frame written and read computes it twice.
void FrameChecksum1K(benchmark::State& state) {
    Bytes data(1040, 7);
    for (auto _ : state) benchmark::DoNotOptimize(frameCrc(data));
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * 1024);
}
BENCHMARK(FrameChecksum1K);

void BareZlibAes(benchmark::State& state) { rounds<BareZlibAesRound>(state); }
BENCHMARK(BareZlibAes);

void LobbyFrame(benchmark::State& state) { rounds<LobbyFrameRound>(state); }
BENCHMARK(LobbyFrame);

// A codec against its bare library calls in the same iterations: each iteration times one round of each, the order
// alternating, so a busy machine slows both alike. The counters are the median round of each and the codec's speed as
// a percentage of the bare calls' (bare time over codec time); the benchmark's own time is the pair's.
template <class Bare, class Codec>
void againstBare(benchmark::State& state) {
    Bare bare;
    Codec codec;
    std::vector<double> bareNs, codecNs;
    bareNs.reserve(static_cast<std::size_t>(state.max_iterations));
    codecNs.reserve(static_cast<std::size_t>(state.max_iterations));
    auto time = [](auto& round, std::vector<double>& into) {
        auto start = std::chrono::steady_clock::now();
        round();
        into.push_back(std::chrono::duration<double, std::nano>(std::chrono::steady_clock::now() - start).count());
    };
    bool bareFirst = true;
    for (auto _ : state) {
        if (bareFirst) {
            time(bare, bareNs);
            time(codec, codecNs);
        } else {
            time(codec, codecNs);
            time(bare, bareNs);
        }
        bareFirst = !bareFirst;
    }
    auto median = [](std::vector<double>& values) {
        auto middle = values.begin() + static_cast<std::ptrdiff_t>(values.size() / 2);
        std::nth_element(values.begin(), middle, values.end());
        return *middle;
    };
    double bareMedian = median(bareNs), codecMedian = median(codecNs);
    state.counters["bare_ns"] = bareMedian;
    state.counters["codec_ns"] = codecMedian;
    state.counters["percent_of_bare"] = 100 * bareMedian / codecMedian;
}
BENCHMARK(againstBare<BareDesRound, BinaryFrameRound>)->Name("BinaryFrame1KAgainstBareDes");
BENCHMARK(againstBare<BareZlibAesRound, LobbyFrameRound>)->Name("LobbyFrameAgainstBareZlibAes");

// What telling a lobby message by its "type" adds to each received text (not part of the frame).
void LobbyMessageTyping(benchmark::State& state) {
    std::string text = lobbyText();
    for (auto _ : state) benchmark::DoNotOptimize(readLobbyMessage(text));
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}
BENCHMARK(LobbyMessageTyping);

// Twenty open, silent connections for two seconds: the share of one core the process spends meanwhile.
class Silent : public CNetMsgBack {
public:
    void OnNetEventOpen(CCNetInterface*) override {}
    void OnNetEventRead(CCNetInterface*, char*, unsigned) override {}
    void OnNetEventClose(CCNetInterface*) override {}
    void OnNetSockCreateBack(unsigned, CCNetInterface*) override {}
};

double cpuSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
           static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

void IdleConnections(benchmark::State& state) {
    hall::net::test::LoopbackPeer peer;
    Silent silent;
    CNetModule module;
    module.SetInitialKey(kGameKey);
    module.InitNet();
    module.SetNetMsgBack(&silent);
    module.RunNet();
    for (int i = 0; i < 20; ++i) module.CreateNetSocket("127.0.0.1", peer.port());
    for (int i = 0; i < 20; ++i) peer.accept();
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    double share = 0;
    for (auto _ : state) {
        double before = cpuSeconds();
        auto start = std::chrono::steady_clock::now();
        std::this_thread::sleep_for(std::chrono::seconds(2));
        double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        share = (cpuSeconds() - before) / wall;
    }
    state.counters["core_percent"] = share * 100;
    module.StopNet();
}
BENCHMARK(IdleConnections)->Iterations(1)->Unit(benchmark::kSecond);

} // namespace
