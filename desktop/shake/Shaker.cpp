// Playing shake steps: choosing what to touch among the nodes that show, and feeding touches, keys, text, the
// background and cut connections to the hall frame by frame.
#include "shake/Shaker.h"

#include "script/NodeFinder.h"
#include "shake/ConnectionCutter.h"
#include "shake/ShakeCoverage.h"
#include "shake/ShakeSteps.h"
#include "shake/ShakeWays.h"

#include "chat/bets/panel/OlderChatPanel.h"
#include "chat/panel/ChatPanel.h"
#include "table/mahjong/hand/HandTile.h"

#include "lobby/login/LoginLoadingLayer.h"
#include "lobby/login/LoginScene.h"

#include <eng/base/Log.h>
#include <eng/input/EventDispatcher.h>
#include <eng/input/IME.h>
#include <eng/platform/Application.h>
#include <eng/scene/Director.h>
#include <eng/scene/Scene.h>
#include <eng/ui/CheckBox.h>
#include <eng/ui/EditBox.h>
#include <eng/ui/MenuItem.h>
#include <eng/ui/TableView.h>

#include <cxxabi.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <functional>
#include <mutex>
#include <optional>
#include <set>
#include <string_view>
#include <typeinfo>
#include <vector>

namespace desktop::shake {

namespace {

constexpr int kTouchId = 0; // one finger, as the script driver's

// How much likelier a touch lands on a node that answers touches than on one that only shows a picture or text;
// nodes drawn later (dialogs, the top of the screen) count up to kTopBonus times more again.
constexpr double kButtonWeight = 10, kCellWeight = 5, kPictureWeight = 1, kTopBonus = 2;

eng::EventDispatcher& dispatcher() { return eng::Director::instance().getEventDispatcher(); }

double weightOf(const eng::Node& node) {
    if (const auto* item = dynamic_cast<const eng::MenuItem*>(&node)) return item->isEnabled() ? kButtonWeight : 0;
    if (const auto* box = dynamic_cast<const eng::CheckBox*>(&node)) return box->isEnabled() ? kButtonWeight : 0;
    if (const auto* edit = dynamic_cast<const eng::EditBox*>(&node)) return edit->isEnabled() ? kButtonWeight : 0;
    if (dynamic_cast<const eng::TableViewCell*>(&node)) return kCellWeight;
    return node.describe().empty() ? 0 : kPictureWeight;
}

struct Candidate {
    eng::Rect visible;
    double weight = 0;
    std::string name; // what it shows, for the messages
};

using NodeTest = std::function<bool(const eng::Node&)>;

// What a finger could aim at now, with the weight of each; `only` narrows them to some nodes, which weigh alike
// unless `weighted`.
std::vector<Candidate> candidates(const NodeTest& only = {}, bool weighted = false) {
    std::vector<Candidate> found;
    forEachShowing([&](const Showing& showing) {
        if (only && !only(*showing.node)) return;
        const double weight = only && !weighted ? 1 : weightOf(*showing.node);
        if (weight > 0) found.push_back({showing.visible, weight, showing.node->describe()});
    });
    for (std::size_t i = 0; i < found.size(); ++i)
        found[i].weight *= 1 + kTopBonus * double(i + 1) / double(found.size());
    return found;
}

bool isEnabledEditBox(const eng::Node& node) {
    const auto* edit = dynamic_cast<const eng::EditBox*>(&node);
    return edit && edit->isEnabled();
}

// The point of the chosen candidate the finger lands on, and what it shows; nothing when there is none to choose.
struct Aim {
    eng::Vec2 point;
    std::string name;
};
std::optional<Aim> aim(const std::vector<Candidate>& found, const TapNode& tap) {
    double total = 0;
    for (const Candidate& candidate : found) total += candidate.weight;
    if (found.empty() || total <= 0) return std::nullopt;
    double roll = tap.pick * total;
    const Candidate* chosen = &found.back();
    for (const Candidate& candidate : found) {
        if (roll < candidate.weight) {
            chosen = &candidate;
            break;
        }
        roll -= candidate.weight;
    }
    const eng::Rect& box = chosen->visible;
    return Aim{{box.midX() + tap.spreadX * box.size.width, box.midY() + tap.spreadY * box.size.height}, chosen->name};
}

// On the login road the back key leaves the hall at once, with no confirmation. There the shaker keeps its finger
// off it, or the run would hardly ever get past the login; everywhere else a back that quits starts the hall again.
bool backLeavesAtOnce() {
    const eng::Scene* scene = eng::Director::instance().getRunningScene();
    if (!scene) return false;
    for (const auto& child : scene->getChildren())
        if (dynamic_cast<const hall::LoginScene*>(child.get()) ||
            dynamic_cast<const hall::LoginLoadingLayer*>(child.get()))
            return true;
    return false;
}

// The class of a node as its source names it, without the hall's namespace.
std::string className(const eng::Node& node) {
    const char* mangled = typeid(node).name();
    int status = 0;
    char* readable = abi::__cxa_demangle(mangled, nullptr, nullptr, &status);
    std::string name = status == 0 && readable ? readable : mangled;
    std::free(readable);
    constexpr std::string_view kHallNamespace = "hall::";
    if (name.starts_with(kHallNamespace)) name.erase(0, kHallNamespace.size());
    return name;
}

// The screens, dialogs and panels a player sees now: the classes of the hall's layers that show. The engine's own
// layers tell nothing of where the run is.
std::set<std::string> layersShowing() {
    std::set<std::string> names;
    forEachShowing([&](const Showing& showing) {
        if (!dynamic_cast<const eng::Layer*>(showing.node)) return;
        std::string name = className(*showing.node);
        if (!name.starts_with("eng::")) names.insert(std::move(name));
    });
    return names;
}

bool isClass(const std::string& name, std::string_view wanted) {
    return name == wanted || (name.ends_with(wanted) && name.size() > wanted.size() + 1 &&
                              name.compare(name.size() - wanted.size() - 2, 2, "::") == 0);
}

bool inChatPanel(const eng::Node& node) {
    for (const eng::Node* at = &node; at; at = at->getParent())
        if (dynamic_cast<const hall::chat::ChatPanel*>(at) || dynamic_cast<const hall::chat::OlderChatPanel*>(at))
            return true;
    return false;
}

NodeTest showsOneOf(const std::vector<std::string_view>& names) {
    return [&names](const eng::Node& node) {
        const std::string shown = node.describe();
        return !shown.empty() && std::find(names.begin(), names.end(), shown) != names.end();
    };
}

// What a touch that leans toward `way` chooses among. On the way's table: its claim buttons while one shows, and
// else its controls, my own hand's tiles and what an open chat panel offers (its phrases, emoji, send and close).
// Elsewhere: the way in where it shows, and else the way out toward the lobby. Nothing when none of those shows.
std::vector<Candidate> lureCandidates(Way way) {
    const WayPictures& pictures = picturesOf(way);
    const std::set<std::string> layers = layersShowing();
    const bool onTable = std::any_of(layers.begin(), layers.end(),
                                     [&](const std::string& name) { return isClass(name, pictures.table); });
    if (onTable) {
        // A claim stands only until the turn's clock runs out: while one shows, the touch takes it.
        std::vector<Candidate> claims = candidates(showsOneOf(pictures.claims));
        if (!claims.empty()) return claims;
        const NodeTest control = showsOneOf(pictures.controls);
        return candidates(
            [&](const eng::Node& node) {
                return control(node) || dynamic_cast<const hall::mjtable::HandTile*>(&node) ||
                       (inChatPanel(node) && weightOf(node) >= kCellWeight);
            },
            true);
    }
    std::vector<Candidate> entry = candidates(showsOneOf(pictures.entry), true);
    if (!entry.empty()) return entry;
    return candidates(showsOneOf(wayOutPictures()), true);
}

eng::Vec2 screenPoint(const TapNode& tap) {
    const eng::Size size = eng::Director::instance().getVisibleSize();
    const eng::Vec2 origin = eng::Director::instance().getVisibleOrigin();
    return origin + eng::Vec2(float(tap.pick) * size.width, (0.5F + tap.spreadY) * size.height);
}

} // namespace

struct Shaker::Impl {
    ShakerOptions options;
    State state = State::Running;
    std::string failure;
    std::uint64_t index = 0;
    Step current;
    int phase = 0;
    std::optional<eng::Vec2> finger; // where the current touch is down
    std::string target;              // what the current step aimed at, when it aimed at a node
    std::chrono::steady_clock::time_point started = std::chrono::steady_clock::now();

    std::mutex mutex; // the missing-resource hook may be called from loader threads
    std::string missingResource;

    void begin() {
        phase = 0;
        finger.reset();
        target.clear();
        if (index >= options.steps) {
            state = State::Passed;
            return;
        }
        current = makeStep(
            options.seed, index,
            {eng::Director::instance().getVisibleSize().width, eng::Director::instance().getVisibleSize().height});
        if (options.onProgress && index > options.firstStep && index % options.progressEvery == 0) {
            const std::chrono::duration<double> spent = std::chrono::steady_clock::now() - started;
            options.onProgress("step " + std::to_string(index) + " of " + std::to_string(options.steps) + ", " +
                               std::to_string(int(spent.count())) + " s");
        }
    }
    // The step whose input went in last: what the frame after it does (a picture found missing, a crash, the
    // hall's quit) is its doing.
    std::uint64_t lastIndex = 0;
    std::string lastDescription;
    void notePlayed() {
        lastIndex = index;
        lastDescription = describe(current);
        if (!target.empty())
            lastDescription += std::holds_alternative<Back>(current) ? " (" + target + ")" : " on '" + target + "'";
    }

    void fail(std::uint64_t at, const std::string& what, const std::string& reason) {
        state = State::Failed;
        failure = "step " + std::to_string(at) + " (" + what + "): " + reason;
    }
    void takeMissingResource() {
        std::lock_guard lock(mutex);
        if (!missingResource.empty()) fail(lastIndex, lastDescription, missingResource);
    }

    std::optional<eng::Vec2> aimAt(const std::vector<Candidate>& found, const TapNode& tap) {
        std::optional<Aim> chosen = aim(found, tap);
        if (!chosen) return std::nullopt;
        target = chosen->name;
        return chosen->point;
    }

    // A touch down in one frame and up in the next. Returns true when the step is over.
    bool tapAt(eng::Vec2 point) {
        if (!finger) {
            finger = point;
            dispatcher().touchesBegan(kTouchId, point);
            return false;
        }
        dispatcher().touchesEnded(kTouchId, *finger);
        return true;
    }

    bool play(const TapNode& step) {
        if (!finger) return tapAt(aimAt(candidates(), step).value_or(screenPoint(step)));
        return tapAt(*finger);
    }
    bool play(const TapPoint& step) {
        return tapAt(eng::Director::instance().getVisibleOrigin() + eng::Vec2(step.x, step.y));
    }
    bool play(const Drag& step) {
        if (phase == 0) {
            const eng::Vec2 from =
                step.fromNode ? aimAt(candidates(), step.node).value_or(screenPoint(step.node))
                              : eng::Director::instance().getVisibleOrigin() + eng::Vec2(step.from.x, step.from.y);
            finger = from;
            dispatcher().touchesBegan(kTouchId, from);
            return false;
        }
        const eng::Vec2 at = *finger + eng::Vec2(step.dx, step.dy) * (float(phase) / float(step.moves));
        if (phase <= step.moves) {
            dispatcher().touchesMoved(kTouchId, at);
            return false;
        }
        dispatcher().touchesEnded(kTouchId, *finger + eng::Vec2(step.dx, step.dy));
        return true;
    }
    bool play(const Type& step) {
        eng::IME& ime = eng::IME::instance();
        if (finger && phase == 1) { // the field touched in the frame before: lift the finger
            tapAt(*finger);
            return false;
        }
        if (ime.focused()) {
            if (step.key == Type::Key::Backspace) {
                ime.dispatchBackspace();
            } else if (step.key == Type::Key::Return) {
                ime.dispatchReturn();
            } else {
                ime.dispatchText(step.text);
            }
            return true;
        }
        // No field has the keyboard: touch one first, if one shows, then type once the finger is up.
        if (phase > 0) return true;
        const std::optional<eng::Vec2> field = aimAt(candidates(&isEnabledEditBox), TapNode{step.pickField});
        return field ? tapAt(*field) : true;
    }
    bool play(const Back&) {
        if (backLeavesAtOnce()) {
            target = "refused: it leaves the hall at once here";
            return true;
        }
        dispatcher().keyPressed(eng::KeyCode::Back);
        dispatcher().keyReleased(eng::KeyCode::Back);
        return true;
    }
    bool play(const Wait& step) const { return phase + 1 >= step.frames; }
    bool play(const Background& step) const {
        eng::Application* app = eng::Application::getInstance();
        if (!app) return true;
        if (phase == 0) app->applicationDidEnterBackground();
        if (phase + 1 < step.frames) return false;
        app->applicationWillEnterForeground();
        return true;
    }
    bool play(const Lure& step) {
        if (!finger) {
            const std::optional<eng::Vec2> point = aimAt(lureCandidates(step.way), step.tap);
            return tapAt(point ? *point : aimAt(candidates(), step.tap).value_or(screenPoint(step.tap)));
        }
        return tapAt(*finger);
    }
    static bool play(const CutConnections&) {
        cutConnections();
        return true;
    }
};

Shaker::Shaker(ShakerOptions options) : impl_(std::make_shared<Impl>()) {
    impl_->options = std::move(options);
    impl_->index = impl_->options.firstStep;
    impl_->lastIndex = impl_->index;
    std::weak_ptr<Impl> weak = impl_;
    eng::setMissingResourceHook([weak](const std::string& kind, const std::string& name, const std::string& reason) {
        if (auto impl = weak.lock()) {
            std::lock_guard lock(impl->mutex);
            if (impl->missingResource.empty()) impl->missingResource = "missing " + kind + " '" + name + "': " + reason;
        }
    });
    impl_->begin();
}

Shaker::~Shaker() { eng::setMissingResourceHook(nullptr); }

Shaker::State Shaker::advance(float) {
    Impl& impl = *impl_;
    if (impl.state != State::Running) return impl.state;
    if (impl.options.onFrame) impl.options.onFrame();
    impl.takeMissingResource();
    if (impl.state != State::Running) return impl.state;
    if (impl.phase == 0 && impl.options.onStep) impl.options.onStep(impl.index);
    if (impl.phase == 0 && impl.options.coverage)
        for (const std::string& name : layersShowing()) impl.options.coverage->count(Coverage::Kind::Screen, name);
    const bool over = std::visit([&](const auto& step) { return impl.play(step); }, impl.current);
    impl.notePlayed();
    if (!over) {
        ++impl.phase;
        return impl.state;
    }
    if (impl.options.coverage && !impl.target.empty() && !std::holds_alternative<Back>(impl.current))
        impl.options.coverage->count(Coverage::Kind::Touched, impl.target);
    ++impl.index;
    impl.begin();
    return impl.state;
}

Shaker::State Shaker::state() const { return impl_->state; }

std::uint64_t Shaker::step() const { return impl_->state == State::Passed ? impl_->index : impl_->lastIndex; }

std::string Shaker::failure() const { return impl_->failure; }

std::string Shaker::stepDescription() const { return impl_->lastDescription; }

} // namespace desktop::shake
