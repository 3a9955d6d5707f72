// The application delegate's base: the platform calls these hooks at launch and around the background.
#pragma once

namespace eng {

class Application {
public:
    virtual ~Application() {
        if (instance_ == this) instance_ = nullptr;
    }
    virtual bool applicationDidFinishLaunching() = 0;
    virtual void applicationDidEnterBackground() = 0;
    virtual void applicationWillEnterForeground() = 0;

    static Application* getInstance() { return instance_; }
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

protected:
    Application() { instance_ = this; }

private:
    static inline Application* instance_ = nullptr;
};

} // namespace eng
