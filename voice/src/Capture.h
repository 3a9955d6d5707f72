// Where a recording's samples come from, 16 kHz mono 16-bit, bounded in length: the default microphone through SDL's
// capture devices, or a stand-in that needs no sound device and records a clip it was given at the pace of the
// kit's pump, as a microphone would hear it played into it.
#pragma once

#include <cstdint>
#include <mutex>
#include <vector>

namespace VoiceKit {

class Input {
public:
    // One minute at most; later samples are dropped.
    static constexpr std::size_t kMaxSamples = 60 * 16000;

    virtual ~Input() = default;
    // False when the input cannot start.
    virtual bool open() = 0;
    // Ends the recording and hands over what was recorded.
    virtual std::vector<std::int16_t> close() = 0;
    // The loudest sample since the last call, 0..100.
    virtual int takeLevel() = 0;
    // `dt` seconds of the kit's time have passed; a device records on its own thread and ignores it.
    virtual void advance(float /*dt*/) {}
};

class Capture : public Input {
public:
    Capture() = default;
    ~Capture() override;
    Capture(const Capture&) = delete;
    Capture& operator=(const Capture&) = delete;

    // False when no capture device opens.
    bool open() override;
    std::vector<std::int16_t> close() override;
    int takeLevel() override;

private:
    static void receive(void* self, std::uint8_t* stream, int length);
    unsigned device_ = 0;
    std::mutex mutex_;
    std::vector<std::int16_t> samples_;
    int peak_ = 0;
};

// Records `source` from its start, over again when it runs out, one second of it a second of the kit's time.
class StandInInput : public Input {
public:
    explicit StandInInput(std::vector<std::int16_t> source) : source_(std::move(source)) {}

    // False when there is nothing to record.
    bool open() override;
    std::vector<std::int16_t> close() override;
    int takeLevel() override;
    void advance(float dt) override;

private:
    std::vector<std::int16_t> source_;
    std::vector<std::int16_t> samples_;
    std::size_t next_ = 0; // the place in the source heard next
    double owed_ = 0;      // samples due but not yet whole
    int peak_ = 0;
    bool open_ = false;
};

} // namespace VoiceKit
