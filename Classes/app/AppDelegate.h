// The hall's application delegate: the engine calls it at launch and when the hall goes to the background and
// comes back. For now it sets up the screen and shows the start scene; the rest of start-up grows here.
#pragma once

#include <eng/platform/Application.h>

namespace hall {

class AppDelegate : public eng::Application {
public:
    AppDelegate() = default;
    ~AppDelegate() override;

    bool applicationDidFinishLaunching() override;
    void applicationDidEnterBackground() override;
    void applicationWillEnterForeground() override;
};

} // namespace hall
