// The event files of area 31: 310 the entrance, 311 the end of the endless street, 312 the
// first block's square (the lantern keeper, the broken seal), 313 the second block, 317 the
// warehouse, 318 the courtyard, 320 the endless street's sign, 321 the onmyoji (speaker y0,
// Yoya with her figure), 322 the banquet hall, 323 the fourth block.
#include "make-starter-data/world/event_table.h"

namespace {

// Holds the dialogue of the quarter, one table per event file, gathered in a list that pairs each
// table with its number. Scenes start at an ind label and end at the line whose code starts with
// fn. The Story objects of area 31 choose the scene and the progress range it plays in, so
// renumbering a label here means changing the object that names it. This entrance scene moves
// progress from 20 to 21, where the lantern keeper's errand begins.
constexpr EventLineRow kEntrance[] = {
    {"ind01", {}},
    {nullptr, {"00yy----", "付喪横丁。提灯が揺れている。", "Tsukumo alley. Lanterns sway overhead."}},
    {nullptr, {"00--t1--", "一丁目の中央に提灯屋がいます。", "The lantern keeper is at 1 Chome Center."}},
    {nullptr, {"fn--ma--", "まずは話を聞きに行こう。", "Let's go and talk to her first."}},
};

// Plays from 26, not 27, because the courtyard's north gate lets her reach the street without
// beating the oni; either way progress becomes 30.
constexpr EventLineRow kStreetEnd[] = {
    {"ind01", {}},
    {nullptr, {"00yy----", "同じ通りが、ついに途切れた。", "At last the endless street comes to an end."}},
    {nullptr, {"00--t1--", "二丁目の先に宴会場があります。", "The banquet hall is past 2 Chome."}},
    {nullptr, {"fn--ma--", "物たちの宴か……行ってみよう。", "A feast of old things... Let's go see."}},
};

// The labels don't follow the order of play: ind01 gives the errand at 21, ind03 is the keeper's
// reminder from 22 on, and ind02 plays at 25, once the charm is found, and moves progress to 26.
constexpr EventLineRow kCentre[] = {
    {"ind01", {}},
    {nullptr, {"00x6----", "中庭の門が封じられてしまってね。", "The courtyard gate is sealed now, you see."}},
    {nullptr, {"00x6----", "倉庫の奥に、封を解く札があるはずだよ。", "There should be a charm in the warehouse to break it."}},
    {nullptr, {"fnx6----", "倉庫は北西の門の先だよ。", "The warehouse is through the northwest gate."}},
    {"ind02", {}},
    {nullptr, {"00yy----", "札をかざすと、門の封が解けた。", "She holds up the charm, and the seal breaks."}},
    {nullptr, {"00w0----", "誰だ……わしの庭を荒らすのは！", "Who dares trample my courtyard?"}},
    {nullptr, {"fn--ma--", "中庭に何かいる。行こう！", "Something's in the courtyard. Let's go!"}},
    {"ind03", {}},
    {nullptr, {"fnx6----", "気をつけてお行き。店もご贔屓に。", "Take care. And do come by the shop."}},
};

constexpr EventLineRow kSecondBlock[] = {
    {"ind01", {}},
    {nullptr, {"fnx5----", "宴会場は三丁目の先。陰陽師のヨヤは東だよ。", "The hall is past 3 Chome. Yoya the onmyoji is east."}},
};

constexpr EventLineRow kWarehouse[] = {
    {"ind01", {}},
    {nullptr, {"00yy----", "棚の上に古い札が一枚。", "An old charm lies on the shelf."}},
    {nullptr, {"00--t3--", "これが中庭の封を解く札です！", "This charm will break the courtyard's seal!"}},
    {nullptr, {"fn--ma--", "中央の広場に戻ろう。", "Let's go back to the square."}},
};

// The first scene leaves progress at 26; clearing the room steps it to 27, and from then to 30 the
// second scene plays instead.
constexpr EventLineRow kCourtyard[] = {
    {"ind01", {}},
    {nullptr, {"00w0----", "門を開けたのはお前か。", "So you're the one who opened my gate."}},
    {nullptr, {"fn--ma--", "横丁を騒がすのはやめなさい！", "Stop troubling the alley!"}},
    {"ind02", {}},
    {nullptr, {"fnyy----", "静かな中庭。北の門が通りへ続く。", "A quiet courtyard. Its north gate leads on to the street."}},
};

// The order told here has to match the loop rule that leads out to room 25, in both languages.
constexpr EventLineRow kEndlessStreet[] = {
    {"ind01", {}},
    {nullptr, {"00v3----", "迷い道を抜けるには、北、西、東、西。", "To leave the lost road: north, west, east, west."}},
    {nullptr, {"fnv3----", "道を違えれば、また同じ通りに戻る。", "Take a wrong turn, and you're back where you began."}},
};

constexpr EventLineRow kOnmyoji[] = {
    {"ind01", {}},
    {nullptr, {"00--y0--", "私の迷い道を抜けてきたのね。", "So you found your way through my maze."}},
    {nullptr, {"00--ma--", "あなたが横丁を迷わせていたの？", "Was it you who kept the alley going in circles?"}},
    {nullptr, {"fn--y0--", "腕を見せて。勝てば東の道を開く。", "Show me your skill. Win, and I'll open the east road."}},
};

// Accepts progress 30 to 34, so the onmyoji need not be beaten first. The first scene sets 35,
// which opens the shrine gate; the second repeats the directions from then on.
constexpr EventLineRow kBanquet[] = {
    {"ind01", {}},
    {nullptr, {"00yy----", "古い物たちが宴を開いている。", "The old things are holding a feast."}},
    {nullptr, {"00x5----", "巫女さん、神社への道が開いたよ。", "Shrine maiden, the road to the shrine is open."}},
    {nullptr, {"00x5----", "四丁目の石段を上れば神社だ。", "Climb the steps in 4 Chome to reach the shrine."}},
    {nullptr, {"fn--ma--", "ありがとう。神社へ向かおう！", "Thank you. On to the shrine!"}},
    {"ind02", {}},
    {nullptr, {"fnx5----", "四丁目の石段の上が神社への道だよ。", "The road to the shrine is up the steps in 4 Chome."}},
};

// The two scenes split at 35 like the gate itself: ind02 up to 34, ind01 from 35.
constexpr EventLineRow kFourthBlock[] = {
    {"ind01", {}},
    {nullptr, {"fn--t1--", "石段の上の門が神社への道です。", "The gate at the top of the steps leads to the shrine."}},
    {"ind02", {}},
    {nullptr, {"fnv3----", "この先、時詠神社。今は通れない。", "Tokiyomi shrine ahead. Closed for now."}},
};

// The file numbers have gaps, so each row carries its own; they must equal the event constants of
// the quarter's object files.
constexpr EventFileRow kFiles[] = {
    {310, kEntrance}, {311, kStreetEnd},     {312, kCentre},   {313, kSecondBlock}, {317, kWarehouse},
    {318, kCourtyard}, {320, kEndlessStreet}, {321, kOnmyoji}, {322, kBanquet},     {323, kFourthBlock},
};

}  // namespace

std::span<const EventFileRow> BackstreetEventFiles() { return kFiles; }
