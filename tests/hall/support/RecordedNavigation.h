// The navigator's ways out recorded instead of taken, for the screen tests: while one of these lives, every shell
// scene and every game's scene the navigator would make is only noted in the test's lists (and none is made),
// except the games the test keeps real; the seams come back as they were when it goes.
#pragma once

#include <algorithm>
#include <initializer_list>
#include <vector>

#include "app/nav/Seams.h"

namespace hall::testing {

class RecordedNavigation {
public:
    RecordedNavigation(std::vector<ShellScene>& shellScenes, std::vector<GameScreen>& games,
                       std::initializer_list<GameScreen> keptReal = {})
        : savedScenes_(seams().scenes), savedGames_(seams().games) {
        for (std::size_t i = 0; i < seams().scenes.size(); ++i)
            seams().scenes[i] = [&shellScenes, i]() -> eng::RefPtr<eng::Scene> {
                shellScenes.push_back(static_cast<ShellScene>(i));
                return nullptr;
            };
        for (std::size_t i = 0; i < seams().games.size(); ++i) {
            const auto screen = static_cast<GameScreen>(i);
            if (std::find(keptReal.begin(), keptReal.end(), screen) != keptReal.end()) continue;
            seams().games[i].create = [&games, screen]() -> eng::RefPtr<eng::Scene> {
                games.push_back(screen);
                return nullptr;
            };
            seams().games[i].rebuildTable = [](eng::Scene&) {};
        }
    }
    ~RecordedNavigation() {
        seams().scenes = savedScenes_;
        seams().games = savedGames_;
    }
    RecordedNavigation(const RecordedNavigation&) = delete;
    RecordedNavigation& operator=(const RecordedNavigation&) = delete;

private:
    decltype(Seams::scenes) savedScenes_;
    decltype(Seams::games) savedGames_;
};

} // namespace hall::testing
