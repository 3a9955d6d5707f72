// The SAX reader of animation description files. Texts are gathered per element (a parser may hand one text over
// in pieces) and trimmed, so that an indented file reads as a compact one.
#include <eng/action/AnimationFile.h>
#include <eng/xml/SAXParser.h>

#include <charconv>
#include <cmath>

namespace eng {

namespace {

// Turns the parser's events into an AnimationFile: a start tag selects a field and empties the
// text buffer, text pieces are appended, and the end tag stores the trimmed result. Sheets go to
// the file as a whole, other fields to the animation opened last. A bad delay is remembered as a
// fault while reading goes on, and parseAnimationFile then rejects the whole file.
enum class Field { None, Sheet, Name, Delay, FlipX, FlipY, Frame };

Field fieldOf(const std::string& element) {
    if (element == "plist") return Field::Sheet;
    if (element == "name") return Field::Name;
    if (element == "delay") return Field::Delay;
    if (element == "flipX") return Field::FlipX;
    if (element == "flipY") return Field::FlipY;
    if (element == "spriteFrame") return Field::Frame;
    return Field::None;
}

std::string_view trimmed(std::string_view s) {
    constexpr std::string_view kSpace = " \t\r\n";
    const auto first = s.find_first_not_of(kSpace);
    if (first == std::string_view::npos) return {};
    // For a line break, two spaces, "walk" and a space, first is 3 and the last kept index is 6,
    // giving 4 characters. The result is a view into s, so the caller copies it.
    return s.substr(first, s.find_last_not_of(kSpace) - first + 1);
}

std::optional<float> seconds(std::string_view text) {
    float value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The number must fill the whole text, so "0.1s" fails, as does empty text. from_chars also
    // reads "inf" and "nan", which the isfinite test turns away.
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value) || value < 0)
        return std::nullopt;
    return value;
}

class Reader : public SAXDelegate {
public:
    AnimationFile file;
    std::string fault;

    void startElement(const std::string& name, const XmlAttributes&) override {
        if (name == "animation") file.animations.emplace_back();
        // Any start tag replaces the current field, so a field holding a child element loses its
        // own text; fields are expected to be leaves.
        field_ = fieldOf(name);
        text_.clear();
    }

    void text(std::string_view chars) override {
        if (field_ != Field::None) text_ += chars;
    }

    void endElement(const std::string&) override {
        // store reads field_, so the reset has to follow it.
        if (field_ != Field::None) store(std::string(trimmed(text_)));
        field_ = Field::None;
    }

private:
    void store(std::string text) {
        // Sheets are handled before the check for an open animation, as they may stand ahead of
        // the first one.
        if (field_ == Field::Sheet) {
            if (!text.empty()) file.sheets.push_back(std::move(text));
            return;
        }
        // Fields before the first "animation" belong to none.
        if (file.animations.empty()) return;
        AnimationDescription& last = file.animations.back();
        switch (field_) {
        case Field::Name:
            last.name = std::move(text);
            break;
        case Field::Delay:
            if (auto d = seconds(text))
                last.delay = *d;
            else if (fault.empty())
                fault = "delay '" + text + "' is not a number of seconds";
            break;
        case Field::FlipX:
            // Only the exact lower-case word counts; other text, even "1", means false.
            last.flipX = text == "true";
            break;
        case Field::FlipY:
            last.flipY = text == "true";
            break;
        case Field::Frame:
            last.frames.push_back(std::move(text));
            break;
        case Field::Sheet:
        case Field::None:
            break;
        }
    }

    Field field_ = Field::None;
    std::string text_;
};

} // namespace

std::optional<AnimationFile> parseAnimationFile(std::string_view xml, std::string* why) {
    Reader reader;
    SAXParser parser;
    parser.init("UTF-8");
    parser.setDelegate(&reader);
    const bool parsed = parser.parse(xml);
    if (!parsed || !reader.fault.empty()) {
        // A parser error takes precedence over a bad delay met before it.
        if (why) *why = parsed ? reader.fault : parser.lastError();
        return std::nullopt;
    }
    return std::move(reader.file);
}

} // namespace eng
