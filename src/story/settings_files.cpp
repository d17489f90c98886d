// The settings files (system data, configuration, developer record) and the whole-file reads
// and writes that they and the save slots share.
#include "story/settings_files.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "core/frame_state.h"
#include "core/popups.h"
#include "core/text_drawing.h"
#include "platform/kit_files.h"

// True says only that the file was read, not that it filled the image. A 10-byte file read into
// the 30-byte system image gives true and leaves bytes 10 to 29 as the caller set them, which is
// why the loaders copy the current state into the image before calling this.
bool ReadWholeFile(const char* path, std::uint8_t* image, std::size_t capacity) {
    if (path == nullptr || image == nullptr) return false;
    // Read into a scratch copy so that the image keeps every byte the file does not hold.
    std::vector<std::uint8_t> scratch(capacity);
    std::size_t bytesRead = 0;
    if (!ReadFileBytes(path, scratch.data(), capacity, &bytesRead)) return false;
    // The smaller of the two counts keeps the copy inside both buffers.
    std::memcpy(image, scratch.data(), std::min(bytesRead, capacity));
    return true;
}

bool WriteWholeFile(const char* path, const std::uint8_t* image, std::size_t count, bool createFolder) {
    if (path == nullptr || image == nullptr) return false;
    // The kit keeps the reason of a failure and says it on standard error.
    return WriteFileBytes(path, image, count, createFolder);
}

namespace {

// The field's own size decides how many bytes are written, and nothing checks the end against N,
// so the layout offsets must leave room: 30 pad options from offset 52 end at byte 81 of the 83.
template <std::size_t N, typename T>
void CopyIntoImage(std::array<std::uint8_t, N>& image, std::size_t offset, const T& field) {
    for (std::size_t i = 0; i < field.size(); ++i) image[offset + i] = static_cast<std::uint8_t>(field[i]);
}

template <std::size_t N, typename T>
void CopyFromImage(const std::array<std::uint8_t, N>& image, std::size_t offset, T& field) {
    for (std::size_t i = 0; i < field.size(); ++i) {
        // Going through int8 restores the sign even where the element type is wider: a stored 0xFF
        // comes back as -1, not 255.
        field[i] = static_cast<typename T::value_type>(static_cast<std::int8_t>(image[offset + i]));
    }
}

void PutInt32(std::uint8_t* at, std::int32_t value) {
    // Shifting an unsigned copy gives the same low-byte-first order on any machine, negatives
    // included: -2 is stored as FE FF FF FF.
    const auto u = static_cast<std::uint32_t>(value);
    at[0] = static_cast<std::uint8_t>(u);
    at[1] = static_cast<std::uint8_t>(u >> 8);
    at[2] = static_cast<std::uint8_t>(u >> 16);
    at[3] = static_cast<std::uint8_t>(u >> 24);
}

std::int32_t GetInt32(const std::uint8_t* at) {
    // Each byte is widened to 32 unsigned bits before its shift, so that a top byte of 0x80 or
    // more does not run into the sign of an int.
    const std::uint32_t u = static_cast<std::uint32_t>(at[0]) | (static_cast<std::uint32_t>(at[1]) << 8) |
                            (static_cast<std::uint32_t>(at[2]) << 16) | (static_cast<std::uint32_t>(at[3]) << 24);
    return static_cast<std::int32_t>(u);
}

// Configuration file layout.
constexpr std::size_t kConfigKeyCodes = 0;     // 19 bytes
// Bytes 19, 51 and 82 belong to no field. ConfigStateIntoImage leaves them alone, so a save writes
// back whatever the last load put there.
constexpr std::size_t kConfigScreenMode = 20;  // 1 byte
constexpr std::size_t kConfigPadAssign = 21;   // 30 bytes
constexpr std::size_t kConfigPadOptions = 52;  // 30 bytes

// Shared by both directions: a save writes this image out, and a load lays it down first so that a
// short file leaves the remaining settings unchanged.
void ConfigStateIntoImage() {
    CopyIntoImage(ConfigFileBuffer, kConfigKeyCodes, KeyCodeTable);
    ConfigFileBuffer[kConfigScreenMode] = static_cast<std::uint8_t>(ScreenModeSetting);
    CopyIntoImage(ConfigFileBuffer, kConfigPadAssign, PadAssignment);
    CopyIntoImage(ConfigFileBuffer, kConfigPadOptions, PadOptions);
}

void DeveloperStateIntoImage() {
    PutInt32(DeveloperRecordBuffer.data(), DeveloperRecordValue);
    DeveloperRecordBuffer[4] = static_cast<std::uint8_t>(DeveloperRecordByte);
    // The three bytes after the value and its byte are zeroed on each build, so nothing read from
    // a file is carried into the next write.
    DeveloperRecordBuffer[5] = DeveloperRecordBuffer[6] = DeveloperRecordBuffer[7] = 0;
}

// The access code: exactly four ASCII digits, optionally surrounded by blanks and line breaks.
void LoadDeveloperAccessCode() {
    // Cleared first, so each early return below means no code. The separate flag is needed because
    // 0000 is a valid code with the value 0.
    DeveloperAccessCodeSet = false;
    DeveloperAccessCode = 0;
    std::string text;
    if (!ReadWholeFileToString(kDeveloperAccessCodePath, text, kMaxTextFileBytes)) return;
    const auto isBlank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
    std::size_t begin = 0, end = text.size();
    while (begin < end && isBlank(text[begin])) ++begin;
    while (end > begin && isBlank(text[end - 1])) --end;
    // Only the ends were trimmed, so "12 34" still counts five characters and is refused here.
    if (end - begin != 4) return;
    std::int32_t code = 0;
    for (std::size_t i = begin; i < end; ++i) {
        if (text[i] < '0' || text[i] > '9') return;
        // "0427" builds up as 0, 4, 42, 427.
        code = code * 10 + (text[i] - '0');
    }
    // Stored only after all four characters passed, so "12x4" leaves no partial code behind.
    DeveloperAccessCode = code;
    DeveloperAccessCodeSet = true;
}

}  // namespace

void ApplySystemSettingsDefaults() {
    for (int i = kSettingFirstVolume; i <= kSettingLastVolume; ++i) SystemSettings[i] = 127;
    // Runs by index, so each setting numbered from the language to the music switch is zeroed, and
    // one inserted between them would be too.
    for (int i = kSettingLanguage; i <= kSettingMusicOff; ++i) SystemSettings[i] = 0;
    for (int i : {kSettingLockOnCamera, kSettingPadCameraX, kSettingPadCameraY, kSettingMainEpisodeClear,
                  kSettingShortEpisodeClear}) {
        SystemSettings[i] = 0;
    }
}

// Entries 0, 13 to 19 and 26 to 28 are not touched and keep their present values.
void ApplyPadAssignmentDefaults() {
    constexpr std::int8_t kFunctions1To8[] = {4, 1, 3, 2, 7, 8, 5, 6};
    for (int f = 1; f <= 8; ++f) PadAssignment[f] = kFunctions1To8[f - 1];
    for (int f = 9; f <= 12; ++f) PadAssignment[f] = 0;
    constexpr std::int8_t kFunctions20To25[] = {20, 21, 22, 23, 11, 12};
    // The tables start at the first function of their range: function 24 takes entry 4, which is
    // 11.
    for (int f = 20; f <= 25; ++f) PadAssignment[f] = kFunctions20To25[f - 20];
    PadAssignment[29] = 0;
    PadOptions[29] = 0;
}

void LoadSystemData() {
    // The image mirrors the state first, so that a short file replaces only what it holds.
    CopyIntoImage(SystemFileBuffer, 0, SystemSettings);
    if (!ReadWholeFile(kSystemDataPath, SystemFileBuffer.data(), SystemFileBuffer.size())) return;
    CopyFromImage(SystemFileBuffer, 0, SystemSettings);
}

bool SaveSystemData() {
    CopyIntoImage(SystemFileBuffer, 0, SystemSettings);
    return WriteWholeFile(kSystemDataPath, SystemFileBuffer.data(), SystemFileBuffer.size(), true);
}

void SaveSystemDataWhenRequested() {
    if (!SystemSettingsSaveRequested) return;
    // Cleared before the write, so a failed write is reported once and not retried until play code
    // asks again.
    SystemSettingsSaveRequested = false;
    NoticeIfNotSaved(SaveSystemData());
}

void DrawCouldNotSave(int x, int y) { DrawShadowTextRedLocalized(x, y, "セーブできませんでした", "Could not save."); }

bool NoticeIfNotSaved(bool written) {
    if (written) return true;
    // The result is still false while a notice is up; only the second notice is held back.
    if (HudNoticesUp(HudNoticeId::NotSaved) > 0) return false;
    SpawnHudNotice(HudNoticeId::NotSaved, 0.0f, 0.0f, 0);
    return false;
}

void LoadConfigData() {
    ConfigStateIntoImage();
    if (!ReadWholeFile(kConfigDataPath, ConfigFileBuffer.data(), ConfigFileBuffer.size())) return;
    CopyFromImage(ConfigFileBuffer, kConfigKeyCodes, KeyCodeTable);
    ScreenModeSetting = static_cast<std::int8_t>(ConfigFileBuffer[kConfigScreenMode]);
    CopyFromImage(ConfigFileBuffer, kConfigPadAssign, PadAssignment);
    CopyFromImage(ConfigFileBuffer, kConfigPadOptions, PadOptions);
}

bool SaveConfigData() {
    ConfigStateIntoImage();
    // No folder is asked for, since this path lies directly in the working folder.
    return WriteWholeFile(kConfigDataPath, ConfigFileBuffer.data(), ConfigFileBuffer.size());
}

void LoadDeveloperRecord() {
    // Read before the record, so a missing record file does not keep the access code from loading.
    LoadDeveloperAccessCode();
    DeveloperRecordRead = false;
    DeveloperStateIntoImage();
    if (!ReadWholeFile(kDeveloperRecordReadPath, DeveloperRecordBuffer.data(), DeveloperRecordBuffer.size())) {
        return;
    }
    // Set for a short file as well: one of four bytes supplies the value, while the byte after it
    // keeps its present state through the image.
    DeveloperRecordRead = true;
    DeveloperRecordValue = GetInt32(DeveloperRecordBuffer.data());
    DeveloperRecordByte = static_cast<std::int8_t>(DeveloperRecordBuffer[4]);
}

bool SaveDeveloperRecord(int which) {
    const char* path = which == 0 ? kDeveloperRecordUserPath : which == 1 ? kDeveloperRecordDevPath : nullptr;
    if (path == nullptr) return false;
    DeveloperStateIntoImage();
    return WriteWholeFile(path, DeveloperRecordBuffer.data(), DeveloperRecordBuffer.size(), /*createFolder=*/true);
}

// Writes the same path that LoadDeveloperRecord reads, unlike SaveDeveloperRecord, whose two files
// are not read back here.
bool SaveStartupDeveloperRecord() {
    DeveloperStateIntoImage();
    return WriteWholeFile(kDeveloperRecordReadPath, DeveloperRecordBuffer.data(), DeveloperRecordBuffer.size(),
                          /*createFolder=*/true);
}

bool SaveDeveloperAccessCode(std::int32_t code) {
    // This range keeps the text at exactly four digits, the only length LoadDeveloperAccessCode
    // accepts.
    if (code < 0 || code > 9999) return false;
    char text[8];
    std::snprintf(text, sizeof text, "%04d\n", static_cast<int>(code));
    // Five bytes are the digits and the line break without the terminating zero: 42 is written as
    // 0042 and a break, which the loader trims.
    return WriteWholeFile(kDeveloperAccessCodePath, reinterpret_cast<const std::uint8_t*>(text), 5,
                          /*createFolder=*/true);
}

void ResetSettingsFiles() {
    ResetSettingsState();
    SystemFileBuffer = {};
    // Clearing this image also drops the bytes outside the fields, which would otherwise reach the
    // next saved configuration.
    ConfigFileBuffer = {};
    DeveloperRecordBuffer = {};
    ForgetSaidWriteFailures();
}
