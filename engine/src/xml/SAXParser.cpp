// SAXParser on Expat: one Expat parser per parse, events forwarded to the delegate.
#include <eng/xml/SAXParser.h>

#include <eng/platform/FileUtils.h>

#include <expat.h>

#include <climits>

namespace eng {
namespace {

void XMLCALL onStart(void* user, const XML_Char* name, const XML_Char** attributes) {
    XmlAttributes list;
    // Expat passes names and values alternately, ended by a null: {"id", "7", null} gives one
    // pair.
    for (const XML_Char** a = attributes; a && a[0]; a += 2) list.emplace_back(a[0], a[1]);
    static_cast<SAXDelegate*>(user)->startElement(name, list);
}

void XMLCALL onEnd(void* user, const XML_Char* name) { static_cast<SAXDelegate*>(user)->endElement(name); }

// The characters are not null-terminated, so the length is needed. Expat may split one run of text
// over several calls, and the view holds only during the call.
void XMLCALL onText(void* user, const XML_Char* chars, int length) {
    static_cast<SAXDelegate*>(user)->text(std::string_view(chars, std::size_t(length)));
}

// Stands in when no delegate is set, so a parse still checks that the document is well-formed.
class NullDelegate : public SAXDelegate {
    void startElement(const std::string&, const XmlAttributes&) override {}
    void endElement(const std::string&) override {}
    void text(std::string_view) override {}
};

} // namespace

SAXParser::SAXParser() = default;
SAXParser::~SAXParser() = default;

// Only these two spellings are accepted; with any other, such as "Utf-8", parse refuses to run.
bool SAXParser::init(const std::string& encoding) {
    ready_ = encoding == "UTF-8" || encoding == "utf-8";
    return ready_;
}

bool SAXParser::parseFile(const std::string& name) {
    auto data = FileUtils::instance().getDataFromFile(name);
    if (!data) {
        lastError_ = "cannot read " + name;
        return false;
    }
    return parse(*data);
}

bool SAXParser::parse(std::string_view document) {
    lastError_.clear();
    if (!ready_) {
        lastError_ = "parser not initialised for UTF-8";
        return false;
    }
    // XML_Parse takes its length as an int, so a larger size would not survive the cast below.
    if (document.size() > std::size_t(INT_MAX)) {
        lastError_ = "document too large";
        return false;
    }
    NullDelegate none;
    // The encoding given here overrides the one the document declares.
    std::unique_ptr<XML_ParserStruct, decltype(&XML_ParserFree)> parser(XML_ParserCreate("UTF-8"), XML_ParserFree);
    if (!parser) {
        lastError_ = "out of memory";
        return false;
    }
    // Both choices become a SAXDelegate pointer before turning into void*, which is the type the
    // handlers cast back to.
    XML_SetUserData(parser.get(), delegate_ ? delegate_ : &none);
    XML_SetElementHandler(parser.get(), onStart, onEnd);
    XML_SetCharacterDataHandler(parser.get(), onText);
    // The whole document goes in as the final piece, so an empty one or an unclosed element is an
    // error. The delegate may already have received events by then.
    if (XML_Parse(parser.get(), document.data(), int(document.size()), XML_TRUE) == XML_STATUS_OK) return true;
    lastError_ = "line " + std::to_string(XML_GetCurrentLineNumber(parser.get())) + ": " +
                 XML_ErrorString(XML_GetErrorCode(parser.get()));
    return false;
}

} // namespace eng
