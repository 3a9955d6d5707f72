#include "table/bets/protocol/Offers.h"
