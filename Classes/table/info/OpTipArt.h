// The pictures of a table's operation banners: for each operation code its banner and the halo behind it, looked up
// in the game's own rows. A self-drawn win at my own seat reads as a plain win, so it shows the table's win banner
// instead; a code outside the rows has no pictures, and its banner shows nothing.
#pragma once

#include <span>
#include <string>

namespace hall::table {

struct OpArt {
    int operation = 0;
    const char* banner = "";
    const char* shadow = "";
    int longAlpha = 0; // the dragon banner's opacity, where the table raises one
};

class OpTipArt {
public:
    constexpr OpTipArt(std::span<const OpArt> rows, int selfDrawn, const char* mySelfDrawn)
        : rows_(rows), selfDrawn_(selfDrawn), mySelfDrawn_(mySelfDrawn) {}

    const OpArt* find(int operation) const {
        for (const OpArt& row : rows_)
            if (row.operation == operation) return &row;
        return nullptr;
    }
    std::string banner(int operation, int view) const {
        if (operation == selfDrawn_ && view == 0 && find(operation)) return mySelfDrawn_;
        const OpArt* row = find(operation);
        return row ? row->banner : "";
    }
    std::string shadow(int operation) const {
        const OpArt* row = find(operation);
        return row ? row->shadow : "";
    }
    int longAlpha(int operation) const {
        const OpArt* row = find(operation);
        return row ? row->longAlpha : 0;
    }

private:
    std::span<const OpArt> rows_;
    int selfDrawn_;
    const char* mySelfDrawn_;
};

} // namespace hall::table
