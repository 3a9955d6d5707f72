#include "table/bets/protocol/Requests.h"
