#pragma once
// The one shared record every content lookup fills; the caller reads it right after the call.
// Each lookup writes only the fields it names; the others keep what the last writer left.
#include <cstdint>
#include <string>

struct LookupRecord {
    std::int32_t value = 0;
    const char* text1 = "";
    const char* text2 = "";
    const char* text3 = "";
    const char* text4 = "";
    const char* text5 = "";
    std::int32_t statA = 0;
    std::int32_t statB = 0;
    std::string areaFilePath;
    std::string eventFilePath;
    // Written by the enemy data lookup.
    std::int32_t enemyExp = 0;
    std::int32_t enemyMoney = 0;   // the money base
    std::int32_t enemyAttack = 0;
    std::int8_t modelScaleClass = 0;
    std::int8_t enemyRace = 0;
};

inline LookupRecord LookupResult;
