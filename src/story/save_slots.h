#pragma once
// The 32 save slots: ".\save\data01.svd" to ".\save\data32.svd", 2092 bytes each, a raw
// little-endian record with no header. The record is built field by field in SaveFileBuffer
// and written whole; a read fills SaveFileBuffer and the play state is copied out of it.
//
// A save never destroys the slot it replaces: the record goes to a temporary file in the same
// folder, which is renamed over the slot only once it is written whole. A slot file that is
// missing or shorter than a record counts as empty: nothing of it is loaded and the image
// holds zeros (level 0). So does a record that names no room the game can enter (an area
// outside 0..9999 or a room outside -9999..9999, what an exit can hold; a room without a
// definition row loads and is entered as an exit enters it), has a level below 1, or a position that is not a number or lies a
// million units or more from the origin: the slot list shows it empty and it cannot be
// loaded. Of a record that loads, values that select table rows are checked (an unknown card,
// equipment or style is an empty entry) and counters and gauges are clamped to what play can
// reach: HP 1..max HP (max HP 1..9999), level up to 50, money 0..999,999, experience, skill
// levels and item counts 0 and up, skill points 0..999, fragments 0..100, the Arousal gauge
// 0..100; camera angles that are not numbers are 0.
#include <array>
#include <cstddef>
#include <cstdint>

inline constexpr std::size_t kSaveSlotBytes = 2092;

// The record image shared by the writer, the loader and the summary scan. After a load it
// holds the loaded record (the load page takes the costume byte from it), after a save the
// saved one, after a summary scan the last slot read (zeros when that slot was empty).
inline std::array<std::uint8_t, kSaveSlotBytes> SaveFileBuffer{};
// Record offset of the costume variant, which the loader leaves to the load page.
inline constexpr std::size_t kSaveCostumeOffset = 738;

// The arrival facing code read from the last loaded record (DirectionCode; 0 keeps her
// facing). ContinueFromSlot hands it to ArrivalRecord.
inline std::int8_t SaveArrivalFacing = 0;

// Belongs to the heroine's shared state (cleared by the new-game reset; nothing reads it yet).
inline std::int8_t JumpStartFlag = 0;

// The slot file of slot 0-31 (".\save\dataNN.svd", NN = slot + 1), or nullptr for any other
// slot. Valid until the next call.
const char* SaveSlotPath(int slot);

// Writes the play state into the file of CurrentSaveSlot, creating the save folder when it is
// missing. True when the slot file now holds the new record; false when it could not be written
// (full disk, a name taken, slot out of range), in which case the slot's previous file is left as
// it was, and the kit says on standard error which file and why (a slot out of range has no file
// and nothing is said).
bool SaveGameToSlot();
// SaveGameToSlot with the thumbnail captured last (CaptureSaveThumbnail) as the slot's picture.
// True when the slot file holds the new record (its picture may still have failed, and then
// the slot has none).
bool SaveGameWithThumbnail();
// Restores the play state from the file of CurrentSaveSlot and clears the transient state.
// False, with the play state untouched, when the slot is empty (missing or short file, slot
// out of range).
bool LoadGameFromSlot();
// LoadGameFromSlot and everything needed to resume play there at the end of the frame
// (room change request, curtain, arrival at the saved position). False, and nothing changed,
// when the slot could not be loaded.
bool ContinueFromSlot();
// Fills SaveSlotSummaries for all 32 slots; an empty slot (see above) gives level 0 and zeros
// in its other entries.
void LoadSaveSlotSummaries();

// Puts the image and the scratch values here back to their program-start values.
void ResetSaveSlots();
