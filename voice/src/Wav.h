// Clips on disk: 16-bit mono PCM WAV. Writing is atomic (a temporary file renamed over the target); reading checks
// the header within the file's bounds and gives the clip's length.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace VoiceKit::wav {

inline constexpr int kSampleRate = 16000;

std::string encode(std::span<const std::int16_t> samples, int sampleRate = kSampleRate);
// The length in milliseconds of WAV bytes with a PCM format and a data chunk that lies inside them.
std::optional<int> durationMs(std::string_view bytes);
// The samples of a clip in the kit's own form (16-bit mono PCM at kSampleRate); nothing for any other.
std::optional<std::vector<std::int16_t>> samples(std::string_view bytes);
bool writeFile(const std::string& path, std::string_view bytes);
std::optional<std::string> readFile(const std::string& path, std::size_t limit);

} // namespace VoiceKit::wav
