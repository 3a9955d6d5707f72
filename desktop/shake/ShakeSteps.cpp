// Drawing the shake test's steps: the mix of kinds, their figures and the texts typed.
#include "shake/ShakeSteps.h"

#include <array>
#include <cstdio>

namespace desktop::shake {

namespace {

// How often each kind of step comes, out of the sum. Touches on what shows lead, so the run gets deep into the
// screens, and a good share of them lean toward the game of the moment, so that it reaches the tables past the
// lobby's many other buttons; the back key and the app's quit are rarer, since each may end the hall and start it
// again.
enum class Kind { TapNode, TapPoint, Drag, Type, Back, Wait, Background, Cut, Lure };
struct Share {
    Kind kind;
    int weight;
};
constexpr std::array kShares = {
    Share{Kind::TapNode, 34},   Share{Kind::TapPoint, 12}, Share{Kind::Drag, 9},
    Share{Kind::Type, 9},       Share{Kind::Back, 4},      Share{Kind::Wait, 10},
    Share{Kind::Background, 2}, Share{Kind::Cut, 2},       Share{Kind::Lure, 18},
};

constexpr int kLongestWaitFrames = 45;       // 1.5 s at 30 frames a second
constexpr int kLongestBackgroundFrames = 30; // frames run while the app is away
constexpr int kMostDragMoves = 10;
constexpr float kLongestDrag = 300;          // design units, either way on each axis
constexpr std::size_t kLongTextBytes = 5000; // one line far past any field's limit
constexpr std::size_t kShownTextBytes = 24;  // how much of a typed text a message shows
constexpr int kRandomTextLongest = 40;

Kind drawKind(Random& random) {
    int total = 0;
    for (const Share& share : kShares) total += share.weight;
    auto roll = int(random.below(std::uint64_t(total)));
    for (const Share& share : kShares) {
        if (roll < share.weight) return share.kind;
        roll -= share.weight;
    }
    return Kind::Wait;
}

TapNode drawTapNode(Random& random) {
    TapNode tap;
    tap.pick = random.fraction();
    // Mostly the middle; now and then towards an edge.
    if (random.chance(0.3)) {
        tap.spreadX = float(random.fraction() - 0.5);
        tap.spreadY = float(random.fraction() - 0.5);
    }
    return tap;
}

TapPoint drawPoint(Random& random, Screen screen) {
    return {float(random.fraction() * screen.width), float(random.fraction() * screen.height)};
}

// Printable ASCII, or any bytes at all.
std::string randomText(Random& random) {
    const bool anyBytes = random.chance(0.3);
    std::string text(random.below(kRandomTextLongest) + 1, ' ');
    for (char& c : text) c = anyBytes ? char(random.below(255) + 1) : char(' ' + random.below(95));
    return text;
}

Type drawType(Random& random) {
    Type type;
    type.pickField = random.fraction();
    const std::uint64_t roll = random.below(10);
    if (roll == 0) {
        type.key = Type::Key::Backspace;
    } else if (roll == 1) {
        type.key = Type::Key::Return;
    } else if (roll < 4) {
        type.text = randomText(random);
    } else {
        const auto& texts = sampleTexts();
        type.text = texts[random.below(texts.size())];
    }
    return type;
}

std::string shown(const std::string& text) {
    std::string out;
    for (std::size_t i = 0; i < text.size() && i < kShownTextBytes; ++i) {
        const auto byte = static_cast<unsigned char>(text[i]);
        if (byte >= ' ' && byte < 0x7f) {
            out += char(byte);
        } else {
            std::array<char, 5> escaped{};
            std::snprintf(escaped.data(), escaped.size(), "\\x%02x", byte);
            out += escaped.data();
        }
    }
    if (text.size() > kShownTextBytes) out += "... (" + std::to_string(text.size()) + " bytes)";
    return out;
}

std::string figure(double value) {
    std::array<char, 32> text{};
    std::snprintf(text.data(), text.size(), "%.3g", value);
    return text.data();
}

} // namespace

std::uint64_t Random::next() {
    // splitmix64
    std::uint64_t z = (state_ += 0x9e3779b97f4a7c15ULL);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
    return z ^ (z >> 31);
}

std::uint64_t Random::below(std::uint64_t bound) { return bound == 0 ? 0 : next() % bound; }

double Random::fraction() { return double(next() >> 11) * 0x1.0p-53; }

Random stepRandom(std::uint64_t seed, std::uint64_t step) {
    // Two rounds apart, so that neighbouring seeds and steps share no numbers.
    Random mixer(seed);
    return Random(mixer.next() ^ (step * 0xd1b54a32d192ed03ULL));
}

namespace {

// Every way's stretch once.
constexpr std::uint64_t kTurnSteps = [] {
    std::uint64_t steps = 0;
    for (int i = 0; i < kWayCount; ++i) steps += stepsOf(Way(i));
    return steps;
}();

struct Place {
    Way way;
    std::uint64_t into; // steps since the way's stretch began
    bool staysAtTable() const { return way == Way::Sichuan && into >= kStepsPerWay; }
};

Place placeOf(std::uint64_t seed, std::uint64_t step) {
    // Each seed starts its turn of the ways at a way of its own.
    Random start(seed ^ 0x5ca1ab1e0ddba11ULL);
    std::uint64_t into = step % kTurnSteps;
    for (std::uint64_t i = start.next() % kWayCount;; ++i) {
        const Way way = Way(i % kWayCount);
        if (into < stepsOf(way)) return {way, into};
        into -= stepsOf(way);
    }
}

} // namespace

Way wayOf(std::uint64_t seed, std::uint64_t step) { return placeOf(seed, step).way; }

bool staysAtTable(std::uint64_t seed, std::uint64_t step) { return placeOf(seed, step).staysAtTable(); }

const char* nameOf(Way way) {
    switch (way) {
    case Way::MahjongOffline:
        return "offline mahjong";
    case Way::MahjongOnline:
        return "online mahjong";
    case Way::Sichuan:
        return "Sichuan mahjong";
    case Way::Tournament:
        return "the tournament";
    case Way::Banker:
        return "the banker table";
    case Way::Wheel:
        return "the wheel";
    case Way::Dice:
        return "the dice";
    }
    return "";
}

Step makeStep(std::uint64_t seed, std::uint64_t step, Screen screen) {
    Random random = stepRandom(seed, step);
    const Place place = placeOf(seed, step);
    const Kind kind = drawKind(random);
    switch (place.staysAtTable() && kind != Kind::Wait ? Kind::Lure : kind) {
    case Kind::TapNode:
        return drawTapNode(random);
    case Kind::TapPoint:
        return drawPoint(random, screen);
    case Kind::Drag: {
        Drag drag;
        drag.fromNode = random.chance(0.6);
        drag.node = drawTapNode(random);
        drag.from = drawPoint(random, screen);
        drag.dx = float((random.fraction() * 2 - 1) * kLongestDrag);
        drag.dy = float((random.fraction() * 2 - 1) * kLongestDrag);
        drag.moves = int(random.below(kMostDragMoves)) + 1;
        return drag;
    }
    case Kind::Type:
        return drawType(random);
    case Kind::Back:
        return Back{};
    case Kind::Wait:
        return Wait{int(random.below(kLongestWaitFrames)) + 1};
    case Kind::Background:
        return Background{int(random.below(kLongestBackgroundFrames)) + 1};
    case Kind::Cut:
        return CutConnections{};
    case Kind::Lure: {
        // Anywhere inside what it aims at, since a table's felt takes bets all over.
        Lure lure{place.way, {random.fraction(), float(random.fraction() - 0.5), float(random.fraction() - 0.5)}};
        return lure;
    }
    }
    return Wait{};
}

std::string describe(const Step& step) {
    struct Describer {
        std::string operator()(const TapNode& s) const { return "tap a node (pick " + figure(s.pick) + ")"; }
        std::string operator()(const TapPoint& s) const { return "tap " + figure(s.x) + " " + figure(s.y); }
        std::string operator()(const Drag& s) const {
            const std::string from =
                s.fromNode ? "a node (pick " + figure(s.node.pick) + ")" : figure(s.from.x) + " " + figure(s.from.y);
            return "drag from " + from + " by " + figure(s.dx) + " " + figure(s.dy);
        }
        std::string operator()(const Type& s) const {
            if (s.key == Type::Key::Backspace) return "type backspace";
            if (s.key == Type::Key::Return) return "type return";
            return "type '" + shown(s.text) + "'";
        }
        std::string operator()(const Back&) const { return "back"; }
        std::string operator()(const Wait& s) const { return "wait " + std::to_string(s.frames) + " frames"; }
        std::string operator()(const Background& s) const {
            return "background for " + std::to_string(s.frames) + " frames";
        }
        std::string operator()(const CutConnections&) const { return "cut the connections"; }
        std::string operator()(const Lure& s) const {
            return "tap toward " + std::string(nameOf(s.way)) + " (pick " + figure(s.tap.pick) + ")";
        }
    };
    return std::visit(Describer{}, step);
}

const std::vector<std::string>& sampleTexts() {
    static const std::vector<std::string> texts = {
        "practice",
        "mahjong8",
        "12345678901234567890",
        "张三丰",
        "麻将大厅欢迎你",
        "😀🀄🎲",
        "\xf0\x9f\x80\x84\xf0\x9f", // an emoji and half of another
        "\xe4\xb8",                 // a Chinese character cut short
        "\xff\xfe\xc0\xaf",         // bytes UTF-8 never has, and an overlong slash
        "\xed\xa0\x80",             // an encoded surrogate
        "%s%n%x%p%%",
        "'; DROP TABLE message; --",
        "../../../etc/passwd",
        "{\"type\":\"Heartbeat\"}",
        "  ",
        std::string(kLongTextBytes, 'W'),
        [] {
            std::string text;
            while (text.size() < kLongTextBytes) text += "中文";
            return text;
        }(),
    };
    return texts;
}

} // namespace desktop::shake
