// A lit slot of the wheel: the bright cell with the slot's tile. Unlit it is invisible and the dark slot under it
// shows; when the run stops on it, a crown of light turns over it and then the round's result is handed on.
#pragma once

#include <eng/scene/Node.h>
#include <eng/sprite/Sprite.h>

#include <functional>

#include "wheel/view/ring/CarKinds.h"

namespace hall::wheel {

class LightCarNode : public eng::Node {
public:
    static constexpr const char* kCell = "sgj_maj_pk.png";
    static constexpr const char* kCrown = "sgj_maj_pk2.png";
    static constexpr const char* kCrownSound = "benz/benz_pdkj";
    static constexpr std::uint8_t kLit = 255, kUnlit = 192;
    static constexpr float kUnlitFade = 0.01f;
    static constexpr float kEffectDelay = 0.75f;
    static constexpr float kCrownTurn = 80, kCrownTurnTime = 2;
    enum Tag : int { kCellTag = 1, kTileTag = 2, kCrownTag = 3 };
    enum Z : int { kTileZ = 1, kCrownZ = 2 };

    // Null when the cell's picture is missing. A code without a tile builds the cell alone.
    static eng::RefPtr<LightCarNode> create(CAR_TYPE type);
    using eng::Node::init;
    virtual bool init(CAR_TYPE type);
    virtual CAR_TYPE getCarType() const { return type_; }
    virtual void setCarType(CAR_TYPE type) { type_ = type; }

    // Told the slot's code once the end-of-run effect has played.
    void setOnResult(std::function<void(CAR_TYPE)> done) { onResult_ = std::move(done); }

    void setCarHighlight(bool on);
    // The end-of-run effect: a pause, the crown turning, then the result.
    void showEffectStart();
    void showEffect1();
    void showResultEffect();
    // Stops an end-of-run effect that has not handed on its result yet.
    void cancelEffect();

    eng::Sprite* cell() const { return cell_.get(); }
    eng::Sprite* tile() const { return tile_.get(); }
    eng::Sprite* crown() const { return crown_.get(); }

private:
    CAR_TYPE type_ = 0;
    eng::RefPtr<eng::Sprite> cell_;
    eng::RefPtr<eng::Sprite> tile_;
    eng::RefPtr<eng::Sprite> crown_;
    std::function<void(CAR_TYPE)> onResult_;
};

} // namespace hall::wheel
