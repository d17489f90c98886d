#pragma once
// Pages the page driver dispatches to whose own code is not in yet. Each is called once per
// frame while its page is open; until its code lands it does nothing (and the page stays as
// its opener left it).

// Pages that have landed, declared with their own code.
#include "story/deck_pages.h"
#include "story/enemy_library_page.h"
#include "story/field_map_page.h"
#include "story/item_pages.h"
#include "story/pad_assignment_page.h"
#include "story/pause_menu.h"
#include "story/shop_pages.h"

// Pages 40-49: the map editor.
#include "devtools/map_editor.h"
