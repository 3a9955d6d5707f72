// The extras' test ground: the dialogs' fixture over the lobby's ground, with the extras' sheet, the bars' sheet (the
// game-entry reward's sparkles) and the login sheet (the edit fields) added as the lobby has them, a room catalogue
// with a private room, and lookups of texts shown anywhere on the scene.
#pragma once

#include "../../dialogs/DialogFixture.h"
#include "../PrivateRoomRecord.h"
#include "app/data/GameData.h"
#include "app/data/UserData.h"
#include "app/nav/EventController.h"
#include "app/nav/Seams.h"
#include "dialogs/shared/ComToastText.h"
#include "lobby/extras/ExtrasSheet.h"

#include <eng/sprite/SpriteFrame.h>
#include <eng/text/AtlasLabel.h>
#include <eng/text/Label.h>

namespace hall::testing {

class ExtrasTest : public DialogTest {
protected:
    void SetUp() override {
        DialogTest::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        addLobbyGround();
        loadExtrasSheet();
        for (const char* sheet : {"lobby_menu.plist", "login_new_texture.plist"})
            eng::SpriteFrameCache::instance().addSpriteFramesWithFile(sheet);
        UserData::getInstance()->setLobbyLayer(nullptr); // the dialogs then close by themselves
        UserData::getInstance()->setGold(128000);
        addPracticePrivateRoom();
        // The games are entered on record only: the test's scene stays the running one.
        savedGames_ = seams().games;
        for (std::size_t screen = 0; screen < savedGames_.size(); ++screen) {
            seams().games[screen].create = [this, screen]() -> eng::RefPtr<eng::Scene> {
                entered_.push_back(static_cast<GameScreen>(screen));
                return nullptr;
            };
            seams().games[screen].rebuildTable = [](eng::Scene&) {};
        }
    }
    void TearDown() override {
        if (!res_.empty()) {
            ComToastText::getInstance()->dismiss();
            seams().games = savedGames_;
        }
        // Gone before the process's statics: its destructor still reaches the notification registry.
        EventController::desInstance();
        DialogTest::TearDown();
    }

    decltype(Seams::games) savedGames_;
    std::vector<GameScreen> entered_; // the games entered, in order

    // The first visible label or digit row under `root` showing exactly `text`, or null.
    static eng::Node* findText(eng::Node* root, const std::string& text) {
        if (!root || !root->isVisible()) return nullptr;
        if (auto* label = dynamic_cast<eng::Label*>(root); label && label->getText() == text) return root;
        if (auto* atlas = dynamic_cast<eng::AtlasLabel*>(root); atlas && atlas->getText() == text) return root;
        for (const auto& child : root->getChildren())
            if (eng::Node* found = findText(child.get(), text)) return found;
        return nullptr;
    }
};

} // namespace hall::testing
