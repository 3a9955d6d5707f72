// Where a shake run went: for each kind of screen, dialog or panel that showed, and for each picture or text a touch
// aimed at, the number of steps. It lives in the memory the run's keeper shares with each start of the hall, so that
// the tally of a run the player made quit and start again is whole; it holds no pointer and no owner for that reason.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace desktop::shake {

class Coverage {
public:
    enum class Kind : std::uint8_t { Screen, Touched };

    // One more step for the name; a name past kNameBytes is cut, one past kMostNames more is counted as "others".
    void count(Kind kind, std::string_view name);
    // The steps told for a name so far.
    std::uint64_t steps(Kind kind, std::string_view name) const;
    // "  NAME: STEPS" for each name of the kind, the most steps first.
    std::vector<std::string> lines(Kind kind) const;

    static constexpr std::size_t kNameBytes = 64;
    static constexpr std::size_t kMostNames = 600;

private:
    struct Entry {
        Kind kind = Kind::Screen;
        std::array<char, kNameBytes> name{};
        std::uint64_t steps = 0;
        std::string_view view() const;
    };
    Entry* find(Kind kind, std::string_view name);
    const Entry* find(Kind kind, std::string_view name) const;

    std::array<Entry, kMostNames> entries_{};
    std::size_t used_ = 0;
    std::array<std::uint64_t, 2> others_{};
};

} // namespace desktop::shake
