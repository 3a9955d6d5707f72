// The bars' test ground: the dialogs' offscreen scene and resources, a fresh player each test (restricted mode off
// unless a test turns it on), a phone that answers the update helper's questions from a table, and the navigator's
// game entries replaced by a recorder, so that a test sees which game the bars enter.
#pragma once

#include "app/data/UserData.h"
#include "app/nav/Seams.h"
#include "hall/dialogs/DialogFixture.h"
#include "net/hub/Protocol.h"

#include <eng/action/Action.h>

#include <map>
#include <string>
#include <vector>

namespace hall::testing {

// A phone side that answers by method name (absent: the bridge's default) and records every call's name.
class TablePhone : public JavaSide {
public:
    std::optional<JavaValue> call(const JavaMethod& method, std::span<const JavaValue>) override {
        calls.push_back(method.name);
        auto found = answers.find(method.name);
        if (found != answers.end()) return found->second;
        return std::nullopt;
    }
    int count(const std::string& name) const { return static_cast<int>(std::count(calls.begin(), calls.end(), name)); }
    std::map<std::string, JavaValue> answers;
    std::vector<std::string> calls;
};

class BarsTest : public DialogTest {
protected:
    void SetUp() override {
        DialogTest::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        UserData::desInstance();
        user().setisCheck(false);
        user().setId(80001);
        setJavaSide(&phone_);
        saved_ = seams();
        for (int screen = 0; screen < static_cast<int>(GameScreen::Count); ++screen) {
            GameEntry& entry = seams().games[static_cast<std::size_t>(screen)];
            entry.create = [this, screen]() -> eng::RefPtr<eng::Scene> {
                entered_.push_back(static_cast<GameScreen>(screen));
                return nullptr; // the lobby stays the running scene
            };
            entry.rebuildTable = [](eng::Scene&) {};
        }
        seams().services.showToast = [this](const std::string& text, float) { toasts_.push_back(text); };
    }
    void TearDown() override {
        if (!res_.empty()) {
            scene_->removeAllChildren();
            step();
            seams() = saved_;
            UserData::desInstance();
        }
        DialogTest::TearDown();
    }

    static UserData& user() { return *UserData::getInstance(); }

    // A bar made by its create(), put on the scene as the lobby puts it and given a frame to enter.
    template <class T>
    T* place(int z, int tag) {
        eng::RefPtr<T> made = T::create();
        EXPECT_NE(made, nullptr);
        if (!made) return nullptr;
        scene_->addChild(made, z, tag);
        step();
        return made.get();
    }

    // A lobby message as the hub hands it out.
    static eng::RefPtr<CCProtocol> lobbyMessage(const std::string& type, const std::string& json) {
        return eng::RefPtr<CCProtocol>(new CCProtocol(kProtocolTyped, type, json.data(), json.size()), eng::adopt);
    }

    TablePhone phone_;
    Seams saved_;
    std::vector<GameScreen> entered_;
    std::vector<std::string> toasts_;
};

} // namespace hall::testing
