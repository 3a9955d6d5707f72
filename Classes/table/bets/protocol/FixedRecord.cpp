#include "table/bets/protocol/FixedRecord.h"
