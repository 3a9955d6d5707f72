// The zip reading on libzip, with its consistency check on open and its checksum check on each file read to the end.
#include "utils/update/ArchiveUnpacker.h"

#include <zip.h>

#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <memory>
#include <vector>

namespace hall {

namespace fs = std::filesystem;

namespace {

// The upper half of a zip entry's external attributes holds the Unix mode when the entry was made on Unix.
constexpr std::uint8_t kUnixMadeBy = ZIP_OPSYS_UNIX;
constexpr std::size_t kEndRecordSize = 22;

// One vetted entry of the archive. `name` has lost the trailing slash that marks a folder, `size`
// is the declared unpacked size that extract() holds the data to, and `index` is libzip's handle
// for opening it.
struct Entry {
    std::string name;
    std::uint64_t size = 0;
    bool folder = false;
    zip_uint64_t index = 0;
};

// The archive is only read, so it is discarded rather than closed with a write-back; discarding
// also frees the source it was opened from.
struct ZipCloser {
    void operator()(zip_t* archive) const { zip_discard(archive); }
};
struct FileCloser {
    void operator()(zip_file_t* file) const { zip_fclose(file); }
};

// Always returns false, so a caller can record the reason and leave in one statement. A null `why`
// drops the reason.
bool fail(std::string* why, std::string reason) {
    if (why) *why = std::move(reason);
    return false;
}

// A regular file or a folder; links, devices and pipes are refused.
bool isPlainEntry(zip_t* archive, zip_uint64_t index, bool folder) {
    zip_uint8_t system = 0;
    zip_uint32_t attributes = 0;
    if (zip_file_get_external_attributes(archive, index, 0, &system, &attributes) != 0) return false;
    if (system != kUnixMadeBy) return true; // no Unix mode recorded: only plain files and folders exist there
    // The type bits sit above the permissions: attributes 0xA1FF0000 shift down to 0xA1FF, and the
    // mask leaves 0xA000, a symbolic link, which the last line refuses.
    const mode_t type = (attributes >> 16) & S_IFMT;
    if (type == 0) return true;
    // The recorded type must also agree with the name: a name ending in '/' with a regular file's
    // mode is refused.
    return folder ? type == S_IFDIR : type == S_IFREG;
}

// Vets the whole list before unpackArchive() touches the disk, so one bad entry refuses the
// archive with nothing written.
bool listEntries(zip_t* archive, const UnpackLimits& limits, std::vector<Entry>& entries, std::string* why) {
    const zip_int64_t count = zip_get_num_entries(archive, 0);
    if (count < 0) return fail(why, "no entry list");
    if (std::uint64_t(count) > limits.maxEntries) return fail(why, "too many entries");
    std::uint64_t total = 0;
    for (zip_uint64_t i = 0; i < zip_uint64_t(count); ++i) {
        zip_stat_t stat;
        zip_stat_init(&stat);
        // libzip marks in `valid` which fields it filled in; the name and size are not read
        // without their flags.
        if (zip_stat_index(archive, i, 0, &stat) != 0 || !(stat.valid & ZIP_STAT_NAME) || !(stat.valid & ZIP_STAT_SIZE))
            return fail(why, "entry " + std::to_string(i) + " unreadable");
        Entry entry{.name = stat.name, .size = stat.size, .index = i};
        entry.folder = !entry.name.empty() && entry.name.back() == '/';
        // The slash goes before the name check, which would refuse the empty part after it: "res/"
        // is checked as "res", while "/" becomes empty and is refused.
        if (entry.folder) entry.name.pop_back();
        if (!isSafeEntryName(entry.name)) return fail(why, "entry '" + std::string(stat.name) + "' is not a safe name");
        if (!isPlainEntry(archive, i, entry.folder))
            return fail(why, "entry '" + entry.name + "' is a link or a special file");
        total += entry.size;
        // The single size is tested too because the sum can wrap: with a limit of 100 and 60 so
        // far, a size of 2^64 - 10 brings the total to 50, which alone would pass.
        if (entry.size > limits.maxTotalBytes || total > limits.maxTotalBytes)
            return fail(why, "the archive unpacks to more than " + std::to_string(limits.maxTotalBytes) + " bytes");
        entries.push_back(std::move(entry));
    }
    return true;
}

// Reads one entry whole into `path`; the declared size and the checksum must both hold.
bool extract(zip_t* archive, const Entry& entry, const fs::path& path, std::string* why) {
    std::unique_ptr<zip_file_t, FileCloser> file(zip_fopen_index(archive, entry.index, 0));
    if (!file) return fail(why, "entry '" + entry.name + "': " + zip_strerror(archive));
    std::error_code error;
    fs::create_directories(path.parent_path(), error);
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    if (!out) return fail(why, "cannot write " + path.string());
    std::vector<char> buffer(64 * 1024);
    std::uint64_t written = 0;
    // Reads until libzip reports the end instead of stopping at the declared size, because the
    // checksum is compared only there and a mismatch comes back as a negative count.
    for (;;) {
        const zip_int64_t got = zip_fread(file.get(), buffer.data(), buffer.size());
        if (got < 0) return fail(why, "entry '" + entry.name + "': " + zip_file_strerror(file.get()));
        if (got == 0) break;
        written += std::uint64_t(got);
        // Tested before the write, so no more than the declared size, already counted against the
        // limits, reaches the disk.
        if (written > entry.size) return fail(why, "entry '" + entry.name + "' is longer than it says");
        out.write(buffer.data(), std::streamsize(got));
    }
    if (written != entry.size) return fail(why, "entry '" + entry.name + "' is shorter than it says");
    // Closing flushes what is still buffered, so a full disk may show only now; the stream is
    // tested after it.
    out.close();
    if (!out) return fail(why, "cannot write " + path.string());
    return true;
}

// Moves every staged file into the target, replacing what was there.
bool moveIntoPlace(const fs::path& staging, const fs::path& target, std::string* why) {
    std::error_code error;
    for (auto it = fs::recursive_directory_iterator(staging, error); !error && it != fs::end(it); it.increment(error)) {
        const fs::path relative = fs::relative(it->path(), staging, error);
        const fs::path destination = target / relative;
        // The iterator gives a folder before its contents, so empty folders are carried over too.
        // Files in the target that the archive does not name stay.
        if (it->is_directory()) {
            fs::create_directories(destination, error);
        } else {
            fs::create_directories(destination.parent_path(), error);
            if (!error) fs::rename(it->path(), destination, error);
        }
        if (error) return fail(why, "cannot place " + destination.string() + ": " + error.message());
    }
    // A failed step of the iterator also ends the loop, so the error tells a broken walk from a
    // finished one.
    return !error || fail(why, "cannot read " + staging.string() + ": " + error.message());
}

} // namespace

// Accepts only relative names with '/' between non-empty parts. "a/b" passes as "a", then "b";
// "a/../b" fails at its second part, and "a//b" at the empty one.
bool isSafeEntryName(std::string_view name) {
    if (name.empty() || name.front() == '/' || name.find('\\') != std::string_view::npos) return false;
    std::size_t from = 0;
    for (;;) {
        const std::size_t slash = name.find('/', from);
        const std::string_view part = name.substr(from, slash == std::string_view::npos ? name.npos : slash - from);
        if (part.empty() || part == "." || part == "..") return false;
        if (slash == std::string_view::npos) return true;
        from = slash + 1;
    }
}

bool unpackArchive(std::string_view archive, const std::string& folder, std::string* why,
                   const UnpackProgress& progress, const std::atomic<bool>* cancel, const UnpackLimits& limits) {
    // Shorter than the end record every zip closes with: an empty or cut answer, not an archive.
    if (archive.size() < kEndRecordSize) return fail(why, "not a zip archive");
    zip_error_t error;
    zip_error_init(&error);
    // The 0 leaves ownership with the caller: libzip reads the bytes in place, so `archive` must
    // stay valid until this function returns.
    zip_source_t* source = zip_source_buffer_create(archive.data(), archive.size(), 0, &error);
    if (!source) return fail(why, zip_error_strerror(&error));
    std::unique_ptr<zip_t, ZipCloser> zip(zip_open_from_source(source, ZIP_RDONLY | ZIP_CHECKCONS, &error));
    if (!zip) {
        // An opened archive takes over the source; after a failed open it is still ours to free.
        zip_source_free(source);
        const std::string reason = std::string("not a whole zip archive: ") + zip_error_strerror(&error);
        zip_error_fini(&error);
        return fail(why, reason);
    }
    zip_error_fini(&error);

    std::vector<Entry> entries;
    if (!listEntries(zip.get(), limits, entries, why)) return false;

    static std::atomic<unsigned> serial{0};
    const fs::path target(folder);
    // The process id and the counter keep simultaneous unpacks into one folder apart, as in
    // "res.unpacking-412-0" and "res.unpacking-412-1".
    const fs::path staging =
        fs::path(target.string() + ".unpacking-" + std::to_string(::getpid()) + "-" + std::to_string(serial++));
    std::error_code fsError;
    // Clears leftovers under the same name, since create_directories() returns false for a folder
    // that already exists.
    fs::remove_all(staging, fsError);
    if (!fs::create_directories(staging, fsError)) return fail(why, "cannot make " + staging.string());
    // Removes the staging folder on every return below; after a successful move only its emptied
    // folders are left.
    struct Cleanup {
        fs::path path;
        ~Cleanup() {
            std::error_code ignored;
            fs::remove_all(path, ignored);
        }
    } cleanup{staging};

    for (std::size_t i = 0; i < entries.size(); ++i) {
        // Cancelling is noticed between entries, not inside one, and no longer once the move into
        // the target begins.
        if (cancel && *cancel) return fail(why, "cancelled");
        const Entry& entry = entries[i];
        if (entry.folder) {
            fs::create_directories(staging / entry.name, fsError);
            if (fsError) return fail(why, "cannot make " + (staging / entry.name).string());
        } else if (!extract(zip.get(), entry, staging / entry.name, why)) {
            return false;
        }
        if (progress) progress(i + 1, entries.size());
    }
    fs::create_directories(target, fsError);
    return moveIntoPlace(staging, target, why);
}

} // namespace hall
