#pragma once
// Sound effects of the game: the 59 resident base sounds and the ten-slot cache of the sounds
// loaded on demand by id, with their volumes from the system settings.
#include <array>
#include <cstdint>

#include "core/sound_ids.h"

// Base sound n (1 to 59) is entry n - 1; -1 where the file could not be loaded.
inline std::array<int, 59> BaseSoundHandles = [] {
    std::array<int, 59> handles{};
    handles.fill(-1);
    return handles;
}();

inline constexpr int kSoundCacheSlots = 10;
struct SoundCacheArrays {
    std::array<int, kSoundCacheSlots> handle{-1, -1, -1, -1, -1, -1, -1, -1, -1, -1};
    std::array<std::int32_t, kSoundCacheSlots> soundId{};  // 0: none
    std::array<std::int32_t, kSoundCacheSlots> age{};      // 0: free, 1 on the load, +1 per later load
    std::array<std::int8_t, kSoundCacheSlots> voice{};     // 1: played at the voice volume
};
inline SoundCacheArrays SoundCache;

// Farthest a positional sound is heard from the heroine (exclusive).
inline constexpr float kSoundNearDistance = 8000.0f;

// A volume setting (0 to 127) as a playback volume (0 to 255): 0 when v <= 0, else 2v, and 255
// once 2v reaches 254.
int SoundSettingToVolume(int setting);

// Loads the 59 base sounds with three voices each.
void LoadBaseSounds();
// Plays base sound n (1 to 59) at once; other numbers do nothing.
void PlayBaseSound(int n);
inline void PlayBaseSound(BaseSoundId sound) { PlayBaseSound(SoundNumber(sound)); }
// Applies the effect setting to the base sounds and to the cached sounds that are not voices.
void ApplySeVolume(int setting);
// Plays an on-demand sound (100 and up), loading it into the cache when it is not there.
void PlaySoundById(int id);
inline void PlaySoundById(SoundId sound) { PlaySoundById(SoundNumber(sound)); }
// Plays a sound only when (x, y, z) lies closer than 8000 units to the heroine: ids of 100 and up
// as PlaySoundById, 1 to 99 as PlayBaseSound, others nothing.
void PlaySoundNear(int id, float x, float y, float z);
inline void PlaySoundNear(BaseSoundId sound, float x, float y, float z) { PlaySoundNear(SoundNumber(sound), x, y, z); }
inline void PlaySoundNear(SoundId sound, float x, float y, float z) { PlaySoundNear(SoundNumber(sound), x, y, z); }
// The same, heard from the given point.
void PlaySoundNearPoint(int id, float x, float y, float z, float listenerX, float listenerY,
                        float listenerZ);
// The path of an on-demand id into LookupResult.text1, and whether it uses the voice volume.
void GetSoundPath(int id, int& voice);
// The two characters of n (tens, ones; "x" for a digit outside 0-9). The text lives in a shared
// buffer until the next call: copy it at once.
const char* TwoDigitText(int n);
// The cache loader: ages the slots, evicts the ones past 9, loads id into the first free slot.
void LoadCachedSound(int id, int effectSetting, int voiceSetting);
