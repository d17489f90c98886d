#pragma once
// The one shared record every content lookup fills; the caller reads it right after the call.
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
};

inline LookupRecord LookupResult;
