// The resource archive: zips made here byte by byte (so that they can lie), refused for unsafe names, links, special
// files, bad checksums, cuts and sizes past the limit with the target left as it was; a whole one unpacked into
// place; and the updater over a scripted server, recording the version only after a complete unpack.
#include "utils/update/ArchiveUnpacker.h"
#include "utils/update/MyGameDownRes.h"

#include "app/config/MyGameConfig.h"

#include "engine/services/ScriptedHttpPeer.h"
#include "engine/services/TempFolder.h"

#include <eng/net/HttpClient.h>
#include <eng/platform/FileUtils.h>
#include <eng/scene/Director.h>
#include <eng/storage/UserDefault.h>

#include <gtest/gtest.h>
#include <zlib.h>

#include <sys/stat.h>

#include <chrono>
#include <filesystem>

namespace hall {
namespace {

namespace fs = std::filesystem;
using eng::testing::TempFolder;

// A zip archive of stored (uncompressed) entries, written field by field.
class ZipWriter {
public:
    // The defaults describe an honest regular file. A test makes the archive lie through the name,
    // the mode or the checksum; sizes and offsets follow from the data.
    struct Entry {
        std::string name;
        std::string data;
        std::uint32_t mode = S_IFREG | 0644; // Unix mode in the external attributes
        std::int64_t crcDelta = 0;           // added to the true checksum
    };
    // Entries keep their order and nothing about them is checked, so unsafe names get through as
    // given. Returning the writer lets calls chain up to bytes().
    ZipWriter& add(Entry entry) {
        entries_.push_back(std::move(entry));
        return *this;
    }
    ZipWriter& file(std::string name, std::string data) { return add({std::move(name), std::move(data)}); }

    // Builds the archive in one pass: local headers with their data go straight to out, while the
    // matching central directory records gather in directory and are appended after the last file,
    // followed by the end record.
    std::string bytes() const {
        std::string out, directory;
        for (const Entry& e : entries_) {
            // Taken before the header is written, since the directory must point at its first
            // byte. With a.png holding "A" as the first entry, the second starts at 30 + 5 + 1 =
            // 36.
            const auto offset = std::uint32_t(out.size());
            // The sum is cut to 32 bits, so a delta of 1 always yields a wrong checksum, even when
            // the true one is the largest value.
            const auto crc = std::uint32_t(
                crc32(0, reinterpret_cast<const Bytef*>(e.data.data()), uInt(e.data.size())) + e.crcDelta);
            const auto size = std::uint32_t(e.data.size());
            const auto nameLength = std::uint16_t(e.name.size());
            // Signature, version 2.0, no flags, method 0 for stored, then time and date; 0x21 is 1
            // January 1980, the first day the format can express.
            u32(out, 0x04034b50), u16(out, 20), u16(out, 0), u16(out, 0), u16(out, 0), u16(out, 0x21);
            // Stored data is as long packed as unpacked, so the same size is written twice.
            u32(out, crc), u32(out, size), u32(out, size), u16(out, nameLength), u16(out, 0);
            out += e.name + e.data;
            // The 3 in the high byte declares a Unix host, which tells a reader that the upper
            // half of the external attributes holds a Unix mode.
            u32(directory, 0x02014b50), u16(directory, (3 << 8) | 20), u16(directory, 20), u16(directory, 0);
            u16(directory, 0), u16(directory, 0), u16(directory, 0x21), u32(directory, crc), u32(directory, size);
            u32(directory, size), u16(directory, nameLength), u16(directory, 0), u16(directory, 0);
            // The mode goes into the upper 16 bits: a regular file with 0644 is 0x81A4 and becomes
            // 0x81A40000. This is how the link and pipe cases show their type.
            u16(directory, 0), u16(directory, 0), u32(directory, e.mode << 16), u32(directory, offset);
            directory += e.name;
        }
        // Must be read before the directory is appended, or the end record would point behind it.
        const auto directoryOffset = std::uint32_t(out.size());
        out += directory;
        u32(out, 0x06054b50), u16(out, 0), u16(out, 0), u16(out, std::uint16_t(entries_.size()));
        u16(out, std::uint16_t(entries_.size())), u32(out, std::uint32_t(directory.size()));
        u32(out, directoryOffset), u16(out, 0);
        return out;
    }

private:
    static void u16(std::string& out, std::uint16_t v) { out += {char(v & 0xff), char(v >> 8)}; }
    // Low half first, each half low byte first: 0x04034b50 comes out as the bytes 50 4b 03 04,
    // which begin with "PK".
    static void u32(std::string& out, std::uint32_t v) {
        u16(out, std::uint16_t(v & 0xffff));
        u16(out, std::uint16_t(v >> 16));
    }
    std::vector<Entry> entries_;
};

// Every file below `folder` with its content.
std::map<std::string, std::string> tree(const std::string& folder) {
    // Folders get no key, so an empty folder does not show up in a comparison. The iterator throws
    // when the folder does not exist, which fails the calling test.
    std::map<std::string, std::string> files;
    for (const auto& item : fs::recursive_directory_iterator(folder))
        if (item.is_regular_file())
            files[fs::relative(item.path(), folder).string()] = TempFolder::read(item.path().string());
    return files;
}

// The target starts out with two files, so a test can tell replaced, kept and untouched content
// apart.
class ArchiveTest : public ::testing::Test {
protected:
    void SetUp() override {
        target_ = root_ / "gameRes";
        root_.write("gameRes/old.png", "old picture");
        root_.write("gameRes/pics/keep.png", "kept");
    }
    // Nothing beside the target but the target itself: no staging folder left over.
    void expectNoLeftovers() {
        // Looks one level deep only; stray files inside the target are caught by comparing tree().
        for (const auto& item : fs::directory_iterator(root_.path()))
            EXPECT_EQ(item.path().filename(), "gameRes") << item.path();
    }

    TempFolder root_;
    std::string target_;
};

TEST_F(ArchiveTest, AWholeArchiveIsUnpackedIntoPlace) {
    // No entry announces pics/deep, so the unpacker has to create that folder for a.png by itself.
    const std::string zip = ZipWriter()
                                .add({"pics/", "", S_IFDIR | 0755})
                                .file("old.png", "new picture")
                                .file("pics/deep/a.png", "A")
                                .file("sound.ogg", std::string(200000, 'x'))
                                .bytes();
    std::vector<std::uint64_t> steps;
    std::string why;
    // Progress counts entries, not bytes, and the folder entry pics/ is one of the four.
    ASSERT_TRUE(unpackArchive(zip, target_, &why, [&](std::uint64_t done, std::uint64_t total) {
        EXPECT_EQ(total, 4u);
        steps.push_back(done);
    })) << why;
    EXPECT_EQ(steps, (std::vector<std::uint64_t>{1, 2, 3, 4}));
    const auto files = tree(target_);
    EXPECT_EQ(files.at("old.png"), "new picture");
    // The archive does not contain this file: unpacking merges into the target instead of
    // replacing the whole folder.
    EXPECT_EQ(files.at("pics/keep.png"), "kept");
    EXPECT_EQ(files.at("pics/deep/a.png"), "A");
    EXPECT_EQ(files.at("sound.ogg").size(), 200000u);
    expectNoLeftovers();
}

TEST_F(ArchiveTest, UnsafeOrBrokenArchivesChangeNothing) {
    // Each entry takes 36 bytes in front and 51 in the directory, and the end record 22, which
    // makes 196. Cutting 30 removes the end record and the last 8 bytes of the directory; keeping
    // only 40 leaves no directory at all.
    const std::string good = ZipWriter().file("a.png", "A").file("b.png", "B").bytes();
    // Several cases put a valid a.png before the bad entry, so a refusal must also leave no trace
    // of what came earlier in the archive.
    const struct {
        const char* what;
        std::string zip;
    } cases[] = {
        {"absolute", ZipWriter().file("a.png", "A").file("/tmp/evil.png", "x").bytes()},
        {"parent", ZipWriter().file("a.png", "A").file("../evil.png", "x").bytes()},
        {"deep parent", ZipWriter().file("a/b/../../../evil.png", "x").bytes()},
        {"backslash", ZipWriter().file("..\\evil.png", "x").bytes()},
        {"empty part", ZipWriter().file("a//b.png", "x").bytes()},
        {"link", ZipWriter().file("a.png", "A").add({"link.png", "/etc/passwd", S_IFLNK | 0777}).bytes()},
        {"pipe", ZipWriter().add({"fifo", "", S_IFIFO | 0644}).bytes()},
        {"bad checksum", ZipWriter().file("a.png", "A").add({"b.png", "B", S_IFREG | 0644, 1}).bytes()},
        {"cut short", good.substr(0, good.size() - 30)},
        {"cut in a file", good.substr(0, 40)},
        {"not a zip", "this is not an archive at all"},
        {"empty", ""},
    };
    // The cases share one target that is never refilled, so damage done by one case would also
    // fail those after it.
    for (const auto& c : cases) {
        std::string why;
        EXPECT_FALSE(unpackArchive(c.zip, target_, &why)) << c.what;
        EXPECT_FALSE(why.empty()) << c.what;
        EXPECT_EQ(tree(target_),
                  (std::map<std::string, std::string>{{"old.png", "old picture"}, {"pics/keep.png", "kept"}}))
            << c.what;
        expectNoLeftovers();
    }
    EXPECT_FALSE(fs::exists("/tmp/evil.png"));
    // This is where "../evil.png" would land, seen from the target. "a/b/../../../evil.png" leads
    // to the same place, going two folders down and three up.
    EXPECT_FALSE(fs::exists(root_ / "evil.png"));
}

// The two files hold 1200 bytes together. A limit of 1000 refuses them although each would fit
// alone, and a limit of exactly 1200 lets them through.
TEST_F(ArchiveTest, SizeAndCountLimitsHoldBeforeAnythingIsWritten) {
    const std::string zip =
        ZipWriter().file("a.png", std::string(600, 'a')).file("b.png", std::string(600, 'b')).bytes();
    std::string why;
    EXPECT_FALSE(unpackArchive(zip, target_, &why, nullptr, nullptr, UnpackLimits{.maxTotalBytes = 1000}));
    EXPECT_FALSE(unpackArchive(zip, target_, &why, nullptr, nullptr, UnpackLimits{.maxEntries = 1}));
    // a.png by itself is within the 1000 bytes, so its absence shows that the total is judged
    // before the first file is placed.
    EXPECT_FALSE(fs::exists(target_ + "/a.png"));
    EXPECT_TRUE(unpackArchive(zip, target_, &why, nullptr, nullptr, UnpackLimits{.maxTotalBytes = 1200}));
}

// Dots matter only when they make up a whole part: "..a" and "a..b" pass, ".." and "." do not.
// "a/" is refused here although unpackArchive accepts the folder entry "pics/".
TEST(ArchiveNames, OnlyPlainRelativePathsAreSafe) {
    for (const char* safe : {"a.png", "a/b/c.png", "..a", "a..b/c", ".hidden"}) EXPECT_TRUE(isSafeEntryName(safe));
    for (const char* unsafe : {"", "/a", "..", "../a", "a/..", "a/../b", "./a", "a//b", "a\\b", "a/"})
        EXPECT_FALSE(isSafeEntryName(unsafe)) << unsafe;
}

// The updater against a scripted resource server whose version and archive the test sets.
class UpdaterTest : public ::testing::Test {
protected:
    void SetUp() override { eng::Director::instance().reset(); }
    void TearDown() override {
        // The callbacks from start() point into this fixture, so the updater is let go before the
        // director is reset and the members are destroyed.
        updater_ = nullptr;
        eng::Director::instance().reset();
    }
    // The length is counted in bytes from the string, which may hold zero bytes when the body is
    // an archive.
    static std::string answer(const std::string& body, int code = 200) {
        return "HTTP/1.1 " + std::to_string(code) + " X\r\nContent-Length: " + std::to_string(body.size()) +
               "\r\nConnection: close\r\n\r\n" + body;
    }
    // The callbacks only record what happened; the tests compare the records after
    // checkAndUpdate() has returned. The updater writes to store_, not to the program's own
    // preferences.
    void start() {
        ResourceArchiveUpdater::Callbacks callbacks{
            .progress = [this](int p) { progress_.push_back(p); },
            .finished = [this] { ++finished_; },
            .error = [this](int code) { errors_.push_back(code); },
        };
        updater_ = ResourceArchiveUpdater::create(peer_.url("/ponqres/res/gameRes.zip"),
                                                  peer_.url("/ponqres/res/version.html"), folder_ / "gameRes",
                                                  callbacks, &store_);
    }
    // Checks and, when the version differs, updates; runs frames until the updater has answered.
    void checkAndUpdate() {
        bool answered = false;
        updater_->checkUpdate([&](bool differs) {
            answered = true;
            if (differs) updater_->startUpdate();
        });
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        // Both conditions are needed: until the version arrives only answered is false, and after
        // that the download started inside the callback keeps the updater busy. The deadline turns
        // a hang into a failure.
        while ((!answered || updater_->isBusy()) && std::chrono::steady_clock::now() < deadline) {
            eng::Director::instance().mainLoop(1.0f / 60);
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        ASSERT_TRUE(answered && !updater_->isBusy()) << "the updater did not finish";
    }

    TempFolder folder_;
    eng::UserDefault store_{folder_ / "preferences.txt"};
    std::string version_ = "7";
    std::string archive_ = ZipWriter().file("lob_new.png", "picture").file("action/x.xml", "<a/>").bytes();
    // The handler reads version_ and archive_ when a request arrives, so a test may change them
    // after construction. Every path without version.html gets the archive.
    eng::testing::ScriptedHttpPeer peer_{[this](const eng::testing::ReceivedRequest& request) {
        if (request.head.find("version.html") != std::string::npos) return answer(version_);
        return answer(archive_);
    }};
    // Declared after store_ and peer_, so it is destroyed before the preferences it points to and
    // the server it talks to.
    eng::RefPtr<ResourceArchiveUpdater> updater_;
    std::vector<int> progress_, errors_;
    int finished_ = 0;
};

TEST_F(UpdaterTest, ANewVersionIsUnpackedAndRecordedAndTheSameOneIsNotFetchedAgain) {
    start();
    checkAndUpdate();
    EXPECT_EQ(finished_, 1);
    EXPECT_TRUE(errors_.empty());
    ASSERT_FALSE(progress_.empty());
    EXPECT_EQ(progress_.back(), 100);
    EXPECT_EQ(TempFolder::read(folder_ / "gameRes/lob_new.png"), "picture");
    EXPECT_EQ(updater_->installedVersion(), "7");
    // A second store object reads the file afresh, so this passes only if the version reached the
    // disk and not just store_.
    EXPECT_EQ(eng::UserDefault(folder_ / "preferences.txt").getString(ResourceArchiveUpdater::kVersionKey), "7")
        << "flushed";

    const std::size_t requests = peer_.received().size();
    checkAndUpdate();
    EXPECT_EQ(peer_.received().size(), requests + 1) << "only the version asked for";
    // An unchanged version is reported through the error callback, not through finished, so
    // finished_ stays at 1.
    EXPECT_EQ(errors_, std::vector<int>{ResourceArchiveUpdater::kNoNewVersion});
    EXPECT_EQ(finished_, 1);
}

TEST_F(UpdaterTest, ABrokenArchiveIsNotRecordedAndTheOldFilesStay) {
    folder_.write("gameRes/lob_new.png", "old");
    // The valid entry comes first and would overwrite lob_new.png if entries were put in place one
    // at a time.
    archive_ = ZipWriter().file("lob_new.png", "new").file("../escape.png", "x").bytes();
    start();
    checkAndUpdate();
    EXPECT_EQ(finished_, 0);
    EXPECT_EQ(errors_, std::vector<int>{ResourceArchiveUpdater::kUncompress});
    // With nothing recorded, the next check still sees a different version and can try again.
    EXPECT_EQ(updater_->installedVersion(), "");
    EXPECT_EQ(TempFolder::read(folder_ / "gameRes/lob_new.png"), "old");
    EXPECT_FALSE(fs::exists(folder_ / "escape.png"));
}

// The server answers 200 with an empty body. That counts as a network error, and the archive is
// never asked for.
TEST_F(UpdaterTest, NoVersionTextMeansNoDownload) {
    version_ = "";
    start();
    checkAndUpdate();
    EXPECT_EQ(errors_, std::vector<int>{ResourceArchiveUpdater::kNetwork});
    EXPECT_EQ(peer_.received().size(), 1u);
    EXPECT_FALSE(fs::exists(folder_ / "gameRes/lob_new.png"));
}

TEST_F(UpdaterTest, TheHallsDownloadFillsGameResAndPutsItFirstInTheSearchPaths) {
    auto& files = eng::FileUtils::instance();
    // The file lookup is shared by the whole program, so its writable path and search paths are
    // saved here and put back at the end.
    const std::string savedWritable = files.getWritablePath();
    const auto savedPaths = files.getSearchPaths();
    // Has to come before downResources(), which places gameRes below the writable path.
    files.setWritablePath(folder_.path());
    MyGameConfig* config = MyGameConfig::getInstance();
    config->setDownResIP(peer_.url("/ponqres/res/gameRes.zip"));
    config->setDownVersionIP(peer_.url("/ponqres/res/version.html"));
    MyGameDownRes* down = MyGameDownRes::getInstance();
    down->setStore(&store_);
    down->downResources();
    ASSERT_NE(down->getUpdater(), nullptr);
    EXPECT_EQ(down->getUpdater()->getParent(), down);
    const auto paths = files.getSearchPaths();
    ASSERT_GE(paths.size(), 2u);
    // Checked before any frame has run: the search paths are set when the download starts, not
    // when it ends.
    EXPECT_EQ(paths[0], folder_ / "gameRes/gameRes/");
    EXPECT_EQ(paths[1], folder_ / "gameRes/");
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!down->isFinished() && std::chrono::steady_clock::now() < deadline) {
        eng::Director::instance().mainLoop(1.0f / 60);
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    EXPECT_TRUE(down->isFinished());
    EXPECT_EQ(down->getProgress(), 100);
    // Found through the second search path: the archive has lob_new.png at its top level, so
    // nothing of that name exists in gameRes/gameRes/.
    EXPECT_EQ(files.fullPathForFilename("lob_new.png"), folder_ / "gameRes/lob_new.png");

    EXPECT_EQ(store_.getString(ResourceArchiveUpdater::kVersionKey), "7");
    // The instance was given a pointer to store_, so it has to go before the fixture's members do.
    MyGameDownRes::destroyInstance();
    files.setSearchPaths(savedPaths);
    files.setWritablePath(savedWritable);
}

} // namespace
} // namespace hall
