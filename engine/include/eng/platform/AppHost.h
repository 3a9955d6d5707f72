// What a platform offers the library's start hook: a place to hand over the application delegate it runs.
#pragma once

#include <memory>

namespace eng {

class Application;

class AppHost {
public:
    virtual ~AppHost() = default;
    // Takes the delegate; the host launches it once its view is ready and keeps it until its main loop ends.
    virtual void adopt(std::unique_ptr<Application> application) = 0;
};

} // namespace eng
