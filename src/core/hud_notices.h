#pragma once
// HUD notices and pop-ups.

#include "core/popups.h"
