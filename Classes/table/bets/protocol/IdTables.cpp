#include "table/bets/protocol/IdTables.h"
