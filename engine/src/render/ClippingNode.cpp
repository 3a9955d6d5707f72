// Clipping through the renderer's stencil levels: stencil shape first, then the children, then the level closes.
#include <eng/render/ClippingNode.h>
#include <eng/render/Renderer.h>

namespace eng {

ClippingNode::ClippingNode() = default;
ClippingNode::~ClippingNode() = default;

bool ClippingNode::init(RefPtr<Node> stencil) {
    if (!Node::init()) return false;
    setStencil(std::move(stencil));
    return true;
}

RefPtr<ClippingNode> ClippingNode::create(RefPtr<Node> stencil) { return make<ClippingNode>(std::move(stencil)); }

void ClippingNode::setStencil(RefPtr<Node> stencil) {
    if (stencil_ == stencil) return;
    if (stencil_ && isRunning()) stencil_->onExit();
    stencil_ = std::move(stencil);
    if (stencil_ && isRunning()) stencil_->onEnter();
}

void ClippingNode::onEnter() {
    Node::onEnter();
    if (stencil_) stencil_->onEnter();
}

void ClippingNode::onExit() {
    if (stencil_) stencil_->onExit();
    Node::onExit();
}

void ClippingNode::cleanup() {
    if (stencil_) stencil_->cleanup();
    Node::cleanup();
}

void ClippingNode::visit(Renderer& renderer, const AffineTransform& parentTransform, bool parentDirty) {
    if (!isVisible()) return;
    if (!stencil_) {
        Node::visit(renderer, parentTransform, parentDirty);
        return;
    }
    const AffineTransform world = parentTransform * getNodeToParentTransform();
    renderer.beginStencil(alphaThreshold_, inverted_);
    // A hidden stencil clips everything away (or nothing, inverted), as an empty shape would.
    if (stencil_->isVisible()) stencil_->visit(renderer, world, true);
    renderer.beginClippedContent();
    Node::visit(renderer, parentTransform, parentDirty);
    renderer.endStencil();
}

} // namespace eng
