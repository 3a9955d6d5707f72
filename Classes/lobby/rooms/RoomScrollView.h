// A carousel of three room cards: the middle card large and in front, the two others smaller at its sides.
// Dragging the cards turns the carousel so that a side card comes to the middle; while it rests, a light plays over
// the middle card. No lobby screen shows it today; the room grid stands in its place.
#pragma once

#include <eng/scene/Scene.h>
#include <eng/sprite/Sprite.h>

#include <array>
#include <string>

namespace hall {

class RoomScrollView : public eng::Layer {
public:
    enum Tag : int { kTagLight = 100, kTagLeft = 1000, kTagMiddle = 1003, kTagRight = 1004 };
    enum Z : int { kZSide = 10, kZMiddle = 30, kZLight = 31 };
    static constexpr float kSideScale = 0.65f;
    // A card dragged further than this from its slot turns the carousel on release.
    static constexpr float kTurnDistance = 20;
    static constexpr float kLightCheck = 0.2f;
    static constexpr float kLightRest = 3.5f;
    static constexpr float kRelocateSeconds = 0.2f;

    static eng::RefPtr<RoomScrollView> create() { return eng::make<RoomScrollView>(); }
    bool init() override;
    bool initWithViewSize(eng::Size size, eng::RefPtr<eng::Node> container);

    void setViewSize(eng::Size size) { setContentSize(size); }
    eng::Rect getViewRect() const;
    eng::Node* getContainer() const { return container_.get(); }
    void setContainer(eng::RefPtr<eng::Node> container);
    void setTouchEnabled(bool enabled);
    bool isTouchEnabled() const { return touchEnabled_; }

    bool onTouchBegan(eng::Touch& touch) override;
    void onTouchMoved(eng::Touch& touch) override;
    void onTouchEnded(eng::Touch& touch) override;

    void initRoomSprite();
    // Moves the three cards by the drag's horizontal distance.
    void setRoomSpritePlace(eng::Vec2 delta);
    // Turns the carousel one card to the left (the right card comes to the middle) or to the right, or puts the
    // cards back into their slots.
    void relocateRoomSprite(bool toLeft);
    void choumaLight(float dt);

    // The card now in a slot (0 left, 1 middle, 2 right) and the slots' places.
    eng::Node* cardAt(int slot) const { return cards_[slot].sprite.get(); }
    eng::Vec2 slotPosition(int slot) const { return {slotX_[slot], slotY_}; }
    bool isMoving() const { return moving_; }

private:
    struct Card {
        eng::RefPtr<eng::Sprite> sprite;
        const char* const* picture = nullptr; // the normal and the pressed picture
    };
    void leftSetRoomSprite();
    void rightSetRoomSprite();
    void placeCards(bool animated);
    void relocateCallback();
    void showPressed(Card* card, bool pressed);
    Card* cardUnder(const eng::Touch& touch);

    eng::RefPtr<eng::Node> container_;
    std::array<Card, 3> cards_;
    float slotX_[3] = {};
    float slotY_ = 0;
    bool touchEnabled_ = true;
    bool touched_ = false;
    bool dragging_ = false;
    bool moving_ = false;
    Card* pressed_ = nullptr;
    eng::Vec2 touchStart_;
    float dragged_ = 0;
};

} // namespace hall
