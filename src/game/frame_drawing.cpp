// The frame's drawing, in its fixed order of passes.
#include "game/frame_drawing.h"

#include "core/frame_state.h"
#include "core/popups.h"
#include "core/text_drawing.h"
#include "core/transitions.h"
#include "core/ui_images.h"
#include "game/actor_pass.h"
#include "game/area_ambience.h"
#include "game/developer_readouts.h"
#include "game/editor_panel.h"
#include "game/effect_pass.h"
#include "game/hud.h"
#include "game/scene_passes.h"
#include "story/message_log.h"
#include "story/story_state.h"
#include "world/area_state.h"
#include "world/surface_scroll.h"

void DrawFrame() {
    // The 3D scene.
    AdvanceFrameCounters();
    RunBattleTimer();
    RunAreaAmbience();
    SetClipRangeAndLamps();
    DrawShadowPass();
    DrawBlockGrid();
    DrawFarView();
    AdvanceSurfaceScroll();
    DrawStagePass();
    if (CameraZones.ccp == 1 || CameraZones.ccp == 2) UpdateCameraZones();
    DrawWallOutlines();
    DrawActorPass();
    DrawEffectPass();
    DrawHudMouseButtons();
    DrawDeveloperGridReadout();
    DrawAreaObjects();
    DrawSceneOverlays();
    if (PageOpen == 0) DrawPopups();
    RunTrapVolleys();
    // The HUD, the pages and the windows.
    DrawHudEnemyPanel();
    if (EventState == 0 && PageOpen == 0 && TransitionType == 0) {
        DrawNoticeBanners();
        DrawCentredBanner();
    }
    CheckPlayerLevelUp();
    DrawPlayerHud();
    DispatchPagesAndWindows();
    DrawDeveloperPanel();
    UpdateHeadingAndWireLine();
    // The layers over the pages.
    DrawHudNotices();
    DrawHudRoomName();
    // The backlog shades the whole screen, notices and room name included.
    if (PageOpen == 1 && PageIs(PageId::MessageBacklog)) DrawMessageBacklog();
    DrawFpsCounter();
    DrawHudMinimap();
    PublishHeroinePosition();
    DrawDeveloperReadouts();
    DrawScreenTransitions();
    HandleScreenshotKey();
}
