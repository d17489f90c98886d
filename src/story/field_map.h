#pragma once
// The field-map page (50): the world map on which the player picks where to go next. Which
// spots show depends on the story progress; choosing one writes the destination room and the
// arrival and requests the room change.
#include <array>
#include <cstdint>

inline constexpr int kFieldMapSpotCount = 22;
// The spots of this frame's map, rebuilt from nothing every frame.
struct FieldMapSpotArrays {
    std::array<std::uint8_t, kFieldMapSpotCount> mark{};   // 0 hidden, 1 or 2 the marker style
    std::array<std::uint8_t, kFieldMapSpotCount> badge{};  // 0 none, 1 or 2 an attention mark
    std::array<std::int32_t, kFieldMapSpotCount> x{};
    std::array<std::int32_t, kFieldMapSpotCount> y{};
};
inline FieldMapSpotArrays FieldMapSpots;

// The page code (1 or 2) and the screen position of a field-map spot; any other spot leaves
// the three outputs unchanged.
void GetFieldMapSpot(int spot, int& pageCode, int& x, int& y);

// Page 50, once a frame.
void UpdateFieldMapPage();
// Clears every spot, then shows the spots of the current FieldMapVariant at the current story
// progress with their attention badges (the page's layout step).
void LayOutFieldMapSpots();
