#include "table/bets/protocol/PlayerRecord.h"
