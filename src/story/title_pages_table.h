#pragma once
// The texts of the title, new-game and screen-mode pages.
#include <array>

// A Japanese and an English text; the language byte chooses. Where both are the same text it
// shows in every language. A null text draws nothing.
struct PageTextPair {
    const char* jp;
    const char* en;
};

// Title rows 0-4 (START, LOAD, CONFIG, WINDOW, QUIT), drawn at x 340 from y 372, 40 apart.
extern const std::array<const char*, 5> TitleRowTexts;

// One step of the new-game setup: the heading, the two rows and the notes under them
// (y 500, 520, 540 and 560).
struct NewGameStepRow {
    int step;
    PageTextPair heading;
    PageTextPair row0;
    PageTextPair row1;
    std::array<PageTextPair, 4> notes;
};
// Steps -2 to 2, in order.
extern const std::array<NewGameStepRow, 5> NewGameSteps;

// The choices so far, shown on the left from step 2 on.
extern const std::array<PageTextPair, 2> NewGameEpisodeSummary;     // EpisodeChoice 0, 1
extern const std::array<PageTextPair, 2> NewGameDifficultySummary;  // HardMode 0 (yellow), 1 (red)
extern const std::array<PageTextPair, 2> NewGamePastingSummary;     // manual, automatic

// The screen-mode page: three header lines at x 120 (y 320, 340, 360) and rows 0-3.
extern const std::array<PageTextPair, 3> ScreenModeHeaderTexts;
extern const std::array<PageTextPair, 4> ScreenModeRowTexts;
