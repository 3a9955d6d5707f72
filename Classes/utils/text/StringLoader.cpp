// Reading strings.xml through the engine's SAX parser, and the lookups by key.
#include "utils/text/StringLoader.h"

#include <eng/base/Log.h>
#include <eng/platform/FileUtils.h>

namespace hall {

namespace {

// Fills a key-to-text table from parser callbacks and answers lookups from it. The parser calls
// the start, text and end handlers in turn: the start picks the key, the text gathers, the end
// stores. The front object forwards to the table and destroys it when it goes itself, so the file
// must be loaded again after a cleanup.
StringLoader* gStrings = nullptr;
ResourceLoader* gFront = nullptr;

} // namespace

StringLoader* StringLoader::getInstance() {
    if (!gStrings) gStrings = new StringLoader();
    return gStrings;
}

void StringLoader::cleanup() {
    delete gStrings;
    gStrings = nullptr;
}

bool StringLoader::initParser(const char* file) {
    eng::SAXParser parser;
    if (!file || !parser.init("UTF-8")) return false;
    parser.setDelegate(this);
    const std::string full = eng::FileUtils::instance().fullPathForFilename(file);
    const bool read = !full.empty() && parser.parseFile(full);
    if (!read) eng::reportMissingResource("text table", file, full.empty() ? "not found" : parser.lastError());
    // A parse that fails can stop in the middle of an entry; without this reset its half-read text
    // would run into the next file's first entry.
    state_ = kOutside;
    collected_.clear();
    return read;
}

void StringLoader::startElement(const std::string& name, const eng::XmlAttributes& attributes) {
    if (name == "string" && !attributes.empty()) {
        state_ = kInText;
        key_ = attributes.front().second;
    }
    currentKey_ = key_;
}

void StringLoader::text(std::string_view chars) {
    // Appends, because a SAX parser may hand over one text in several chunks.
    if (state_ == kInText) collected_ += chars;
}

void StringLoader::endElement(const std::string&) {
    state_ = kOutside;
    // An entry without text is not stored, so looking up its key counts as missing.
    if (collected_.empty()) return;
    // A later entry of the same key replaces the earlier one.
    table_.insert_or_assign(currentKey_, std::move(collected_));
    collected_.clear();
}

std::string StringLoader::getStringByKey(const char* key) {
    std::string text;
    const auto found = key ? table_.find(key) : table_.end();
    if (found == table_.end()) {
        const std::string name = key ? key : "";
        // The insert succeeds only the first time, so a text asked for every frame is reported
        // once; a null key is recorded under the empty name.
        if (reported_.insert(name).second) eng::reportMissingResource("text key", name, "not in the text table");
        return text;
    }
    text = found->second;
    // Works on the copy, so the table keeps the text as it was read.
    stringReplace(text, "\\n", "\n");
    return text;
}

void StringLoader::stringReplace(std::string& text, const std::string& what, const std::string& with) {
    // An empty search text is found at every position, and the loop would never end.
    if (what.empty()) return;
    for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + with.size()))
        text.replace(at, what.size(), with);
}

ResourceLoader::~ResourceLoader() { StringLoader::cleanup(); }

ResourceLoader* ResourceLoader::getInstance() {
    if (!gFront) gFront = new ResourceLoader();
    return gFront;
}

void ResourceLoader::cleanup() {
    delete gFront;
    gFront = nullptr;
}

bool ResourceLoader::loadStringResource(const char* file) { return StringLoader::getInstance()->initParser(file); }

std::string ResourceLoader::getStringByKey(const char* key) { return StringLoader::getInstance()->getStringByKey(key); }

} // namespace hall
