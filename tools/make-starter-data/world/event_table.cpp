/*
 * Holds event file 1 as constant data and hands it out as a view of static storage, so callers own
 * nothing.
 */
#include "make-starter-data/world/event_table.h"

namespace {

// Pages belong to the label above them and end at an "fn" header: ind01 runs five pages, ind02
// one.
constexpr EventLineRow kOpening[] = {
    {"ind01", {}},
    {nullptr, {"00yy----", "篝古森駅、東口。夕暮れの通路。", "The station's east exit, at dusk."}},
    {nullptr, {"00--ma--", "ここが、今日から私の町……。", "So this is my town now..."}},
    {nullptr, {"00--t1--", "坂を下りれば通りに出ます。", "Go down the ramp to reach the street."}},
    {nullptr, {"00--t1--", "東は大通り、北は商店街です。", "To the east is Main Street, the mall to the north."}},
    {nullptr, {"fn--ma--", "よし、行ってみよう！", "All right, off I go!"}},
    {"ind02", {}},
    {nullptr, {"fnyy----", "掲示板：北・商店街　東・大通り", "Notice board: North to the mall, east to Main Street"}},
};

constexpr EventFileRow kFiles[] = {
    {1, kOpening},
};

}  // namespace

std::span<const EventFileRow> OpeningEventFiles() { return kFiles; }
