// A node whose children show only where its stencil node draws (or, inverted, only where it does not). With an
// alpha threshold below 1 the stencil's pixels at or below that alpha do not count, so a round picture clips round.
// Clipping nodes nest: content inside two of them shows where both let it.
#pragma once

#include <eng/scene/Node.h>

namespace eng {

class ClippingNode : public Node {
public:
    ClippingNode();
    ~ClippingNode() override;
    bool init() override { return init(nullptr); }
    bool init(RefPtr<Node> stencil);
    static RefPtr<ClippingNode> create(RefPtr<Node> stencil = nullptr);

    // The stencil is not a child: it is drawn in this node's space into the stencil buffer only. Without a stencil
    // the children are drawn unclipped.
    void setStencil(RefPtr<Node> stencil);
    Node* getStencil() const { return stencil_.get(); }
    // 1 (the default) lets every pixel the stencil covers count; 0 drops its fully clear pixels.
    void setAlphaThreshold(float threshold) { alphaThreshold_ = threshold; }
    float getAlphaThreshold() const { return alphaThreshold_; }
    void setInverted(bool inverted) { inverted_ = inverted; }
    bool isInverted() const { return inverted_; }

    void visit(Renderer& renderer, const AffineTransform& parentTransform, bool parentDirty) override;
    // The stencil runs its actions and timers while this node is on the scene.
    void onEnter() override;
    void onExit() override;
    void cleanup() override;

private:
    RefPtr<Node> stencil_;
    float alphaThreshold_ = 1;
    bool inverted_ = false;
};

} // namespace eng
