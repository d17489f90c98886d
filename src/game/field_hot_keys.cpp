// The field hot keys: this frame's one-shot actions after the input poll.
#include "game/field_hot_keys.h"

#include "combat/combat_state.h"
#include "combat/enemy_slots.h"
#include "core/frame_state.h"
#include "core/input_poll.h"
#include "core/settings_state.h"
#include "core/ui_images.h"
#include "game/demo_autopilot.h"
#include "game/shop_stock_table.h"
#include "heroine/player_state.h"
#include "platform/kit_3d.h"
#include "platform/kit_input.h"
#include "platform/kit_model.h"
#include "story/story_state.h"
#include "world/area_state.h"
#include "world/room_data.h"

namespace {

// Turns one frame's polled input into page openings, event starts and developer actions. The steps
// share InputCooldown: an action sets it to 16 or 24, and the menu, skill page, trigger and touch
// steps wait until it is back at 0. PageOpen and EventState keep a later step from acting on top
// of an earlier one in the same frame. The queued event is tested outside the cooldown, and shop
// stock is rebuilt when the shop opens.
constexpr int kPlayerMeshCount = 20;

// Page numbers opened here.

// TouchCode values acted on here (0 to 9 are event-object rows).
constexpr std::int32_t kTouchShop = -5;
constexpr std::int32_t kTouchChestPrompt = -8;
constexpr std::int32_t kTouchStoryChoice = -14;
constexpr std::int32_t kTouchEventRows = 10;

// Setting PageOpen also stops the later steps of this frame, which have already passed the
// InputCooldown test.
void OpenPage(PageId page, std::int32_t cooldown, std::int8_t cursor) {
    PageOpen = 1;
    ShowPage(page);
    RequestSound(BaseSoundId::Porin);
    InputCooldown = cooldown;
    PageStep = 0;
    PageCursor = cursor;
}

// EventState becomes 1 at once, so an event started by touch leaves a queued one waiting until it
// ends.
void StartEvent(std::int32_t page) {
    EventState = 1;
    ScriptCue = 0;
    InputCooldown = 16;
    EventWindowY = 480;
    EventPage = page;
    PortraitFade = {0, 0};
}

// F7, F5 and F1; each acts at most once per 24 frames, and only one of them in a frame.
void RunDeveloperKeys() {
    if (!IsDeveloperMode()) return;
    if (IsKeyDown(KeyF7) && InputCooldown == 0 && DebugOverlayIs(DebugOverlay::Readouts)) {
        PlayerMeshIndex += 1;
        if (PlayerMeshIndex > kPlayerMeshCount - 1) PlayerMeshIndex = 0;
        // All 20 meshes are hidden first, so just the selected one remains visible.
        for (int mesh = 0; mesh < kPlayerMeshCount; ++mesh) SetModelMeshVisible(PlayerRecord.model, mesh, 0);
        SetModelMeshVisible(PlayerRecord.model, PlayerMeshIndex, 1);
        InputCooldown = 24;
        RequestSound(BaseSoundId::Reonn2);
        if (EnemySlots.kind[0] > 0) SetEnemyMeshVisible(0, 1, PlayerMeshIndex - 1);
    }
    if (IsKeyDown(KeyF5) && InputCooldown == 0) {
        InputCooldown = 24;
        RequestSound(BaseSoundId::Reonn2);
        DebugOverlayMode += 1;
        // Past the last overlay the key turns the overlay off.
        if (DebugOverlayMode > static_cast<std::uint8_t>(DebugOverlay::MeshPage)) SetDebugOverlay(DebugOverlay::Off);
    }
    if (IsKeyDown(KeyF1) && InputCooldown == 0 && PauseFlag == 0) {
        ShowPage(PageId::EditorModeSelect);
        RequestSound(BaseSoundId::Decide1);
        InputCooldown = 24;
        PageStep = 0;
        PageCursor = 0;
        PageAuxA = 0;
        SetFogEnabled(0);
        SetFogRange(0.0f, 35000.0f);
        PageOpen = 1;
        SetDebugOverlay(DebugOverlay::Readouts);
    }
}

// While a dialogue runs: left and right become the log keys; no direction, jump or deck input.
void RewriteDialogueInput() {
    if (EventState <= 0 || PageOpen != 0) return;
    InputCodes[1] = 0;
    // The direction is read before slot 0 is cleared, and it replaces any button already in slot
    // 2: left with jump gives kButtonLogBack.
    if (InputCodes[0] == 4) InputCodes[2] = kButtonLogBack;
    if (InputCodes[0] == 6) InputCodes[2] = kButtonLogForward;
    if (InputCodes[2] == kButtonJump) InputCodes[2] = 0;
    InputCodes[0] = 0;
    InputCodes[3] = 0;
}

void RunMenuButton() {
    if (InputCodes[2] != kButtonMenu || PageOpen != 0 || EventState != 0) return;
    // The entry lock blocks the menu unless a debug overlay is on.
    if (EntryLockTimer != 0 && !DebugOverlayOn()) return;
    if (TransitionIs(TransitionKind::EventCurtain)) {
        TransitionType = 0;
        TransitionCounter = 0;
    }
    OpenPage(PageId::PauseMenu, 16, 0);
    SetHeroinePortraitSet(WeaponStyle + 1);
}

// Counts only on frames with no event, transition or page. From 3 it goes to 2, then 1, where the
// page opens and -90 is stored; zero and negative values are left alone.
void RunSkillPageCountdown() {
    if (SkillPageCountdown <= 0) return;
    if (QueuedEvent != 0 || EventState != 0 || TransitionType != 0 || PageOpen != 0) return;
    SkillPageCountdown -= 1;
    if (SkillPageCountdown != 1) return;
    SkillPageCountdown = -90;
    OpenPage(PageId::SkillPoints, 16, 0);
    // Copied as the page opens, so the backup holds the levels from before any change made there.
    SkillLevelsBackup = SkillLevels;
}

void RunTriggerCooldown() {
    if (TriggerCooldown <= 0) return;
    TriggerCooldown -= 1;
    const auto down = [](int action) {
        return ActionState[action] == kActionPressed || ActionState[action] == kActionHeld;
    };
    // Any button still down reloads the count to 10, so it reaches 0 only after ten counted frames
    // without input. This runs before the touch step, so a press on the last frame is still
    // refused.
    if (down(kActionDecide) || down(kActionCancel) || InputCodes[2] > 0) TriggerCooldown = 10;
}

void RunTouchActions() {
    if (ActionState[kActionDecide] != kActionPressed || PageOpen != 0) return;
    const std::int32_t code = TouchedObjectCode;
    if (code >= 0 && code < kTouchEventRows) {
        // Only event rows wait for TriggerCooldown; the shop tests EventState alone, and the chest
        // and pond pages test neither.
        if (EventState == 0 && TriggerCooldown <= 0) {
            StartEvent(AreaObjects.wjh[code]);
            RequestSound(BaseSoundId::Way);
        }
    } else if (code == kTouchChestPrompt) {
        OpenPage(PageId::MissionChest, 24, 1);
    } else if (code == kTouchStoryChoice) {
        OpenPage(PageId::Pond, 24, 0);
    } else if (code == kTouchShop) {
        if (EventState == 0) {
            OpenPage(PageId::ItemShop, 24, 0);
            FillShopStock();
        }
    }
}

// Runs even while InputCooldown or PauseFlag is set. The queued number is kept until no page or
// event is open.
void RunQueuedEvent() {
    if (QueuedEvent <= 0 || PageOpen != 0 || EventState != 0) return;
    StartEvent(QueuedEvent);
    QueuedEvent = 0;
    EventFileLoaded = 0;
    if (TownRoom == 0) RequestSound(BaseSoundId::Way);
}

}  // namespace

void FillShopStock() {
    for (int entry = 0; entry < kShopListEntries; ++entry) {
        ShopStock[kShopListCards][entry] = 0;
        // Consumables mark an empty entry with -1, the other two lists with 0.
        ShopStock[kShopListConsumables][entry] = -1;
        ShopStock[kShopListEquipment][entry] = 0;
    }
    for (const ShopStockRow& row : ShopStockTable) {
        if (row.area != lmap || rpg < row.fromRpg) continue;
        // A later row overwrites an earlier one on the same entry, so table order matters.
        // firstEntry + count must stay within kShopListEntries.
        for (int i = 0; i < row.count; ++i) ShopStock[row.list][row.firstEntry + i] = row.values[i];
    }
    for (std::int32_t& offered : ShopStock[kShopListEquipment]) {
        for (std::int32_t owned : OwnedEquipment) {
            // Cleared in place, so the other entries keep their positions.
            if (offered == owned) offered = 0;
        }
    }
}

void RunFieldHotKeys() {
    PollInput();
    RunDeveloperKeys();
    if (DemoState.demoOn == 1 && CurrentPageId < PageNumber(PageId::Title)) RunDemoAutopilot();
    RewriteDialogueInput();
    // Tested after the developer keys, so a key that just set the cooldown to 24 also blocks this
    // group.
    if (InputCooldown == 0 && PauseFlag == 0) {
        RunMenuButton();
        RunSkillPageCountdown();
        RunTriggerCooldown();
        RunTouchActions();
    }
    RunQueuedEvent();
    // Lowered last: 24 set this frame leaves 23, blocking the next 23 frames.
    if (InputCooldown > 0) InputCooldown -= 1;
}
