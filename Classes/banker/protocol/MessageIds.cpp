#include "banker/protocol/MessageIds.h"
