// The process's seams. The areas fill their hooks from static registrars in their own sources.
#include "app/nav/Seams.h"

namespace hall {

Seams& seams() {
    static Seams instance;
    return instance;
}

} // namespace hall
