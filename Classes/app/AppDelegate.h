// The hall's application delegate: the engine calls it when the library is launched, sent to the background,
// brought back and destroyed. Launching sets up the screen and the search paths, brings the shared services up,
// starts the voice kit on the process's first launch and shows the login scene.
#pragma once

#include "app/DispatchMsgNode.h"

#include <eng/platform/Application.h>

namespace hall {

class AppDelegate : public eng::Application {
public:
    AppDelegate() = default;
    ~AppDelegate() override;

    // False, with one log line a reason, when the configuration is unusable or there is no view to draw on.
    bool applicationDidFinishLaunching() override;
    void applicationDidEnterBackground() override;
    void applicationWillEnterForeground() override;

    DispatchMsgNode* pumpNode() const { return pump_.get(); }

private:
    bool acceptConfiguration();
    bool setUpScreen();
    void startVoiceKitOnce();

    // Null until the process's first launch; the voice kit is configured once with it.
    eng::RefPtr<DispatchMsgNode> pump_;
};

} // namespace hall
