#pragma once
// Floating pop-ups (PopupPool, 30 slots) and HUD notices (HudNotices, 20 slots): any part of
// the game raises one by filling a free slot; the frame drawing draws and ages both pools.
// The pools themselves live in core/frame_state.h.
#include <cstdint>

#include "core/frame_state.h"
#include "core/hud_notice_ids.h"

// The kinds from kPopupBounceFirst to kPopupBounceLast bounce.
inline constexpr std::int32_t kPopupBounceFirst = PopupKindNumber(PopupKind::CardPasted);
inline constexpr std::int32_t kPopupBounceLast = PopupKindNumber(PopupKind::CardNotPasted);

// Takes the first free slot (life 0); a full pool drops the pop-up. Kinds that are never drawn
// (above 10 and below 30, or above 32) are dropped too, so they cannot hold a slot forever.
void SpawnPopup(std::int32_t x, std::int32_t y, std::int32_t value, std::int32_t kind);
inline void SpawnPopup(std::int32_t x, std::int32_t y, std::int32_t value, PopupKind kind) {
    SpawnPopup(x, y, value, PopupKindNumber(kind));
}
// Raises the pop-up of CardHitResult.effectiveness at WorkVector's (x, y): 1 weak (kind 6),
// -1 resisted (9), -2 null (10), -3 absorbed (7, and sound 429 played at once).
void ShowHitEffectivenessPopup();
// Takes the first free slot (id 0). Ids 400-449 start at y 320; id 390 captures BattleTimer
// (age = seconds, param = frames, y = 0). A full pool, or an id with no drawing and no
// lifetime, drops the notice.
void SpawnHudNotice(std::int32_t id, float x, float y, std::int32_t param);
inline void SpawnHudNotice(HudNoticeId id, float x, float y, std::int32_t param) {
    SpawnHudNotice(HudNoticeNumber(id), x, y, param);
}
// How many notices of this id the pool holds now.
int HudNoticesUp(std::int32_t id);
inline int HudNoticesUp(HudNoticeId id) { return HudNoticesUp(HudNoticeNumber(id)); }
// Takes every notice of this id off the screen (a newer word replaces an older one).
void RemoveHudNotices(std::int32_t id);
inline void RemoveHudNotices(HudNoticeId id) { RemoveHudNotices(HudNoticeNumber(id)); }
// Empties both pools.
void ClearHudNoticesAndPopups();
// Draws and ages the pop-ups (only while no page is open).
void DrawPopups();
// Draws and ages the notices (every frame, also while paused and under pages).
void DrawHudNotices();
// Whether SpawnHudNotice keeps a notice of this id.
bool IsKnownHudNotice(std::int32_t id);
