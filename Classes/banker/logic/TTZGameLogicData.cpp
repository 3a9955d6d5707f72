#include "banker/logic/TTZGameLogicData.h"
