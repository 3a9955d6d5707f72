#include "banker/protocol/Records.h"
