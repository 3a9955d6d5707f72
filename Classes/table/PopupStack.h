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
    void push(int tag) { tags_.push_back(tag); }
    // Forgets the first entry of that tag (a pop-up closed by its own button).
    void clean(int tag) {
        if (auto found = std::find(tags_.begin(), tags_.end(), tag); found != tags_.end()) tags_.erase(found);
    }
    // Hands every listed tag to `remove` (which tells whether a child of that tag was there and went), empties the
    // stack, and tells whether anything was removed. The list is taken first, so `remove` may clean or push.
    bool cleanAll(const std::function<bool(int tag)>& remove) {
        std::vector<int> tags = std::move(tags_);
        tags_.clear();
        bool removed = false;
        for (int tag : tags) removed = remove(tag) || removed;
        return removed;
    }
    bool contains(int tag) const { return std::find(tags_.begin(), tags_.end(), tag) != tags_.end(); }
    const std::vector<int>& tags() const { return tags_; }
    bool empty() const { return tags_.empty(); }

private:
    std::vector<int> tags_;
};

} // namespace hall::table
