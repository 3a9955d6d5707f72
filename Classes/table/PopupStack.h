// The stack of a table's open pop-ups (shop, relief, end panel, offers, profiles, draws) by their child tags, which
// the back key walks: every table layer keeps one. Removing the children is the layer's; the stack only keeps the
// tags in the order they were opened.
#pragma once

#include <algorithm>
#include <functional>
#include <vector>

namespace hall::table {

class PopupStack {
public:
    void push(int tag) { push(tag, nullptr); }
    // With a hook that runs when cleanAll takes the pop-up away (the back key), for a pop-up whose own close
    // button does more than remove it.
    void push(int tag, std::function<void()> onCleared) {
        tags_.push_back(tag);
        hooks_.push_back(std::move(onCleared));
    }
    // Forgets the first entry of that tag (a pop-up closed by its own button); its hook does not run.
    void clean(int tag) {
        if (auto found = std::find(tags_.begin(), tags_.end(), tag); found != tags_.end()) {
            hooks_.erase(hooks_.begin() + (found - tags_.begin()));
            tags_.erase(found);
        }
    }
    // Hands every listed tag to `remove` (which tells whether a child of that tag was there and went), empties the
    // stack, and tells whether anything was removed. The list is taken first, so `remove` may clean or push.
    bool cleanAll(const std::function<bool(int tag)>& remove) {
        std::vector<int> tags = std::move(tags_);
        std::vector<std::function<void()>> hooks = std::move(hooks_);
        tags_.clear();
        hooks_.clear();
        bool removed = false;
        for (std::size_t i = 0; i < tags.size(); ++i) {
            const bool went = remove(tags[i]);
            if (went && hooks[i]) hooks[i]();
            removed = went || removed;
        }
        return removed;
    }
    bool contains(int tag) const { return std::find(tags_.begin(), tags_.end(), tag) != tags_.end(); }
    const std::vector<int>& tags() const { return tags_; }
    bool empty() const { return tags_.empty(); }

private:
    std::vector<int> tags_;
    std::vector<std::function<void()>> hooks_; // one for each tag, empty for most
};

} // namespace hall::table
