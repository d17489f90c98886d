#pragma once
// The pages that stand before play: the title (page 60), the new-game setup (61) and the
// screen mode (63). The page driver runs one of them per frame.

// Title: START, LOAD, CONFIG, WINDOW, QUIT on PageCursor 0-4.
void UpdateTitlePage();
// New-game setup: PageStep -2 language, -1 episode, 0 difficulty, 1 card pasting, 2 confirm;
// reaching step 3 on "Go" starts the game in the same frame.
void UpdateNewGamePage();
// Screen mode: rows 0-2 write ScreenModeSetting and the configuration file, row 3 returns.
void UpdateScreenModePage();

// The new game that the setup confirmed: the fresh play state, the chosen episode's starting
// room entered at once, the page closed and play started.
void StartConfiguredNewGame();
