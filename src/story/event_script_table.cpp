// The camera pan presets of the "dam" command.
#include "story/event_script_table.h"

// Preset numbers have gaps, so a row has to be matched by its preset field, not by its index. More
// rows than kPanPresetRowCount fail to compile, and fewer leave zeroed rows with preset 0 and base
// Heroine.
const std::array<PanPresetRow, kPanPresetRowCount> PanPresetRows{{
    {1, PanBase::Heroine, {-500.0f, 750.0f, -1000.0f}, {0.0f, 200.0f, 0.0f}, {500.0f, 500.0f, -500.0f}, {0.0f, 200.0f, 0.0f}},
    {2, PanBase::Heroine, {0.0f, 250.0f, 250.0f}, {0.0f, 250.0f, -250.0f}, {0.0f, 25.0f, 250.0f}, {0.0f, 25.0f, -250.0f}},
    {5, PanBase::Heroine, {0.0f, 250.0f, 250.0f}, {0.0f, 250.0f, -250.0f}, {0.0f, 280.0f, 400.0f}, {0.0f, 280.0f, -400.0f}},
    {9, PanBase::LastCollectable, {-1.0f, 255.0f, -300.0f}, {0.0f, 25.0f, 0.0f}, {-1.0f, 45.0f, -300.0f}, {0.0f, 5.0f, 0.0f}},
    {22, PanBase::LastCameraMarker, {-200.0f, 255.0f, -300.0f}, {0.0f, 25.0f, 0.0f}, {-200.0f, 45.0f, -300.0f}, {0.0f, 5.0f, 0.0f}},
}};
