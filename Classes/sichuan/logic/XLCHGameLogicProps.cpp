// The Sichuan game logic's props: the server's configuration and my counts go to the props bar, a refused use is
// told and re-checked, and an accepted use of mine is counted and may start the button's cool-down.
#include "sichuan/logic/XLCHGameLogic.h"
#include "sichuan/protocol/Configs.h"
#include "table/props/PropRules.h"

namespace hall::sichuan {

namespace {
constexpr int kPropToastFont = 20;
} // namespace

void XLCHGameLogic::gameDJConfigData(std::string_view json) {
    if (std::optional<std::vector<GameDJConfig>> props = readPropConfig(json))
        for (const GameDJConfig& prop : *props) view_->propsAddConfig(prop);
}

void XLCHGameLogic::gameDJListData(std::string_view json) {
    view_->propsClearCounts();
    if (std::optional<OwnedProps> owned = readOwnedProps(json)) view_->propsSetCount(Prop::kSeeThrough, owned->xRay);
}

void XLCHGameLogic::gameDJFail(const PropFailed& record) {
    view_->propsCheck(record.second);
    const std::string key = table::propFailureKey(record.first);
    view_->toast(key.empty() ? std::string() : text(key), kPropToastFont);
}

// Only a use by my own user id counts on my bar: another player's, seated or not, changes nothing of it.
void XLCHGameLogic::gameDJResult(const PropUsed& record) {
    if (!isMine(record.first)) return;
    const int prop = record.second;
    view_->propsAddUsed(prop);
    if (view_->propsCheck(prop) && prop == Prop::kSeeThrough) view_->propsCooldownStart();
}

} // namespace hall::sichuan
