// The process's lobby calls.
#include "dialogs/base/LobbyCalls.h"

namespace hall {

LobbyCalls& lobbyCalls() {
    static LobbyCalls calls;
    return calls;
}

} // namespace hall
