// Font name to font file, with the default Chinese font as the fallback for every name that maps to nothing, and the
// symbol font for the characters the Chinese font lacks.
#include <eng/text/FontLibrary.h>

#include <eng/base/Log.h>
#include <eng/platform/FileUtils.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <filesystem>

namespace eng {
namespace {

// Turns a font name into the path of a file on disk and remembers each answer, misses included. A
// name first passes through the alias table; if the result has a font file extension it is
// searched for in the resources, then as a path, then in the search folders, then in the whole
// trees. Names that lead nowhere end at the default font. The setters for folders, aliases and the
// default file empty the remembered answers, since one change can alter many of them. Fallback
// paths are kept apart, behind a flag of their own.
bool isFontFileName(const std::string& name) {
    const std::string ext = std::filesystem::path(name).extension().string();
    std::string lower(ext.size(), '\0');
    std::transform(ext.begin(), ext.end(), lower.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return lower == ".ttf" || lower == ".ttc" || lower == ".otf";
}

bool isRegularFile(const std::string& path) {
    // The error code overload makes a missing or unreadable path count as false instead of
    // throwing.
    std::error_code ec;
    return std::filesystem::is_regular_file(path, ec);
}

// The first regular file called `name` anywhere below `tree`; folders that cannot be read are passed over.
std::string findInTree(const std::string& tree, const std::string& name) {
    namespace fs = std::filesystem;
    std::error_code ec;
    // A tree that does not exist sets ec here, so the loop is skipped and the result is empty.
    // Directory order is unspecified: with two files of the same name, either may be found.
    fs::recursive_directory_iterator it(tree, fs::directory_options::skip_permission_denied, ec);
    for (; !ec && it != fs::recursive_directory_iterator(); it.increment(ec))
        if (it->path().filename() == name && isRegularFile(it->path().string())) return it->path().string();
    return {};
}

} // namespace

FontLibrary& FontLibrary::instance() {
    static FontLibrary library;
    return library;
}

FontLibrary::FontLibrary()
    : folders_{"/usr/share/fonts/truetype/wqy/", "/usr/share/fonts/truetype/", "/usr/local/share/fonts/"},
      trees_{"/usr/share/fonts/", "/usr/local/share/fonts/"},
      defaultFile_("wqy-microhei.ttc"), fallbackFiles_{"Symbola_hint.ttf"} {
    // An empty HOME is treated like an unset one; otherwise the tree would start at the filesystem
    // root.
    if (const char* home = std::getenv("HOME"); home && *home)
        trees_.push_back(std::string(home) + "/.local/share/fonts/");
}

void FontLibrary::addSearchFolder(const std::string& folder, bool front) {
    std::string entry = folder;
    // findFile joins folder and file name by plain concatenation, so the separator has to be part
    // of the entry.
    if (!entry.empty() && entry.back() != '/') entry += '/';
    // Folders are searched in list order, so the one most recently added at the front wins over
    // all the others.
    folders_.insert(front ? folders_.begin() : folders_.end(), entry);
    resolved_.clear();
}

void FontLibrary::setAlias(const std::string& name, const std::string& file) {
    aliases_[name] = file;
    resolved_.clear();
}

void FontLibrary::setDefaultFile(const std::string& file) {
    defaultFile_ = file;
    resolved_.clear();
}

void FontLibrary::setFallbackFiles(std::vector<std::string> files) {
    fallbackFiles_ = std::move(files);
    fallbacksResolved_ = false;
}

const std::vector<std::string>& FontLibrary::fallbackPaths() {
    if (fallbacksResolved_) return fallbackPaths_;
    // Set before the search, so a missing file is reported once and not at every call;
    // setFallbackFiles lowers the flag again.
    fallbacksResolved_ = true;
    fallbackPaths_.clear();
    for (const std::string& file : fallbackFiles_) {
        if (std::string path = findFile(file); !path.empty())
            fallbackPaths_.push_back(std::move(path));
        else
            reportMissingResource("font", file,
                                  "the font for emoji and symbols is in none of the font folders (Debian package "
                                  "fonts-symbola); such characters show as empty boxes");
    }
    return fallbackPaths_;
}

std::string FontLibrary::findFile(const std::string& file) const {
    std::string viaResources = FileUtils::instance().fullPathForFilename(file);
    if (!viaResources.empty()) return viaResources;
    if (isRegularFile(file)) return file;
    // From here only the last path component counts: "fonts/a.ttf" is looked for as "a.ttf" in
    // each folder.
    const std::string base = std::filesystem::path(file).filename().string();
    for (const std::string& folder : folders_)
        if (isRegularFile(folder + base)) return folder + base;
    // Distributions file fonts in folders of their own choosing: as a last resort, look through the whole trees.
    for (const std::string& tree : trees_)
        if (std::string found = findInTree(tree, base); !found.empty()) return found;
    return {};
}

std::string FontLibrary::defaultPath() {
    // The default font is stored under the empty name, a key resolve never uses itself because it
    // sends empty names here.
    const auto cached = resolved_.find(std::string());
    if (cached != resolved_.end()) return cached->second;
    std::string path = findFile(defaultFile_);
    if (path.empty())
        reportMissingResource(
            "font", defaultFile_,
            "the default Chinese font is in none of the font folders (Debian package fonts-wqy-microhei)");
    // An empty path is stored too, which keeps a missing default font from being searched for and
    // reported again until a setter clears the map.
    resolved_[std::string()] = path;
    return path;
}

std::string FontLibrary::resolve(const std::string& name) {
    if (name.empty()) return defaultPath();
    const auto cached = resolved_.find(name);
    if (cached != resolved_.end()) return cached->second;

    std::string path;
    const auto alias = aliases_.find(name);
    // Aliases are followed one step only; the target is not looked up as an alias again.
    const std::string file = alias != aliases_.end() ? alias->second : name;
    // A plain name such as "Arial" without an alias skips the search and takes the default font
    // without a report.
    if (isFontFileName(file)) {
        path = findFile(file);
        if (path.empty()) reportMissingResource("font", file, "no such font file; the default font stands in");
    }
    if (path.empty()) path = defaultPath();
    resolved_[name] = path;
    return path;
}

} // namespace eng
