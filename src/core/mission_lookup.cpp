// Mission text lookup for the mission-chest prompt.
#include "core/content_lookups.h"
#include "story/mission_table.h"

namespace {

// Fills the shared LookupResult with the text lines of one mission in the chosen language, or with
// a placeholder and blank lines when the number has no row. Both paths write all four texts and
// the value, so nothing from an earlier lookup remains, and callers must read the result before
// the next lookup replaces it.
constexpr const char* kBlankLine = "　";  // one full-width space
constexpr const char* kPlaceholderLine = "ーーー";
constexpr std::int32_t kMissionValue = 150;
// The chests that speak their own line before the mission.
constexpr std::int32_t kFirstChestMission = 186;
constexpr std::int32_t kLastChestMission = 197;

}  // namespace

void FillMissionInfo(std::int32_t missionNumber, bool english) {
    LookupResult.value = kMissionValue;
    const MissionRow* found = nullptr;
    // The loop runs on after a match, so the last of several rows with one id would win.
    for (const MissionRow& row : MissionRows)
        if (row.id == missionNumber) found = &row;
    if (found == nullptr) {
        LookupResult.text1 = kPlaceholderLine;
        LookupResult.text2 = kBlankLine;
        LookupResult.text3 = kBlankLine;
        LookupResult.text4 = kBlankLine;
        return;
    }
    const auto& texts = english ? found->en : found->jp;
    LookupResult.text4 = texts[0];
    LookupResult.text1 = texts[1];
    LookupResult.text2 = texts[2];
    if (missionNumber >= kFirstChestMission && missionNumber <= kLastChestMission)
        LookupResult.text3 = english ? "If you'd like to open this box...." : "此の箱を開きたくば…";
    else
        LookupResult.text3 = kBlankLine;
}

std::int32_t GetMissionInfo(std::int32_t missionNumber) {
    FillMissionInfo(missionNumber, LookupLanguageIsEnglish());
    return 0;
}
