#pragma once
// The sound files: the 59 base sounds and the on-demand sounds by id.
#include <array>
#include <cstdint>

// The folder of the base sounds; base sound n is BaseSoundFiles[n - 1] inside it.
inline constexpr const char* kBaseSoundFolder = ".\\wave\\kihon\\";
extern const std::array<const char*, 59> BaseSoundFiles;

struct SoundIdRow {
    std::int32_t id;
    const char* path;
    std::int8_t voice;  // 1: played at the voice volume, 0: at the effect volume
};
extern const std::array<SoundIdRow, 71> SoundIdTable;

// The numbered voices 500 to 599: prefix, the id minus 500 as two digits, suffix; voice volume.
inline constexpr std::int32_t kNumberedVoiceFirst = 500;
inline constexpr std::int32_t kNumberedVoiceLast = 599;
inline constexpr const char* kNumberedVoicePrefix = ".\\wave\\enemyb\\meriru-";
inline constexpr const char* kNumberedVoiceSuffix = ".wav";
// What an id without a row plays, at the effect volume.
inline constexpr const char* kFallbackSoundPath = ".\\wave\\kihon\\reonn00.wav";
