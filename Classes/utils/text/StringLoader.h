// The text table: every text a player reads is looked up by key in strings.xml, read once at start-up. A "string"
// element is one entry, keyed by its first attribute whatever that is called; the two characters backslash and "n"
// in a text stand for a line break. StringLoader reads and holds the table; ResourceLoader is the front the
// screens call. Main thread only.
#pragma once

#include <eng/xml/SAXParser.h>

#include <set>
#include <string>
#include <unordered_map>

namespace hall {

class StringLoader : public eng::SAXDelegate {
public:
    static StringLoader* getInstance();
    static void cleanup();

    // Reads the file (found through the search paths). False when it is missing or not well-formed; the table
    // then keeps what was read before the fault.
    bool initParser(const char* file);
    // The text of the key with its escaped line breaks turned into real ones. A key the table lacks gives the
    // empty text and is reported once as a missing resource, so that a missing text fails a script run.
    std::string getStringByKey(const char* key);
    // Replaces every `what` in `text` by `with`, left to right, going on after each replacement.
    static void stringReplace(std::string& text, const std::string& what, const std::string& with);

    void startElement(const std::string& name, const eng::XmlAttributes& attributes) override;
    void endElement(const std::string& name) override;
    void text(std::string_view chars) override;

private:
    enum State { kOutside = 0, kInText = 5 };

    std::unordered_map<std::string, std::string> table_;
    std::set<std::string> reported_; // missing keys already reported
    State state_ = kOutside;
    std::string key_;        // the key of the element being read
    std::string currentKey_; // the key the next end of an element stores under
    std::string collected_;  // its text so far
};

class ResourceLoader {
public:
    static ResourceLoader* getInstance();
    static void cleanup();
    virtual ~ResourceLoader();

    bool loadStringResource(const char* file);
    std::string getStringByKey(const char* key);
    std::string getStringByKey(const std::string& key) { return getStringByKey(key.c_str()); }

private:
    ResourceLoader() = default;
};

} // namespace hall
