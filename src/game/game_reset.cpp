// Puts every global the game keeps back to its start-of-run value.
#include "game/game_reset.h"

#include "combat/combat_state.h"
#include "core/frame_state.h"
#include "core/maths.h"
#include "core/sound_layer.h"
#include "core/ui_images.h"
#include "devtools/derived_map_rebuild.h"
#include "devtools/editor_grid_page.h"
#include "devtools/editor_state.h"
#include "devtools/event_editor.h"
#include "game/editor_panel.h"
#include "heroine/player_state.h"
#include "story/config_pages.h"
#include "story/lookup_result.h"
#include "story/message_window.h"
#include "story/save_load_pages.h"
#include "story/save_slots.h"
#include "story/settings_files.h"
#include "story/story_state.h"
#include "world/area_objects.h"
#include "world/area_state.h"
#include "world/height_grids.h"
#include "world/room_data.h"
#include "world/room_files.h"
#include "world/scenery_models.h"
#include "world/surface_scroll.h"

// Runs the resets of the separate parts one after another, unconditionally, and then sets three
// globals that it handles itself. LookupResult and SoundCache go back to their empty values, while
// BaseSoundHandles is filled with -1, because a zero there would read as a handle and not as
// "none". Nothing is freed on the way, so sounds still loaded in the kit have to be released
// before this call, while their handles are still known.
void ResetGameState() {
    ResetFrameState();  // the camera's yaw and pitch too
    ResetAreaState();
    ResetPlayerState();
    ResetCombatState();
    ResetStoryState();
    ResetEditorState();
    ResetSettingsFiles();
    ResetRoomData();
    ResetRoomFileState();
    ResetAreaObjectState();
    ResetHeightGrids();
    ResetSceneryTables();
    ResetSaveSlots();
    ResetSaveLoadPages();
    ResetConfigPages();
    ResetMessageWindowState();
    ResetEditorPanelState();
    ResetSpecialSurfaceState();
    ResetDerivedMapState();
    ResetEventEditorState();
    ResetEditorGridState();
    ResetRandomRoll();
    ResetUiImageState();
    LookupResult = {};
    BaseSoundHandles.fill(-1);
    SoundCache = {};
}
