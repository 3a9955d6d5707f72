#include "banker/logic/TTSubDataMgr.h"
