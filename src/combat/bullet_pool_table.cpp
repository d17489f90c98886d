#include "combat/bullet_pool_table.h"

const std::array<GuardReachRow, 11> kGuardReach{{
    {1, 0.6f, 1, 0},
    {4, 2.0f, 0, 0},
    {6, 0.6f, 1, 0},
    {7, 0.6f, 1, 0},
    {15, 2.5f, 0, 1},
    {18, 0.75f, 1, 0},
    {19, 0.6f, 1, 0},
    {31, 5.0f, 0, 1},
    {32, 10.0f, 0, 1},
    {33, 5.0f, 0, 1},
    {34, 10.0f, 0, 1},
}};
