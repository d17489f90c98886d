// Stat and skill lookup for the skill-point page.
#include "core/content_lookups.h"
#include "story/skill_table.h"
#include "story/story_state.h"

namespace {

// Turns a skill id into display texts and two numbers, left in the shared LookupResult.
// GetSkillInfo finds the stored level and hands it to FillSkillInfo, which picks the language and
// the text set. Other lookups write to LookupResult too, sound paths among them, so its fields
// must be read before the next one runs.
constexpr const char* kBlankLine = "　";          // one full-width space
constexpr const char* kBlankName = "　　　　";    // the name of an id without a row

const SkillRow* FindSkillRow(std::int32_t id) {
    for (const SkillRow& row : SkillRows)
        if (row.id == id) return &row;
    return nullptr;
}

const SkillTopRow* FindSkillTopRow(std::int32_t id) {
    for (const SkillTopRow& row : SkillTopRows)
        if (row.id == id) return &row;
    return nullptr;
}

}  // namespace

void FillSkillInfo(std::int32_t skillId, bool english, std::int32_t level) {
    const SkillRow* row = FindSkillRow(skillId);
    if (row == nullptr) {
        LookupResult.value = 0;
        LookupResult.statA = 0;
        LookupResult.text1 = kBlankName;
        LookupResult.text2 = kBlankLine;
        LookupResult.text3 = kBlankLine;
        LookupResult.text4 = kBlankLine;
        LookupResult.text5 = kBlankLine;
        return;
    }
    LookupResult.value = row->highestLevel;
    LookupResult.statA = row->learnedFrom;
    const std::array<const char*, 5>* texts = english ? &row->en : &row->jp;
    // At the highest level the top row's texts replace the usual ones: with highestLevel 5, level
    // 4 keeps the usual set and level 5 switches. A skill without a top row keeps its usual texts.
    if (level >= row->highestLevel) {
        if (const SkillTopRow* top = FindSkillTopRow(skillId)) texts = english ? &top->en : &top->jp;
    }
    LookupResult.text1 = (*texts)[0];
    LookupResult.text2 = (*texts)[1];
    LookupResult.text3 = (*texts)[2];
    LookupResult.text4 = (*texts)[3];
    LookupResult.text5 = (*texts)[4];
}

std::int32_t GetSkillInfo(std::int32_t skillId) {
    std::int32_t level = 0;
    if (const SkillRow* row = FindSkillRow(skillId)) {
        // A levelIndex outside SkillLevels leaves the level at 0 instead of reading past the
        // array.
        if (row->levelIndex >= 0 && row->levelIndex < static_cast<std::int32_t>(SkillLevels.size()))
            level = SkillLevels[static_cast<std::size_t>(row->levelIndex)];
    }
    FillSkillInfo(skillId, LookupLanguageIsEnglish(), level);
    return 0;
}
