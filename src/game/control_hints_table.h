#pragma once
// The control hints shown in the first rooms and the tutorial area.
#include <array>

struct ControlHintRow {
    const char* jp;
    const char* en;      // nullptr: Japanese only
    const char* second;  // a second Japanese line, nullptr when none
};

// Area 1 rooms 0 and 10, area 30: positions 1 to 4 (localized, at (224, 24)).
extern const std::array<ControlHintRow, 4> FieldControlHints;
// The tutorial area 200, rooms 0 to 5 (Japanese only, at (200, 40), second line at (200, 72)).
extern const std::array<ControlHintRow, 10> TutorialHintsRoom0;
extern const std::array<ControlHintRow, 5> TutorialHintsRoom1;
extern const std::array<ControlHintRow, 7> TutorialHintsRoom2;
extern const std::array<ControlHintRow, 4> TutorialHintsRoom3;
extern const std::array<ControlHintRow, 3> TutorialHintsRoom4;
extern const std::array<ControlHintRow, 2> TutorialHintsRoom5;
