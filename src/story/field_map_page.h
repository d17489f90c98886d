#pragma once
// The field-map page; its spot records and GetFieldMapSpot are in story/field_map.h.
#include "story/field_map.h"
