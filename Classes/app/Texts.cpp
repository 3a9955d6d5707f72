// strings.xml: one <string> element a text, the key in its first attribute, "\n" standing for a line break.
#include "app/Texts.h"

#include <eng/base/Log.h>
#include <eng/xml/SAXParser.h>

#include <map>

namespace hall {

namespace {

std::map<std::string, std::string>& table() {
    static std::map<std::string, std::string> texts;
    return texts;
}

// The escaped line break of the table, turned into a real one.
std::string unescape(const std::string& raw) {
    std::string text;
    for (std::size_t i = 0; i < raw.size(); ++i) {
        if (raw[i] == '\\' && i + 1 < raw.size() && raw[i + 1] == 'n') {
            text += '\n';
            ++i;
        } else {
            text += raw[i];
        }
    }
    return text;
}

class TableReader : public eng::SAXDelegate {
public:
    explicit TableReader(std::map<std::string, std::string>& out) : out_(out) {}
    void startElement(const std::string& name, const eng::XmlAttributes& attributes) override {
        inEntry_ = name == "string" && !attributes.empty();
        if (inEntry_) key_ = attributes.front().second;
        text_.clear();
    }
    void endElement(const std::string& name) override {
        if (inEntry_ && name == "string") out_[key_] = unescape(text_);
        inEntry_ = false;
    }
    void text(std::string_view chars) override {
        if (inEntry_) text_ += chars;
    }

private:
    std::map<std::string, std::string>& out_;
    bool inEntry_ = false;
    std::string key_, text_;
};

} // namespace

bool loadTexts(const std::string& file) {
    std::map<std::string, std::string> texts;
    TableReader reader(texts);
    eng::SAXParser parser;
    parser.init("UTF-8");
    parser.setDelegate(&reader);
    const bool read = parser.parseFile(file);
    if (!read) {
        eng::reportMissingResource("text table", file, parser.lastError().empty() ? "not found" : parser.lastError());
        texts.clear();
    }
    table() = std::move(texts);
    return read;
}

const std::string& textFor(const std::string& key) {
    const auto found = table().find(key);
    if (found != table().end()) return found->second;
    eng::reportMissingResource("text key", key, "not in the text table");
    // Remembered, so the key is reported once and the reference stays valid.
    return table().emplace(key, key).first->second;
}

} // namespace hall
