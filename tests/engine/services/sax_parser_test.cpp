// SAXParser: event order, attributes in document order, text in pieces, files through the search paths, and
// malformed documents.
#include "FileUtilsTest.h"

#include <eng/xml/SAXParser.h>

namespace eng::testing {
namespace {

// Writes every event as one line so a whole parse compares as one text.
class Recorder : public SAXDelegate {
public:
    void startElement(const std::string& name, const XmlAttributes& attributes) override {
        flushText();
        log += "<" + name;
        for (const auto& [key, value] : attributes) {
            log += ' ';
            log += key;
            log += '=';
            log += value;
        }
        log += ">\n";
    }
    void endElement(const std::string& name) override {
        flushText();
        log += "</" + name + ">\n";
    }
    void text(std::string_view chars) override {
        pending += chars;
        ++pieces;
    }
    void flushText() {
        if (!pending.empty()) log += "text:" + pending + "\n";
        pending.clear();
    }

    std::string log;
    std::string pending;
    int pieces = 0;
};

TEST(SAXParser, EventsAttributesAndSplitText) {
    SAXParser parser;
    ASSERT_TRUE(parser.init("UTF-8"));
    Recorder recorder;
    parser.setDelegate(&recorder);
    const char* document = R"(<?xml version="1.0" encoding="UTF-8"?>
<resources><string name="lobby_title" lang="zh">欢迎&amp;来玩</string><empty z="1" a="2"/></resources>)";
    ASSERT_TRUE(parser.parse(document)) << parser.lastError();
    EXPECT_EQ(recorder.log, "<resources>\n<string name=lobby_title lang=zh>\ntext:欢迎&来玩\n</string>\n"
                            "<empty z=1 a=2>\n</empty>\n</resources>\n");
    // The entity splits the element's text: a delegate that kept only the last piece would lose "欢迎".
    EXPECT_GE(recorder.pieces, 3);
    EXPECT_EQ(parser.lastError(), "");
}

TEST(SAXParser, MalformedDocumentsFailWithTheLine) {
    const char* cases[] = {
        "<a><b></a>",          // mismatched tag
        "<a>",                 // never closed
        "",                    // no element
        "<a></a><b></b>",      // two roots
        "<a>\n\n<b x=1/></a>", // unquoted attribute
        "<a>&nosuch;</a>",     // undefined entity
        "<a>\xff\xfe</a>",     // not UTF-8
    };
    for (const char* document : cases) {
        SAXParser parser;
        ASSERT_TRUE(parser.init("UTF-8"));
        Recorder recorder;
        parser.setDelegate(&recorder);
        EXPECT_FALSE(parser.parse(document)) << document;
        EXPECT_EQ(parser.lastError().rfind("line ", 0), 0u) << parser.lastError();
    }
    SAXParser parser;
    parser.init("UTF-8");
    ASSERT_FALSE(parser.parse("<a>\n\n<b x=1/></a>"));
    EXPECT_EQ(parser.lastError().rfind("line 3:", 0), 0u) << parser.lastError();
}

TEST(SAXParser, OnlyUtf8AndOnlyAfterInit) {
    SAXParser parser;
    EXPECT_FALSE(parser.parse("<a/>"));
    EXPECT_FALSE(parser.init("GBK"));
    EXPECT_FALSE(parser.parse("<a/>"));
    EXPECT_TRUE(parser.init("UTF-8"));
    EXPECT_TRUE(parser.parse("<a/>")); // no delegate: only checks the document
}

using SAXParserFiles = FileUtilsFixture;

TEST_F(SAXParserFiles, ParsesAFileFoundThroughTheSearchPaths) {
    temp.write("480x800/strings.xml", "<resources><string name='k'>v</string></resources>");
    FileUtils::instance().setSearchPaths({"480x800", ""});
    SAXParser parser;
    parser.init("UTF-8");
    Recorder recorder;
    parser.setDelegate(&recorder);
    ASSERT_TRUE(parser.parseFile("strings.xml"));
    EXPECT_EQ(recorder.log, "<resources>\n<string name=k>\ntext:v\n</string>\n</resources>\n");
    EXPECT_FALSE(parser.parseFile("missing.xml"));
    EXPECT_EQ(parser.lastError(), "cannot read missing.xml");
}

} // namespace
} // namespace eng::testing
