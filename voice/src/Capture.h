// Recording from the default microphone through SDL's capture devices, 16 kHz mono 16-bit, bounded in length.
#pragma once

#include <cstdint>
#include <mutex>
#include <vector>

namespace VoiceKit {

class Capture {
public:
    // One minute at most; later samples are dropped.
    static constexpr std::size_t kMaxSamples = 60 * 16000;

    Capture() = default;
    ~Capture();
    Capture(const Capture&) = delete;
    Capture& operator=(const Capture&) = delete;

    // False when no capture device opens.
    bool open();
    // Closes the device and hands over what was recorded.
    std::vector<std::int16_t> close();
    // The loudest sample since the last call, 0..100.
    int takeLevel();

private:
    static void receive(void* self, std::uint8_t* stream, int length);
    unsigned device_ = 0;
    std::mutex mutex_;
    std::vector<std::int16_t> samples_;
    int peak_ = 0;
};

} // namespace VoiceKit
