#include "table/bets/protocol/CommonRecords.h"
