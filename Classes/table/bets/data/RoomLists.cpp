#include "table/bets/data/RoomLists.h"
