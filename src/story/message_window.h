#pragma once
// The message window of scripted events: it runs the event's lines one page at a time (command
// lines through the script runner), types each page out under the speaker's name plate with
// portraits, figures and the orb, advances on decide and cancel, logs every page, opens the
// backlog on the jump key and closes when the last page is left. Also the speaker decoding the
// backlog shares, and the two dialogue models.
#include <array>
#include <cstdint>

// Per-page counters of the window.
inline std::int32_t PageCharCounter = 0;  // -8 when a page starts, up to 90; 90 for a command line
inline std::int32_t PageInputFrames = 0;  // frames since the page started (12 after a turn), up to 32
inline std::int32_t KeyHintFrames = 0;    // frames the open window has waited on the page, up to 180
inline std::int32_t PageContinues = 0;    // 1 more pages follow, 0 the last page
inline std::int32_t TextPointer = 0;      // the current line: a slot of EventLines

// What the header of the current line shows, decoded every frame.
inline std::int32_t HeroinePortraitPose = 0;  // a PortraitPose: None, Whole..WholeC or Face..FaceC
inline std::int32_t OrbShown = 0;
inline std::int32_t OrbExpression = 0;         // 0-4
inline std::int32_t OrbExpressionApplied = 0;  // the expression last given to the orb model
// What the figure of a line shows.
enum class EventFigureKind : std::int32_t {
    None = 0,
    MenuPicture = 1,      // the whole menu picture
    MenuPictureFace = 3,  // its 128 x 128 face crop
};
inline constexpr std::int32_t EventFigureNumber(EventFigureKind kind) { return static_cast<std::int32_t>(kind); }
inline constexpr bool IsEventFigure(std::int32_t kind, EventFigureKind is) { return kind == EventFigureNumber(is); }
struct EventFigureData {
    std::int32_t kind = 0;  // an EventFigureKind
    std::int32_t x = 0;
    std::int32_t y = 0;
};
inline EventFigureData EventFigure;
struct OrbPictureData {
    std::int32_t shown = 0;
    std::int32_t x = 0;
};
inline OrbPictureData OrbPicture;
inline const char* SpeakerName = "　";
inline std::int8_t NamePlateSide = 1;  // 1 left, 0 right
inline std::int8_t EventTextColour = 0;  // 0 white, 6 yellow, 5 cyan

// The two dialogue models: 0 the heroine figure, 1 the orb.
inline constexpr int kDialogueModelSlots = 2;
struct DialogueModelArrays {
    std::array<int, kDialogueModelSlots> model{-1, -1};
    std::array<std::int32_t, kDialogueModelSlots> motion{-1, -1};  // attach index, -1 none
    std::array<float, kDialogueModelSlots> motionTime{};
    std::array<std::int32_t, kDialogueModelSlots> prevMotion{-1, -1};
    std::array<float, kDialogueModelSlots> prevMotionTime{};
    std::array<float, kDialogueModelSlots> blendRate{1.0f, 1.0f};
};
inline DialogueModelArrays DialogueModelSlots;

// Puts everything above back to its program-start value (tests call it in SetUp); the models
// are forgotten, not freed.
void ResetMessageWindowState();

// Draws and runs the message window while an event runs and no page is open.
void UpdateMessageWindow();
// The speaker of a header (name-plate letter and digit, left letter and pose, right letter and
// pose) into SpeakerName, and its log icon (-1 none).
void DecodeSpeaker(char plateLetter, char plateDigit, char leftLetter, char leftPose, char rightLetter,
                   char rightPose, std::int32_t& icon);
// The header bytes of an event line: the name plate's letter and digit (also the line's kind:
// "yy" yellow text, "bb" cyan), then the left and the right figure's letter and pose.
inline constexpr int kHeaderPlateLetter = 2;
inline constexpr int kHeaderPlateDigit = 3;
inline constexpr int kHeaderLeftLetter = 4;
inline constexpr int kHeaderLeftPose = 5;
inline constexpr int kHeaderRightLetter = 6;
inline constexpr int kHeaderRightPose = 7;
// DecodeSpeaker on the header bytes of a line.
inline void DecodeSpeakerOfLine(const char* line, std::int32_t& icon) {
    DecodeSpeaker(line[kHeaderPlateLetter], line[kHeaderPlateDigit], line[kHeaderLeftLetter], line[kHeaderLeftPose],
                  line[kHeaderRightLetter], line[kHeaderRightPose], icon);
}
// Ends the event: EventState 2, sound 14, cooldown 16, the follow camera.
void EndEvent();

// Loads the heroine's dialogue figure and the orb (mode 0 at start-up).
void LoadDialogueModels(int mode);
// Deletes dialogue model 0 (the heroine figure) or 1 (the orb).
void FreeDialogueModel(int index);
void DrawDialogueModel(int slot);
// Cross-fades the slot's model into its own animation `motion` (slot 0: '(' and ')' are
// motion 0 with their own expression) and shows the expression meshes of the motion.
void SetDialogueMotion(int slot, int motion);
// One frame of the slot's motions and their blend.
void UpdateDialogueModel(int slot);
