// Floating pop-ups and HUD notices.
#include "core/popups.h"

#include <algorithm>

#include "combat/combat_state.h"
#include "core/content_lookups.h"
#include "core/frame_state.h"
#include "core/popups_table.h"
#include "core/sound_layer.h"
#include "core/text_drawing.h"
#include "core/ui_images.h"
#include "platform/kit.h"

namespace {

// Runs two fixed pools of short-lived screen items: pop-ups for hit numbers and words, and HUD
// notices for gains, seals and message lines. Spawning checks the kind and takes the first free
// slot; when the pool is full the request is silently dropped. The draw functions also move, age
// and free the items, so calling them twice in a frame would double the speed. A zero life marks a
// free pop-up slot and a zero id a free notice slot.
bool IsDrawnPopupKind(std::int32_t kind) {
    return kind <= PopupKindNumber(PopupKind::Null) || (kind >= kPopupBounceFirst && kind <= kPopupBounceLast);
}

// The fraction of FramePhase is dropped before the parity test.
bool EvenPhase() { return static_cast<int>(FramePhase) % 2 == 0; }

// Only the id is cleared; the other fields keep old values until the next spawn overwrites them.
void FreeNotice(int i) { HudNotices.id[i] = 0; }

// Falls 6 px a frame (drifting right) down to y 540, then waits 29 frames there.
void FallAndExpire(int i) {
    // A notice starting at y 300 needs 40 frames to reach 540 and drifts 40 px right on the way.
    // The age starts counting only after landing.
    if (HudNotices.y[i] < 540.0f) {
        HudNotices.x[i] += 1.0f;
        HudNotices.y[i] += 6.0f;
    } else {
        HudNotices.age[i] += 1;
        if (HudNotices.age[i] >= 29) FreeNotice(i);
    }
}

// Rises 1 px on even phases and lives 119 frames.
void RiseAndExpire(int i) {
    if (EvenPhase()) HudNotices.y[i] -= 1.0f;
    HudNotices.age[i] += 1;
    if (HudNotices.age[i] >= 119) FreeNotice(i);
}

// Drifts right 1 px on even phases and lives 119 frames.
void DriftAndExpire(int i) {
    if (EvenPhase()) HudNotices.x[i] += 1.0f;
    HudNotices.age[i] += 1;
    if (HudNotices.age[i] >= 119) FreeNotice(i);
}

void AgeTo(int i, std::int32_t lifetime) {
    // The count rises before the test and the callers draw first, so a notice starting at age 0
    // with lifetime 6 is drawn with ages 0 to 5.
    HudNotices.age[i] += 1;
    if (HudNotices.age[i] >= lifetime) FreeNotice(i);
}

const NoticeLineRow* FindNoticeLine(std::int32_t id) {
    for (const NoticeLineRow& row : NoticeLineTable) {
        if (row.id == id) return &row;
    }
    return nullptr;
}

void DrawNoticeLine(std::int32_t id, int y, std::int32_t param) {
    const NoticeLineRow* row = FindNoticeLine(id);
    if (row == nullptr) return;
    switch (row->extra) {
        case NoticeLineExtra::Card:
            // The lookup must come before the text is drawn, because it fills the shared
            // LookupResult that text1 is read from.
            GetCardInfo(param);
            DrawCardIcon(param, 240, y);
            DrawShadowTextYellow(288, y, LookupResult.text1);
            break;
        case NoticeLineExtra::Number:
            DrawNumberSmall(240, y, param, 0);
            break;
        case NoticeLineExtra::Equipment:
            GetEquipmentInfo(param);
            // The lookup's value field supplies the icon number here, so the icon too must wait
            // for GetEquipmentInfo.
            DrawUiSprite(UiSpriteKind::ItemIcon, 240, y, LookupResult.value);
            DrawShadowTextYellow(288, y, LookupResult.text1);
            break;
        case NoticeLineExtra::Consumable:
            DrawMenuIcon(param, 240, y);
            GetConsumableInfo(param);
            DrawShadowTextYellow(288, y, LookupResult.text1);
            break;
        case NoticeLineExtra::NoTransition:
            // Leaving here hides only the text. The caller still moves and ages the notice, so its
            // time runs out during a transition as well.
            if (TransitionType != 0) return;
            break;
        case NoticeLineExtra::None:
            break;
    }
    DrawShadowTextYellowLocalized(row->x, y + row->dy, row->textJp, row->textEn);
}

void DrawAndMoveNotice(int i) {
    // The fields are copied before any movement, so each frame shows the position and age from
    // before this frame's step.
    const std::int32_t id = HudNotices.id[i];
    const int x = static_cast<int>(HudNotices.x[i]);
    const int y = static_cast<int>(HudNotices.y[i]);
    const std::int32_t age = HudNotices.age[i];
    const std::int32_t param = HudNotices.param[i];

    using enum HudNoticeId;
    if (HudNoticeIn(id, CardEffect, LastCardEffect)) {
        DrawCardEffectFrame(id, x, y, age);
        AgeTo(i, 6);
    } else if (IsHudNotice(id, CardEffectCell)) {
        // Halving the age shows each of the six frames twice over the 12-frame life.
        DrawCardEffectFrame(id, x, y, age / 2);
        AgeTo(i, 12);
    } else if (IsHudNotice(id, MoneyUp)) {
        DrawFormattedText(x - 64, y, GetColorCode(255, 255, 125), "%s", kMoneyUpText);
        FallAndExpire(i);
    } else if (HudNoticeIn(id, MenuIcon, LastMenuIcon)) {
        DrawMenuIcon(id - HudNoticeNumber(MenuIcon), x, y);
        FallAndExpire(i);
    } else if (HudNoticeIn(id, CardIcon, LastCardIcon)) {
        DrawCardIcon(id - HudNoticeNumber(CardIcon), x, y);
        FallAndExpire(i);
    } else if (HudNoticeIn(id, GlidingIcon, LastGlidingIcon)) {
        DrawUiSprite(UiSpriteKind::NoticeIcon, x, y, id - HudNoticeNumber(GlidingIcon));
        // The goal depends on the id, so neighbouring ids come to rest 16 px apart and form a row.
        const float goalX = static_cast<float>(16 * id - 2500);
        // Each frame covers a quarter of the remaining way: a gap of 400 shrinks to 300, then 225.
        // The approach slows near the goal, so the test below accepts a position close to it, and
        // the 29-frame wait counts only from there.
        HudNotices.x[i] += (goalX - HudNotices.x[i]) / 4.0f;
        HudNotices.y[i] += (70.0f - HudNotices.y[i]) / 4.0f;
        if (HudNotices.x[i] >= goalX - 10.0f && HudNotices.y[i] <= 80.0f) AgeTo(i, 29);
    } else if (IsHudNoticeIn(id, {SkillPointMarks, SkillPointMark})) {
        if (IsHudNotice(id, SkillPointMarks)) {
            DrawUiSprite(81, x - 28, y, 0);
            DrawUiSprite(81, x, y - 28, 0);
            DrawUiSprite(81, x + 28, y, 0);
        } else {
            DrawUiSprite(81, x, y, 0);
        }
        if (HudNotices.y[i] < 540.0f) HudNotices.y[i] += 3.0f;
        else AgeTo(i, 119);
    } else if (IsHudNotice(id, Arousal)) {
        DrawShadowTextFontColoredLocalized(x, y, kArousalTextJp, kArousalTextEn, 2);
        DriftAndExpire(i);
    } else if (IsHudNotice(id, FadingHeroine)) {
        DrawHeroinePortrait(PortraitPose::FadedWhole, x, y, age);
        // Ages 0 to 39 move the portrait 320 px left and 80 down; the 19 faster frames up to age
        // 58 add 608 left and 76 down.
        if (age < 40) {
            HudNotices.x[i] -= 8.0f;
            HudNotices.y[i] += 2.0f;
        } else {
            HudNotices.x[i] -= 32.0f;
            HudNotices.y[i] += 4.0f;
        }
        AgeTo(i, 59);
    } else if (IsHudNotice(id, LevelUp)) {
        DrawShadowTextFontColoredLocalized(x, y, kLevelUpTextJp, kLevelUpTextEn, 5);
        RiseAndExpire(i);
    } else if (HudNoticeIn(id, FistSeal, LastSeal)) {
        // The seal lines are drawn at a fixed y of 120; only x follows the notice as it drifts.
        if (IsHudNotice(id, FistSeal)) DrawShadowTextYellowLocalized(x, 120, kFistSealTextJp, kFistSealTextEn);
        if (IsHudNotice(id, MagicSeal)) DrawShadowTextYellowLocalized(x, 120, kMagicSealTextJp, kMagicSealTextEn);
        if (IsHudNotice(id, MagicSealDown)) {
            DrawShadowTextYellowLocalized(x, 120, kMagicSealDownTextJp, kMagicSealDownTextEn);
        }
        DriftAndExpire(i);
    } else if (IsHudNotice(id, BattleTime)) {
        // The age holds the captured battle seconds (0-999), the param its frames (0-59).
        DrawShadowText(670, y + 32, kBattleTimeText);
        DrawNumberSmall(690, y + 32, age, 0);
        // Frames become hundredths of a second, with the multiplication first so that integer
        // division keeps the precision: 30 frames give 50 and 59 give 98.
        DrawNumberSmall(730, y + 32, param * 100 / 60, 2);
        // The age field is taken by the seconds, so this notice ends by position instead: it sinks
        // from 0 and is freed at 239. An open page holds it in place.
        if (EvenPhase() && PageOpen == 0) HudNotices.y[i] += 1.0f;
        if (HudNotices.y[i] >= 239.0f) FreeNotice(i);
    } else if (IsMessageLineNotice(id)) {
        DrawNoticeLine(id, y, param);
        RiseAndExpire(i);
    }
}

}  // namespace

// ---------------------------------------------------------------------------
// Pop-ups.
// ---------------------------------------------------------------------------
void SpawnPopup(std::int32_t x, std::int32_t y, std::int32_t value, std::int32_t kind) {
    // A kind that DrawPopups has no branch for would never age and would hold its slot, so it is
    // refused here.
    if (!IsDrawnPopupKind(kind)) return;
    for (int i = 0; i < kPopupSlots; ++i) {
        if (PopupPool.life[i] != 0) continue;
        PopupPool.value[i] = value;
        PopupPool.kind[i] = kind;
        PopupPool.x[i] = x;
        PopupPool.y[i] = y;
        PopupPool.startY[i] = y;
        PopupPool.life[i] = 1;
        // For the bouncing kinds the extra timer is the upward speed in px per frame, starting at
        // 12.
        PopupPool.extraTimer[i] = (kind >= kPopupBounceFirst && kind <= kPopupBounceLast) ? 12 : 0;
        return;
    }
}

void ShowHitEffectivenessPopup() {
    // The position comes from the shared WorkVector, so the caller must have put the screen point
    // there beforehand.
    const int x = static_cast<int>(WorkVector.x);
    const int y = static_cast<int>(WorkVector.y);
    switch (CardHitResult.effectiveness) {
        case 1: SpawnPopup(x, y, 0, PopupKind::Weak); break;
        case -1: SpawnPopup(x, y, 0, PopupKind::Resisted); break;
        case -2: SpawnPopup(x, y, 0, PopupKind::Null); break;
        case -3:
            SpawnPopup(x, y, 0, PopupKind::Absorbed);
            PlaySoundById(SoundId::Kyushu);
            break;
        default: break;
    }
}

void DrawPopups() {
    // An open page stops movement and ageing as well as drawing, so the pop-ups carry on where
    // they were once it closes.
    if (PageOpen != 0) return;
    for (int i = 0; i < kPopupSlots; ++i) {
        const std::int32_t life = PopupPool.life[i];
        if (life <= 0) continue;
        const std::int32_t kind = PopupPool.kind[i];
        const std::int32_t x = PopupPool.x[i];
        const std::int32_t y = PopupPool.y[i];
        if (kind <= PopupKindNumber(PopupKind::WordPerDigit)) {
            const std::int32_t v = PopupPool.value[i];
            // The digits sit in fixed columns 32 px apart with the units at x + 96, so shorter
            // numbers leave the left columns empty. The tests look at the whole value, which keeps
            // inner zeros: 305 draws 3 at x + 32, 0 at x + 64 and 5 at x + 96.
            if (v > 9999) DrawDigitSprite(x - 32, y, (v / 10000) % 10, kind);
            if (v > 999) DrawDigitSprite(x, y, (v / 1000) % 10, kind);
            if (v > 99) DrawDigitSprite(x + 32, y, (v / 100) % 10, kind);
            if (v > 9) DrawDigitSprite(x + 64, y, (v / 10) % 10, kind);
            DrawDigitSprite(x + 96, y, v % 10, kind);
            // While paused, a number stays on screen but neither rises nor ages.
            if (PauseFlag != 0) continue;
            // The rise slows as life grows: 7 px a frame for lives 1 to 4, 6 px for 5 to 9, down
            // to 1 px at life 30. Over its 30 frames the pop-up climbs 129 px.
            PopupPool.y[i] -= 7 - life / 5;
            PopupPool.life[i] += 1;
            if (PopupPool.life[i] > 30) PopupPool.life[i] = 0;
        } else if (kind <= PopupKindNumber(PopupKind::Null)) {
            DrawDigitSprite(x, y, 0, kind);
            PopupPool.y[i] -= 7 - life / 5;
            PopupPool.life[i] += 1;
            if (PopupPool.life[i] > 30) PopupPool.life[i] = 0;
        } else if (kind >= kPopupBounceFirst && kind <= kPopupBounceLast) {
            DrawDigitSprite(x, y, 0, kind);
            // The speed drops by 1 each frame and turns negative, which makes the pop-up fall.
            // From 12 it climbs 78 px in 12 frames, hangs for one, and is back at its start height
            // 12 frames later.
            PopupPool.y[i] -= PopupPool.extraTimer[i];
            PopupPool.extraTimer[i] -= 1;
            PopupPool.x[i] -= 1;
            if (PopupPool.y[i] >= PopupPool.startY[i]) {
                // Landing reverses the speed and keeps four fifths of it, truncated: the first
                // landing has -13, which gives 10.4 and becomes 10.
                PopupPool.extraTimer[i] = static_cast<std::int32_t>(PopupPool.extraTimer[i] * -0.8);
            }
            PopupPool.life[i] += 1;
            if (PopupPool.life[i] > 45) PopupPool.life[i] = 0;
        }
    }
}

// ---------------------------------------------------------------------------
// HUD notices.
// ---------------------------------------------------------------------------
bool IsKnownHudNotice(std::int32_t id) {
    using enum HudNoticeId;
    // This list must agree with the branches of DrawAndMoveNotice. An id accepted here but not
    // handled there would never age, and its slot would stay taken until it is removed or cleared.
    return HudNoticeIn(id, CardEffect, CardEffectCell) || HudNoticeIn(id, MoneyUp, LastMenuIcon) ||
           HudNoticeIn(id, CardIcon, LastCardIcon) || HudNoticeIn(id, GlidingIcon, LastGlidingIcon) ||
           IsHudNoticeIn(id, {SkillPointMarks, SkillPointMark, Arousal, FadingHeroine, LevelUp}) ||
           HudNoticeIn(id, FistSeal, BattleTime) || IsMessageLineNotice(id);
}

int HudNoticesUp(std::int32_t id) {
    return static_cast<int>(std::count(HudNotices.id.begin(), HudNotices.id.end(), id));
}

void SpawnHudNotice(std::int32_t id, float x, float y, std::int32_t param) {
    if (!IsKnownHudNotice(id)) return;
    for (int i = 0; i < kHudNoticeSlots; ++i) {
        if (HudNotices.id[i] != 0) continue;
        HudNotices.id[i] = id;
        HudNotices.x[i] = x;
        // Message lines ignore the caller's y and start at 320.
        HudNotices.y[i] = IsMessageLineNotice(id) ? 320.0f : y;
        HudNotices.age[i] = 0;
        HudNotices.param[i] = param;
        if (IsHudNotice(id, HudNoticeId::BattleTime)) {
            // The battle time is copied once at the spawn, so the notice shows that moment even if
            // the timer runs on. The caller's y and param are overridden.
            HudNotices.age[i] = BattleTimer.seconds;
            HudNotices.param[i] = BattleTimer.frames;
            HudNotices.y[i] = 0.0f;
        }
        return;
    }
}

void RemoveHudNotices(std::int32_t id) {
    // The loop does not stop at the first match, so duplicates of the id go too.
    for (int i = 0; i < kHudNoticeSlots; ++i) {
        if (HudNotices.id[i] == id) FreeNotice(i);
    }
}

void ClearHudNoticesAndPopups() {
    // Clearing the two fields that mark a slot as taken is enough, since a spawn rewrites the
    // rest.
    HudNotices.id.fill(0);
    PopupPool.life.fill(0);
}

void DrawHudNotices() {
    for (int i = 0; i < kHudNoticeSlots; ++i) {
        if (HudNotices.id[i] != 0) DrawAndMoveNotice(i);
    }
}
