// The fixed wall rules of the derived-map rebuild.
#include "devtools/derived_map_rebuild_table.h"

#include <climits>

namespace {
// Rules that BuildFixedWalls tests against the kind of each tile and the current large-object id;
// these constants build id ranges that match everything or nothing. Cell masks differ by turn, and
// a mask of 0 sets no wall. For instance, kinds 1 to 3 with id 1 get 100 in Q00 and Q01 at turn 0,
// and in the opposite half at turn 2.
constexpr std::int32_t kAny0 = INT_MIN, kAny1 = INT_MAX;
constexpr std::int32_t kNo0 = 1, kNo1 = 0;  // an empty second range
}  // namespace

// clang-format off
const FixedWallRule kFixedWallRules[kFixedWallRuleCount] = {
    {10, 10,    kAny0, kAny1, kNo0, kNo1,  kQAll, kQAll, kQAll, 10000},
    {111, 111,  kAny0, kAny1, kNo0, kNo1,  kQAll, kQAll, kQAll, 10000},
    {1, 3,      1, 1,         kNo0, kNo1,  kQ00 | kQ01, kQ10 | kQ11, 0, 100},
    {4, 4,      1, 1,         kNo0, kNo1,  kQ00, kQ00, kQ00, 100},
    {4, 4,      3, 3,         kNo0, kNo1,  kQ00, kQ11, 0, 100},
    {6, 6,      1, 1,         3, 3,        kQAll, kQAll, kQAll, 100},
    {6, 6,      2, 2,         4, 4,        kQ00, kQ11, 0, 100},
    {5, 5,      4, 4,         kNo0, kNo1,  kQAll, kQAll, kQAll, 100},
    {3, 3,      4, 4,         kNo0, kNo1,  kQ10 | kQ11, kQ00 | kQ01, 0, 100},
    {7, 8,      kAny0, 99,    kNo0, kNo1,  kQAll, kQAll, kQAll, 25},
};
// clang-format on
