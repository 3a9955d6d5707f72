// The direction picture in the middle of the Sichuan table: the compass at rest, turned so that East faces the
// banker's side. It changes only for a banker's view of 0 to 3; any other value leaves the picture as it was.
#pragma once

#include <eng/scene/Node.h>

#include <optional>
#include <string>

namespace hall::sichuan {

class XLCHGameLayer;

class XLCHDeskInfo : public eng::Node {
public:
    static constexpr int kDirectionTag = 101, kDirectionZ = 1;
    static constexpr float kLift = 65;

    static eng::RefPtr<XLCHDeskInfo> create() { return eng::make<XLCHDeskInfo>(); }
    bool init() override;

    virtual XLCHGameLayer* getParentLayer() const { return parent_; }
    virtual void setParentLayer(XLCHGameLayer* layer) { parent_ = layer; }

    void updateDirectionInfo(int view);
    void clear() {}
    // The picture of a banker's view; none outside 0-3.
    static std::optional<std::string> directionFrame(int bankerView);

private:
    void initMyInfo();

    XLCHGameLayer* parent_ = nullptr;
    eng::Size visible_;
};

} // namespace hall::sichuan
