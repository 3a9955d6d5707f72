// The dialogs' test ground: the offscreen GL surface (pictures need a context), the built resources (the dialogs'
// sheets, fonts and texts), a running scene with a listener under everything that counts the touches it hears, frames
// stepped by hand, taps through real touch dispatch and lookups of nodes by their tag path.
#pragma once

#include "../uikit/UikitFixtures.h"
#include "app/Texts.h"
#include "dialogs/base/DialogParts.h"
#include "dialogs/shared/ComToastText.h"
#include "engine/support/GLTest.h"
#include "java/JavaSide.h"
#include "utils/audio/Audio.h"

#include <eng/input/EventDispatcher.h>
#include <eng/scene/Director.h>
#include <eng/text/Label.h>
#include <eng/ui/MenuItem.h>

#include <gtest/gtest.h>

#include <chrono>
#include <initializer_list>
#include <map>
#include <memory>
#include <thread>

namespace hall::testing {

// A phone side that answers the activity's int questions from a table (0 when absent) and records every call.
class ScriptedJava : public JavaSide {
public:
    std::optional<JavaValue> call(const JavaMethod& method, std::span<const JavaValue> args) override {
        std::string line = method.name;
        for (const JavaValue& arg : args)
            if (const auto* text = std::get_if<std::string>(&arg)) line += " \"" + *text + "\"";
        calls.push_back(line);
        if (resultLetter(method.signature) == 'I') return JavaValue(answers[method.name]);
        return JavaValue(std::monostate{});
    }
    std::map<std::string, int> answers;
    std::vector<std::string> calls;
};

class DialogTest : public eng::testing::GLTest {
protected:
    // The lobby's ground under the dialogs, as the player sees them over it (for the screenshot tests).
    void addLobbyGround() {
        auto ground = eng::Sprite::create("bg/lobby.jpg");
        ASSERT_NE(ground, nullptr);
        ground->setAnchorPoint({0, 0});
        scene_->addChild(ground, -1);
    }
    // Not the dark backing over the ground: something lit is drawn at the pixel.
    ::testing::AssertionResult lit(int x, int y, int brightness = 150) {
        const eng::Color4B c = pixel(x, y);
        if (c.r + c.g + c.b > brightness) return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << "(" << x << ", " << y << ") is dark: " << c;
    }
    void SetUp() override {
        GLTest::SetUp();
        if (HasFatalFailure()) return;
        res_ = builtResources();
        if (res_.empty()) GTEST_SKIP() << "no built resources beside the test binary";
        roots_ = std::make_unique<ResourceRoots>(std::vector<std::string>{res_});
        loadTexts();
        director().reset();
        director().runWithScene(eng::Scene::create());
        step();
        scene_ = director().getRunningScene();
        loadDialogSheets();
        setJavaSide(&java_);
        beneath_ = eng::TouchListener::create();
        beneath_->onBegan = [this](eng::Touch&) {
            ++heardBeneath_;
            return true;
        };
        events().addTouchListener(beneath_, scene_);
    }
    void TearDown() override {
        setJavaSide(nullptr);
        if (!res_.empty()) director().reset();
        roots_.reset();
        GLTest::TearDown();
    }

    static eng::Director& director() { return eng::Director::instance(); }
    static eng::EventDispatcher& events() { return director().getEventDispatcher(); }

    // Game time in frames of 1/30 s.
    void step(float seconds = 1.0f / 30) {
        for (float left = seconds; left > 1e-4f; left -= 1.0f / 30) director().mainLoop(std::min(left, 1.0f / 30));
    }
    // Steps frames of `frame` until `ready` holds, for at most two minutes of real time: what loads on a worker
    // (a table's sheets and packs) takes real time however fast frames are stepped.
    template <class Ready>
    void stepUntil(Ready ready, float frame = 0.05f) {
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(120);
        while (!ready() && std::chrono::steady_clock::now() < until) {
            step(frame);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }
    // A table's sounds load on a worker of their own, which takes real time however fast frames are stepped: it
    // must finish while the resources are still there, before a test takes them away.
    void waitForSoundPreload() {
        stepUntil([] { return !Audio::getInstance()->isLoading(); }, 1.0f / 30);
    }

    void tap(eng::Vec2 at) {
        events().touchesBegan(1, at);
        events().touchesEnded(1, at);
        step();
    }
    // Taps the centre of a node on screen.
    void tap(const eng::Node& node) {
        const eng::Size size = node.getContentSize();
        tap(node.convertToWorldSpace(eng::Vec2(size.width / 2, size.height / 2)));
    }

    // The node down a path of tags from `root`, or null.
    static eng::Node* at(eng::Node* root, std::initializer_list<int> tags) {
        for (int tag : tags) {
            if (!root) return nullptr;
            root = root->getChildByTag(tag);
        }
        return root;
    }
    template <class... Named>
    static eng::Node* at(eng::Node* root, Named... tags) {
        return at(root, {int(tags)...});
    }

    // Whether the node or a node below it shows the text.
    static bool showsText(const eng::Node& node, const std::string& text) {
        if (node.describe() == text) return true;
        for (const auto& child : node.getChildren())
            if (showsText(*child, text)) return true;
        return false;
    }

    // The text of the shared toast on the scene, or empty.
    std::string toastText() {
        eng::Node* ground = scene_->getChildByTag(ComToastText::kTag);
        if (!ground) return {};
        for (const auto& child : ground->getChildren())
            if (auto* label = dynamic_cast<eng::Label*>(child.get())) return label->getText();
        return {};
    }

    // Draws the running scene once more and, with HALL_TEST_SHOTS naming a folder, keeps it there as a picture.
    void shoot() { drawFrame(*scene_, {0.05f, 0.2f, 0.15f, 1}); }

    ScriptedJava java_;
    std::string res_;
    std::unique_ptr<ResourceRoots> roots_;
    eng::Scene* scene_ = nullptr;
    eng::RefPtr<eng::TouchListener> beneath_;
    int heardBeneath_ = 0;
};

} // namespace hall::testing
