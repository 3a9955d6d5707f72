#include "banker/protocol/Requests.h"
