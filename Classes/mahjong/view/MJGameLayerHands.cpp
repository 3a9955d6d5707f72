// The two-player table's hand views, reached through the shared HandViews.
#include "mahjong/logic/MJTableView.h"
#include "mahjong/view/HandViewsImpl.h"

namespace hall::mahjong {

template class HandViews<MJTableView>;

} // namespace hall::mahjong
