// Sound effects of the game: base sounds, the on-demand cache, volumes, positional sounds.
#include "core/sound_layer.h"

#include <string>

#include "core/maths.h"
#include "core/settings_state.h"
#include "core/sound_table.h"
#include "heroine/player_state.h"
#include "platform/kit_sound.h"
#include "story/lookup_result.h"

namespace {

// Plays sounds by two routes: base sounds are loaded together and played by number, while
// on-demand ids are resolved to a path, loaded into a small cache and played from there.
// LoadBaseSounds has to run before base sounds can be heard, since their handles start at -1.
// Volumes come from SystemSettings.
char TwoDigitBuffer[3] = {'0', '0', '\0'};
// LookupResult.text1 points into this string after a numbered voice is looked up, so it must
// outlive GetSoundPath; the next numbered voice overwrites it.
std::string ComposedSoundPath;  // the working buffer of the numbered voices' paths

char DigitChar(int d) { return d >= 0 && d <= 9 ? static_cast<char>('0' + d) : 'x'; }

int EffectVolume() { return SoundSettingToVolume(SystemSettings[kSettingSeVolume]); }
int VoiceVolume() { return SoundSettingToVolume(SystemSettings[kSettingVoiceVolume]); }

int FindCachedSlot(int id) {
    for (int slot = 0; slot < kSoundCacheSlots; ++slot) {
        if (SoundCache.age[slot] > 0 && SoundCache.soundId[slot] == id) return slot;
    }
    return -1;
}

}  // namespace

int SoundSettingToVolume(int setting) {
    if (setting <= 0) return 0;
    // Setting 126 gives 252, while 127 gives 254 and is lifted to 255, so the top setting reaches
    // full volume.
    int volume = setting * 2;
    return volume >= 254 ? 255 : volume;
}

void LoadBaseSounds() {
    for (size_t i = 0; i < BaseSoundFiles.size(); ++i) {
        std::string path = std::string(kBaseSoundFolder) + BaseSoundFiles[i];
        BaseSoundHandles[i] = LoadSoundFile(path.c_str(), 3, -1);
    }
}

void PlayBaseSound(int n) {
    if (n < 1 || n > static_cast<int>(BaseSoundHandles.size())) return;
    PlaySoundHandle(BaseSoundHandles[n - 1], kPlayTypeBack, 1);
}

void ApplySeVolume(int setting) {
    int volume = SoundSettingToVolume(setting);
    for (int handle : BaseSoundHandles) SetSoundVolume(volume, handle);
    for (int slot = 0; slot < kSoundCacheSlots; ++slot) {
        // Voices are skipped because they follow their own setting, and free slots because they
        // hold no sound.
        if (SoundCache.age[slot] > 0 && SoundCache.voice[slot] == 0) {
            SetSoundVolume(volume, SoundCache.handle[slot]);
        }
    }
}

void PlaySoundById(int id) {
    int effect = EffectVolume();
    int voice = VoiceVolume();
    if (!IsOnDemandSoundId(id)) return;
    if (FindCachedSlot(id) < 0) {
        LoadCachedSound(id, SystemSettings[kSettingSeVolume], SystemSettings[kSettingVoiceVolume]);
    }
    // Searches again because the load reports no slot. The load comes before the volume check
    // below, so a muted sound still takes a slot and ages the others.
    int slot = FindCachedSlot(id);
    if (slot < 0) return;
    int volume = SoundCache.voice[slot] == 1 ? voice : effect;
    if (volume <= 0) return;
    PlaySoundHandle(SoundCache.handle[slot], kPlayTypeBack, 1);
    // Set on every play, because the setting may have changed since the sound was loaded.
    SetSoundVolume(volume, SoundCache.handle[slot]);
}

void PlaySoundNearPoint(int id, float x, float y, float z, float listenerX, float listenerY,
                        float listenerZ) {
    if (id <= 0) return;
    float distance = 0.0f;
    Distance3D(x, y, z, listenerX, listenerY, listenerZ, distance);
    if (!(distance < kSoundNearDistance)) return;
    if (IsOnDemandSoundId(id)) {
        PlaySoundById(id);
    } else {
        PlayBaseSound(id);
    }
}

void PlaySoundNear(int id, float x, float y, float z) {
    PlaySoundNearPoint(id, x, y, z, PlayerFramePosition.x, PlayerFramePosition.y,
                       PlayerFramePosition.z);
}

const char* TwoDigitText(int n) {
    TwoDigitBuffer[0] = DigitChar(n / 10);
    TwoDigitBuffer[1] = DigitChar(n % 10);
    TwoDigitBuffer[2] = '\0';
    return TwoDigitBuffer;
}

void GetSoundPath(int id, int& voice) {
    // Id 507 becomes 7, then "07" between prefix and suffix. These ids never reach the table
    // search below.
    if (id >= kNumberedVoiceFirst && id <= kNumberedVoiceLast) {
        ComposedSoundPath = kNumberedVoicePrefix;
        ComposedSoundPath += TwoDigitText(id - kNumberedVoiceFirst);
        ComposedSoundPath += kNumberedVoiceSuffix;
        LookupResult.text1 = ComposedSoundPath.c_str();
        voice = 1;
        return;
    }
    for (const SoundIdRow& row : SoundIdTable) {
        if (row.id == id) {
            LookupResult.text1 = row.path;
            voice = row.voice;
            return;
        }
    }
    LookupResult.text1 = kFallbackSoundPath;
    voice = 0;
}

void LoadCachedSound(int id, int effectSetting, int voiceSetting) {
    int voice = 0;
    GetSoundPath(id, voice);
    std::string path = LookupResult.text1;
    int effect = SoundSettingToVolume(effectSetting);
    int voiceVolume = SoundSettingToVolume(voiceSetting);
    for (int slot = 0; slot < kSoundCacheSlots; ++slot) {
        if (SoundCache.age[slot] <= 0) continue;
        SoundCache.age[slot] += 1;
        // Age counts later loads, not plays, so frequent use does not keep a sound cached. A slot
        // starts at 1 and reaches 10 on the ninth later load, where it is evicted. While slots are
        // filled only here, at most nine stay occupied, so the search below finds a free one.
        if (SoundCache.age[slot] > 9) {
            StopSound(SoundCache.handle[slot]);
            DeleteSound(SoundCache.handle[slot]);
            SoundCache.handle[slot] = -1;
            SoundCache.age[slot] = 0;
            SoundCache.soundId[slot] = 0;
            SoundCache.voice[slot] = 0;
        }
    }
    for (int slot = 0; slot < kSoundCacheSlots; ++slot) {
        if (SoundCache.age[slot] != 0) continue;
        SoundCache.age[slot] = 1;
        SoundCache.soundId[slot] = id;
        SoundCache.voice[slot] = static_cast<std::int8_t>(voice);
        SoundCache.handle[slot] = LoadSoundFile(path.c_str(), 3, -1);
        SetSoundVolume(voice == 1 ? voiceVolume : effect, SoundCache.handle[slot]);
        return;
    }
}
