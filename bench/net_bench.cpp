// Network costs: a 1 KiB binary frame written and read against bare libcrypto DES over the same bytes, a lobby frame
// against bare zlib and AES, and the CPU an idle set of connections costs the engine and task threads.
#include <benchmark/benchmark.h>

#include <openssl/evp.h>
#include <openssl/provider.h>
#include <sys/resource.h>
#include <zlib.h>

#include <chrono>
#include <string>
#include <thread>

#include "../tests/hall/socket/LoopbackPeer.h"
#include "net/socket/NetModule.h"
#include "net/wire/BinaryFrame.h"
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

EVP_CIPHER_CTX* bareContext(const EVP_CIPHER* cipher, const unsigned char* key, bool encrypt) {
    EVP_CIPHER_CTX* ctx = EVP_CIPHER_CTX_new();
    EVP_CipherInit_ex(ctx, cipher, nullptr, key, nullptr, encrypt ? 1 : 0);
    EVP_CIPHER_CTX_set_padding(ctx, 0);
    return ctx;
}

const EVP_CIPHER* bareDes() {
    static const EVP_CIPHER* cipher = [] {
        OSSL_LIB_CTX* context = OSSL_LIB_CTX_new();
        OSSL_PROVIDER_load(context, "legacy");
        OSSL_PROVIDER_load(context, "default");
        return EVP_CIPHER_fetch(context, "DES-ECB", nullptr);
    }();
    return cipher;
}

void BareDes1K(benchmark::State& state) {
    const auto* key = reinterpret_cast<const unsigned char*>(kGameKey.data());
    EVP_CIPHER_CTX* enc = bareContext(bareDes(), key, true);
    EVP_CIPHER_CTX* dec = bareContext(bareDes(), key, false);
    Bytes data(1040, 7); // the padded payload of a 1 KiB message
    int out = 0;
    for (auto _ : state) {
        EVP_CipherUpdate(enc, data.data(), &out, data.data(), static_cast<int>(data.size()));
        EVP_CipherUpdate(dec, data.data(), &out, data.data(), static_cast<int>(data.size()));
        benchmark::DoNotOptimize(data.data());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * 1024);
    EVP_CIPHER_CTX_free(enc);
    EVP_CIPHER_CTX_free(dec);
}
BENCHMARK(BareDes1K);

void BinaryFrame1K(benchmark::State& state) {
    FrameCodec writer(kGameKey), receiver(kGameKey);
    FrameReader reader(receiver);
    Bytes message(1024, 'm');
    std::size_t got = 0;
    for (auto _ : state) {
        Bytes frame = writer.encode(1, 4003, message);
        reader.feed(frame, [&](ByteSpan payload) { got += payload.size(); });
    }
    benchmark::DoNotOptimize(got);
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * 1024);
    state.counters["single_des"] = DesCipher::single() ? 1 : 0;
}
BENCHMARK(BinaryFrame1K);

void BareZlibAes(benchmark::State& state) {
    std::string text = lobbyText();
    const auto* key = reinterpret_cast<const unsigned char*>(kLobbyKey.data());
    EVP_CIPHER_CTX* enc = bareContext(EVP_aes_128_ecb(), key, true);
    EVP_CIPHER_CTX* dec = bareContext(EVP_aes_128_ecb(), key, false);
    Bytes packed(4096), plain(4096);
    int out = 0;
    // The streams are set up once and reset for each message: the least work zlib can do for it.
    z_stream deflater{}, inflater{};
    deflateInit2(&deflater, Z_DEFAULT_COMPRESSION, Z_DEFLATED, 31, 8, Z_DEFAULT_STRATEGY);
    inflateInit2(&inflater, 31);
    for (auto _ : state) {
        deflateReset(&deflater);
        deflater.next_in = reinterpret_cast<Bytef*>(text.data());
        deflater.avail_in = static_cast<uInt>(text.size());
        deflater.next_out = packed.data();
        deflater.avail_out = static_cast<uInt>(packed.size());
        deflate(&deflater, Z_FINISH);
        int size = static_cast<int>((deflater.total_out / 16 + 1) * 16);
        EVP_CipherUpdate(enc, packed.data(), &out, packed.data(), size);
        EVP_CipherUpdate(dec, packed.data(), &out, packed.data(), size);
        inflateReset(&inflater);
        inflater.next_in = packed.data();
        inflater.avail_in = static_cast<uInt>(size);
        inflater.next_out = plain.data();
        inflater.avail_out = static_cast<uInt>(plain.size());
        inflate(&inflater, Z_FINISH);
        benchmark::DoNotOptimize(plain.data());
    }
    deflateEnd(&deflater);
    inflateEnd(&inflater);
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
    EVP_CIPHER_CTX_free(enc);
    EVP_CIPHER_CTX_free(dec);
}
BENCHMARK(BareZlibAes);

void LobbyFrame(benchmark::State& state) {
    std::string text = lobbyText();
    AesCipher writer = *AesCipher::fromText(kLobbyKey);
    LobbyReader reader(*AesCipher::fromText(kLobbyKey));
    std::size_t got = 0;
    for (auto _ : state) {
        Bytes frame = *encodeLobbyFrame(text, writer);
        reader.feed(frame, [&](std::string_view text) { got += text.size(); });
    }
    benchmark::DoNotOptimize(got);
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}
BENCHMARK(LobbyFrame);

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
