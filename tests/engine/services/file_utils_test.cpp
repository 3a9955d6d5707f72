// Resource lookup order, the lookup cache, whole-file reads and crash-safe writes.
#include "FileUtilsTest.h"

#include <filesystem>
#include <unistd.h>

namespace eng::testing {
namespace {

using FileLookup = FileUtilsFixture;

// Two roots and the hall's kind of search list: an absolute writable folder first, then a screen-size folder
// under every root, then the roots themselves.
TEST_F(FileLookup, SearchPathsAreTriedInOrderAndRelativeOnesUnderEachRoot) {
    const std::string rootA = temp / "a", rootB = temp / "b", user = temp / "writable/user";
    FileUtils::createDirectories(rootA);
    FileUtils::createDirectories(rootB);
    auto& files = FileUtils::instance();
    files.setResourceRoots({rootA, rootB});
    // The absolute folder stands by itself, while "480x800" and "" are joined to each root, so the
    // order is writable/user, a/480x800, b/480x800, a, b. The list is walked outside and the roots
    // inside, which is why b/480x800/pic.png beats a/pic.png in the third row.
    files.setSearchPaths({user, "480x800", ""});

    struct Case {
        std::vector<std::string> present; // files made, relative to the temporary folder
        std::string expected;             // relative to the temporary folder, empty for none
    };
    const Case cases[] = {
        {{"a/pic.png"}, "a/pic.png"},
        {{"b/pic.png"}, "b/pic.png"},
        {{"a/pic.png", "b/480x800/pic.png"}, "b/480x800/pic.png"},
        {{"a/480x800/pic.png", "b/480x800/pic.png"}, "a/480x800/pic.png"},
        {{"a/480x800/pic.png", "writable/user/pic.png"}, "writable/user/pic.png"},
        {{"a/other.png"}, ""},
    };
    for (const auto& c : cases) {
        // Only files go; the folders stay, so later rows also meet candidate folders that exist
        // but hold no picture.
        for (const auto& entry : std::filesystem::recursive_directory_iterator(temp.path()))
            if (entry.is_regular_file()) std::filesystem::remove(entry.path());
        // The files were removed without going through FileUtils, so an answer remembered from the
        // row before must be dropped here.
        files.clearCache();
        for (const auto& file : c.present) temp.write(file, "x");
        // A failed lookup answers with an empty string, so an empty expectation is not joined to
        // the temporary folder.
        std::string expected = c.expected.empty() ? std::string() : temp / c.expected;
        EXPECT_EQ(files.fullPathForFilename("pic.png"), expected) << "first present: " << c.present.front();
    }
}

TEST_F(FileLookup, SubfolderNamesAndAbsoluteNames) {
    auto& files = FileUtils::instance();
    const std::string inFolder = temp.write("audio/effect/lob_004.ogg", "ogg");
    EXPECT_EQ(files.fullPathForFilename("audio/effect/lob_004.ogg"), inFolder);
    EXPECT_EQ(files.fullPathForFilename(inFolder), inFolder);
    EXPECT_EQ(files.fullPathForFilename(temp / "nothing.ogg"), "");
    EXPECT_EQ(files.fullPathForFilename(""), "");
    // A folder is not a file.
    EXPECT_EQ(files.fullPathForFilename("audio"), "");
    // The folder does exist, so the empty answer above comes from its kind and not from its
    // absence.
    EXPECT_TRUE(FileUtils::isDirectoryExist(temp / "audio"));
}

TEST_F(FileLookup, CacheNeverHidesFilesThatAppearOrVanish) {
    auto& files = FileUtils::instance();
    files.addSearchPath(temp / "writable/user", true);
    // This miss has to come before the file is written: only a remembered failure could hide the
    // picture later.
    EXPECT_EQ(files.fullPathForFilename("user_id_123.jpg"), "");

    // A head picture downloaded after a failed lookup is found.
    const std::string downloaded = temp.write("writable/user/user_id_123.jpg", "jpg");
    EXPECT_EQ(files.fullPathForFilename("user_id_123.jpg"), downloaded);

    // Deleted again, the lookup falls through to a stock copy, then to nothing.
    const std::string stock = temp.write("user_id_123.jpg", "stock");
    ASSERT_TRUE(FileUtils::removeFile(downloaded));
    // A stale cached answer would still name the deleted file in the writable folder.
    EXPECT_EQ(files.fullPathForFilename("user_id_123.jpg"), stock);
    ASSERT_TRUE(FileUtils::removeFile(stock));
    EXPECT_FALSE(files.isFileExist("user_id_123.jpg"));
}

TEST_F(FileLookup, AddingASearchPathAtTheFrontWinsOverACachedAnswer) {
    auto& files = FileUtils::instance();
    const std::string base = temp.write("strings.xml", "base");
    // Puts the base copy in the cache; without this lookup the new front path would win by plain
    // search order.
    EXPECT_EQ(files.fullPathForFilename("strings.xml"), base);
    const std::string update = temp.write("writable/gameRes/strings.xml", "update");
    files.addSearchPath(temp / "writable/gameRes", true);
    EXPECT_EQ(files.fullPathForFilename("strings.xml"), update);
    EXPECT_EQ(files.getSearchPaths().front(), temp / "writable/gameRes");
}

TEST(FileRelative, PathFromRelativeFile) {
    struct Case {
        const char* name;
        const char* relativeTo;
        const char* expected;
    };
    // Everything up to the last slash of relativeTo is put before the name: "/res/action/anim.xml"
    // leaves "/res/action/". With no slash nothing is added, and an absolute name ignores
    // relativeTo.
    const Case cases[] = {
        {"sheet.plist", "/res/action/anim.xml", "/res/action/sheet.plist"},
        {"sub/sheet.plist", "/res/action/anim.xml", "/res/action/sub/sheet.plist"},
        {"sheet.plist", "anim.xml", "sheet.plist"},
        {"/abs/sheet.plist", "/res/action/anim.xml", "/abs/sheet.plist"},
        {"sheet.plist", "/res/action/", "/res/action/sheet.plist"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FileUtils::fullPathFromRelativeFile(c.name, c.relativeTo), c.expected)
            << c.name << " " << c.relativeTo;
}

TEST_F(FileLookup, DataFromFileIsBinaryExactAndMissingGivesNothing) {
    // The length is given because of the zero byte; built from the bare literal, the string would
    // end after six bytes.
    const std::string bytes("\x89PNG\r\n\0\x1a\xff", 9);
    temp.write("pic.png", bytes);
    auto data = FileUtils::instance().getDataFromFile("pic.png");
    ASSERT_TRUE(data.has_value());
    EXPECT_EQ(*data, bytes);
    temp.write("empty.txt", "");
    // An empty file gives an optional holding "", which callers can tell apart from the empty
    // optional of a missing file.
    EXPECT_EQ(FileUtils::instance().getDataFromFile("empty.txt"), std::optional<std::string>(""));
    EXPECT_FALSE(FileUtils::instance().getDataFromFile("missing.png").has_value());
}

TEST_F(FileLookup, WritablePathEndsInSlashAndExists) {
    auto& files = FileUtils::instance();
    files.setWritablePath(temp / "data/deeper");
    EXPECT_EQ(files.getWritablePath(), temp / "data/deeper/");
    EXPECT_TRUE(FileUtils::isDirectoryExist(files.getWritablePath()));
    // A slash that is already there is not doubled.
    files.setWritablePath(temp / "data/");
    EXPECT_EQ(files.getWritablePath(), temp / "data/");
}

// Names of all entries in a folder, sorted because directory iteration has no fixed order. A
// leftover temporary file would show up here as an extra name.
std::vector<std::string> filesIn(const std::string& folder) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) names.push_back(entry.path().filename());
    std::sort(names.begin(), names.end());
    return names;
}

TEST_F(FileLookup, AtomicWriteReplacesWholeAndLeavesNoTemporaryFile) {
    const std::string path = temp / "writable/prefs";
    ASSERT_TRUE(FileUtils::writeFileAtomically(path, "first"));
    ASSERT_TRUE(FileUtils::writeFileAtomically(path, std::string("second\0x", 8)));
    EXPECT_EQ(TempFolder::read(path), std::string("second\0x", 8));
    EXPECT_EQ(filesIn(temp / "writable"), std::vector<std::string>{"prefs"});
    // A folder that does not exist cannot be written into, and nothing is left over.
    EXPECT_FALSE(FileUtils::writeFileAtomically(temp / "nowhere/prefs", "x"));
    EXPECT_FALSE(FileUtils::isDirectoryExist(temp / "nowhere"));
}

TEST_F(FileLookup, CrashBeforeRenameKeepsTheOldContent) {
    const std::string path = temp / "writable/prefs";
    ASSERT_TRUE(FileUtils::writeFileAtomically(path, "old"));
    // The block runs in a child process, so the hook is never set in this one. _exit ends the
    // child at once, without destructors or exit handlers, so no cleanup can remove its temporary
    // file. Exit code 7 proves that the write got as far as the hook.
    EXPECT_EXIT(
        {
            FileUtils::setBeforeRenameHookForTests([](const std::string&, const std::string&) { ::_exit(7); });
            FileUtils::writeFileAtomically(path, "new");
        },
        ::testing::ExitedWithCode(7), "");
    EXPECT_EQ(TempFolder::read(path), "old");
    // The crashed writer's temporary file holds the whole new content; the real file was never touched.
    auto names = filesIn(temp / "writable");
    // "prefs" sorts first, so names[1] is the temporary file.
    ASSERT_EQ(names.size(), 2u);
    EXPECT_EQ(TempFolder::read(temp / ("writable/" + names[1])), "new");
}

TEST_F(FileLookup, CreateAndRemove) {
    EXPECT_TRUE(FileUtils::createDirectories(temp / "x/y/z"));
    // Folders that already exist count as success, but a regular file at that path, tried below,
    // does not.
    EXPECT_TRUE(FileUtils::createDirectories(temp / "x/y/z"));
    EXPECT_FALSE(FileUtils::createDirectories(""));
    const std::string file = temp.write("x/file", "1");
    EXPECT_FALSE(FileUtils::createDirectories(file));
    EXPECT_TRUE(FileUtils::removeFile(file));
    EXPECT_FALSE(FileUtils::removeFile(file));
}

} // namespace
} // namespace eng::testing
