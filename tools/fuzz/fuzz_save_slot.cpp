// A save slot file: the slot list reads it, the game continues from it and plays a few frames,
// then saves into another slot.
#include <cstddef>
#include <cstdint>

#include "core/frame_state.h"
#include "fuzz/harness.h"
#include "platform/kit.h"
#include "story/pages.h"
#include "story/save_load_pages.h"
#include "story/save_slots.h"
#include "story/story_state.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    FuzzStartKit();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzRemoveFile("save/data02.svd");
    FuzzWriteFile("save/data01.svd", data, size);
    FuzzStartGame();
    // The slot list of the title's load page.
    LoadSaveSlotSummaries();
    PageOpen = 1;
    ShowPage(PageId::LoadFromTitle);
    FuzzFrame();
    // Continue from the slot, play, and save what was loaded.
    FuzzEnterPlay();
    CurrentSaveSlot = 0;
    if (ContinueFromSlot()) {
        FuzzFrames(2);
        FuzzTap(KeyRight);
        FuzzTap(KeyZ);
        CurrentSaveSlot = 1;
        SaveGameToSlot();
    }
    return 0;
}
