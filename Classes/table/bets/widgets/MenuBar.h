// The buttons of the wheel and dice tables over the table: one menu of picture buttons, each at its corner of the
// screen, whose tag says what it does; the dice table also has an invisible touch area over its history strip.
#pragma once

#include <eng/scene/Node.h>

#include <functional>
#include <vector>

namespace hall::bets {

class MenuBar : public eng::Node {
public:
    enum Tag : int { kMenu = 1 };

    // A point measured from the screen's left or right edge and its bottom or top edge.
    struct Place {
        float x = 0, y = 0;
        bool fromRight = false, fromTop = false;
        eng::Vec2 on(eng::Size visible) const {
            return {fromRight ? visible.width - x : x, fromTop ? visible.height - y : y};
        }
    };
    struct Button {
        int tag;
        const char* picture;
        eng::Vec2 anchor;
        Place place;
        std::function<void()> action; // none: the button only shows
    };
    struct Area {
        int tag;
        eng::Size size;
        eng::Vec2 anchor;
        Place place;
        std::function<void()> action;
    };

    static eng::RefPtr<MenuBar> create(std::vector<Button> buttons, std::vector<Area> areas = {}) {
        eng::RefPtr<MenuBar> bar(new MenuBar(std::move(buttons), std::move(areas)), eng::adopt);
        return bar->init() ? bar : nullptr;
    }
    MenuBar(std::vector<Button> buttons, std::vector<Area> areas)
        : buttons_(std::move(buttons)), areas_(std::move(areas)) {}
    bool init() override;

    // Runs the action of the button or area with the tag.
    void menuCallback(int tag);
    eng::Node* item(int tag) const;

private:
    std::vector<Button> buttons_;
    std::vector<Area> areas_;
};

} // namespace hall::bets
