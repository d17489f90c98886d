#pragma once
// The game kit: every operation the game calls on the machine.
#include "platform/kit_types.h"
#include "platform/kit_system.h"
#include "platform/kit_draw2d.h"
#include "platform/kit_softimage.h"
#include "platform/kit_text.h"
#include "platform/kit_input.h"
#include "platform/kit_files.h"
#include "platform/kit_math3d.h"
#include "platform/kit_3d.h"
#include "platform/kit_model.h"
#include "platform/kit_collision.h"
#include "platform/kit_sound.h"
