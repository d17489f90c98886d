// Affinity letters; every other letter ('0', '-') is byte 0.
#include "combat/affinity_table.h"

constexpr std::array<AffinityLetterRow, kAffinityLetterCount> AffinityLetterRows = {{
    {'f', kAffinityWeak},
    {'j', kAffinityVeryWeak},
    {'h', kAffinityResist},
    {'m', kAffinityNull},
    {'k', kAffinityAbsorb},
    {'c', kAffinityMetal},
}};
