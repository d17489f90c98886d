// A save slot file: the title's load page lists it and loads it as a decide on the slot does
// (the costume included), the game plays a few frames there, the pause pages that show what was
// loaded are drawn, and the game saves into another slot.
#include <cstddef>
#include <cstdint>

#include "core/frame_state.h"
#include "fuzz/harness.h"
#include "platform/kit.h"
#include "story/pages.h"
#include "story/save_load_pages.h"
#include "story/save_slots.h"
#include "story/skill_pages.h"
#include "story/story_state.h"

namespace {

// The pages of the pause menu that show the loaded record: its counters, decks, equipment,
// skills, items and the enemies fought.
constexpr PageId kRecordPages[] = {PageId::PauseMenu, PageId::DeckView,   PageId::Equipment,
                                   PageId::SkillPoints, PageId::ItemUse, PageId::EnemyLibrary};

void ShowRecordPage(PageId page) {
    PageOpen = 1;
    ShowPage(page);
    PageStep = 0;
    PageCursor = 0;
    PageAuxA = 0;
    PageAuxB = 0;
    SkillLevelsBackup = SkillLevels;
    InputCooldown = 0;
    FuzzFrame();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    FuzzStartKit();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzRemoveFile("save/data02.svd");
    FuzzWriteFile("save/data01.svd", data, size);
    FuzzStartGame();
    // The title's load page on slot 1: its list reads every slot, and a decide loads it.
    FuzzEnterPlay();
    CurrentSaveSlot = 0;
    OpenSaveLoadPage(PageNumber(PageId::LoadFromTitle));
    FuzzFrame();
    InputCooldown = 0;
    FuzzTap(KeyZ);
    if (PageOpen != 0) return 0;  // an empty slot: the page stays
    FuzzFrames(2);
    FuzzTap(KeyRight);
    FuzzTap(KeyZ);
    for (const PageId page : kRecordPages) ShowRecordPage(page);
    PageOpen = 0;
    CurrentSaveSlot = 1;
    SaveGameToSlot();
    return 0;
}
