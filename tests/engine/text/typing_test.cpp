// Typing as the desktop delivers it: SDL mouse, text-input and key events pushed into the event queue of a running
// (headless) application reach the edit box through the view, the touch dispatch and the keyboard focus.
#include <eng/input/IME.h>
#include <eng/platform/AppRunner.h>
#include <eng/platform/Application.h>
#include <eng/platform/SdlView.h>
#include <eng/scene/Director.h>
#include <eng/scene/Scene.h>
#include <eng/ui/EditBox.h>

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

namespace eng {
namespace {

constexpr int kWidth = 800, kHeight = 450;

// One scene with one edit box in the middle of the screen; the delegate logs what the box reports.
class TypingApp : public Application, public EditBoxDelegate {
public:
    bool applicationDidFinishLaunching() override {
        Director& director = Director::instance();
        director.getOpenGLView()->setDesignResolutionSize(kWidth, kHeight, ResolutionPolicy::ExactFit);
        auto scene = Scene::create();
        box = EditBox::create(Size(300, 40), nullptr);
        box->setPosition(kWidth / 2.0f, kHeight / 2.0f);
        box->setDelegate(this);
        scene->addChild(box);
        director.runWithScene(scene);
        return true;
    }
    void applicationDidEnterBackground() override {}
    void applicationWillEnterForeground() override {}

    void editingBegan(EditBox*) override { events.emplace_back("began"); }
    void editingEnded(EditBox* b) override { events.push_back("ended " + b->getText()); }
    void returnPressed(EditBox* b) override { events.push_back("return " + b->getText()); }

    RefPtr<EditBox> box;
    std::vector<std::string> events;
};

void pushClick(int x, int y) {
    for (const Uint32 type : {SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP}) {
        SDL_Event e{};
        e.type = type;
        e.button.button = SDL_BUTTON_LEFT;
        e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
        e.button.x = x;
        e.button.y = y;
        SDL_PushEvent(&e);
    }
}

void pushText(const char* utf8) {
    SDL_Event e{};
    e.type = SDL_TEXTINPUT;
    std::strncpy(e.text.text, utf8, sizeof e.text.text - 1);
    SDL_PushEvent(&e);
}

void pushComposition(const char* utf8) {
    SDL_Event e{};
    e.type = SDL_TEXTEDITING;
    std::strncpy(e.edit.text, utf8, sizeof e.edit.text - 1);
    SDL_PushEvent(&e);
}

void pushKey(SDL_Keycode key) {
    for (const Uint32 type : {SDL_KEYDOWN, SDL_KEYUP}) {
        SDL_Event e{};
        e.type = type;
        e.key.keysym.sym = key;
        e.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
        SDL_PushEvent(&e);
    }
}

TEST(Typing, SdlEventsReachTheFieldThatHasTheKeyboard) {
    AppRunnerOptions options;
    options.title = "typing";
    options.headless = true;
    AppRunner runner(options);
    auto owned = std::make_unique<TypingApp>();
    TypingApp* app = owned.get();
    runner.adopt(std::move(owned));
    const auto failure = runner.open();
    ASSERT_FALSE(failure) << *failure;

    // Each step's events are read in the frame after the step: the window's y runs down from the top.
    std::vector<bool> textInputActive;
    const std::vector<std::function<void()>> steps = {
        [] { pushText("lost"); },                   // nothing has the keyboard yet
        [] { pushClick(kWidth / 2, kHeight / 2); }, // on the box
        [] {
            pushText("麻将");
            pushKey(SDLK_BACKSPACE);
            pushComposition("hu");
        },
        [] {
            pushComposition("");
            pushText("胡");
        },
        [] { pushKey(SDLK_RETURN); },
        [] { pushText("after"); }, // the keyboard is closed again
    };
    std::size_t step = 0;
    std::string textBeforeReturn, composing;
    runner.setFrameHook([&](float) {
        textInputActive.push_back(runner.view()->isTextInputActive());
        if (step == 3) composing = app->box->getComposition();
        if (step == 4) textBeforeReturn = app->box->getText();
        if (step == steps.size()) return false;
        steps[step++]();
        return true;
    });
    runner.run();

    EXPECT_EQ(composing, "hu"); // what the input method composes shows while it is not yet committed
    EXPECT_EQ(textBeforeReturn, "麻胡");
    EXPECT_EQ(app->events, (std::vector<std::string>{"began", "ended 麻胡", "return 麻胡"}));
    EXPECT_EQ(textInputActive, (std::vector<bool>{false, false, true, true, true, false, false}));
    EXPECT_EQ(IME::instance().focused(), nullptr);
    app->box = nullptr;
}

} // namespace
} // namespace eng
