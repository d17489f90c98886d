#pragma once
// The game kit: every operation the game calls on the machine.
#include "platform/kit_types.h"
#include "platform/kit_system.h"
