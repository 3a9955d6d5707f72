// The tournament table views' test ground: the two-player table views' ground with the tournament's tile sheet and
// the sheets of the panels and the props bar, and
// each view bound to the hand model of the fixture's game.
#pragma once

#include <eng/sprite/SpriteFrame.h>

#include "hall/mahjong/view/TableFixture.h"
#include "tournament/view/MatchCard.h"

namespace hall::tournament::testing {

class MatchViewFixture : public mahjong::testing::TableFixture {
protected:
    void SetUp() override {
        TableFixture::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        for (const char* sheet : {"match_base.plist", "game_info.plist", "game_props.plist"})
            eng::SpriteFrameCache::instance().addSpriteFramesWithFile(sheet);
    }
    mahjong::MJGameLogicData& model() { return logic_->getGameLogicData(); }

    // A view made, bound to the game (when it reads one) and put on the scene.
    template <class View>
    View& show(eng::RefPtr<View> view) {
        if constexpr (requires { view->setGameLogic(logic_.get()); }) view->setGameLogic(logic_.get());
        scene_->addChild(view);
        step();
        return *view;
    }
};

// The body picture of a tile sprite.
inline std::string bodyOf(const eng::Node* tile) { return tile ? tile->describe() : std::string(); }

} // namespace hall::tournament::testing
