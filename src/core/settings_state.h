#pragma once
// The system settings block and the developer record's values, read by every part of the
// game. The files that hold them are read and written by story/settings_files.h, which also
// resets the file images; ResetSettingsState puts everything here back to its program-start
// value.
#include <array>
#include <cstdint>

// 29 signed bytes, each named below; the bytes without a name are reserved.
inline std::array<std::int8_t, 29> SystemSettings{};

// Byte numbers of SystemSettings.
inline constexpr int kSettingLanguage = 3;           // a LanguageId
inline constexpr int kSettingAutoPaste = 5;          // 1 cards pasted by chance on melee hits
inline constexpr int kSettingLastSaveSlot = 7;       // 0-31
inline constexpr int kSettingShadowType = 8;         // 0 normal, 1 characters only, 2 off
inline constexpr int kSettingMusicOff = 9;           // 1 music off
inline constexpr int kSettingFirstVolume = 10;       // bytes 10-14 are volumes (0-127)
inline constexpr int kSettingSeVolume = 11;          // sound effects
inline constexpr int kSettingVoiceVolume = 14;       // voices
inline constexpr int kSettingLastVolume = kSettingVoiceVolume;
inline constexpr int kSettingLockOnCamera = 21;      // 1 the camera does not turn to the locked enemy
inline constexpr int kSettingPadCameraX = 22;        // 1 pad camera x reversed
inline constexpr int kSettingPadCameraY = 23;        // 1 pad camera y reversed
inline constexpr int kSettingMainEpisodeClear = 25;  // 1 or more: the main episode's star
inline constexpr int kSettingShortEpisodeClear = 26; // 1 or more: the short episode's star

// The values of the language byte; any value other than English reads as Japanese.
enum class LanguageId : std::int8_t {
    Japanese = 0,
    English = 1,
};
inline constexpr std::int8_t LanguageNumber(LanguageId language) { return static_cast<std::int8_t>(language); }
inline void SetLanguage(LanguageId language) { SystemSettings[kSettingLanguage] = LanguageNumber(language); }

// The language byte says English (any other value is Japanese).
inline bool LookupLanguageIsEnglish() {
    return SystemSettings[kSettingLanguage] == LanguageNumber(LanguageId::English);
}

// Set by play code that changed SystemSettings and wants the change kept (the episode-clear
// mark); the play step writes the system settings file in the same frame and clears it.
inline bool SystemSettingsSaveRequested = false;

// The developer record read at start-up; developer mode is on while the value equals the
// configured access code.
inline std::int32_t DeveloperRecordValue = 0;
inline std::int8_t DeveloperRecordByte = 0;
inline bool DeveloperRecordRead = false;  // the record file was opened at start-up
inline std::int32_t DeveloperAccessCode = 0;
inline bool DeveloperAccessCodeSet = false;

// True while developer mode is on: an access code is configured, the record file was read
// and its value matches the code (a missing record never turns it on, whatever the code).
inline bool IsDeveloperMode() {
    return DeveloperAccessCodeSet && DeveloperRecordRead && DeveloperRecordValue == DeveloperAccessCode;
}

inline void ResetSettingsState() {
    SystemSettings = {};
    SystemSettingsSaveRequested = false;
    DeveloperRecordValue = 0;
    DeveloperRecordByte = 0;
    DeveloperRecordRead = false;
    DeveloperAccessCode = 0;
    DeveloperAccessCodeSet = false;
}
