// The built-in rooms of areas 20 to 35 (the castle and the rooms of the short episode) and
// the enemies they start with. Monster rooms, the looping street and the set-ups that
// depend on the story or the title page are finished in code (room_definitions.cpp).
#include "world/room_catalogue_table.h"

namespace {

// Stands for an entry of feet that the row does not choose itself. A row that writes feet gives
// five entries, so K fills the places between real numbers: {K, K, 33, 33, K} sets only the third
// and fourth. A literal 0 is also used as an entry, as in the queen's rooms with {K, K, K, K, 0},
// so 0 and K are two different choices and must not be swapped for each other.
constexpr std::int32_t K = kKeepFoot;
// Lower end of a range that is meant to take in every room of an area. Paired with H it makes the
// area's fallback row, such as the last row of area 31, and it does the same job in the enemy
// table for areas 34 and 35. A range written from 0 instead would look much the same but would tie
// the row to the numbering of the rooms.
constexpr std::int32_t L = kAnyRoomLow;
// Upper end of the same open range. It has to stay above the largest room number in use, and area
// 32 shows that this is not a small number: it has rooms 9002 and 9003 beside rooms 0 to 4. A
// fallback that ended at some guessed maximum such as 99 would lose rooms like these.
constexpr std::int32_t H = kAnyRoomHigh;
// Shared zone0 of rooms 41 and 42 of area 20, which load different stage models (oku.mqo and
// oku_0.mqo) at the same scale of 2.5. A change here moves both rooms, so a room that needs its
// own numbers should get its own Zone(...) in its row. The fourth value is 0.05 and not 0, as in
// several other zones of this table; keep the fraction when copying it.
constexpr OptionalZone kTreasureZone = Zone(0, 2800, -2000, 0.05f, 0, -500);
// Map cursor for area 30. Its three rows, the fallback included, use this one, so a room added to
// the area without a row of its own still matches a row with a cursor.
constexpr OptionalPoint2 kVillageCursor = Cursor(353, 374);
// Map cursor for area 31, used by its fallback and by its room rows except room 18. That room
// writes Cursor(447, 170): the first number is the same and the second is 48 less than the 218
// here. When this point is moved, room 18 has to be moved by hand or the distance between the two
// changes.
constexpr OptionalPoint2 kAlleyCursor = Cursor(447, 218);
// Map cursor shared by areas 32 and 33, the shrine before and after its fall, so both show the
// same point. Editing it for one area alone would change the other too; split the constant first
// if they are ever to differ.
constexpr OptionalPoint2 kShrineCursor = Cursor(416, 124);

// Ranges overlap on purpose, and the narrow rows stand before the wide ones, which suits a search
// that stops at its first match. In area 20, room 6 fits its own row, the row for 1 to 40 and the
// fallback; its own row comes first. Room 10 has no row of its own, so 1 to 40 is its first match,
// with music 7 and props 52, 50 and 51 but no stage. Room 43 is left with the fallback, which sets
// only the shadow. Put a new room above the wide rows of its area, or they would hide it from such
// a search.
constexpr BuiltInRoomRow kRows[] = {
    // Area 20: the castle. Rooms 1 to 40 share particles, music and prop sets.
    {.area = 20, .firstRoom = 0, .lastRoom = 0, .stage = ".\\mmap\\mugen\\iriguti.mqo", .scale = 2.5f, .nameJp = "zuvエントランス", .nameEn = "Ulvaren entrance", .music = 7, .shadow = -1, .feet = {K, K, 33, 33, K}, .noMinimap = 1, .particles = 1, .ccp = 1, .zone0 = Zone(0, 1000, -3000, 0.05f, 0, 0), .backdrops = {".\\bg\\mugen_01.png", nullptr, nullptr}},
    {.area = 20, .firstRoom = 1, .lastRoom = 1, .stage = ".\\mmap\\mugen\\tc.mqo", .scale = 5.0f, .nameJp = "zuv　１階中央", .nameEn = "Center area 1F", .music = 7, .propA = 52, .propB = 50, .propC = 51, .shadow = -1, .z = Span(-4250, 9990), .cameraCeiling = 750.0f, .particles = 1},
    {.area = 20, .firstRoom = 2, .lastRoom = 2, .stage = ".\\mmap\\mugen\\tuuro_l1.mqo", .scale = 5.0f, .nameJp = "zuv左翼１階Ａ", .nameEn = "West area 1F A", .music = 7, .propA = 52, .propB = 50, .propC = 51, .shadow = -1, .cameraCeiling = 750.0f, .particles = 1},
    {.area = 20, .firstRoom = 3, .lastRoom = 3, .stage = ".\\mmap\\mugen\\tuuro_l2.mqo", .scale = 5.0f, .nameJp = "zuv左翼１階Ｂ", .nameEn = "West area 1F B", .music = 7, .propA = 52, .propB = 50, .propC = 51, .shadow = -1, .cameraCeiling = 1750.0f, .particles = 1},
    {.area = 20, .firstRoom = 4, .lastRoom = 4, .stage = ".\\mmap\\mugen\\tuuro_l5.mqo", .scale = 5.0f, .nameJp = "zuv左翼１階Ｃ", .nameEn = "West area 1F C", .music = 7, .propA = 52, .propB = 50, .propC = 51, .shadow = -1, .cameraCeiling = 3500.0f, .particles = 1},
    {.area = 20, .firstRoom = 5, .lastRoom = 5, .stage = ".\\mmap\\mugen\\tuuro_c1.mqo", .scale = 5.0f, .nameJp = "zuv左翼２階Ａ", .nameEn = "West area 2F A", .music = 7, .propA = 52, .propB = 50, .propC = 51, .shadow = -1, .cameraCeiling = 750.0f, .particles = 1},
    {.area = 20, .firstRoom = 6, .lastRoom = 6, .stage = ".\\mmap\\mugen\\kobeya_l1.mqo", .scale = 5.0f, .nameJp = "zuv左翼小部屋", .music = 7, .propA = 52, .propB = 50, .propC = 51, .shadow = -1, .particles = 1},
    {.area = 20, .firstRoom = 7, .lastRoom = 7, .stage = ".\\mmap\\mugen\\tuuro_l7.mqo", .scale = 5.0f, .nameJp = "zuv左翼大廊下", .nameEn = "West long corridor", .music = 7, .propA = 52, .propB = 50, .propC = 51, .shadow = -1, .particles = 1},
    {.area = 20, .firstRoom = 8, .lastRoom = 8, .stage = ".\\mmap\\mugen\\tuuro_l8.mqo", .scale = 5.0f, .nameJp = "zuv西の塔入口", .music = 7, .propA = 52, .propB = 50, .propC = 51, .shadow = -1, .particles = 1},
    {.area = 20, .firstRoom = 9, .lastRoom = 9, .stage = ".\\mmap\\mugen\\tuuro_l9.mqo", .scale = 5.0f, .nameJp = "zuv西の大回廊", .nameEn = "West connecting corridor", .music = 7, .farView = 4, .propA = 52, .propB = 50, .propC = 51, .shadow = -1, .x = Span(-7400, 7400), .z = Span(-800, 800), .particles = 1, .ccp = 2},
    {.area = 20, .firstRoom = 12, .lastRoom = 12, .stage = ".\\mmap\\mugen\\tuuro_r1.mqo", .scale = 5.0f, .nameJp = "zuv右翼１階Ａ", .nameEn = "East area 1F A", .music = 7, .propA = 52, .propB = 50, .propC = 51, .shadow = -1, .cameraCeiling = 750.0f, .particles = 1},
    {.area = 20, .firstRoom = 13, .lastRoom = 13, .stage = ".\\mmap\\mugen\\tuuro_r2.mqo", .scale = 5.0f, .nameJp = "zuv右翼１階Ｂ", .nameEn = "East area 1F B", .music = 7, .propA = 52, .propB = 50, .propC = 51, .shadow = -1, .x = Span(-350, 350), .cameraCeiling = 750.0f, .walls = 2, .particles = 1},
    {.area = 20, .firstRoom = 14, .lastRoom = 14, .stage = ".\\mmap\\mugen\\tuuro_r5.mqo", .scale = 5.0f, .nameJp = "zuv右翼１階Ｃ", .nameEn = "East area 1F C", .music = 7, .propA = 52, .propB = 50, .propC = 51, .shadow = -1, .cameraCeiling = 3500.0f, .particles = 1},
    {.area = 20, .firstRoom = 15, .lastRoom = 15, .stage = ".\\mmap\\mugen\\tuuro_c1.mqo", .scale = 5.0f, .nameJp = "zuv右翼２階Ａ", .nameEn = "East area 2F A", .music = 7, .propA = 52, .propB = 50, .propC = 51, .shadow = -1, .cameraCeiling = 750.0f, .particles = 1},
    {.area = 20, .firstRoom = 16, .lastRoom = 16, .stage = ".\\mmap\\mugen\\kobeya_r1.mqo", .scale = 5.0f, .nameJp = "zuv右翼小部屋", .music = 7, .propA = 52, .propB = 50, .propC = 51, .shadow = -1, .particles = 1},
    {.area = 20, .firstRoom = 17, .lastRoom = 17, .stage = ".\\mmap\\mugen\\tuuro_r7.mqo", .scale = 5.0f, .nameJp = "zuv右翼大廊下", .nameEn = "East long corridor", .music = 7, .propA = 52, .propB = 50, .propC = 51, .shadow = -1, .particles = 1},
    {.area = 20, .firstRoom = 18, .lastRoom = 18, .stage = ".\\mmap\\mugen\\tuuro_r8.mqo", .scale = 5.0f, .nameJp = "zuv東の塔入口", .music = 7, .propA = 52, .propB = 50, .propC = 51, .shadow = -1, .particles = 1},
    {.area = 20, .firstRoom = 19, .lastRoom = 19, .stage = ".\\mmap\\mugen\\tuuro_r9.mqo", .scale = 5.0f, .nameJp = "zuv東の大回廊", .nameEn = "East connecting corridor", .music = 7, .propA = 52, .propB = 50, .propC = 51, .shadow = -1, .z = Span(-250, 250), .particles = 1, .ccp = 2},
    {.area = 20, .firstRoom = 21, .lastRoom = 21, .stage = ".\\mmap\\mugen\\tuuro_c2.mqo", .scale = 5.0f, .nameJp = "zuv　中央２階", .nameEn = "2F Center area", .music = 7, .propA = 52, .propB = 50, .propC = 51, .shadow = -1, .cameraCeiling = 1250.0f, .particles = 1, .escapeLock = 2},
    {.area = 20, .firstRoom = 22, .lastRoom = 22, .stage = ".\\mmap\\mugen\\tuuro_c3.mqo", .scale = 2.5f, .nameJp = "zuv　霧の通路", .music = 7, .propA = 52, .propB = 50, .propC = 51, .shadow = -1, .particles = 1},
    {.area = 20, .firstRoom = 23, .lastRoom = 23, .stage = ".\\mmap\\mugen\\boss_02.mqo", .scale = 10.0f, .nameJp = "王の塔　入口", .nameEn = "Queen's tower entrance", .music = 7, .propA = 52, .propB = 50, .propC = 51, .shadow = -1, .particles = 1, .skillClear = kSkill0},
    {.area = 20, .firstRoom = 24, .lastRoom = 24, .stage = ".\\mmap\\mugen\\boss_02.mqo", .scale = 10.0f, .nameJp = "zuv　王の塔", .nameEn = "Queen's tower", .music = 7, .propA = 52, .propB = 50, .propC = 51, .shadow = -1, .particles = 1, .skillClear = kSkill0},
    {.area = 20, .firstRoom = 25, .lastRoom = 25, .stage = ".\\mmap\\mugen\\kaidan_01.mqo", .scale = 5.0f, .nameJp = "zuv　螺旋回廊", .nameEn = "Spiral corridor", .music = 7, .propA = 52, .propB = 50, .propC = 51, .shadow = -1, .particles = 1, .skillClear = kSkill0},
    {.area = 20, .firstRoom = 26, .lastRoom = 26, .stage = ".\\mmap\\mugen\\tuuro_d2.mqo", .scale = 5.0f, .nameJp = "zuv　王の間前", .nameEn = "Corridor of Queen's room", .music = 21, .propA = 52, .propB = 50, .propC = 51, .shadow = -1, .particles = 1},
    {.area = 20, .firstRoom = 27, .lastRoom = 27, .stage = ".\\mmap\\mugen\\tuuro_dark.mqo", .scale = 5.0f, .nameJp = "zuv王の塔中層", .nameEn = "Queen's tower middle area", .music = 7, .farView = 4, .propB = 50, .propC = 53, .shadow = -1, .x = Span(-2900, 2900), .z = Span(-7900, 7900), .particles = 1},
    {.area = 20, .firstRoom = 29, .lastRoom = 29, .stage = ".\\mmap\\mugen\\boss_02b.mqo", .scale = 10.0f, .nameJp = "zuv　王の塔", .nameEn = "Queen's tower", .music = 13, .propA = 52, .propB = 50, .propC = 51, .shadow = -1, .noMinimap = 1, .particles = 1, .battleTimer = 1, .skillClear = kSkill0},
    {.area = 20, .firstRoom = 31, .lastRoom = 31, .stage = ".\\mmap\\mugen\\tuuro_c6.mqo", .scale = 5.0f, .nameJp = "zuv２階通路Ｂ", .nameEn = "2F Corridor B", .music = 7, .propA = 52, .propB = 50, .propC = 51, .shadow = -1, .cameraCeiling = 2500.0f, .particles = 1},
    {.area = 20, .firstRoom = 35, .lastRoom = 35, .stage = ".\\mmap\\mugen\\tuuro_c8.mqo", .scale = 10.0f, .nameJp = "zuv３階通路Ａ", .nameEn = "3F Corridor", .music = 7, .propA = 52, .propB = 50, .propC = 51, .shadow = -1, .particles = 1},
    {.area = 20, .firstRoom = 36, .lastRoom = 36, .stage = ".\\mmap\\mugen\\tuuro_c8.mqo", .scale = 10.0f, .nameJp = "zuv３階通路Ｂ", .nameEn = "3F Corridor B", .music = 7, .propA = 52, .propB = 50, .propC = 51, .shadow = -1, .particles = 1},
    {.area = 20, .firstRoom = 37, .lastRoom = 37, .stage = ".\\mmap\\mugen\\kumo_01.mqo", .scale = 10.0f, .nameJp = "zuv　雲の回廊", .nameEn = "Corridor of cloud", .music = 7, .farView = 4, .propA = 52, .propB = 50, .propC = 51, .shadow = -1, .x = Span(-900, 900), .walls = 2, .particles = 1},
    {.area = 20, .firstRoom = 38, .lastRoom = 38, .stage = ".\\mmap\\mugen\\zako_r.mqo", .scale = 20.0f, .nameJp = "　　　金の溶鉱炉", .music = 11, .farView = 51, .propA = 52, .propB = 50, .propC = 51, .shadow = -1, .feet = {32, 32, K, K, 18}, .particles = 1, .battleTimer = 1, .transitionType = 8, .transitionCounter = 16},
    {.area = 20, .firstRoom = 39, .lastRoom = 39, .stage = ".\\mmap\\mugen\\zako_l.mqo", .scale = 10.0f, .nameJp = "　　ガラスの回廊", .music = 11, .farView = 52, .propA = 55, .propB = 50, .propC = 51, .shadow = -1, .feet = {33, 33, 0, 0, 18}, .particles = 1, .battleTimer = 1, .transitionType = 8, .transitionCounter = 16},
    {.area = 20, .firstRoom = 40, .lastRoom = 40, .stage = ".\\mmap\\mugen\\zako_c.mqo", .scale = 10.0f, .nameJp = "zuv　封印空間", .music = 11, .propA = 52, .propB = 50, .propC = 51, .shadow = -1, .particles = 1, .battleTimer = 1, .transitionType = 8, .transitionCounter = 16},
    {.area = 20, .firstRoom = 41, .lastRoom = 41, .stage = ".\\mmap\\mugen\\oku.mqo", .scale = 2.5f, .nameJp = "　zuv　宝物庫", .nameEn = "Treasure storage", .music = 7, .shadow = -1, .ccp = 1, .zone0 = kTreasureZone},
    {.area = 20, .firstRoom = 42, .lastRoom = 42, .stage = ".\\mmap\\mugen\\oku_0.mqo", .scale = 2.5f, .nameJp = "zuv２階ホール", .music = 7, .shadow = -1, .escapeLock = 2, .ccp = 1, .zone0 = kTreasureZone, .backdrops = {".\\bg\\mugen_03.png", nullptr, nullptr}},
    {.area = 20, .firstRoom = 1, .lastRoom = 40, .music = 7, .propA = 52, .propB = 50, .propC = 51, .shadow = -1, .particles = 1},
    {.area = 20, .firstRoom = L, .lastRoom = H, .shadow = -1},

    // Area 21: the corridor of glass and the western guard.
    {.area = 21, .firstRoom = 0, .lastRoom = 0, .stage = ".\\mmap\\mugen\\hidari_a.mqo", .scale = 5.0f, .nameJp = "　　ガラスの回廊", .nameEn = "Corridor of glass", .music = 7, .propA = 55, .shadow = -1, .feet = {33, 33, K, K, 18}, .quiet = -1, .escapeLock = 2, .ccp = 1, .zone0 = Zone(0, 3000, -8000, 0.05f, 0, 0), .zone1 = Zone(-6000, 4000, -2000, -2000, 1000, 2000), .backdrops = {".\\bg\\hidari01b.png", ".\\bg\\hidari02b.png", nullptr}, .backdropMode = 1, .skillClear = kSkillAll},
    {.area = 21, .firstRoom = 1, .lastRoom = 1, .stage = ".\\mmap\\mugen\\hidari_b.mqo", .scale = 5.0f, .nameJp = "　　ガラスの回廊", .nameEn = "Corridor of glass", .music = 7, .propA = 55, .shadow = -1, .feet = {33, 33, K, K, 18}, .quiet = -1, .escapeLock = 2, .ccp = 1, .zone0 = Zone(0, 4000, -5500, 0.05f, 1000, -3000), .backdrops = {".\\bg\\hidari03b.png", nullptr, nullptr}, .backdropMode = 1, .skillClear = kSkillAll},
    {.area = 21, .firstRoom = 2, .lastRoom = 2, .stage = ".\\mmap\\mugen\\hidari_c.mqo", .scale = 5.0f, .nameJp = "　　ガラスの回廊", .nameEn = "Corridor of glass", .music = 7, .propA = 55, .shadow = -1, .feet = {33, 33, K, K, 18}, .quiet = -1, .escapeLock = 2, .ccp = 1, .zone0 = Zone(-3000, 4000, 4500, 1000, 1000, 6500), .backdrops = {".\\bg\\hidari04b.png", nullptr, nullptr}, .backdropMode = 1, .zoneEyeAlongX = true, .skillClear = kSkillAll},
    {.area = 21, .firstRoom = 10, .lastRoom = 10, .stage = ".\\mmap\\mugen\\boss_01.mqo", .scale = 10.0f, .nameJp = "zuv　西の番人", .nameEn = "Western guard", .music = 7, .propA = 55, .propB = 50, .propC = 51, .shadow = -1, .feet = {33, 33, K, K, 18}, .noMinimap = 1, .particles = 1, .escapeLock = 2, .skillClear = kSkillAll},
    {.area = 21, .firstRoom = 11, .lastRoom = 11, .stage = ".\\mmap\\mugen\\boss_01.mqo", .scale = 10.0f, .secondStage = ".\\menemy\\bossb\\gra_buki.mqo", .nameJp = "zuv　西の番人", .nameEn = "Western guard", .music = 17, .propA = 55, .propB = 50, .propC = 51, .shadow = -1, .feet = {33, 33, K, K, 18}, .noMinimap = 1, .particles = 1, .escapeLock = 2, .battleTimer = 1, .skillClear = kSkillAll},
    {.area = 21, .firstRoom = L, .lastRoom = H, .nameJp = "　　ガラスの回廊", .nameEn = "Corridor of glass", .music = 7, .propA = 55, .shadow = -1, .feet = {33, 33, K, K, 18}, .escapeLock = 2, .skillClear = kSkillAll},

    // Area 22: the gold furnace and the eastern guard.
    {.area = 22, .firstRoom = 0, .lastRoom = 0, .stage = ".\\mmap\\mugen\\youkouro.mqo", .scale = 5.0f, .nameJp = "　　　金の溶鉱炉", .nameEn = "Gold furnace", .music = 7, .shadow = -1, .feet = {32, 32, K, K, 18}, .quiet = -1, .escapeLock = 2, .ccp = 1, .zone0 = Zone(3000, 3000, -6000, 2000, -300, 0), .zone1 = Zone(1600, 3000, 0, 1500, 0, 6000), .backdrops = {".\\bg\\youkouro01.png", ".\\bg\\youkouro02.png", nullptr}},
    {.area = 22, .firstRoom = 10, .lastRoom = 10, .stage = ".\\mmap\\mugen\\boss_01.mqo", .scale = 10.0f, .nameJp = "zuv　東の番人", .nameEn = "Eastern guard", .music = 7, .propB = 50, .propC = 51, .shadow = -1, .noMinimap = 1, .particles = 1, .escapeLock = 2, .skillClear = kSkillAll},
    {.area = 22, .firstRoom = 11, .lastRoom = 11, .stage = ".\\mmap\\mugen\\boss_01.mqo", .scale = 10.0f, .nameJp = "zuv　東の番人", .nameEn = "Eastern guard", .music = 17, .propB = 50, .propC = 51, .shadow = -1, .noMinimap = 1, .particles = 1, .escapeLock = 2, .battleTimer = 1, .skillClear = kSkillAll},
    {.area = 22, .firstRoom = L, .lastRoom = H, .nameJp = "　　　金の溶鉱炉", .nameEn = "Gold furnace", .music = 7, .shadow = -1, .escapeLock = 2},

    // Areas 24, 25 and 27: the queen's rooms and the tower.
    {.area = 24, .firstRoom = 0, .lastRoom = 0, .stage = ".\\mmap\\mugen\\boss_06.mqo", .scale = 10.0f, .nameJp = "　zuv　王の間", .nameEn = "Ulvaren Queen's room", .music = 21, .farView = 18, .propB = 50, .propC = 51, .shadow = -1, .z = Span(-99000, 4800), .ceiling = Value(7000), .feet = {K, K, K, K, 0}, .noMinimap = 1, .skillClear = kSkillAll},
    {.area = 24, .firstRoom = 1, .lastRoom = 1, .stage = ".\\mmap\\mugen\\boss_06.mqo", .scale = 10.0f, .nameJp = "　zuv　王の間", .nameEn = "Ulvaren Queen's room", .music = 14, .farView = 18, .propB = 50, .propC = 51, .shadow = -1, .z = Span(-99000, 4800), .ceiling = Value(7000), .feet = {K, K, K, K, 0}, .noMinimap = 1, .battleTimer = 1, .skillClear = kSkillAll},
    {.area = 24, .firstRoom = 2, .lastRoom = 2, .stage = ".\\mmap\\mugen\\boss_06.mqo", .scale = 10.0f, .nameJp = "　zuv　王の間", .nameEn = "Ulvaren Queen's room", .music = 7, .farView = 18, .propB = 50, .propC = 51, .special = 24, .shadow = -1, .z = Span(-99000, 4800), .ceiling = Value(7000), .feet = {K, K, K, K, 0}, .noMinimap = 1},
    {.area = 24, .firstRoom = 5, .lastRoom = 5, .stage = ".\\mmap\\mugen\\boss_08.mqo", .scale = 10.0f, .nameJp = "崩れ落ちるzuv", .nameEn = "Ulvaren", .music = 18, .farView = 18, .propB = 50, .propC = 51, .special = 24, .shadow = -1, .x = Span(-14900, 14900), .z = Span(-14900, 14900), .feet = {K, K, K, K, 0}, .noMinimap = 1, .battleTimer = 1, .skillClear = kSkillAll},
    {.area = 25, .firstRoom = 0, .lastRoom = 0, .stage = ".\\mmap\\mugen\\boss_07.mqo", .scale = 5.0f, .nameJp = "　", .music = 22, .farView = 4, .feet = {K, K, K, K, 0}, .noMinimap = 1},
    {.area = 27, .firstRoom = 0, .lastRoom = 0, .stage = ".\\mmap\\bblue\\tower.mqo", .scale = 10.0f, .nameJp = "　", .music = 25, .fog = 2, .farView = 6, .feet = {K, K, K, K, 0}, .noMinimap = 1, .town = 1},

    // Area 30: the village road (room 0 finishes by story).
    {.area = 30, .firstRoom = 0, .lastRoom = 0, .stage = ".\\mmap\\sandou\\miti_01.mqo", .scale = 10.0f, .nameJp = "時葉村　古森街道", .nameEn = "Tokiha village  Komori street", .music = 1, .titleMusic = 4, .heroine = At(2000, 0, -6500), .propA = 26, .propB = 25, .propC = 28, .light = Dir(1.0f, -0.8f, 0.3f), .x = Span(-29500, 9900), .z = Span(-9900, 6750), .step = 160.0f, .escapeLock = 2, .fieldMapCursor = kVillageCursor},
    {.area = 30, .firstRoom = 1, .lastRoom = 1, .stage = ".\\mmap\\taiken\\miti_00.mqo", .scale = 10.0f, .nameJp = "　　古森街道　弐", .music = 1, .titleMusic = 4, .fog = 1, .farView = 8, .x = Span(-29500, 9900), .z = Span(-9900, 6750), .step = 160.0f, .skillClear = kSkill0 | kSkill2, .fieldMapCursor = kVillageCursor},
    {.area = 30, .firstRoom = L, .lastRoom = H, .music = 1, .titleMusic = 4, .x = Span(-29500, 9900), .z = Span(-9900, 6750), .step = 160.0f, .fieldMapCursor = kVillageCursor},

    // Area 31: the alley of old things (room 20 loops, room 8 finishes by story).
    {.area = 31, .firstRoom = 0, .lastRoom = 0, .stage = ".\\mmap\\taiken\\taiken_00.mqo", .scale = 5.0f, .nameJp = "付喪横丁　入り口", .nameEn = "Tsukumo yokochou", .music = 3, .farView = 1, .propA = 26, .propB = 42, .propC = 41, .shadow = 1, .x = Span(-4350, 6250), .z = Span(-14500, 4250), .feet = {K, K, 49, 49, 154}, .fieldMapCursor = kAlleyCursor},
    {.area = 31, .firstRoom = 2, .lastRoom = 2, .stage = ".\\mmap\\taiken\\taiken_02b.mqo", .scale = 5.0f, .nameJp = "ー丁目　中央", .nameEn = "1 Chome Center", .music = 3, .propA = 43, .propB = 42, .propC = 41, .special = 30, .shadow = -1, .feet = {K, K, K, K, 154}, .fieldMapCursor = kAlleyCursor},
    {.area = 31, .firstRoom = 3, .lastRoom = 3, .stage = ".\\mmap\\taiken\\taiken_03b.mqo", .scale = 5.0f, .nameJp = "　　　一丁目　西", .nameEn = "1 Chome West", .music = 3, .propA = 43, .propB = 42, .propC = 41, .shadow = -1, .feet = {K, K, K, K, 154}, .fieldMapCursor = kAlleyCursor},
    {.area = 31, .firstRoom = 4, .lastRoom = 4, .stage = ".\\mmap\\taiken\\taiken_04b.mqo", .scale = 5.0f, .nameJp = "一丁目　２階中央", .music = 3, .propA = 43, .propB = 42, .propC = 41, .shadow = -1, .feet = {K, K, K, K, 154}, .fieldMapCursor = kAlleyCursor},
    {.area = 31, .firstRoom = 5, .lastRoom = 5, .stage = ".\\mmap\\taiken\\taiken_05b.mqo", .scale = 5.0f, .nameJp = "　　ー丁目　階段", .nameEn = "1 Chome Stairs", .music = 3, .propA = 43, .propB = 42, .propC = 41, .shadow = -1, .feet = {K, K, K, K, 154}, .fieldMapCursor = kAlleyCursor},
    {.area = 31, .firstRoom = 6, .lastRoom = 6, .stage = ".\\map\\taiken\\taiken_06.mqo", .scale = 5.0f, .nameJp = "　　一丁目　南西", .music = 3, .propA = 43, .propB = 42, .propC = 41, .shadow = -1, .feet = {K, K, K, K, 154}, .fieldMapCursor = kAlleyCursor},
    {.area = 31, .firstRoom = 7, .lastRoom = 7, .stage = ".\\mmap\\taiken\\taiken_07b.mqo", .scale = 5.0f, .nameJp = "　付喪横丁　倉庫", .nameEn = "Warehouse", .music = 3, .farView = 1, .propA = 43, .propB = 42, .propC = 41, .shadow = -1, .x = Span(-1290, 9900), .feet = {K, K, K, K, 154}, .fieldMapCursor = kAlleyCursor},
    {.area = 31, .firstRoom = 8, .lastRoom = 8, .stage = ".\\mmap\\taiken\\taiken_08b.mqo", .scale = 5.0f, .nameJp = "　付喪横丁　中庭", .nameEn = "Courtyard", .music = 3, .farView = 1, .propA = 43, .propB = 42, .propC = 41, .shadow = -1, .x = Span(-9900, 2800), .ceiling = Value(3900), .feet = {K, K, 49, 49, 154}, .fieldMapCursor = kAlleyCursor},
    {.area = 31, .firstRoom = 9, .lastRoom = 9, .stage = ".\\mmap\\taiken\\taiken_05b.mqo", .scale = 5.0f, .nameJp = "　　二丁目　階段", .music = 3, .propA = 43, .propB = 42, .propC = 41, .shadow = -1, .feet = {K, K, K, K, 154}, .fieldMapCursor = kAlleyCursor},
    {.area = 31, .firstRoom = 10, .lastRoom = 10, .stage = ".\\mmap\\taiken\\taiken_10b.mqo", .scale = 5.0f, .nameJp = "付喪横丁　廊下　", .nameEn = "Corridor", .music = 3, .farView = 1, .propA = 43, .propB = 42, .propC = 41, .shadow = 1, .x = Span(-4350, 29900), .z = Span(-3350, 29900), .feet = {K, K, K, K, 154}, .fieldMapCursor = kAlleyCursor},
    {.area = 31, .firstRoom = 11, .lastRoom = 11, .stage = ".\\mmap\\taiken\\taiken_11b.mqo", .scale = 5.0f, .nameJp = "付喪横丁　二丁目", .nameEn = "2 Chome", .music = 5, .propA = 43, .propB = 42, .propC = 41, .shadow = -1, .feet = {K, K, K, K, 154}, .fieldMapCursor = kAlleyCursor},
    {.area = 31, .firstRoom = 12, .lastRoom = 12, .stage = ".\\mmap\\taiken\\taiken_12b.mqo", .scale = 5.0f, .nameJp = "　付喪横丁　道場", .nameEn = "Dojo", .music = 3, .propA = 43, .propB = 42, .propC = 41, .shadow = -1, .feet = {K, K, K, K, 154}, .fieldMapCursor = kAlleyCursor},
    {.area = 31, .firstRoom = 13, .lastRoom = 13, .stage = ".\\mmap\\taiken\\taiken_13b.mqo", .scale = 5.0f, .nameJp = "付喪横丁　二丁目", .nameEn = "2 Chome", .music = 3, .farView = 1, .propA = 43, .propB = 42, .propC = 41, .shadow = 1, .feet = {K, K, 49, 49, 154}, .fieldMapCursor = kAlleyCursor},
    {.area = 31, .firstRoom = 14, .lastRoom = 14, .stage = ".\\mmap\\taiken\\taiken_14b.mqo", .scale = 5.0f, .nameJp = "　　　二丁目　西", .music = 3, .propA = 43, .propB = 42, .propC = 41, .shadow = -1, .feet = {K, K, K, K, 154}, .fieldMapCursor = kAlleyCursor},
    {.area = 31, .firstRoom = 15, .lastRoom = 15, .stage = ".\\mmap\\taiken\\taiken_15b.mqo", .scale = 5.0f, .nameJp = "付喪横丁　廊下　", .music = 3, .farView = 1, .propA = 43, .propB = 42, .propC = 41, .shadow = -1, .feet = {K, K, K, K, 154}, .fieldMapCursor = kAlleyCursor},
    {.area = 31, .firstRoom = 16, .lastRoom = 16, .stage = ".\\mmap\\taiken\\taiken_16b.mqo", .scale = 5.0f, .nameJp = "付喪横丁　三丁目", .nameEn = "3 Chome", .music = 3, .propA = 43, .propB = 42, .propC = 41, .shadow = -1, .feet = {K, K, K, K, 154}, .fieldMapCursor = kAlleyCursor},
    {.area = 31, .firstRoom = 17, .lastRoom = 17, .stage = ".\\mmap\\taiken\\taiken_17b.mqo", .scale = 5.0f, .nameJp = "付喪横丁　宴会場", .nameEn = "Banquet hall", .music = 3, .farView = 1, .propA = 43, .propB = 42, .propC = 41, .shadow = -1, .z = Span(-9900, 1600), .feet = {K, K, K, K, 154}, .fieldMapCursor = kAlleyCursor},
    {.area = 31, .firstRoom = 18, .lastRoom = 18, .stage = ".\\mmap\\taiken\\taiken_18b.mqo", .scale = 5.0f, .nameJp = "付喪横丁　四丁目", .nameEn = "4 Chome", .music = 3, .farView = 1, .propA = 43, .propB = 42, .propC = 41, .shadow = 1, .x = Span(-4250, 4250), .z = Span(-9900, 12250), .feet = {K, K, K, K, 154}, .fieldMapCursor = Cursor(447, 170)},
    {.area = 31, .firstRoom = 20, .lastRoom = 20, .stage = ".\\mmap\\taiken\\taiken_19b.mqo", .scale = 5.0f, .nameJp = "付喪横丁　∞丁目", .nameEn = "∞ Chome", .music = 27, .propA = 43, .propB = 42, .propC = 41, .shadow = -1, .feet = {K, K, K, K, 154}, .noMinimap = 1, .basisHoldZero = true, .fieldMapCursor = kAlleyCursor},
    {.area = 31, .firstRoom = 25, .lastRoom = 25, .stage = ".\\mmap\\taiken\\taiken_00.mqo", .scale = 5.0f, .nameJp = "777777777777丁目", .nameEn = "777777777777 Chome", .music = 3, .farView = 1, .propA = 26, .propB = 42, .propC = 41, .shadow = 1, .x = Span(-4350, 6250), .z = Span(-9750, 4250), .feet = {K, K, 49, 49, 18}, .escapeLock = 2, .basisHoldZero = true, .fieldMapCursor = kAlleyCursor},
    {.area = 31, .firstRoom = L, .lastRoom = H, .music = 3, .propA = 43, .propB = 42, .propC = 41, .shadow = -1, .feet = {K, K, K, K, 154}, .fieldMapCursor = kAlleyCursor},

    // Area 32: the shrine of time.
    {.area = 32, .firstRoom = 0, .lastRoom = 0, .stage = ".\\map\\taiken\\sandou_6r.mv1", .scale = 5.0f, .nameJp = "時詠神社　大鳥居", .music = 8, .special = 30, .particles = 1, .ccp = 1, .zone0 = Zone(0, 2000, -3500, 0.05f, 0, -500), .backdrops = {".\\bg\\torii.png", nullptr, nullptr}, .fieldMapCursor = kShrineCursor},
    {.area = 32, .firstRoom = 1, .lastRoom = 1, .stage = ".\\mmap\\taiken\\taiken_20b.mqo", .scale = 10.0f, .nameJp = "　篝時詠神社　壱", .nameEn = "Tokiyomi shrine 1", .music = 8, .farView = 2, .propB = 47, .special = 30, .x = Span(-1450, 1450), .z = Span(-16250, 15250), .particles = 1, .fieldMapCursor = kShrineCursor},
    {.area = 32, .firstRoom = 2, .lastRoom = 2, .stage = ".\\mmap\\taiken\\taiken_20b.mqo", .scale = 10.0f, .nameJp = "　篝時詠神社　弐", .nameEn = "Tokiyomi shrine 2", .music = 8, .farView = 2, .propB = 47, .special = 30, .x = Span(-1450, 1450), .z = Span(-16250, 15250), .particles = 1, .fieldMapCursor = kShrineCursor},
    {.area = 32, .firstRoom = 3, .lastRoom = 3, .stage = ".\\mmap\\taiken\\taiken_20b.mqo", .scale = 10.0f, .nameJp = "　篝時詠神社　参", .nameEn = "Tokiyomi shrine 3", .music = 8, .farView = 2, .propB = 47, .special = 30, .x = Span(-1450, 1450), .z = Span(-16250, 15250), .particles = 1, .fieldMapCursor = kShrineCursor},
    {.area = 32, .firstRoom = 4, .lastRoom = 4, .stage = ".\\mmap\\taiken\\taiken_24b.mqo", .scale = 10.0f, .nameJp = "時詠神社　石舞台", .nameEn = "Tokiyomi shrine  Stone stage", .music = 27, .farView = 16, .propB = 47, .propC = 48, .special = 30, .x = Span(-4900, 4900), .z = Span(-3900, 9900), .particles = 1, .battleTimer = 1, .skillClear = kSkillAll, .fieldMapCursor = kShrineCursor},
    {.area = 32, .firstRoom = 9002, .lastRoom = 9002, .stage = ".\\map\\taiken\\taiken_20.mqo", .scale = 10.0f, .nameJp = "時詠神社　参道弐", .music = 8, .farView = 2, .special = 30, .particles = 1, .fieldMapCursor = kShrineCursor},
    {.area = 32, .firstRoom = 9003, .lastRoom = 9003, .stage = ".\\map\\taiken\\taiken_20.mqo", .scale = 10.0f, .nameJp = "時詠神社　参道参", .music = 8, .farView = 2, .special = 30, .particles = 1, .fieldMapCursor = kShrineCursor},
    {.area = 32, .firstRoom = L, .lastRoom = H, .music = 8, .special = 30, .particles = 1, .fieldMapCursor = kShrineCursor},

    // Area 33: the shrine of time, fallen.
    {.area = 33, .firstRoom = 0, .lastRoom = 0, .stage = ".\\mmap\\taiken\\taiken_20b.mqo", .scale = 10.0f, .nameJp = "禍津時詠神社　壱", .nameEn = "Magatsu Tokiyomi shrine 1", .music = 8, .farView = 3, .propA = 45, .propB = 47, .special = 30, .x = Span(-1450, 1450), .z = Span(-16250, 15250), .particles = 1, .escapeLock = 2, .skillClear = kSkillAll, .fieldMapCursor = kShrineCursor},
    {.area = 33, .firstRoom = 1, .lastRoom = 1, .stage = ".\\mmap\\taiken\\taiken_25.mqo", .scale = 10.0f, .nameJp = "禍津時詠神社　弐", .nameEn = "Magatsu Tokiyomi shrine 2", .music = 8, .farView = 3, .propA = 45, .propB = 47, .special = 30, .x = Span(-4900, 4900), .z = Span(-16400, 8800), .particles = 1, .escapeLock = 2, .fieldMapCursor = kShrineCursor},
    {.area = 33, .firstRoom = 2, .lastRoom = 2, .stage = ".\\mmap\\taiken\\taiken_26.mqo", .scale = 10.0f, .nameJp = "禍津時詠神社　参", .nameEn = "Magatsu Tokiyomi shrine 3", .music = 8, .farView = 3, .propA = 45, .propB = 47, .special = 30, .x = Span(-4900, 4900), .z = Span(-16400, 8800), .particles = 1, .escapeLock = 2, .fieldMapCursor = kShrineCursor},
    {.area = 33, .firstRoom = 3, .lastRoom = 3, .stage = ".\\mmap\\taiken\\taiken_25.mqo", .scale = 10.0f, .nameJp = "禍津時詠神社　四", .nameEn = "Magatsu Tokiyomi shrine 4", .music = 8, .farView = 3, .propA = 45, .propB = 47, .special = 30, .x = Span(-4900, 4900), .z = Span(-16400, 8800), .particles = 1, .escapeLock = 2, .fieldMapCursor = kShrineCursor},
    {.area = 33, .firstRoom = 4, .lastRoom = 4, .stage = ".\\mmap\\taiken\\taiken_24b.mqo", .scale = 10.0f, .nameJp = "　　禍津時詠神社", .nameEn = "Magatsu Tokiyomi shrine", .music = 27, .farView = 3, .propA = 45, .propB = 47, .special = 30, .x = Span(-4900, 4900), .z = Span(-3900, 9900), .particles = 1, .escapeLock = 2, .battleTimer = 1, .skillClear = kSkillAll, .fieldMapCursor = kShrineCursor},
    {.area = 33, .firstRoom = L, .lastRoom = H, .music = 8, .propA = 45, .propB = 47, .special = 30, .particles = 1, .escapeLock = 2, .fieldMapCursor = kShrineCursor},

    // Areas 34 and 35: the event road and the stone stage.
    {.area = 34, .firstRoom = 0, .lastRoom = 0, .stage = ".\\map\\taiken\\miti_00.mqo", .scale = 10.0f, .nameJp = "　　　　　　　　", .music = 5, .farView = 8, .row3Progress = 70, .transitionType = 20},
    {.area = 34, .firstRoom = 1, .lastRoom = 1, .stage = ".\\map\\taiken\\miti_00.mqo", .scale = 10.0f, .nameJp = "　　　　　　　　", .music = 5, .farView = 9, .transitionType = 20},
    {.area = 34, .firstRoom = L, .lastRoom = H, .stage = ".\\map\\taiken\\miti_00.mqo", .scale = 10.0f, .nameJp = "　　　　　　　　", .music = 5, .transitionType = 20},
    {.area = 35, .firstRoom = L, .lastRoom = H, .stage = ".\\map\\taiken\\taiken_21.mqo", .scale = 10.0f, .nameJp = "時詠神社　石舞台", .music = 5, .farView = 2, .propB = 47, .x = Span(-3000, 3000), .z = Span(-4750, 4750), .walls = 3, .skillClear = kSkillAll, .row3Progress = 65, .transitionType = 20},
};

// The values have no field names here, so their order is the only thing that tells them apart:
// area, first room, last room, enemy number, three numbers for the place, and a heading. {31, 12,
// 12, 31, -500, 0, 250, 90} is thus enemy 31 in area 31, room 12, at x -500, height 0 and z 250,
// turned to 90. The first 31 is the area and the second is the enemy; swapping two integers would
// still compile.
constexpr RoomEnemyRow kEnemies[] = {
    {20, 6, 6, 41, 0, 0, 1000, 180},
    {20, 8, 8, 41, 0, 0, 1000, 180},
    {20, 16, 16, 26, 250, 0, 0, 180},
    {20, 16, 16, 42, 0, 0, 750, 180},
    {30, 1, 1, 31, -450, -100, 0, 180},
    {30, 1, 1, 31, 450, -100, 0, 180},
    {30, 1, 1, 21, 0, -100, 1500, 180},
    {31, 11, 11, 125, 0, 0, 0, 180},
    {31, 12, 12, 31, -500, 0, 250, 90},
    {31, 12, 12, 31, 500, 0, 0, 270},
    {31, 12, 12, 21, 0, 0, 1500, 180},
    {31, 14, 14, 35, 0, 0, -1500, 180},
    {31, 14, 14, 6, -1000, 0, -500, 180},
    {32, 4, 4, 91, 0, 0, 0, 180},
    {32, 9002, 9002, 22, -1500, 0, 2000, 180},
    {32, 9002, 9002, 23, 500, 100, 0, 180},
    {32, 9002, 9002, 23, -500, 100, 0, 180},
    {32, 9003, 9003, 22, 1500, 0, 0, 180},
    {32, 9003, 9003, 23, 500, 100, 1000, 180},
    {32, 9003, 9003, 23, -250, 100, 750, 180},
    {32, 9003, 9003, 22, -1500, 0, 250, 180},
    {34, L, H, 125, 0, -100, 0, 180},
    {34, 0, 0, 129, 2300, 3200, 1950, 180},
    {35, L, H, 130, 0, 0, 2000, 180},
};

}  // namespace

// Returns a view of the table, not a copy. The array has static storage and is built at compile
// time, so the view stays valid for the whole run, can be used even while other globals are being
// initialised, and must not be freed. The length comes from the array type, so a new row is
// included without a count to update. The function stands outside the unnamed namespace because
// kRows itself cannot be reached from other files.
std::span<const BuiltInRoomRow> BuiltInRoomRowsHigh() { return kRows; }
// Gives the enemy rows in the same way, as a read-only view that owns nothing. It is separate from
// the room rows because the two are matched differently: one room row describes a room, while
// several enemy rows can belong to it. The link between them is only the area and room numbers, so
// renumbering a room means editing both tables.
std::span<const RoomEnemyRow> BuiltInRoomEnemyRowsHigh() { return kEnemies; }
