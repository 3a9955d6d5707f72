// Reading journey scripts: each line becomes one step, and the first line that cannot be a step refuses the script.
#include "script/Script.h"

#include "TextLines.h"
#include "utils/text/Printed.h"

#include <cmath>
#include <cstdlib>
#include <functional>
#include <map>
#include <optional>
#include <sstream>

namespace desktop {

namespace {

// A finite decimal number, nothing else; strtod alone would also take "inf", "nan" and hexadecimal.
std::optional<double> parseNumber(const std::string& word) {
    // The character set shuts out letters other than e and E, so "0x10", "inf" and "nan" stop
    // here, and so does the empty word.
    if (word.empty() || word.find_first_not_of("+-.0123456789eE") != std::string::npos) return std::nullopt;
    char* end = nullptr;
    const double value = std::strtod(word.c_str(), &end);
    // strtod stops at the first character it cannot use, so "1-2" and "3.4.5" are refused for what
    // is left over. A number too large for a double, such as 1e999, comes back infinite and is
    // refused as well.
    if (end != word.c_str() + word.size() || !std::isfinite(value)) return std::nullopt;
    return value;
}

std::vector<std::string> splitWords(const std::string& text) {
    std::istringstream in(text);
    std::vector<std::string> words;
    for (std::string word; in >> word;) words.push_back(word);
    return words;
}

// What one kind of step needs after its command word; returns the step or a reason.
using StepReader = std::function<std::variant<StepAction, std::string>(const std::string& rest)>;

// Shared by the steps that take a fixed count of numbers. The command goes into the messages and
// `usage` names the expected words; the result holds exactly `count` values, so callers may index
// it without checking.
std::variant<std::vector<float>, std::string> readPoints(const std::string& command, const std::string& rest,
                                                         std::size_t count, const char* usage) {
    const std::vector<std::string> words = splitWords(rest);
    // Too many words are refused as well as too few, so a stray word after a tap is not silently
    // ignored.
    if (words.size() != count) return command + " needs " + usage;
    std::vector<float> values;
    for (const std::string& word : words) {
        const std::optional<double> value = parseNumber(word);
        if (!value) return hall::printed("%s: '%s' is not a number", command.c_str(), word.c_str());
        values.push_back(static_cast<float>(*value));
    }
    return values;
}

std::variant<StepAction, std::string> readWait(const std::string& rest) {
    const std::vector<std::string> words = splitWords(rest);
    if (words.size() != 1) return std::string("wait needs SECONDS");
    const std::optional<double> seconds = parseNumber(words[0]);
    // The test for a missing value comes first, as it guards the dereference after it. Zero is
    // allowed.
    if (!seconds || *seconds < 0) return "wait: '" + words[0] + "' is not a number of seconds";
    return WaitStep{*seconds};
}

std::variant<StepAction, std::string> readTap(const std::string& rest) {
    auto points = readPoints("tap", rest, 2, "X Y");
    // A reason is passed on unchanged, since readPoints has already put the command's name in it.
    if (auto* reason = std::get_if<std::string>(&points)) return *reason;
    const auto& v = std::get<std::vector<float>>(points);
    return TapStep{v[0], v[1]};
}

std::variant<StepAction, std::string> readDrag(const std::string& rest) {
    auto points = readPoints("drag", rest, 4, "X Y X Y");
    if (auto* reason = std::get_if<std::string>(&points)) return *reason;
    const auto& v = std::get<std::vector<float>>(points);
    return DragStep{v[0], v[1], v[2], v[3]};
}

std::variant<StepAction, std::string> readHold(const std::string& rest) {
    auto values = readPoints("hold", rest, 3, "X Y SECONDS");
    if (auto* reason = std::get_if<std::string>(&values)) return *reason;
    const auto& v = std::get<std::vector<float>>(values);
    // Only the third value is a duration; the coordinates before it may be negative.
    if (v[2] < 0) return std::string("hold: the seconds may not be negative");
    return HoldStep{v[0], v[1], v[2]};
}

std::variant<StepAction, std::string> readShot(const std::string& rest) {
    if (rest.empty()) return std::string("shot needs FILE.png");
    // A bare ".png" is refused because nothing would be left for the name, and the length test
    // also keeps the substr in range. The ending is compared exactly, so "a.PNG" does not pass.
    if (rest.size() <= 4 || rest.substr(rest.size() - 4) != ".png") return "shot: '" + rest + "' does not end in .png";
    return ShotStep{rest};
}

// Steps whose argument is the rest of the line.
template <class Step>
StepReader restOfLine(const char* command, const char* usage) {
    // Only the pointers are captured, so `command` and `usage` must outlive the reader; the string
    // literals passed below do.
    return [command, usage](const std::string& rest) -> std::variant<StepAction, std::string> {
        if (rest.empty()) return std::string(command) + " needs " + usage;
        // Works for step types whose first member is the string. Spaces inside the rest are kept,
        // so a name or text may have several words.
        return Step{rest};
    };
}

// Cuts the line by hand instead of splitting it into words, because the name after "until" may
// contain spaces. "5 until Game over" gives 5 rounds and the name "Game over".
std::variant<StepAction, std::string> readRepeat(const std::string& rest) {
    const std::string usage = "repeat needs ROUNDS until NAME";
    const auto space = rest.find_first_of(" \t");
    if (space == std::string::npos) return usage;
    const std::optional<double> rounds = parseNumber(rest.substr(0, space));
    // The upper bound keeps the later cast to int exact; 2.5 fails the floor comparison and 0
    // fails the lower bound.
    if (!rounds || *rounds < 1 || *rounds > 100000 || *rounds != std::floor(*rounds))
        return "repeat: '" + rest.substr(0, space) + "' is not a number of rounds";
    const std::string after = trim(rest.substr(space));
    // "until" must stand as a word of its own: "untilDone" is refused for the character at
    // position 5. A lone "until" passes here and is caught by the empty name below.
    if (after.rfind("until", 0) != 0 || (after.size() > 5 && after[5] != ' ' && after[5] != '\t')) return usage;
    const std::string name = trim(after.substr(5));
    if (name.empty()) return usage;
    // The 0 is filled in by parseScript() once it meets the matching end.
    return RepeatStep{static_cast<int>(*rounds), name, 0};
}

const std::map<std::string, StepReader>& stepReaders() {
    // Built on the first call and shared afterwards. A new kind of step needs an entry here, a
    // place in StepAction and an overload in describeStep().
    static const std::map<std::string, StepReader> readers = {
        {"wait", readWait},
        {"tap", readTap},
        {"press", restOfLine<PressStep>("press", "NAME")},
        {"drag", readDrag},
        {"hold", readHold},
        {"type", restOfLine<TypeStep>("type", "TEXT")},
        {"back",
         [](const std::string& rest) -> std::variant<StepAction, std::string> {
             if (!rest.empty()) return std::string("back takes nothing after it");
             return BackStep{};
         }},
        {"cut",
         [](const std::string& rest) -> std::variant<StepAction, std::string> {
             if (!rest.empty()) return std::string("cut takes nothing after it");
             return CutStep{};
         }},
        {"expect", restOfLine<ExpectStep>("expect", "NAME")},
        {"shot", readShot},
        {"repeat", readRepeat},
        {"end",
         [](const std::string& rest) -> std::variant<StepAction, std::string> {
             if (!rest.empty()) return std::string("end takes nothing after it");
             return EndStep{};
         }},
    };
    return readers;
}

// Default stream formatting: 10.0 prints as "10", and beyond six significant digits the value is
// rounded, which is enough for messages.
std::string formatNumber(double value) {
    std::ostringstream out;
    out << value;
    return out.str();
}

} // namespace

// Reads the text in one pass, linking each repeat with its end by index as it goes. The links are
// positions in `steps`, so inserting or removing steps afterwards would break them.
ParsedScript parseScript(const std::string& text, const std::string& source) {
    Script script{source, {}};
    // Index 0 is a valid place for a repeat, so "no open block" needs a value that no step can
    // have.
    constexpr std::size_t kNone = std::size_t(-1);
    std::size_t openRepeat = kNone; // index of the repeat step whose block is being read
    int openLine = 0;
    for (const TextLine& line : splitLines(text)) {
        const std::string content = trim(line.text);
        if (content.empty() || content.front() == '#') continue;
        const auto space = content.find_first_of(" \t");
        // With no space in the line, substr takes all of it, so "back" alone gives the command
        // "back" and an empty rest.
        const std::string command = content.substr(0, space);
        const std::string rest = space == std::string::npos ? std::string() : trim(content.substr(space));
        auto fail = [&](const std::string& reason) { return ScriptError{lineError(source, line, reason)}; };
        const auto reader = stepReaders().find(command);
        if (reader == stepReaders().end()) return fail("unknown step '" + command + "'");
        auto step = reader->second(rest);
        // The reader's reason has no position yet; fail() adds the source and the line.
        if (auto* reason = std::get_if<std::string>(&step)) return fail(*reason);
        StepAction action = std::get<StepAction>(std::move(step));
        if (std::holds_alternative<RepeatStep>(action)) {
            // One openRepeat can remember one block only, so a second repeat is refused before it
            // overwrites the first.
            if (openRepeat != kNone) return fail("repeat inside the repeat of line " + std::to_string(openLine));
            // The step is appended at the bottom of the loop, so the current size is the index it
            // will get.
            openRepeat = script.steps.size();
            openLine = line.number;
        } else if (auto* end = std::get_if<EndStep>(&action)) {
            if (openRepeat == kNone) return fail("end without a repeat");
            // The repeat being the last step stored means nothing stood between it and this end.
            if (openRepeat + 1 == script.steps.size())
                return fail("the repeat of line " + std::to_string(openLine) + " has no steps");
            end->begin = openRepeat;
            // For repeat, tap, end at indexes 0, 1 and 2, the end gets begin 0 and the repeat gets
            // end 2. ScriptDriver jumps by these two numbers.
            std::get<RepeatStep>(script.steps[openRepeat].action).end = script.steps.size();
            openRepeat = kNone;
        }
        script.steps.push_back({line.number, std::move(action)});
    }
    // Reported at the line of the repeat, since the end of the text says nothing about which block
    // was left open.
    if (openRepeat != kNone) return ScriptError{source + ":" + std::to_string(openLine) + ": repeat without an end"};
    // A script that does nothing would pass without showing anything.
    if (script.steps.empty()) return ScriptError{source + ": the script has no steps"};
    return script;
}

ParsedScript readScriptFile(const std::string& path) {
    const std::optional<std::string> text = readWholeFile(path);
    if (!text) return ScriptError{path + ": cannot read the script"};
    // The path serves as the source name, so messages start with the file the script came from.
    return parseScript(*text, path);
}

std::string describeStep(const StepAction& action) {
    // One overload for each kind of step; std::visit does not compile if a kind in StepAction has
    // none.
    struct Describe {
        std::string operator()(const WaitStep& s) const { return "wait " + formatNumber(s.seconds); }
        std::string operator()(const TapStep& s) const { return "tap " + formatNumber(s.x) + " " + formatNumber(s.y); }
        std::string operator()(const PressStep& s) const { return "press " + s.name; }
        std::string operator()(const DragStep& s) const {
            return "drag " + formatNumber(s.fromX) + " " + formatNumber(s.fromY) + " " + formatNumber(s.toX) + " " +
                   formatNumber(s.toY);
        }
        std::string operator()(const HoldStep& s) const {
            return "hold " + formatNumber(s.x) + " " + formatNumber(s.y) + " " + formatNumber(s.seconds);
        }
        std::string operator()(const TypeStep& s) const { return "type " + s.text; }
        std::string operator()(const BackStep&) const { return "back"; }
        std::string operator()(const CutStep&) const { return "cut"; }
        std::string operator()(const ExpectStep& s) const { return "expect " + s.name; }
        std::string operator()(const ShotStep& s) const { return "shot " + s.file; }
        std::string operator()(const RepeatStep& s) const {
            // The block's end index is left out, as it is no part of what a script writes.
            return "repeat " + std::to_string(s.rounds) + " until " + s.until;
        }
        std::string operator()(const EndStep&) const { return "end"; }
    };
    return std::visit(Describe{}, action);
}

} // namespace desktop
