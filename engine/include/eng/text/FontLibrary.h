// Which font file a font name stands for. The hall names fonts ("Arial", "fonts/x.ttf"); names map to files found
// through a search list, and a name that maps to nothing falls back to the default Chinese font, so every label can
// show Chinese text whatever font it asks for. Characters that font lacks (emoji, symbols) come from the fallback
// files.
#pragma once

#include <map>
#include <string>
#include <vector>

namespace eng {

class FontLibrary {
public:
    static FontLibrary& instance();

    // Folders searched for font files after the resource search paths, in order; after them, the system's font
    // trees are searched through, so that a font is found wherever the distribution put it.
    void addSearchFolder(const std::string& folder, bool front = false);
    const std::vector<std::string>& getSearchFolders() const { return folders_; }
    // A font name that stands for a file ("Arial" -> "wqy-microhei.ttc").
    void setAlias(const std::string& name, const std::string& file);
    void setDefaultFile(const std::string& file);
    const std::string& getDefaultFile() const { return defaultFile_; }
    // The files asked, in order, for a character the label's own font lacks (by default the symbol and emoji font).
    void setFallbackFiles(std::vector<std::string> files);
    const std::vector<std::string>& getFallbackFiles() const { return fallbackFiles_; }

    // The full path of the font file for `name`:
    // - a name ending in .ttf, .ttc or .otf is a file, looked up through the resource search paths, then as it is,
    //   then by its base name in the search folders; a file found nowhere is reported once and falls back;
    // - any other name goes through the aliases; an unknown name falls back without a report.
    // The fallback is the default file in the search folders; empty when even that is missing (reported once).
    std::string resolve(const std::string& name);
    // The full paths of the fallback files that exist, in order; each one found nowhere is reported once.
    const std::vector<std::string>& fallbackPaths();

    // Forgets resolved names (after a change of search paths).
    void clearCache() {
        resolved_.clear();
        fallbacksResolved_ = false;
    }

private:
    FontLibrary();
    std::string findFile(const std::string& file) const;
    std::string defaultPath();

    std::vector<std::string> folders_;
    std::vector<std::string> trees_;
    std::map<std::string, std::string> aliases_;
    std::string defaultFile_;
    std::vector<std::string> fallbackFiles_;
    std::map<std::string, std::string> resolved_;
    std::vector<std::string> fallbackPaths_;
    bool fallbacksResolved_ = false;
};

} // namespace eng
