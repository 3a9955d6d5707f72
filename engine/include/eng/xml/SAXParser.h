// An event-driven XML reader: the hall's string table, animation descriptions, property lists and preferences are
// read through it without building a tree.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace eng {

// Attributes of one element, in document order (the string table keys an entry by its first attribute).
using XmlAttributes = std::vector<std::pair<std::string, std::string>>;

class SAXDelegate {
public:
    virtual ~SAXDelegate() = default;
    virtual void startElement(const std::string& name, const XmlAttributes& attributes) = 0;
    virtual void endElement(const std::string& name) = 0;
    // Character data; the text of one element may arrive in several pieces (around entities, line breaks and
    // buffer ends), so a delegate appends.
    virtual void text(std::string_view chars) = 0;
};

class SAXParser {
public:
    SAXParser();
    ~SAXParser();
    SAXParser(const SAXParser&) = delete;
    SAXParser& operator=(const SAXParser&) = delete;

    // Only "UTF-8" is supported; any other encoding gives false.
    bool init(const std::string& encoding);
    void setDelegate(SAXDelegate* delegate) { delegate_ = delegate; } // not owned

    // A file found through FileUtils' search paths, or an absolute path. False when it is missing or not well-formed;
    // the delegate has then seen the events up to the fault.
    bool parseFile(const std::string& name);
    bool parse(std::string_view document);

    // Why the last parse failed, with the line ("line 3: mismatched tag"); empty after a success.
    const std::string& lastError() const { return lastError_; }

private:
    SAXDelegate* delegate_ = nullptr;
    bool ready_ = false;
    std::string lastError_;
};

} // namespace eng
