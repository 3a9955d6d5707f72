#include "table/bets/protocol/Answers.h"
