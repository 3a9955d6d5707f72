// The lobby root's test ground: the bars' fixture (offscreen scene, built resources, a fresh player, recorded game
// entries and toasts) with a whole lobby built on the scene as the navigator builds it, the lobby requests caught
// instead of sent, and the dialog factories of the store, social and reward areas replaced by plain nodes that
// record what they were handed.
#pragma once

#include "app/data/GameData.h"
#include "hall/lobby/bars/BarsFixture.h"
#include "lobby/root/LobbyDialogHooks.h"
#include "lobby/root/LobbyLayer.h"
#include "net/hub/MsgControl.h"
#include "net/records/Json.h"

#include <gmock/gmock.h>

#include <string>
#include <vector>

namespace hall::testing {

class LobbyRootTest : public BarsTest {
protected:
    void SetUp() override {
        BarsTest::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        savedHooks_ = lobbyDialogHooks();
        RequestContext context = MsgControl::getInstance()->requestContext();
        savedContext_ = context;
        context.send = [this](std::string text) { sent_.push_back(std::move(text)); };
        MsgControl::getInstance()->setRequestContext(context);
        user().setFirstLobby(false); // no lobby connection in a test unless it asks for the first entry
        LobbyLayer::mEntryLobbyMode = kEntryRoomGrid;
    }
    void TearDown() override {
        if (!res_.empty()) {
            lobby_ = nullptr;
            scene_->removeAllChildren();
            step();
            MsgControl::getInstance()->setRequestContext(savedContext_);
            lobbyDialogHooks() = savedHooks_;
            LobbyLayer::mEntryLobbyMode = kEntryRoomGrid;
        }
        BarsTest::TearDown();
    }

    // Builds the lobby as the navigator does and lets its entry animations settle.
    void buildLobby(float settle = 1.5f) {
        eng::RefPtr<eng::Scene> scene = LobbyLayer::createScene();
        ASSERT_NE(scene, nullptr);
        ASSERT_EQ(scene->getChildrenCount(), 1u);
        lobby_ = dynamic_cast<LobbyLayer*>(scene->getChildren().front().get());
        ASSERT_NE(lobby_, nullptr);
        lobby_->removeFromParent(false);
        scene_->addChild(lobby_);
        step(settle);
    }

    // The types of the requests sent since the last call.
    std::vector<std::string> sentTypes() {
        std::vector<std::string> types;
        for (const std::string& text : sent_)
            if (json::Owned root = json::parse(text)) types.push_back(DecodeJson::jsonGetString(root.get(), "type"));
        sent_.clear();
        return types;
    }

    // A lobby message handed out by the hub to whoever registered its type.
    static void deliver(const std::string& type, const std::string& json) {
        MsgControl::getInstance()->handoutProtocol(type, lobbyMessage(type, json).get());
    }

    // A factory that makes a plain node and counts its calls.
    LobbyDialogHooks::Dialog madeDialog(const std::string& what) {
        made_.push_back(what);
        return eng::Node::create();
    }

    eng::RefPtr<LobbyLayer> lobby_;
    std::vector<std::string> sent_;
    std::vector<std::string> made_;
    LobbyDialogHooks savedHooks_;
    RequestContext savedContext_;
};

} // namespace hall::testing
