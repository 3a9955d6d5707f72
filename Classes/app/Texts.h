// The shell's short names for the text table (utils/text/StringLoader.h, the one reader of strings.xml): every word
// a player reads comes from it.
#pragma once

#include <string>

#include "utils/text/StringLoader.h"

namespace hall {

// Reads the table (a file found through the search paths); false when it is missing or broken.
inline bool loadTexts(const std::string& file = "strings.xml") {
    return ResourceLoader::getInstance()->loadStringResource(file.c_str());
}

// The text of `key`; a key the table lacks gives the empty text and is reported once as a missing resource, so a
// missing text fails a script run.
inline std::string textFor(const std::string& key) { return ResourceLoader::getInstance()->getStringByKey(key); }

} // namespace hall
