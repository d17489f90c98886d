#pragma once
// The opening of every enemy and boss skill: what its start sets, shows and plays, and which
// slot values its emissions wait for. The emissions themselves are in boss_skills.cpp.
#include <array>
#include <cstdint>

// How the start shows the skill's name.
enum class SkillBanner : std::uint8_t {
    None,           // no banner, or one that the skill's own code chooses
    Notice,         // LookupResult.text1, ShowNoticeBanner (both languages)
    Localized,      // text1 / text2, ShowNoticeBannerLocalized
    CentreIfIdle,   // BannerTimer 90 and BannerTextJp, only while BannerTimer is 0
};

// Which slot values the emissions need.
enum class SkillGate : std::uint8_t {
    Timers,        // run on their timers alone
    Active,        // namedAttackActive above 0
    ActiveUsed,    // namedAttackActive above 0 and attackUsed 1
};

struct BossSkillRow {
    std::int32_t id;
    std::int8_t namedAttackActive;  // 0 leaves it as it is
    std::int32_t skillTimer;        // 0 leaves it as it is
    SkillBanner banner;
    const char* textJp;
    const char* textEn;
    std::int32_t particle;  // 0 none
    float particleRise;     // added to the call's y
    std::int32_t baseSound;        // played at once, 0 none
    std::int32_t soundId;          // played at once, 0 none
    std::int32_t soundEffectRequest;  // end of frame, 0 none
    std::int32_t soundIdRequest;      // end of frame, 0 none
    SkillGate gate;
    std::uint8_t stopsWhenPulled;
};

inline constexpr int kBossSkillRowCount = 41;
extern const std::array<BossSkillRow, kBossSkillRowCount> BossSkillRows;

// The row of `id`, or nullptr.
const BossSkillRow* FindBossSkillRow(std::int32_t id);
