#pragma once
// The files of the system settings block, the configuration and the developer record (the
// values themselves are in core/settings_state.h).
//
// Each file is a raw little-endian image of fixed size with no header. A read fills the
// file's image and the state is copied out of it field by field; a write copies the state
// into the image and writes the image whole. A missing file leaves the state as it was; a
// short file replaces only the bytes it holds; a file that cannot be written whole keeps what it
// held, and the writer gives false (the kit says why on standard error).
#include <array>
#include <cstddef>
#include <cstdint>

#include "core/settings_state.h"

// File paths, as the game writes them.
inline constexpr const char* kSystemDataPath = ".\\save\\systemdata.svd";
inline constexpr const char* kConfigDataPath = ".\\configdata.svd";
inline constexpr const char* kDeveloperRecordReadPath = ".\\voviva\\rdata.svd";
inline constexpr const char* kDeveloperRecordUserPath = ".\\voviva\\rdata_us.svd";
inline constexpr const char* kDeveloperRecordDevPath = ".\\voviva\\rdata_my.svd";
// The developer access code: four ASCII digits in this text file of the game folder (play only
// reads it; the developer-mode command makes it for a game folder that has none).
inline constexpr const char* kDeveloperAccessCodePath = ".\\voviva\\devcode.txt";

// File images, alive for the whole run.
inline constexpr std::size_t kSystemFileBytes = 30;
inline constexpr std::size_t kConfigFileBytes = 83;
inline constexpr std::size_t kDeveloperRecordBytes = 8;
inline std::array<std::uint8_t, kSystemFileBytes> SystemFileBuffer{};
inline std::array<std::uint8_t, kConfigFileBytes> ConfigFileBuffer{};
inline std::array<std::uint8_t, kDeveloperRecordBytes> DeveloperRecordBuffer{};

// Opens an existing file and reads at most capacity bytes from its start into image; true
// when the file was opened. A shorter file replaces only its own length; a missing one
// leaves the image unchanged.
bool ReadWholeFile(const char* path, std::uint8_t* image, std::size_t capacity);
// Replaces the file by count bytes of image without ever leaving it torn (the kit's
// WriteFileBytes: a temporary file in the file's own folder, flushed, then renamed over it);
// false when the file cannot be written whole, which the kit says on standard error with the
// real path and the reason (LastWriteFailure keeps it), once until that file is written again.
// On failure the file keeps what it held. With createFolder a missing folder of the file is
// created first.
bool WriteWholeFile(const char* path, const std::uint8_t* image, std::size_t count, bool createFolder = false);

// Start-up defaults: volumes 127, language Japanese, auto-paste off, slot 0, music on,
// camera options and clear marks 0 (other bytes keep their values).
void ApplySystemSettingsDefaults();
// Start-up defaults of PadAssignment (functions 1-8, 9-12, 20-25, 29) and the pad type.
void ApplyPadAssignmentDefaults();

// The three writers below replace their file with WriteWholeFile and give its result; the
// folders of the system data (save\) and of the developer records (voviva\) are created when
// they are missing.
void LoadSystemData();
bool SaveSystemData();
// SaveSystemData when play code asked for it (SystemSettingsSaveRequested), which is cleared;
// the play step calls it after the character's frame. A failed write raises the notice.
void SaveSystemDataWhenRequested();
void LoadConfigData();
bool SaveConfigData();
// Reads the developer record and the developer access code.
void LoadDeveloperRecord();
// Writes the record to rdata_us.svd (which 0) or rdata_my.svd (which 1); any other value
// writes nothing. Returns the write's result, false for nothing written.
bool SaveDeveloperRecord(int which);
// The two files the developer-mode command (kelvane --developer-mode on|off) writes, and play
// never: the record start-up reads (rdata.svd, in the save folder) from DeveloperRecordValue and
// DeveloperRecordByte, and the access code (four digits and a line break, 0 to 9999, in the
// game folder). Each gives the write's result; their folders are made when missing.
bool SaveStartupDeveloperRecord();
bool SaveDeveloperAccessCode(std::int32_t code);

// How a failed write of the settings, the configuration or the developer record reaches the
// player, in the game's words "セーブできませんでした" / "Could not save." (the change holds
// for this run either way):
// - a page that stays open (configuration, pad assignment, screen mode) shows it on itself
//   while SettingsWriteFailedNotice is 1; a write that works and leaving the page clear it;
// - where the page closes or play goes on (a new game, a save or load, leaving the pad page,
//   a setting the play step wrote, the developer panel's record buttons), NoticeIfNotSaved
//   raises the HUD notice HudNoticeId::NotSaved, which rises from the middle of the screen for
//   two seconds.
inline std::int8_t SettingsWriteFailedNotice = 0;
// Raises the notice when written is false (once: not while one is still up); gives written.
bool NoticeIfNotSaved(bool written);
// The line a page shows for a write that failed, in red at (x, y).
void DrawCouldNotSave(int x, int y);

// Puts the settings, the configuration images and the developer record back to their
// program-start values (all zero, no access code; every failed write is said again).
void ResetSettingsFiles();
