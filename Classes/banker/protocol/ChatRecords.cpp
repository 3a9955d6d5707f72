#include "banker/protocol/ChatRecords.h"
