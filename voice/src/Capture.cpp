// SDL capture, whose device's thread appends samples under the capture's lock, and the stand-in.
#include "Capture.h"

#include "Wav.h"

#include <SDL.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <utility>

namespace VoiceKit {

Capture::~Capture() {
    // An open device would go on calling receive with this object as its userdata, so it has to be
    // closed before the mutex and the samples are destroyed.
    if (device_) close();
}

bool Capture::open() {
    if (device_) return false;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
    SDL_AudioSpec want{};
    want.freq = wav::kSampleRate;
    want.format = AUDIO_S16SYS;
    want.channels = 1;
    want.samples = 1024;
    want.callback = &Capture::receive;
    want.userdata = this;
    SDL_AudioSpec have{};
    // The last argument allows no change of format, so SDL converts to what was asked for and
    // receive can count on 16-bit mono.
    device_ = SDL_OpenAudioDevice(nullptr, 1, &want, &have, 0);
    if (!device_) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    {
        // A device opens paused, so receive adds nothing until the unpause below, and the new
        // recording starts empty.
        std::lock_guard lock(mutex_);
        samples_.clear();
        peak_ = 0;
    }
    SDL_PauseAudioDevice(device_, 0);
    return true;
}

std::vector<std::int16_t> Capture::close() {
    if (device_) {
        SDL_CloseAudioDevice(device_); // waits for the device's thread
        device_ = 0;
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    // Taken only after the device is closed: receive needs the same mutex, and holding it while
    // SDL waits for that thread could deadlock.
    std::lock_guard lock(mutex_);
    return std::exchange(samples_, {});
}

int Capture::takeLevel() {
    std::lock_guard lock(mutex_);
    // A peak of 16384 gives 50 and the highest, 32768, gives 100.
    return std::exchange(peak_, 0) * 100 / 32768;
}

void Capture::receive(void* self, std::uint8_t* stream, int length) {
    auto* capture = static_cast<Capture*>(self);
    const std::size_t count = static_cast<std::size_t>(length) / 2;
    std::lock_guard lock(capture->mutex_);
    // The inner min keeps the unsigned subtraction from wrapping. With 959800 samples kept and
    // 1024 arriving, room is 200, so 824 are dropped.
    const std::size_t room = kMaxSamples - std::min(kMaxSamples, capture->samples_.size());
    const std::size_t taken = std::min(room, count);
    const std::size_t start = capture->samples_.size();
    capture->samples_.resize(start + taken);
    std::memcpy(capture->samples_.data() + start, stream, taken * 2);
    for (std::size_t i = start; i < start + taken; ++i)
        capture->peak_ = std::max(capture->peak_, std::abs(int(capture->samples_[i])));
}

bool StandInInput::open() {
    // Refusing an empty source also keeps the modulo in advance from dividing by zero.
    if (open_ || source_.empty()) return false;
    samples_.clear();
    next_ = 0;
    owed_ = 0;
    peak_ = 0;
    open_ = true;
    return true;
}

std::vector<std::int16_t> StandInInput::close() {
    open_ = false;
    return std::exchange(samples_, {});
}

int StandInInput::takeLevel() { return std::exchange(peak_, 0) * 100 / 32768; }

void StandInInput::advance(float dt) {
    if (!open_ || dt <= 0) return;
    // The fraction is carried to the next call: at 16 kHz a dt of 0.0001 owes 1.6 samples, so one
    // is taken and 0.6 stays owed.
    owed_ += double(dt) * wav::kSampleRate;
    const auto due = static_cast<std::size_t>(owed_);
    owed_ -= double(due);
    const std::size_t taken = std::min(due, kMaxSamples - std::min(kMaxSamples, samples_.size()));
    for (std::size_t i = 0; i < taken; ++i) {
        const std::int16_t sample = source_[next_];
        next_ = (next_ + 1) % source_.size();
        samples_.push_back(sample);
        peak_ = std::max(peak_, std::abs(int(sample)));
    }
}

} // namespace VoiceKit
