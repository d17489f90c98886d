/*
 * Declares a fixed table of camera rows, each pairing an eye and target with a goal eye and goal
 * target under one preset number and one base.
 */
#pragma once
// The camera pan presets of the "dam" command.
#include <array>
#include <cstddef>
#include <cstdint>

enum class PanBase : std::uint8_t { Heroine, LastCollectable, LastCameraMarker };

struct PanPresetRow {
    std::int32_t preset;
    PanBase base;
    float eye[3];
    float target[3];
    float goalEye[3];
    float goalTarget[3];
};

inline constexpr std::int32_t kPanPresetSpeed = 20;
inline constexpr std::size_t kPanPresetRowCount = 5;
extern const std::array<PanPresetRow, kPanPresetRowCount> PanPresetRows;
