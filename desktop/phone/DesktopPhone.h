// The phone's Java side as the desktop plays it: edition and device values, the stored login information kept in a
// file of the writable folder, a partner login that always succeeds, payments that move no money (and say so), no
// SMS or share, a made-up APK download that only counts up, three made-up contacts, no camera, and a small word
// filter. It answers the same calls, by the same names and signatures, that the phone's Java classes answer.
#pragma once

#include "java/JavaSide.h"

#include <chrono>
#include <functional>
#include <map>
#include <optional>
#include <string>

namespace desktop {

class DesktopPhone : public hall::JavaSide {
public:
    // `folder`: where the stand-in keeps its files (the stored login information, the device serial).
    explicit DesktopPhone(std::string folder);

    std::optional<hall::JavaValue> call(const hall::JavaMethod& method, std::span<const hall::JavaValue> args) override;

    // Where a payment goes: the practice servers settle it as the partner SDK's server would. Without one the
    // stand-in only says that no money moves.
    using Payment = std::function<void(int amount, int kind, int id, const std::string& code)>;
    void setPayment(Payment payment) { payment_ = std::move(payment); }

    // A key pressed on the desktop: kShakeKey shakes the phone, which the hall hears only while it wants shakes.
    static constexpr const char* kShakeKey = "F6";
    void keyPressed(const std::string& key);

    // Words the filter masks, one '*' a character.
    static std::string filterWords(const std::string& text);
    // A pretend APK this large is "downloaded" at this speed.
    static constexpr std::int64_t kApkSize = 8 * 1024 * 1024;
    static constexpr std::int64_t kApkBytesPerSecond = 2 * 1024 * 1024;

private:
    static constexpr int kPracticeFaces = 6;
    int nextFace_ = 0;
    using Handler = std::function<hall::JavaValue(std::span<const hall::JavaValue>)>;
    void fillHandlers();
    std::string loginFile() const;
    std::string deviceSerial();
    std::int64_t downloaded() const;

    std::string folder_;
    std::map<std::string, Handler> handlers_;
    std::string clipboard_;
    Payment payment_;
    std::string audio_;
    std::optional<std::chrono::steady_clock::time_point> updateStarted_;
};

} // namespace desktop
