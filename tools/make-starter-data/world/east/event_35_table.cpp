// The pages of the shrine, its corrupted twin and the last road (event files 350-352).
// Speakers: ma the heroine, t1-t4 the orb; plates yy narration (the stones too), w5 the guardian
// Tokiha, w6 the goddess, v3 a notice board.
#include "make-starter-data/world/event_table.h"

namespace {

constexpr EventLineRow kShrine[] = {
    {"ind01", {}},  // 32/0, the great torii (35 -> 36)
    {nullptr, {"00yy----", "時詠神社に着いた。", "At last, Tokiyomi shrine."}},
    {nullptr, {"00--ma--", "大きい……ここが時詠神社。", "It's huge... So this is Tokiyomi shrine."}},
    {nullptr, {"00--t1--", "参道の奥に石舞台があります。", "The stone stage is at the far end of the path."}},
    {nullptr, {"fn--ma--", "行こう。北へまっすぐだね。", "Let's go. Straight north, right?"}},
    {"ind02", {}},  // 32/1, the notice board by the path
    {nullptr, {"00v3----", "この先、石舞台。", "The stone stage lies ahead."}},
    {nullptr, {"fnv3----", "夜の参道に入るべからず。", "Keep off the path at night."}},
    {"ind03", {}},  // 32/2, the air grows heavy (-> 37)
    {nullptr, {"00--t2--", "空気が重くなってきました。", "The air is getting heavy."}},
    {nullptr, {"fn--ma--", "うん、何かいる。気をつけよう。", "Yes, something's here. Let's be careful."}},
    {"ind04", {}},  // 32/3, someone on the stone stage (-> 40)
    {nullptr, {"00yy----", "石舞台の上に、人影が見える。", "A figure stands on the stone stage."}},
    {nullptr, {"00--t3--", "付喪神です！向こうも気づきました。", "A tsukumogami! And it has seen us."}},
    {nullptr, {"fn--ma--", "先に休んでおこう。", "I'll rest up first."}},
    {"ind05", {}},  // 32/4, the guardian falls and the shrine turns (40 -> 55)
    {nullptr, {"00w5----", "……まだ、終わらぬ。", "...This is not over."}},
    {nullptr, {"00yy----", "社が黒く染まっていく。", "The shrine is turning black."}},
    {nullptr, {"00--t3--", "神社が裏返ります！", "The shrine is turning inside out!"}},
    {nullptr, {"fn--ma--", "うわっ……！", "Whoa...!"}},
    {"ind06", {}},  // 32/9002, the stone by the gate
    {nullptr, {"fnyy----", "古い石碑に「時を詠む神、ここに眠る」とある。", "The old stone reads: Here rests the god of time."}},
};

constexpr EventLineRow kCorrupted[] = {
    {"ind01", {}},  // 33/0, the corrupted approach (55 -> 60)
    {nullptr, {"00yy----", "禍津時詠神社。歪んだ参道。", "Magatsu Tokiyomi shrine. The path is warped."}},
    {nullptr, {"00--ma--", "同じ道なのに、色が違う……。", "It's the same path, but the colours are wrong..."}},
    {nullptr, {"fn--t4--", "奥へ進むしかありません。", "There is no way but onward."}},
    {"ind02", {}},  // 33/2, the goddess's voice (60 -> 61)
    {nullptr, {"00w6----", "……来るがよい、巫女よ。", "...Come to me, shrine maiden."}},
    {nullptr, {"fn--ma--", "今の声……誰？", "That voice... Who's there?"}},
    {"ind03", {}},  // 33/3, the guardian calls (61 -> 62)
    {nullptr, {"00w5----", "ここより先へは通さぬ。", "You go no further than this."}},
    {nullptr, {"fn--ma--", "また出た！休んでから行くよ。", "You again! I'll rest up, then come for you."}},
    {"ind04", {}},  // 33/4, the corrupted guardian falls (62 -> 63)
    {nullptr, {"00w5----", "媛様……お許しを……。", "My lady... forgive me..."}},
    {nullptr, {"00--t1--", "門の先に舞台が現れました。", "A stage has appeared past the gate."}},
    {nullptr, {"fn--ma--", "一度戻って、準備しよう。", "Let's go back and get ready first."}},
    {"ind05", {}},  // 33/1, the cracked stone
    {nullptr, {"fnyy----", "石碑は割れていて、文字が読めない。", "The stone is cracked; its words can't be read."}},
};

constexpr EventLineRow kLastRoad[] = {
    {"ind01", {}},  // 35/0, the goddess (63 -> 64); she takes her fighting form
    {nullptr, {"00w6----", "われは篝時詠媛。時を止める者。", "I am Kagari Tokiyomi-hime, she who stops time."}},
    {nullptr, {"00--ma--", "止めさせない。みんな待ってる！", "I won't let you. Everyone is waiting for me!"}},
    {"ttenedel", {}},  // her standing figure leaves
    {"ttenea", {}},    // and the goddess who fights comes in where she stood
    {nullptr, {"fnw6----", "ならば、舞うがよい。", "Then dance."}},
    {"ind02", {}},  // 35/0, the goddess falls (-> 65)
    {nullptr, {"00w6----", "……時は、また流れるか。", "...So time flows once more."}},
    {nullptr, {"fn--t1--", "舞台が崩れます、外へ！", "The stage is collapsing! Get out!"}},
    {"ind03", {}},  // 34/0, the last road at dusk (65 -> 66)
    {nullptr, {"00yy----", "夕暮れの道。行く手に影が二つ。", "A road at dusk. Two shadows stand ahead."}},
    {nullptr, {"00w5----", "媛様の仇、ここで討つ。", "For my lady, I will strike you down here."}},
    {nullptr, {"00yy----", "陰陽師は道の脇へ退いた。", "The onmyoji steps off to the side of the road."}},
    {"ttenedel", {}},  // the two standing figures leave
    {"ttenea", {}},    // and the guardian comes down to the road to fight
    {nullptr, {"fn--ma--", "これで最後にしよう！", "Let's make this the last fight!"}},
    {"ind04", {}},  // 34/0, the road is clear (-> 70)
    {nullptr, {"00w5----", "……見事。媛様を頼む。", "...Well fought. Take care of my lady."}},
    {nullptr, {"fn--t1--", "道が開けました。帰りましょう。", "The road is open. Let's go home."}},
    {"ind05", {}},  // 34/1, the parting (70 -> 72)
    {nullptr, {"00yy----", "空が白み始めた。", "The sky is growing pale."}},
    {nullptr, {"00--ma--", "長い夜だった……。", "What a long night..."}},
    {nullptr, {"00--t2--", "村のみんなが待っています。", "Everyone in the village is waiting."}},
    {nullptr, {"fn--ma--", "うん、帰ろう！", "Yeah, let's head home!"}},
};

// The shrine (area 32), its corrupted twin (33), the stage and the last road (35 and 34).
constexpr EventFileRow kFiles[] = {
    {350, kShrine},
    {351, kCorrupted},
    {352, kLastRoad},
};

}  // namespace

std::span<const EventFileRow> EastEventFiles() { return kFiles; }
