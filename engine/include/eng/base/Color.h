// Colours: 8-bit RGB and RGBA, float RGBA, and blend functions.
#pragma once

#include <cstdint>

namespace eng {

struct Color3B {
    std::uint8_t r = 255, g = 255, b = 255;
    constexpr Color3B() = default;
    constexpr Color3B(std::uint8_t r_, std::uint8_t g_, std::uint8_t b_) : r(r_), g(g_), b(b_) {}
    constexpr bool operator==(const Color3B&) const = default;
    static constexpr Color3B white() { return {255, 255, 255}; }
    static constexpr Color3B black() { return {0, 0, 0}; }
};

struct Color4B {
    std::uint8_t r = 255, g = 255, b = 255, a = 255;
    constexpr Color4B() = default;
    constexpr Color4B(std::uint8_t r_, std::uint8_t g_, std::uint8_t b_, std::uint8_t a_)
        : r(r_), g(g_), b(b_), a(a_) {}
    constexpr Color4B(Color3B c, std::uint8_t a_ = 255) : r(c.r), g(c.g), b(c.b), a(a_) {}
    constexpr bool operator==(const Color4B&) const = default;
};

struct Color4F {
    float r = 1, g = 1, b = 1, a = 1;
    constexpr bool operator==(const Color4F&) const = default;
};

// GL blend factors, kept as GL enum values so that sheets and particle files can carry them as numbers.
struct BlendFunc {
    std::uint32_t src = 0x0001; // GL_ONE
    std::uint32_t dst = 0x0303; // GL_ONE_MINUS_SRC_ALPHA
    constexpr bool operator==(const BlendFunc&) const = default;

    static constexpr BlendFunc premultiplied() { return {0x0001, 0x0303}; }
    static constexpr BlendFunc straightAlpha() { return {0x0302, 0x0303}; } // SRC_ALPHA, ONE_MINUS_SRC_ALPHA
    static constexpr BlendFunc additive() { return {0x0302, 0x0001}; }      // SRC_ALPHA, ONE
    static constexpr BlendFunc disabled() { return {0x0001, 0x0000}; }      // ONE, ZERO
};

} // namespace eng
