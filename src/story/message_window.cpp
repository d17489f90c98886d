// The message window of scripted events.
#include "story/message_window.h"

#include <cmath>
#include <cstring>
#include <string>

#include "core/cameras.h"
#include "core/frame_state.h"
#include "core/input_poll.h"
#include "core/popups.h"
#include "core/shadow_colours_table.h"
#include "core/text_drawing.h"
#include "core/ui_images.h"
#include "heroine/player_state.h"
#include "platform/kit.h"
#include "story/equipment_ids.h"
#include "story/event_files.h"
#include "story/event_script.h"
#include "story/lookup_result.h"
#include "story/message_log.h"
#include "story/message_window_table.h"
#include "story/speaker_table.h"
#include "story/story_state.h"
#include "world/area_state.h"

namespace {

// The window travels 160 in steps of 20, so eight frames each way. Opening and text are tested by
// equality with these two positions, so the step must divide the distance evenly.
constexpr std::int32_t kWindowHiddenY = 480;
constexpr std::int32_t kWindowOpenY = 320;
constexpr std::int32_t kWindowSlideStep = 20;
// Marks a page that has not been logged yet and gives a short pause before typing, as the counter
// has to climb past zero first.
constexpr std::int32_t kPageStartCounter = -8;
constexpr std::int32_t kCounterFull = 90;
constexpr std::int32_t kTypedUnitsMax = 60;
constexpr std::int32_t kPageKeysAfter = 24;
constexpr std::int32_t kPageInputMax = 32;
constexpr std::int32_t kKeyHintAfter = 180;

constexpr const char* kNameHeroine = "vav";
constexpr const char* kNameOrb = "タマ";
constexpr const char* kNameShrineMaiden = "篝古森媛";
constexpr const char* kNameShrineMaidenVoice = "篝古森媛の声";
constexpr const char* kNameYoya = "ヨヤ";
constexpr const char* kNameHatsushima = "初島";
constexpr const char* kNameBeastWoman = "獣人の女";
constexpr const char* kNameNagi = "ナギ";
constexpr const char* kNameTokiyomi = "篝時詠媛";

// panWait is 1 while a pan holds the page back and 2 once it is done; RunShownPage handles 2
// separately.
bool PanAwaited() { return EventCamera.panWait == 1; }

// True for anything below 'a', so capitals count too. The cast makes bytes from 0x80 up compare as
// large values even where char is signed.
bool IsDigitPose(char pose) { return static_cast<unsigned char>(pose) < 'a'; }
bool IsBelowZ(char pose) { return static_cast<unsigned char>(pose) < 'Z'; }

void SetFigure(EventFigureKind kind, std::int32_t x, std::int32_t y) {
    EventFigure.kind = EventFigureNumber(kind);
    EventFigure.x = x;
    EventFigure.y = y;
}

void SetSpeaker(std::int8_t side, const char* name) {
    NamePlateSide = side;
    SpeakerName = name;
}

// The speaker and picture codes of header bytes 4-7, each match overriding earlier ones.
void DecodeSpeakerFields(const char* line) {
    const char l = line[kHeaderLeftLetter], lp = line[kHeaderLeftPose], r = line[kHeaderRightLetter],
               rp = line[kHeaderRightPose];
    const std::int8_t left = kPlateSideLeft, right = kPlateSideRight;
    constexpr EventFigureKind whole = EventFigureKind::MenuPicture, face = EventFigureKind::MenuPictureFace;
    using enum PortraitId;
    if (l == 'm' && lp == 'a') SetSpeaker(left, kNameHeroine);
    if (r == 'm' && rp == 'a') SetSpeaker(right, kNameHeroine);
    // This form exists for the right field only, yet it puts the name on the left, away from the
    // portrait drawn on the right. An unlisted pose letter gives the Whole portrait.
    if (r == 'm' && rp != 'a') {
        switch (rp) {
            case '1': HeroinePortraitPose = PortraitPoseNumber(PortraitPose::WholeB); break;
            case '2': HeroinePortraitPose = PortraitPoseNumber(PortraitPose::WholeC); break;
            case 'b': HeroinePortraitPose = PortraitPoseNumber(PortraitPose::Face); break;
            case 'c': HeroinePortraitPose = PortraitPoseNumber(PortraitPose::FaceB); break;
            case 'd': HeroinePortraitPose = PortraitPoseNumber(PortraitPose::FaceC); break;
            default: HeroinePortraitPose = PortraitPoseNumber(PortraitPose::Whole); break;
        }
        SetHeroinePortraitSet(WeaponStyle + 1);
        SetSpeaker(left, kNameHeroine);
    }
    if (l == 't' && lp == 'a') SetSpeaker(left, kNameOrb);
    if (r == 't' && rp == 'a') SetSpeaker(right, kNameOrb);
    // The picture and the name plate go to opposite sides: a picture at x 32 would otherwise share
    // its place with the left plate. The face pictures of the 'k' codes below follow the same
    // rule.
    if (l == 't' && lp == 'b') {
        OrbPicture = {1, 32};
        SetSpeaker(right, kNameOrb);
    }
    if (r == 't' && rp == 'b') {
        OrbPicture = {1, 640};
        SetSpeaker(left, kNameOrb);
    }
    // Poses '1' to '4' become expressions 1 to 4, and other characters below 'a' become 0.
    // DecodeAndDrawHeader later turns the number into a motion of model slot 1.
    if (l == 't' && IsDigitPose(lp)) {
        OrbShown = 1;
        OrbExpression = (lp >= '1' && lp <= '4') ? lp - '0' : 0;
        SetSpeaker(left, kNameOrb);
    }
    if (l == 'k' && lp == 'a') { SetMenuPicture(ShrineMaiden); SetSpeaker(left, kNameShrineMaiden); }
    if (r == 'k' && rp == 'a') { SetMenuPicture(ShrineMaiden); SetSpeaker(right, kNameShrineMaiden); }
    if (l == 'k' && lp == 'b') SetSpeaker(left, kNameShrineMaidenVoice);
    if (r == 'k' && rp == 'b') SetSpeaker(right, kNameShrineMaidenVoice);
    // Pose '0' is the whole figure with the name on the left, whichever field holds it. Poses '4'
    // and '5' share the same face picture and differ in the name shown.
    if (l == 'k' && lp == '0') { SetMenuPicture(ShrineMaiden); SetFigure(whole, 0, 0); SetSpeaker(left, kNameShrineMaiden); }
    if (r == 'k' && rp == '0') { SetMenuPicture(ShrineMaiden); SetFigure(whole, 400, 0); SetSpeaker(left, kNameShrineMaiden); }
    if (l == 'k' && lp == '4') { SetMenuPicture(ShrineMaiden); SetFigure(face, 32, 320); SetSpeaker(right, kNameShrineMaiden); }
    if (r == 'k' && rp == '4') { SetMenuPicture(ShrineMaiden); SetFigure(face, 640, 320); SetSpeaker(left, kNameShrineMaiden); }
    if (l == 'k' && lp == '5') { SetMenuPicture(ShrineMaiden); SetFigure(face, 32, 320); SetSpeaker(right, kNameShrineMaidenVoice); }
    if (r == 'k' && rp == '5') { SetMenuPicture(ShrineMaiden); SetFigure(face, 640, 320); SetSpeaker(left, kNameShrineMaidenVoice); }
    if (l == 'k' && lp == 'c') SetSpeaker(left, kNameShrineMaidenVoice);
    if (r == 'k' && rp == 'c') SetSpeaker(right, kNameShrineMaidenVoice);
    if (l == 'y') { SetMenuPicture(Yoya); SetFigure(whole, 0, 0); SetSpeaker(left, kNameYoya); }
    if (r == 'y') { SetMenuPicture(Yoya); SetFigure(whole, 400, 0); SetSpeaker(left, kNameYoya); }
    if (l == 'h' && lp == 'a') SetSpeaker(left, kNameHatsushima);
    if (r == 'h' && rp == 'a') SetSpeaker(right, kNameHatsushima);
    if (l == 'h' && IsDigitPose(lp)) {
        SetMenuPicture(lp == '1' ? Hatsushima2 : Hatsushima1);
        SetFigure(whole, 32, 240);
        SetSpeaker(left, kNameHatsushima);
    }
    if (r == 'h' && IsDigitPose(rp)) {
        SetMenuPicture(rp == '1' ? Hatsushima2 : Hatsushima1);
        SetFigure(whole, 640, 240);
        SetSpeaker(right, kNameHatsushima);
    }
    if (l == 'n' && lp == 'a') SetSpeaker(left, kNameBeastWoman);
    if (r == 'n' && rp == 'a') SetSpeaker(right, kNameBeastWoman);
    // The right field is handled second and wins when both hold 'n'. A pose other than '0' or '5'
    // changes the picture and keeps the name set earlier.
    for (int field = 0; field < 2; ++field) {
        const char letter = field == 0 ? l : r;
        const char pose = field == 0 ? lp : rp;
        if (letter != 'n' || !IsBelowZ(pose)) continue;
        SetMenuPicture(Nagi);
        SetFigure(whole, field == 0 ? 0 : 320, 0);
        NamePlateSide = kPlateSideLeft;
        if (pose == '0') SpeakerName = kNameNagi;
        if (pose == '5') SpeakerName = kNameBeastWoman;
    }
    // No name is set for 'u' or 'c' here; what DecodeSpeakerOfLine chose stays, unless the name
    // plate bytes replace it afterwards.
    if (l == 'u' && IsBelowZ(lp)) { SetMenuPicture(Hime); SetFigure(whole, 0, 0); NamePlateSide = left; }
    if (r == 'u' && IsBelowZ(rp)) { SetMenuPicture(Hime); SetFigure(whole, 200, 0); NamePlateSide = left; }
    if ((l == 'u' && lp == 'a') || (r == 'u' && rp == 'a')) NamePlateSide = left;
    if (l == 'c') { SetMenuPicture(lp == '1' ? CardB : CardA); SetFigure(whole, 44, 160); }
    if (r == 'c') { SetMenuPicture(rp == '1' ? CardB : CardA); SetFigure(whole, 500, 160); }
}

// The fixed names of header bytes 2-3.
void DecodeNamePlate(const char* line) {
    // Runs after the speaker fields, so a matching row overrides them. A row can change the name
    // or the side alone, since a null name and kPlateSideKeep each leave the current value.
    const NamePlateRow* row = FindNamePlateRow(line[2], line[3]);
    if (row == nullptr) return;
    if (row->name != nullptr) SpeakerName = row->name;
    if (row->side != kPlateSideKeep) NamePlateSide = row->side;
}

void DrawEventBackground() {
    if (EventBackground <= 0) return;
    using enum BackgroundImageId;
    if (IsBackgroundImage(EventBackground, Staff) || IsBackgroundImage(EventBackground, Ending)) {
        DrawImageStretched(0, 0, 800, 640, BackgroundImage, 1);
    } else if (BackgroundImageIn(EventBackground, Orb1, Orb4)) {
        DrawImageStretched(120, 120, 376, 376, BackgroundImage, 1);
    } else {
        DrawImageStretched(96, 16, 608, 528, BackgroundImage, 1);
    }
}

void DrawPagePictures() {
    DrawEventBackground();
    if (HeroinePortraitPose > 0 || OrbShown == 1) {
        // The dialogue model needs its own orthographic view without fog. The perspective, the fog
        // and the camera are put back right after, or later 3D drawing would use this view.
        SetCameraOrthographic(1750.0f);
        SetFogEnabled(0);
        SetCameraPositionAndTarget(Vec3{0.0f, 250.0f, -1500.0f}, Vec3{0.0f, 250.0f, 0.0f});
        if (OrbShown == 1) {
            UpdateDialogueModel(1);
            DrawDialogueModel(1);
        }
        SetCameraPerspective(1.0472f);
        SetFogEnabled(1);
        UpdateCamera();
    }
    const auto pose = static_cast<PortraitPose>(HeroinePortraitPose);
    // The two range tests rely on the whole poses and the face poses each being consecutive in
    // PortraitPose.
    if (pose >= PortraitPose::Whole && pose <= PortraitPose::WholeC) DrawHeroinePortrait(pose, 360, 40, 0);
    if (pose >= PortraitPose::Face && pose <= PortraitPose::FaceC) DrawHeroinePortrait(pose, 640, 320, 0);
    if (IsEventFigure(EventFigure.kind, EventFigureKind::MenuPicture)) {
        DrawHeroinePortrait(PortraitPose::MenuPicture, EventFigure.x, EventFigure.y, 0);
    }
    if (IsEventFigure(EventFigure.kind, EventFigureKind::MenuPictureFace)) {
        DrawHeroinePortrait(PortraitPose::MenuPictureFace, EventFigure.x, EventFigure.y, 0);
    }
    if (OrbPicture.shown == 1) DrawHeroinePortrait(PortraitPose::Orb, OrbPicture.x, 320, 0);
}

// Step 8: the header's speaker, portraits and figures, then their drawing.
void DecodeAndDrawHeader(const char* line) {
    // The call needs somewhere to put an icon; the window does not use it, while the backlog draws
    // it beside the name.
    std::int32_t icon = -1;
    DecodeSpeakerOfLine(line, icon);
    NamePlateSide = kPlateSideLeft;
    if (line[0] == 't' || line[1] == 't') return;
    DecodeSpeakerFields(line);
    // The header is decoded on each frame, but SetDialogueMotion rewinds the animation and
    // restarts the blend. Calling it only on a change lets the motion play on.
    if (OrbShown == 1 && OrbExpression != OrbExpressionApplied) {
        SetDialogueMotion(1, OrbExpression);
        OrbExpressionApplied = OrbExpression;
    }
    DecodeNamePlate(line);
    DrawPagePictures();
}

void DrawUnit(int x, int y, char first, char second, std::int8_t colour) {
    const char bytes[3] = {first, second, '\0'};
    const std::string text = SjisToUtf8(bytes);
    if (colour == 0) {
        DrawShadowTextFont(x, y, text.c_str());
    } else {
        DrawShadowTextFontColored(x, y, text.c_str(), colour);
    }
}

// The page's text typed out to PageCharCounter units (at most 60, one more drawn).
void DrawPageText(const char* line) {
    const char* kind = line + kHeaderPlateLetter;
    EventTextColour = LineKindIs(kind, 'y', 'y') ? kTextColourYellow : LineKindIs(kind, 'b', 'b') ? kTextColourCyan : 0;
    // The counter goes on to 90 while the text stops at 60. Because the loop below includes n, a
    // counter of 1 already draws two units and the cap allows 61.
    const std::int32_t n = PageCharCounter < kTypedUnitsMax ? PageCharCounter : kTypedUnitsMax;
    int row2Units = -1;  // -1 while on row 1
    for (int taken = 0; taken <= n; ++taken) {
        const int unit = 4 + taken;
        const int at = unit * 2;
        // The stored line ends at its terminating zero; nothing past the slot is read.
        if (at + 1 >= kEventLineBytes || line[at] == '\0') break;
        if (line[at] == 'e' && line[at + 1] == 'e') break;
        // Row 2 begins only at this mark, since there is no wrap by width as in the backlog. The
        // mark itself uses up one typed unit.
        if (line[at] == 'r' && line[at + 1] == 'r') {
            row2Units = 0;
            continue;
        }
        if (row2Units < 0) {
            DrawUnit(25 * unit - 68, 488, line[at], line[at + 1], EventTextColour);
        } else {
            DrawUnit(32 + 25 * row2Units, 528, line[at], line[at + 1], EventTextColour);
            ++row2Units;
        }
    }
    if (PageCharCounter < kCounterFull) PageCharCounter += 1;
}

// The start counter makes the next frame treat EventPage as a new page and log it. Input frames
// restart at 12 and must exceed 24, so a key cannot turn the next page for at least 13 frames.
void TurnPage() {
    PageInputFrames = 12;
    EventPage += 1;
    PageCharCounter = kPageStartCounter;
}

// Runs at the end of each event, so the test for an empty equipped slot is what keeps the gift
// from repeating. The id also goes into the first free owned slot; with no slot free, the weapon
// is equipped and the list stays unchanged.
void GrantEndOfEventEquipment() {
    auto giveToFirstEmpty = [](std::int32_t id) {
        for (auto& owned : OwnedEquipment) {
            if (owned == 0) {
                owned = id;
                return;
            }
        }
    };
    if ((rpg > 24 || srpg[kDistrictCave] > 45) && EquippedWeapon(WeaponMode::Bow) <= 0) {
        EquippedWeapon(WeaponMode::Bow) = EquipmentNumber(EquipmentId::MaigamiBow);
        giveToFirstEmpty(200);
    }
    if (srpg[kDistrictCave] > 45 && EquippedWeapon(WeaponMode::CardStyle) <= 0) {
        EquippedWeapon(WeaponMode::CardStyle) = EquipmentNumber(EquipmentId::KaguraBell);
        giveToFirstEmpty(300);
        // The skill points belong to the gift: they come only when the bell was just equipped and
        // the event closed in this area. At 998 points the sum of 1001 is held to 999.
        if (AreaIs(AreaId::Cave)) {
            SpawnHudNotice(HudNoticeId::SkillPointMarks, 320.0f, 240.0f, 0);
            SpawnHudNotice(HudNoticeId::PowerOverflows, 320.0f, 240.0f, 0);
            SkillPoints = SkillPoints + 3 > 999 ? 999 : SkillPoints + 3;
        }
    }
}

// Step 10: a page shown in the window.
void RunShownPage(const char* line) {
    // Read once at the top so the frame, the marks, the text and the keys agree on whether a pan
    // hides the page.
    const bool panAwaited = PanAwaited();
    const std::int8_t button = InputCodes[kInputButton];
    if (!panAwaited) DrawWindowFrame(16, EventWindowY + 140, 23, 3);
    if (EventState == 1 && !panAwaited) {
        if (PageContinues == 1) {
            DrawUiSprite(UiSpriteKind::ScrollDown, 392, 566, AnimFrame);
        } else {
            DrawUiSprite(UiSpriteKind::EndMark, 392, 558, AnimFrame);
        }
    }
    // Text and keys wait until the window has fully arrived, and the counter stands still during
    // the slide.
    if (EventState == 1 && EventWindowY == kWindowOpenY) {
        if (KeyHintFrames < kKeyHintAfter) KeyHintFrames += 1;
        if (KeyHintFrames >= kKeyHintAfter) {
            DrawShadowTextYellowLocalized(80, 4, "【Ｚ】捲る　【Ｃ】ログ", "Z:PAGE  C:LOG");
        }
        if (PageCharCounter < 0) {
            PageCharCounter += 1;
            // Zero is skipped because neither the count up nor the typing below acts on it; the
            // page would stay blank for good.
            if (PageCharCounter == 0) PageCharCounter = 1;
        }
        if (PageCharCounter > 0 && !panAwaited) DrawPageText(line);
        const char* kind = line + kHeaderPlateLetter;
        const bool narration = LineKindIs(kind, 'y', 'y') || LineKindIs(kind, 'b', 'b');
        if (!narration && !panAwaited) {
            if (NamePlateSide == kPlateSideLeft) {
                DrawWindowFrame(32, 384, 5, 1);
                DrawShadowText(56, 408, SpeakerName);
            } else {
                DrawWindowFrame(576, 384, 5, 1);
                DrawShadowText(600, 408, SpeakerName);
            }
        }
        bool leave = false;
        // A finished pan turns the page without a key. Both counters are set to 25, just above the
        // limit of 24 tested below, so the leave is accepted on this frame.
        const bool panDone = EventCamera.panWait == 2;
        if (panDone) {
            PageInputFrames = 25;
            PageCharCounter = 25;
            leave = true;
        } else if (!panAwaited && (button == kButtonDecide || button == kButtonCancel)) {
            leave = true;
        }
        // Both limits have to be passed: one stops a key carried over from the previous page, the
        // other keeps a page from being skipped before 25 counts of typing.
        if (leave && PageInputFrames > kPageKeysAfter && PageCharCounter > kPageKeysAfter) {
            ScriptCue = 0;
            if (button == 23 || panDone) SoundEffectRequest = 0;
            // These bytes are the speaker fields. No speaker code uses 'g', so the mark adds no
            // picture or name of its own.
            if (std::strncmp(line + 4, "gggg", 4) == 0) AfterEventAction = 7;
            if (PageContinues == 1) {
                TurnPage();
                // If the value stayed 2, the next page would turn by itself as well. The branch
                // that ends the event clears it too, so the next event does not inherit it.
                if (panDone) EventCamera.panWait = 0;
            } else {
                EndEvent();
                EventCamera.panWait = 0;
            }
        }
    }
    // Does not count while decide is down, so holding that key cannot run through the pages: after
    // a turn it stays at 12 until the key is let go.
    if (PageInputFrames < kPageInputMax && button != kButtonDecide) PageInputFrames += 1;
}

}  // namespace

// Leaves EventState, EventWindowY and EventPage untouched, so it neither closes a running event
// nor rewinds it. The expression and its applied copy are both 0, matching the motion
// LoadDialogueModels starts with.
void ResetMessageWindowState() {
    PageCharCounter = 0;
    PageInputFrames = 0;
    KeyHintFrames = 0;
    PageContinues = 0;
    TextPointer = 0;
    HeroinePortraitPose = 0;
    OrbShown = 0;
    OrbExpression = 0;
    OrbExpressionApplied = 0;
    EventFigure = {};
    OrbPicture = {};
    SpeakerName = "　";
    NamePlateSide = kPlateSideLeft;
    EventTextColour = 0;
    DialogueModelSlots = {};
    EventPageRecord = {};
}

// Only begins the closing. UpdateMessageWindow then slides the window down, and clears EventState
// once it is hidden.
void EndEvent() {
    EventState = 2;
    RequestSound(BaseSoundId::Way);
    InputCooldown = 16;
    SetCameraMode(CameraModeKind::Follow);
}

// Tests run from general to specific and later matches replace earlier ones, the name plate row
// coming last. An icon of -1 means that none was found, and the name is then a full-width space
// unless a test set one.
void DecodeSpeaker(char plateLetter, char plateDigit, char leftLetter, char leftPose, char rightLetter,
                   char rightPose, std::int32_t& icon) {
    const char L = leftLetter, l = leftPose, R = rightLetter, r = rightPose;
    const char* name = "　";
    icon = -1;
    if (L == 'm' || R == 'm') { name = kNameHeroine; icon = 0; }
    if (L == 't' || R == 't') { name = kNameOrb; icon = 1; }
    if (L == 'k' || R == 'k') {
        icon = 3;
        // Pose 'c' or '5' in either field switches to the voice name and keeps the same icon.
        const bool voice = (L == 'k' && (l == 'c' || l == '5')) || (R == 'k' && (r == 'c' || r == '5'));
        name = voice ? kNameShrineMaidenVoice : kNameShrineMaiden;
    }
    if (L == 'y' || R == 'y') { name = kNameYoya; icon = 2; }
    if (L == 'h' || R == 'h') { name = kNameHatsushima; icon = 6; }
    if ((L == 'u' && (l == 'a' || l == '0')) || (R == 'u' && (r == 'a' || r == '0'))) name = kNameTokiyomi;
    if ((L == 'n' && l == 'a') || (R == 'n' && r == 'a')) { name = kNameBeastWoman; icon = 7; }
    for (const auto& [letter, pose] : {std::pair{L, l}, std::pair{R, r}}) {
        if (letter != 'n' || !IsBelowZ(pose)) continue;
        icon = 7;
        if (pose == '0') name = kNameNagi;
        if (pose == '5') name = kNameBeastWoman;
    }
    if (const NamePlateRow* row = FindNamePlateRow(plateLetter, plateDigit)) {
        if (row->name != nullptr) name = row->name;
        if (row->icon != kPlateIconKeep) icon = row->icon;
    }
    SpeakerName = name;
}

// Runs one frame in a fixed order: last frame's pictures are cleared, the page is chosen and
// logged, the header sets speaker and pictures, and then the line either runs as a command or is
// shown. Closing comes last, so a page that ends the event starts sliding down in the same call.
void UpdateMessageWindow() {
    if (EventState == 0) return;
    // 1. The backlog key (C, the jump action).
    if (ActionState[kActionJump] == kActionPressed && InputCooldown == 0 && PageCharCounter >= 1 &&
        EventState == 1 && !PanAwaited()) {
        InputCooldown = 24;
        RequestSound(BaseSoundId::Nonocan);
        ShowPage(PageId::MessageBacklog);
        PageCursor = 0;
        BacklogScroll = 0;
        PageOpen = 1;
    }
    // 2-3. The start of the event and the slide in.
    if (EventWindowY == kWindowHiddenY && EventState == 1) {
        // Happens once per event: the slide below moves the window off its hidden position in this
        // same frame, so the equality test fails from the next frame on.
        PageInputFrames = 0;
        PageCharCounter = kPageStartCounter;
        EventBackground = 0;
    }
    if (EventWindowY > kWindowOpenY && EventState == 1) {
        EventWindowY -= kWindowSlideStep;
        KeyHintFrames = 0;
    }
    // 4. This frame's decoded state.
    HeroinePortraitPose = 0;
    // Pictures last for one frame and are set again from the header, so a line without a picture
    // code shows none left over from the line before.
    OrbShown = 0;
    EventFigure.kind = 0;
    OrbPicture.shown = 0;
    // 5. The file, the first page and the page record.
    ChooseEventFileAndPage();
    PrepareFilePageRecord(EventPage);
    // 6. A new page.
    if (PageCharCounter == kPageStartCounter) {
        // The text line is taken over only for a new page. A page turned later in this call
        // therefore reaches the screen on the next frame, after it has been logged.
        TextPointer = EventPage;
        AppendMessageLog(EventLineText(TextPointer), 0);
        KeyHintFrames = 0;
        // Moving off the start value keeps the same page from being logged again on each frame.
        PageCharCounter = kPageStartCounter + 1;
    }
    // 7. The page record.
    PageContinues = LookupResult.value;
    PortraitMode = EventPageRecord.portraitMode;
    EventCamera.lineCameraFlag = 0;
    const char* line = EventLineText(TextPointer);
    // 8. The header.
    DecodeAndDrawHeader(line);
    if (LineKindIs(line, 't', 't')) {
        // 9. A command line runs once, while the event runs, and is never shown.
        if (EventState == 1) {
            PageCharCounter = kCounterFull;
            EventPageRecord.scriptLine = line;
            ExecuteScriptFieldCommand();
            // PageContinues was copied from LookupResult before the command ran, so the choice
            // holds even if that shared record is written in between.
            if (PageContinues == 1) {
                TurnPage();
            } else {
                EndEvent();
            }
        }
    } else {
        RunShownPage(line);
    }
    // 11-12. Closing.
    if (EventState == 2) EventState = 3;
    // State 2 has just become 3, so the first closing step is taken in the frame that ended the
    // event. From the open position the slide takes eight frames and ends exactly at 480, where
    // the next event expects the window.
    if (EventState == 2 || EventState == 3) {
        EventWindowY += kWindowSlideStep;
        if (EventWindowY >= kWindowHiddenY) {
            EventState = 0;
            EventCamera.lineCameraFlag = 0;
            PlayerControlLock = 16;
            EventCharacterFlag = -1;
            TriggerCooldown = 10;
            GrantEndOfEventEquipment();
        }
    }
}

// ---- dialogue models ----

void LoadDialogueModels(int) {
    for (int slot = 0; slot < kDialogueModelSlots; ++slot) {
        const DialogueModelRow& row = DialogueModelRows[slot];
        const int model = LoadModelFile(row.path);
        DialogueModelSlots.model[slot] = model;
        SetModelScale(model, Vec3{row.scale, row.scale, row.scale});
        DialogueModelSlots.blendRate[slot] = 1.0f;
        // The motions must be -1 before SetDialogueMotion is called below; it would otherwise
        // detach an index that belongs to an earlier model.
        DialogueModelSlots.motion[slot] = -1;
        DialogueModelSlots.prevMotion[slot] = -1;
        DialogueModelSlots.motionTime[slot] = 0.0f;
        DialogueModelSlots.prevMotionTime[slot] = 0.0f;
    }
    SetDialogueMotion(0, 0);
    SetDialogueMotion(1, 0);
}

void FreeDialogueModel(int index) {
    if (index < 0 || index >= kDialogueModelSlots) return;
    DeleteModel(DialogueModelSlots.model[index]);
    DialogueModelSlots.model[index] = -1;
    DialogueModelSlots.motion[index] = -1;
    DialogueModelSlots.prevMotion[index] = -1;
}

void DrawDialogueModel(int slot) {
    if (slot < 0 || slot >= kDialogueModelSlots) return;
    const DialogueModelRow& row = DialogueModelRows[slot];
    const int model = DialogueModelSlots.model[slot];
    SetModelPosition(model, Vec3{row.x, row.y, row.z});
    SetModelRotation(model, Vec3{0.0f, 0.0f, 0.0f});
    DrawModel(model);
}

// Keeps at most two animations attached: the older one is detached, the current one becomes the
// previous, and the new one starts from time 0. UpdateDialogueModel then fades between the two.
void SetDialogueMotion(int slot, int motion) {
    if (slot < 0 || slot >= kDialogueModelSlots) return;
    const int model = DialogueModelSlots.model[slot];
    // For slot 0 the codes '(' and ')' choose among the meshes below but play animation 0. The
    // original motion value is kept for that mesh choice.
    const int animation = (slot == 0 && (motion == '(' || motion == ')')) ? 0 : motion;
    auto& s = DialogueModelSlots;
    if (s.prevMotion[slot] != -1) DetachModelAnim(model, s.prevMotion[slot]);
    const bool hadMotion = s.motion[slot] != -1;
    s.prevMotion[slot] = s.motion[slot];
    s.prevMotionTime[slot] = s.motionTime[slot];
    s.motion[slot] = AttachModelAnim(model, animation);
    s.motionTime[slot] = 0.0f;
    // A failed attach is stored as -1, so the other methods need to test for that one value only.
    if (s.motion[slot] < 0) s.motion[slot] = -1;
    SetModelAnimTime(model, s.motion[slot], 0.0f);
    // With no motion before it, the new one counts fully at once. Otherwise it starts at 0 and the
    // previous one at 1, so the pose does not jump.
    s.blendRate[slot] = hadMotion ? 0.0f : 1.0f;
    SetModelAnimBlendRate(model, s.motion[slot], s.blendRate[slot]);
    if (s.prevMotion[slot] != -1) SetModelAnimBlendRate(model, s.prevMotion[slot], 1.0f - s.blendRate[slot]);
    if (slot == 0) {
        const bool first = motion == 1 || motion == '(';
        const bool second = motion == 2 || motion == ')';
        // Exactly one of meshes 8, 9 and 11 is visible: motion 1 or '(' shows 11, motion 2 or ')'
        // shows 9, and other motions show 8.
        SetModelMeshVisible(model, 8, !first && !second);
        SetModelMeshVisible(model, 9, second);
        SetModelMeshVisible(model, 10, 0);
        SetModelMeshVisible(model, 11, first);
    } else {
        // Mesh 1 stays visible throughout; motion 2 adds meshes 0 and 2, and motion 3 adds mesh 3.
        SetModelMeshVisible(model, 0, motion == 2);
        SetModelMeshVisible(model, 1, 1);
        SetModelMeshVisible(model, 2, motion == 2);
        SetModelMeshVisible(model, 3, motion == 3);
    }
}

void UpdateDialogueModel(int slot) {
    if (slot < 0 || slot >= kDialogueModelSlots) return;
    auto& s = DialogueModelSlots;
    const int model = s.model[slot];
    // The fade takes about ten calls. The cap at 1 keeps the previous motion's weight, 1 minus
    // this rate, from going negative.
    if (s.blendRate[slot] < 1.0f) s.blendRate[slot] = std::fmin(1.0f, s.blendRate[slot] + 0.1f);
    if (s.motion[slot] != -1) {
        const float total = GetModelAnimTotalTime(model, s.motion[slot]);
        s.motionTime[slot] += 1.0f;
        // Loops the motion: with a length of 30, time 30 becomes 0. A length of zero is handled
        // apart because fmod by zero gives no number.
        if (s.motionTime[slot] >= total) s.motionTime[slot] = total > 0.0f ? std::fmod(s.motionTime[slot], total) : 0.0f;
        SetModelAnimTime(model, s.motion[slot], s.motionTime[slot]);
        SetModelAnimBlendRate(model, s.motion[slot], s.blendRate[slot]);
    }
    // The previous motion keeps playing under the fade. It stays attached with weight 0
    // afterwards, until the next SetDialogueMotion detaches it.
    if (s.prevMotion[slot] != -1) {
        const float total = GetModelAnimTotalTime(model, s.prevMotion[slot]);
        s.prevMotionTime[slot] += 1.0f;
        if (s.prevMotionTime[slot] > total) s.prevMotionTime[slot] = total > 0.0f ? std::fmod(s.prevMotionTime[slot], total) : 0.0f;
        SetModelAnimTime(model, s.prevMotion[slot], s.prevMotionTime[slot]);
        SetModelAnimBlendRate(model, s.prevMotion[slot], 1.0f - s.blendRate[slot]);
    }
}
