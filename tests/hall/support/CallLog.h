// A recorder of the calls a logic makes on its screens, one line each ("name arg ..."), for the tests and fuzz targets
// that feed records in and read the calls out.
#pragma once

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

namespace hall::testing {

class CallLog {
public:
    std::vector<std::string> calls;

    bool called(const std::string& line) const { return std::find(calls.begin(), calls.end(), line) != calls.end(); }
    // How many calls of that name, whatever their arguments.
    std::size_t count(const std::string& name) const {
        return std::count_if(calls.begin(), calls.end(), [&](const std::string& line) { return named(line, name); });
    }
    // The position of the first call of that name, or -1.
    long indexOf(const std::string& name) const {
        for (std::size_t i = 0; i < calls.size(); ++i)
            if (named(calls[i], name)) return static_cast<long>(i);
        return -1;
    }
    template <class... Args>
    void log(const char* name, const Args&... args) {
        std::ostringstream line;
        line << name;
        ((line << ' ' << +args), ...);
        calls.push_back(line.str());
    }
    void say(const char* name, const std::string& text) { calls.push_back(std::string(name) + " " + text); }

private:
    static bool named(const std::string& line, const std::string& name) {
        return line == name || line.rfind(name + " ", 0) == 0;
    }
};

} // namespace hall::testing
