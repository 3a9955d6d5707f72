// XML property lists read into Value trees through the SAX parser: sprite sheets, particle files and settings.
#include <eng/data/Base64.h>
#include <eng/data/Value.h>

#include <eng/base/Log.h>
#include <eng/platform/FileUtils.h>
#include <eng/xml/SAXParser.h>

#include <cctype>
#include <charconv>
#include <optional>

namespace eng {
namespace {

// Builds the value tree from parse events. The first structural fault stops it; later events are ignored.
class PlistBuilder : public SAXDelegate {
public:
    void startElement(const std::string& name, const XmlAttributes&) override;
    void endElement(const std::string& name) override;
    void text(std::string_view chars) override {
        if (collecting_) text_ += chars;
    }

    const std::string& fault() const { return fault_; }
    Value takeResult() { return std::move(result_); }

private:
    // An open <dict> or <array>: isDict decides whether map or vector is filled, and the other
    // stays empty.
    struct Container {
        bool isDict = false;
        ValueMap map;
        ValueVector vector;
        std::optional<std::string> key; // a dict's key waiting for its value
    };

    void fail(std::string reason) {
        // The first reason is kept, so a later consequence cannot hide the cause.
        if (fault_.empty()) fault_ = std::move(reason);
    }
    void add(Value value);
    std::optional<Value> scalar(const std::string& name);

    // Open containers, outermost first. A finished value goes into the last one, or into result_
    // when none is open.
    std::vector<Container> stack_;
    Value result_;
    bool haveResult_ = false;
    // True between the start and end of an element whose text counts; text() drops the blanks
    // between other elements by it.
    bool collecting_ = false;
    std::string text_;
    std::string fault_;
};

bool isScalarWithText(const std::string& name) {
    return name == "string" || name == "integer" || name == "real" || name == "date" || name == "data" || name == "key";
}

void PlistBuilder::startElement(const std::string& name, const XmlAttributes&) {
    if (!fault_.empty()) return;
    if (collecting_) return fail("<" + name + "> inside a text element");
    // <true> and <false> yield their value at the end tag, and <plist> is a mere wrapper that adds
    // no level to the stack.
    if (name == "plist" || name == "true" || name == "false") return;
    if (name == "dict" || name == "array") {
        stack_.push_back(Container{.isDict = name == "dict"});
        return;
    }
    if (!isScalarWithText(name)) return fail("unknown element <" + name + ">");
    // This check lets endElement use stack_.back() for a key without testing for an empty stack.
    if (name == "key" && (stack_.empty() || !stack_.back().isDict)) return fail("<key> outside a dict");
    collecting_ = true;
    // A finished string or key moves text_ away and leaves its content unspecified; clearing makes
    // it usable again.
    text_.clear();
}

// Turns the collected text into a value. When a number or base64 text does not parse, it records
// the fault and returns nothing, so endElement adds no value.
std::optional<Value> PlistBuilder::scalar(const std::string& name) {
    if (name == "true") return Value(true);
    if (name == "false") return Value(false);
    // Kept exactly as written, surrounding blanks included; a date stays a string.
    if (name == "string" || name == "date") return Value(std::move(text_));
    std::string_view digits = text_;
    while (!digits.empty() && std::isspace(static_cast<unsigned char>(digits.front()))) digits.remove_prefix(1);
    while (!digits.empty() && std::isspace(static_cast<unsigned char>(digits.back()))) digits.remove_suffix(1);
    // std::from_chars accepts a leading minus but no plus.
    if (!digits.empty() && digits.front() == '+') digits.remove_prefix(1);
    const char* end = digits.data() + digits.size();
    if (name == "integer") {
        std::int64_t number = 0;
        auto parsed = std::from_chars(digits.data(), end, number);
        // The whole text must be used up: "12px" and "1.5" stop early, and a number beyond 64 bits
        // sets ec, so all three are faults.
        if (parsed.ec == std::errc() && parsed.ptr == end && !digits.empty()) return Value(number);
        fail("bad <integer> '" + text_ + "'");
        return std::nullopt;
    }
    if (name == "real") {
        double number = 0;
        auto parsed = std::from_chars(digits.data(), end, number);
        if (parsed.ec == std::errc() && parsed.ptr == end && !digits.empty()) return Value(number);
        fail("bad <real> '" + text_ + "'");
        return std::nullopt;
    }
    if (name == "data") {
        // base64Decode skips blanks, so line breaks and indentation inside <data> do no harm.
        if (auto bytes = base64Decode(text_)) return Value(std::move(*bytes));
        fail("bad base64 in <data>");
        return std::nullopt;
    }
    return std::nullopt;
}

void PlistBuilder::endElement(const std::string& name) {
    if (!fault_.empty() || name == "plist") return;
    collecting_ = false;
    if (name == "key") {
        if (stack_.back().key) return fail("two keys in a row ('" + *stack_.back().key + "', '" + text_ + "')");
        stack_.back().key = std::move(text_);
        return;
    }
    if (name == "dict" || name == "array") {
        Container done = std::move(stack_.back());
        // Popped before add(), which puts the finished container into whatever is then on top: its
        // parent.
        stack_.pop_back();
        if (done.key) return fail("key '" + *done.key + "' without a value");
        add(done.isDict ? Value(std::move(done.map)) : Value(std::move(done.vector)));
        return;
    }
    if (auto value = scalar(name)) add(std::move(*value));
}

void PlistBuilder::add(Value value) {
    if (stack_.empty()) {
        if (haveResult_) return fail("more than one value at the top");
        result_ = std::move(value);
        haveResult_ = true;
        return;
    }
    Container& parent = stack_.back();
    if (!parent.isDict) {
        parent.vector.push_back(std::move(value));
        return;
    }
    if (!parent.key) return fail("a dict value without a key");
    // A repeated key replaces the earlier value.
    parent.map.insert_or_assign(std::move(*parent.key), std::move(value));
    // Moving out of the string leaves the optional engaged; without the reset the next <key> would
    // count as a second in a row.
    parent.key.reset();
}

} // namespace

// Returns either the complete tree or, once the fault is reported, a default Value; a half-built
// tree is not handed out.
Value parsePlistData(const std::string& data, const std::string& nameForErrors) {
    SAXParser parser;
    parser.init("UTF-8");
    PlistBuilder builder;
    parser.setDelegate(&builder);
    bool wellFormed = parser.parse(data);
    // When the XML itself is broken, the parser's message wins over a fault the builder may have
    // met earlier.
    std::string fault = wellFormed ? builder.fault() : parser.lastError();
    if (!fault.empty()) {
        reportMissingResource("plist", nameForErrors, "corrupt property list: " + fault);
        return {};
    }
    return builder.takeResult();
}

Value parsePlistFile(const std::string& path) {
    auto data = FileUtils::instance().getDataFromFile(path);
    if (!data) {
        reportMissingResource("plist", path, "not found or unreadable");
        return {};
    }
    return parsePlistData(*data, path);
}

} // namespace eng
