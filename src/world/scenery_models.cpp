// The id-keyed scenery loaders, the prop-set row parser and the maze block wall table.
#include "world/scenery_models.h"

#include <cstddef>
#include <cstring>
#include <span>
#include <string>

#include "platform/kit_model.h"
#include "platform/kit_text.h"
#include "world/area_state.h"
#include "world/prop_set_rows_table.h"
#include "world/scenery_models_table.h"

namespace {

// Swaps scenery models in and out of handle slots, and decodes the digit strings that describe
// prop rows and maze walls. A loader narrows the id to a signed byte and compares it with the
// slot's cached id; on a change it frees the old model, loads the new one from its table and
// stores the id last. Prop-set loaders also refill their table of row data, which
// ParsePropSetTable builds from strings. The maze wall table has no cache and is rebuilt on every
// call.
const SceneryModelEntry* FindEntry(std::span<const SceneryModelEntry> models, std::int8_t id) {
    for (const SceneryModelEntry& e : models) {
        if (e.id == id) return &e;
    }
    return nullptr;
}

// Frees what the slot holds (when its cache entry says it loaded something). Returns the
// entry of the id, or nullptr when the loader has no model for it.
const SceneryModelEntry* FreeSlot(int& handle, std::int8_t heldId,
                                  std::span<const SceneryModelEntry> models, std::int8_t id) {
    if (heldId > 0) DeleteModel(handle);
    // An id without an entry leaves the slot at -1 rather than at the handle just deleted.
    handle = -1;
    return FindEntry(models, id);
}

void LoadIntoSlot(int& handle, const SceneryModelEntry* entry) {
    if (entry == nullptr) return;
    handle = LoadModelFile(entry->path);
    // A scale of zero or less in the table leaves the model at the size it was loaded with.
    if (entry->scale > 0.0f) SetModelScale(handle, Vec3{entry->scale, entry->scale, entry->scale});
}

// The common steps of the plain loaders: same id nothing, else free, load, scale, remember.
void LoadSimpleSlot(int& handle, ModelCacheEntry cacheEntry, std::span<const SceneryModelEntry> models,
                    int id) {
    // Ids must fit -128 to 127 to stay distinct: 200 becomes -56 here.
    const auto key = static_cast<std::int8_t>(id);
    std::int8_t& cache = CachedModelId(cacheEntry);
    if (key == cache) return;
    // FreeSlot runs first, being an argument, so the old model is gone before the new handle is
    // written.
    LoadIntoSlot(handle, FreeSlot(handle, cache, models, key));
    // Stored even when the id has no model, so asking for it again does nothing. It must come
    // after FreeSlot, which needs the old id.
    cache = key;
}

void LoadPropSet(int& handle, ModelCacheEntry cacheEntry, int table,
                 std::span<const SceneryModelEntry> models, int id) {
    const auto key = static_cast<std::int8_t>(id);
    std::int8_t& cache = CachedModelId(cacheEntry);
    if (key == cache) return;
    const SceneryModelEntry* entry = FreeSlot(handle, cache, models, key);
    for (int row = 0; row < kPropRowsParsed; ++row) PropFrameMasks[table][row] = {};
    LoadIntoSlot(handle, entry);
    SetModelRotation(handle, Vec3{0.0f, 0.0f, 0.0f});
    ParsePropSetTable(key, table);
    cache = key;
}

// The first match wins; nullptr tells the parser that the set has no string of its own for this
// row.
const char* FindRowString(int setId, int row) {
    for (std::size_t i = 0; i < PropRowStringCount; ++i) {
        if (PropRowStrings[i].setId == setId && PropRowStrings[i].row == row) {
            return PropRowStrings[i].text;
        }
    }
    return nullptr;
}

// Character `position` (1-based) minus '0'.
int Digit(const char* text, int position) { return text[position - 1] - '0'; }

// Any other character, including the zero byte of a short string, gives 0.
std::int8_t SurfaceTagOf(char c) {
    if (c == 'a') return 1;
    if (c == 'k') return 11;
    return 0;
}

float CullSizeOf(char c) {
    if (c == 'b') return 2000.0f;
    if (c == 'c') return 2001.0f;
    return 500.0f;
}

// Letters map to their place in the alphabet, except n, which gives -13; letters without a case,
// such as e or g, give 0.
float ShapeCodeOf(char c) {
    switch (c) {
    case 'a': return 1.0f;
    case 'b': return 2.0f;
    case 'c': return 3.0f;
    case 'd': return 4.0f;
    case 'f': return 6.0f;
    case 'i': return 9.0f;
    case 'j': return 10.0f;
    case 'k': return 11.0f;
    case 'l': return 12.0f;
    case 'n': return -13.0f;
    default: return 0.0f;
    }
}

// The two digits of the 1-based group `group` of a string of 2-character groups ("10/11/...").
int GroupFlag(const char* text, int group, int digit) {
    // Groups are three characters apart, counting the separator: in "10/11/", group 2 digit 1 is
    // index 4.
    return text[(group - 1) * 3 + digit] - '0';
}

}  // namespace

void LoadFarViewModel(int id) {
    // Set before the cache check, so a repeated id still marks the far view present.
    FarViewPresent = 1;
    const auto key = static_cast<std::int8_t>(id);
    std::int8_t& cache = CachedModelId(ModelCacheEntry::FarView);
    if (key == cache) return;
    const SceneryModelEntry* entry = FreeSlot(AreaModelHandles.farView, cache, FarViewModels, key);
    FarViewFlag = 0;
    LoadIntoSlot(AreaModelHandles.farView, entry);
    if (entry != nullptr && entry->flag == 1) FarViewFlag = 1;
    cache = key;
}

void LoadItemBoxModel(int id) {
    LoadSimpleSlot(AreaModelHandles.itemBox, ModelCacheEntry::ItemBox, ItemBoxModels, id);
}

void LoadPropSetA(int id) {
    // The number after the cache entry picks the set's own table in PropRowInfo and
    // PropFrameMasks; A, B and C use 0, 1 and 2 and so never overwrite each other.
    LoadPropSet(AreaModelHandles.propSetA, ModelCacheEntry::PropSetA, 0, PropSetAModels, id);
}

void LoadPropSetB(int id) {
    LoadPropSet(AreaModelHandles.propSetB, ModelCacheEntry::PropSetB, 1, PropSetBModels, id);
}

void LoadPropSetC(int id) {
    LoadPropSet(AreaModelHandles.propSetC, ModelCacheEntry::PropSetC, 2, PropSetCModels, id);
}

void LoadLargeObjectModel(int id) {
    LoadSimpleSlot(AreaModelHandles.largeObject, ModelCacheEntry::LargeObject, LargeObjectModels, id);
}

void LoadLargeObjectAltModel(int id) {
    LoadSimpleSlot(AreaModelHandles.largeObjectAlt, ModelCacheEntry::LargeObjectAlt, LargeObjectAltModels, id);
}

void LoadBoxModel(int id) {
    const auto key = static_cast<std::int8_t>(id);
    std::int8_t& cache = CachedModelId(ModelCacheEntry::Box);
    if (key == cache) return;
    const SceneryModelEntry* entry = FreeSlot(AreaModelHandles.box, cache, BoxModels, key);
    // Reset on every change of id, so the 100 given to ids 4 and 9 does not carry over to the next
    // box.
    BoxParameter = 8;
    LoadIntoSlot(AreaModelHandles.box, entry);
    if (key == 4 || key == 9) BoxParameter = 100;
    cache = key;
}

void LoadMobModel(int id) { LoadSimpleSlot(AreaModelHandles.mob, ModelCacheEntry::Mob, MobModels, id); }

void LoadSpecialModel(int id) {
    LoadSimpleSlot(AreaModelHandles.special, ModelCacheEntry::Special, SpecialModels, id);
}

void ParsePropSetTable(int setId, int table) {
    if (table < 0 || table >= kPropTables) return;
    PropRowInfoTable& info = PropRowInfo[table];
    const char* current = kDefaultPropRowString;
    for (int row = 0; row < kPropRowsParsed; ++row) {
        // A row without its own string repeats the last one found. With strings for rows 0 and 3
        // only, rows 1 and 2 copy row 0, and row 3's string serves the rest. Rows before the first
        // string use the default.
        if (const char* own = FindRowString(setId, row)) current = own;
        // The row in the game's own encoding, in a zeroed buffer: bytes past the end of a
        // short string read as zero.
        char text[256] = {};
        // The fields sit at fixed byte offsets, so the conversion must come first: a kana is three
        // bytes in UTF-8 but two in Shift-JIS, which would shift what follows it.
        const std::string sjis = Utf8ToSjis(current);
        std::memcpy(text, sjis.data(), sjis.size() < sizeof(text) - 1 ? sjis.size() : sizeof(text) - 1);

        info.surfaceTag[row] = SurfaceTagOf(text[0]);
        info.cullSize[row] = CullSizeOf(text[4]);
        // Digit counts from 1 while text[] counts from 0, so the height is text[5] to text[8], and
        // the shape letter follows at text[9]. "0350" gives 350.
        info.rowHeight[row] = static_cast<float>(1000 * Digit(text, 6) + 100 * Digit(text, 7) +
                                                 10 * Digit(text, 8) + Digit(text, 9));
        info.shapeCode[row] = ShapeCodeOf(text[9]);
        for (int n = 0; n < kPropFrameDigits; ++n) {
            PropFrameMasks[table][row][n] = static_cast<std::uint8_t>(Digit(text, 11 + n));
        }
        info.label[row] = {};
        std::memcpy(info.label[row].data(), text + 50, kPropLabelBytes);
    }
}

void LoadMazeBlockWallTable(int largeObjectId) {
    const MazeWallStrings* layout = &MazeWallLayouts[0];
    for (const MazeWallStrings& m : MazeWallLayouts) {
        // A row with id 0 is skipped, so id 0 or an unknown id keeps the first layout. Without a
        // break, the last matching row wins.
        if (m.largeObjectId != 0 && m.largeObjectId == largeObjectId) layout = &m;
    }
    // Block 0 has no group in the strings and keeps these values: no flags, height 100.
    for (int k = 0; k < 20; ++k) {
        MazeBlockWallTable.flags[k] = {};
        MazeBlockWallTable.height[k] = 100;
    }
    for (int k = 1; k < 20; ++k) {
        auto& flags = MazeBlockWallTable.flags[k];
        flags[0] = static_cast<std::uint8_t>(GroupFlag(layout->flagsOne, k, 0));
        flags[1] = static_cast<std::uint8_t>(GroupFlag(layout->flagsOne, k, 1));
        flags[2] = static_cast<std::uint8_t>(GroupFlag(layout->flagsTwo, k, 0));
        flags[3] = static_cast<std::uint8_t>(GroupFlag(layout->flagsTwo, k, 1));
        // Heights are four digits and a separator, so block 2 starts at index 5: "0100/0250" gives
        // it 250. With 19 blocks read, this string needs at least 94 characters and each flag
        // string 56.
        const char* h = layout->heights + (k - 1) * 5;
        MazeBlockWallTable.height[k] = 1000 * (h[0] - '0') + 100 * (h[1] - '0') +
                                       10 * (h[2] - '0') + (h[3] - '0');
    }
}
