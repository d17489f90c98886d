// The event files of area 30: 300 the village road (the opening, the elder, the notice) and
// 301 the forest path (where the field map opens).
#include "make-starter-data/world/event_table.h"

namespace {

// Holds the dialogue of area 30 as tables of rows. A row with an ind label opens a scene, and the
// rows after it are its lines in Japanese and English, down to the one whose code starts with fn.
// The Story objects of the village rooms pick a scene by file and scene number, so 300 with 2
// plays ind02.
constexpr EventLineRow kVillageRoad[] = {
    {"ind01", {}},
    {nullptr, {"00yy----", "時葉村、古森街道。夕暮れ。", "Evening on Komori street, Tokiha village."}},
    {nullptr, {"00--ma--", "静かな村……でも、空気が重い。", "A quiet village... but the air is heavy."}},
    {nullptr, {"00--t1--", "北の森を抜けると横丁があります。", "Through the woods to the north is the alley."}},
    {nullptr, {"00--t1--", "古い物たちが騒いでいるようです。", "The old things there are restless."}},
    {nullptr, {"fn--ma--", "村の人にも話を聞いてみよう。", "I'll ask the villagers, too."}},
    {"ind02", {}},
    {nullptr, {"00x7----", "森の先の付喪横丁に、物の怪が出るそうな。", "They say spirits roam Tsukumo alley, past the woods."}},
    {nullptr, {"fnx7----", "北の分かれ道から森へ入るのじゃ。", "Take the north fork into the woods."}},
    {"ind03", {}},
    {nullptr, {"fnv3----", "北・古森の森　東・田んぼ道", "North: Komori woods  East: field road"}},
};

// Plays at progress 10 to 19 and moves it to 20, the value that also opens the village road's own
// exit to the field map.
constexpr EventLineRow kForestPath[] = {
    {"ind01", {}},
    {nullptr, {"00yy----", "森が開け、遠くに横丁の灯が見える。", "The woods open up; far off, the alley's lanterns glow."}},
    {nullptr, {"00--t2--", "地図を使えば横丁まで行けますよ。", "The map will take us to the alley."}},
    {nullptr, {"fn--ma--", "道しるべの先で地図を開こう。", "I'll open the map past the signpost."}},
};

constexpr EventFileRow kFiles[] = {
    {300, kVillageRoad},
    {301, kForestPath},
};

}  // namespace

std::span<const EventFileRow> VillageEventFiles() { return kFiles; }
