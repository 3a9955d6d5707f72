// The hall's texts by key, read once from strings.xml: every word a player reads comes from this table.
#pragma once

#include <string>

namespace hall {

// Reads the table (a file found through the search paths). False, with one log line, when it is missing or broken;
// the table is then empty.
bool loadTexts(const std::string& file = "strings.xml");

// The text of `key`. A key the table lacks is reported as a missing resource and answered with the key itself, so a
// missing text is loud under a script and still readable in a bug report.
const std::string& textFor(const std::string& key);

} // namespace hall
