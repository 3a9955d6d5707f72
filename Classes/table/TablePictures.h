// What a table takes into the picture cache goes with the table. A table's scene holds one of these: it marks the
// cache as the table comes in and, once the table's nodes are gone, drops the pictures taken in since that nothing
// shows any more. What the cache held before (the lobby's pictures, the hall's shared sheets) stays.
#pragma once

#include <eng/render/TextureCache.h>
#include <eng/scene/Director.h>
#include <eng/scene/Scheduler.h>

#include <cstdint>

namespace hall::table {

class TablePictures {
public:
    TablePictures() : mark_(eng::TextureCache::instance().loadMark()) {}
    // A scene's children go after its own destructor, and the sprites of a layer going with the table may still be
    // held until the frame ends: the drop waits for the next frame, when nothing of the table holds a picture.
    ~TablePictures() {
        eng::Director::instance().getScheduler().performInMainThread(
            [mark = mark_] { eng::TextureCache::instance().removeUnusedSince(mark); });
    }
    TablePictures(const TablePictures&) = delete;
    TablePictures& operator=(const TablePictures&) = delete;

private:
    std::uint64_t mark_;
};

} // namespace hall::table
