// Parser of the text .fnt format: one tag a line followed by key=value pairs, values optionally quoted.
#include <eng/text/BMFontConfiguration.h>

#include <charconv>
#include <vector>

namespace eng {
namespace {

// Reads a text font description into a configuration of pages, glyphs and kernings. parse cuts the
// input into lines, splitLine breaks each into a tag and pairs, and the tag picks the reader that
// fills the font. The readers take their numbers through NumberReader, which keeps the first
// error. Tags, keys and values are views into the caller's text, so whatever the font keeps is
// copied into strings. Once all lines are read, checkComplete tests what no single line can show.
struct Pair {
    std::string_view key, value;
};

// One line: its tag and its pairs. Quoted values keep their spaces and lose their quotes.
struct Line {
    std::string_view tag;
    std::vector<Pair> pairs;

    // Null means the key is absent, whereas a key without a value gives an empty view. Of repeated
    // keys the first one counts.
    const std::string_view* find(std::string_view key) const {
        for (const Pair& p : pairs)
            if (p.key == key) return &p.value;
        return nullptr;
    }
};

// Carriage return is a blank because lines are cut at '\n' alone; files with CRLF endings would
// otherwise carry it into their last value.
bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\r'; }

// The line char id=65 name="A B" gives the tag char and the pairs id, 65 and name, A B.
Line splitLine(std::string_view text) {
    Line line;
    std::size_t pos = 0;
    auto skipBlanks = [&] {
        while (pos < text.size() && isBlank(text[pos])) ++pos;
    };
    skipBlanks();
    const std::size_t tagStart = pos;
    while (pos < text.size() && !isBlank(text[pos])) ++pos;
    line.tag = text.substr(tagStart, pos - tagStart);
    // Each round consumes at least one character, the '=' if the key is empty, so the loop ends on
    // malformed lines too.
    while (skipBlanks(), pos < text.size()) {
        const std::size_t keyStart = pos;
        while (pos < text.size() && text[pos] != '=' && !isBlank(text[pos])) ++pos;
        Pair pair{text.substr(keyStart, pos - keyStart), {}};
        // The '=' must touch its key and value: "id = 5" leaves id with an empty value, which then
        // fails as a number.
        if (pos < text.size() && text[pos] == '=') {
            ++pos;
            const bool quoted = pos < text.size() && text[pos] == '"';
            const std::size_t valueStart = quoted ? ++pos : pos;
            while (pos < text.size() && (quoted ? text[pos] != '"' : !isBlank(text[pos]))) ++pos;
            pair.value = text.substr(valueStart, pos - valueStart);
            // Steps over the closing quote; an unclosed value simply runs to the end of the line.
            if (quoted && pos < text.size()) ++pos;
        }
        line.pairs.push_back(pair);
    }
    return line;
}

// Reads the numbers of one line; the first missing or malformed required key is remembered.
class NumberReader {
public:
    NumberReader(const Line& line, std::string& error) : line_(line), error_(error) {}

    // The fallback serves an absent key only. A key that is present must be a whole number in
    // range even when optional, so "12.5" is an error.
    long get(std::string_view key, bool required, long fallback = 0) {
        const std::string_view* text = line_.find(key);
        if (!text) {
            if (required) fail(key, "missing");
            return fallback;
        }
        long value = 0;
        const auto [end, ec] = std::from_chars(text->data(), text->data() + text->size(), value);
        if (ec != std::errc() || end != text->data() + text->size()) fail(key, "not a number");
        return value;
    }
    bool ok() const { return ok_; }

private:
    void fail(std::string_view key, const char* what) {
        // Later failures do not replace the first message. Reading goes on after a failure, so
        // callers can fetch all fields and ask ok once.
        if (!ok_) return;
        ok_ = false;
        error_ = "the " + std::string(line_.tag) + " line has its " + std::string(key) + " " + what;
    }
    const Line& line_;
    std::string& error_;
    bool ok_ = true;
};

bool readCommon(const Line& line, BMFontConfiguration& font, std::string& error) {
    NumberReader in(line, error);
    font.lineHeight = float(in.get("lineHeight", true));
    font.base = float(in.get("base", false));
    font.scaleW = int(in.get("scaleW", false));
    font.scaleH = int(in.get("scaleH", false));
    // The height is judged only if the numbers were read, so that this message does not cover the
    // reader's own.
    if (in.ok() && font.lineHeight <= 0) error = "the line height is not positive";
    return in.ok() && font.lineHeight > 0;
}

bool readPage(const Line& line, BMFontConfiguration& font, std::string& error) {
    NumberReader in(line, error);
    const int id = int(in.get("id", true));
    const std::string_view* file = line.find("file");
    if (in.ok() && (!file || file->empty())) error = "a page names no picture";
    if (!in.ok() || !file || file->empty()) return false;
    // A page id that appears twice keeps the later picture.
    font.pages[id] = std::string(*file);
    return true;
}

bool readChar(const Line& line, BMFontConfiguration& font, std::string& error) {
    NumberReader in(line, error);
    const long id = in.get("id", true);
    BMFontGlyph glyph;
    glyph.rect = Rect(float(in.get("x", true)), float(in.get("y", true)), float(in.get("width", true)),
                      float(in.get("height", true)));
    glyph.offset = Vec2(float(in.get("xoffset", false)), float(in.get("yoffset", false)));
    glyph.xAdvance = float(in.get("xadvance", true));
    glyph.page = int(in.get("page", false));
    // Must come before the range test, which would otherwise judge placeholder values and
    // overwrite the error.
    if (!in.ok()) return false;
    // The id has to be a Unicode code point before it is cast to char32_t. Zero width or height is
    // allowed, as a space may have an advance and no picture.
    if (id < 0 || id > 0x10FFFF || glyph.rect.size.width < 0 || glyph.rect.size.height < 0) {
        error = "the glyph " + std::to_string(id) + " has an impossible id or size";
        return false;
    }
    font.glyphs[char32_t(id)] = glyph;
    return true;
}

bool readKerning(const Line& line, BMFontConfiguration& font, std::string& error) {
    NumberReader in(line, error);
    const long first = in.get("first", true), second = in.get("second", true), amount = in.get("amount", true);
    if (!in.ok()) return false;
    // A pair with a negative id is passed over without failing the font.
    if (first >= 0 && second >= 0)
        font.kernings[BMFontConfiguration::kerningKey(char32_t(first), char32_t(second))] = float(amount);
    return true;
}

// Both fields are optional, so this fails only on a size that is present but not a number.
bool readInfo(const Line& line, BMFontConfiguration& font, std::string& error) {
    NumberReader in(line, error);
    font.fontSize = float(in.get("size", false));
    if (const std::string_view* face = line.find("face")) font.face = std::string(*face);
    return in.ok();
}

bool checkComplete(const BMFontConfiguration& font, bool sawCommon, std::string& error) {
    if (!sawCommon)
        error = "there is no common line";
    else if (font.pages.empty())
        error = "there is no page";
    if (!sawCommon || font.pages.empty()) return false;
    // This can only run after the last line, since a glyph may come before the page it names.
    for (const auto& [id, glyph] : font.glyphs) {
        if (!font.pages.count(glyph.page)) {
            error = "the glyph " + std::to_string(id) + " is on a page that is not declared";
            return false;
        }
    }
    return true;
}

} // namespace

std::optional<BMFontConfiguration> BMFontConfiguration::parse(std::string_view text, std::string& error) {
    if (text.substr(0, 3) == "BMF") {
        error = "it is a binary font description, not the text form";
        return std::nullopt;
    }
    BMFontConfiguration font;
    bool sawCommon = false, ok = true;
    while (ok && !text.empty()) {
        const std::size_t feed = text.find('\n');
        const Line line = splitLine(text.substr(0, feed));
        // A last line without a line break uses up the rest of the text. Only the view moves, so
        // the pieces held in line stay valid.
        text.remove_prefix(feed == std::string_view::npos ? text.size() : feed + 1);
        // A tag that matches none of these, or an empty line, leaves ok true and is skipped.
        if (line.tag == "info")
            ok = readInfo(line, font, error);
        else if (line.tag == "common")
            ok = sawCommon = readCommon(line, font, error);
        else if (line.tag == "page")
            ok = readPage(line, font, error);
        else if (line.tag == "char")
            ok = readChar(line, font, error);
        else if (line.tag == "kerning")
            ok = readKerning(line, font, error);
    }
    if (!ok || !checkComplete(font, sawCommon, error)) return std::nullopt;
    return font;
}

// The pointer leads into the glyph map, so it is good only while this configuration and that entry
// exist.
const BMFontGlyph* BMFontConfiguration::glyph(char32_t c) const {
    const auto it = glyphs.find(c);
    return it == glyphs.end() ? nullptr : &it->second;
}

// The order matters: the key is built from left then right, as the file's first and second were,
// and an unlisted pair gives 0.
float BMFontConfiguration::kerning(char32_t left, char32_t right) const {
    const auto it = kernings.find(kerningKey(left, right));
    return it == kernings.end() ? 0 : it->second;
}

} // namespace eng
