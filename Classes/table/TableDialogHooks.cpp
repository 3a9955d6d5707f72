// The process's one set of table dialog hooks.
#include "table/TableDialogHooks.h"

namespace hall::table {

TableDialogHooks& tableDialogHooks() {
    static TableDialogHooks hooks;
    return hooks;
}

} // namespace hall::table
