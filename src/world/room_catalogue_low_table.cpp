// The built-in rooms of areas 1 to 17 and the enemies they start with. The set-ups that
// depend on the story, on the frame phase or on the title page are finished in code
// (room_definitions.cpp); their fields stay unset here.
#include "world/room_catalogue_table.h"

namespace {

// Fills the entries of feet that a row leaves alone. The town uses {K, K, 49, 49, K} and the
// firefly grassland the reverse, {49, 49, K, K, 49}, so the position of each K matters. Room 30 of
// area 2 ends its list with a literal 0 where the town has K; the two are not interchangeable.
constexpr std::int32_t K = kKeepFoot;
// Lower end of an open room range. Here it is used by areas 4, 7 and 12 alone. In the other areas
// a room number without a row matches nothing in this table: rooms 3 and 4 of area 1 are examples,
// and so are rooms 3 to 9 of area 5.
constexpr std::int32_t L = kAnyRoomLow;
// Upper end of an open range, and it does not need L on the other side. Area 5 uses it with a
// first room of 10, which covers room 10 and everything above it but leaves the gap from 3 to 9
// uncovered.
constexpr std::int32_t H = kAnyRoomHigh;
// Light direction for area 12, used by each of its rows including the fallback, so the light stays
// the same while the player walks between forest rooms. The y part is negative, so it points
// downwards, at about 49 degrees below the horizontal (0.8 down against 0.7 across). As written
// the vector is about 1.06 long, not 1; to change only the angle, think in ratios between the
// parts.
constexpr OptionalVector kForestLight = Dir(-0.7f, -0.8f, 0.01f);
// Light direction for rooms 5, 7, 8 and 28 of area 1; rooms 0, 1, 2 and 10 leave the light unset,
// so a change here does not reach the whole town. The equal x and z parts make it fall diagonally
// across the room, and it is steeper than the forest light: 0.8 down against about 0.35 across is
// roughly 66 degrees. Its length as written is about 0.87.
constexpr OptionalVector kTownLight = Dir(0.25f, -0.8f, 0.25f);

// In area 5 the row for room 41 stands before the row for 10 and up, although that breaks the
// numeric order. Room 41 fits both, and only this order lets a search that stops at its first
// match find the fight version, with music 12, an enemy floor of -250 and battleTimer. Sorting the
// rows by first room would hide it behind the calm version with music 6.
constexpr BuiltInRoomRow kRows[] = {
    // Area 1: the town.
    {.area = 1, .firstRoom = 0, .lastRoom = 0, .stage = ".\\mmap\\mati\\mati_01.mqo", .scale = 5.0f, .nameJp = "篝古森大通り　　", .nameEn = "Zazezazodozi Main street", .music = 1, .titleMusic = 4, .heroine = kOrigin, .fog = 32, .farView = 12, .propA = 34, .propB = 20, .propC = 21, .x = Span(-9900, 9900), .z = Span(-9900, 9900), .enemyFloor = Value(-50), .step = 160.0f, .feet = {K, K, 49, 49, K}, .particles = 1, .escapeLock = 2, .lockedBox = 11},
    {.area = 1, .firstRoom = 1, .lastRoom = 1, .stage = ".\\mmap\\mati\\mati_02.mqo", .scale = 5.0f, .nameJp = "月が溶け堕ちた街", .nameEn = "Moon melted town", .music = 1, .fog = 32, .farView = 12, .propA = 34, .propB = 20, .propC = 21, .x = Span(-9900, 9900), .z = Span(-9900, 9900), .enemyFloor = Value(-50), .step = 160.0f, .feet = {K, K, 49, 49, K}, .particles = 1, .escapeLock = 2},
    {.area = 1, .firstRoom = 2, .lastRoom = 2, .stage = ".\\mmap\\mati\\mati_02.mqo", .scale = 5.0f, .nameJp = "月の魔物達", .nameEn = "Monsters of the moon", .music = 11, .fog = 32, .farView = 12, .propA = 34, .propB = 20, .propC = 21, .x = Span(-9900, 9900), .z = Span(-9900, 9900), .enemyFloor = Value(-50), .step = 160.0f, .feet = {K, K, 49, 49, K}, .particles = 1, .escapeLock = 2, .battleTimer = 1},
    {.area = 1, .firstRoom = 5, .lastRoom = 5, .stage = ".\\mmap\\blue\\dpot_01.mqo", .scale = 10.0f, .nameJp = "篝古森駅前商店街", .nameEn = "Shopping mall", .music = 1, .heroine = kOrigin, .fog = 32, .farView = 12, .propA = 34, .propB = 20, .propC = 21, .shadow = 2, .light = kTownLight, .shadowBox = Box(-10192, -548, -10192, 10192, 4548, 10192), .x = Span(-9900, 9900), .z = Span(-9900, 9900), .escapeLock = 2, .boxCameras = 2},
    {.area = 1, .firstRoom = 7, .lastRoom = 7, .stage = ".\\mmap\\blue\\dpot_02.mqo", .scale = 10.0f, .nameJp = "　　　商店街　東", .nameEn = "Shopping Mall east", .music = 1, .heroine = kOrigin, .fog = 32, .farView = 12, .propA = 34, .propB = 20, .propC = 21, .shadow = -1, .light = kTownLight, .x = Span(-9900, 9900), .z = Span(-9900, 9900), .escapeLock = 2},
    {.area = 1, .firstRoom = 8, .lastRoom = 8, .stage = ".\\mmap\\mati\\dpot_03.mqo", .scale = 10.0f, .nameJp = "　　　　噴水広場", .nameEn = "Fountain square", .music = 1, .heroine = kOrigin, .fog = 32, .farView = 12, .propA = 34, .propB = 20, .propC = 21, .shadow = -1, .light = kTownLight, .x = Span(-9900, 23900), .z = Span(-19900, 19900)},
    {.area = 1, .firstRoom = 10, .lastRoom = 10, .stage = ".\\mmap\\mati\\mati_10.mqo", .scale = 10.0f, .nameJp = "篝古森駅東口　通路", .nameEn = "Zazezazodozi station east aisle", .music = 1, .titleMusic = 4, .fog = 1, .propA = 34, .propB = 20, .propC = 21, .shadow = -1, .feet = {K, K, 36, 36, K}, .escapeLock = 2},
    {.area = 1, .firstRoom = 28, .lastRoom = 28, .stage = ".\\mmap\\mati\\dpot_03.mqo", .scale = 10.0f, .nameJp = "　　　　噴水広場", .nameEn = "Fountain square", .music = 17, .heroine = kOrigin, .fog = 32, .farView = 12, .propA = 34, .propB = 20, .propC = 21, .shadow = -1, .light = kTownLight, .x = Span(-9900, 23900), .z = Span(-19900, 19900), .escapeLock = 2, .battleTimer = 1},

    // Area 2: the shrine (the look of rooms 0 and 30 follows the story).
    {.area = 2, .firstRoom = 0, .lastRoom = 0, .stage = ".\\mmap\\jinjya\\yasiro01.mqo", .scale = 8.0f, .nameJp = "　　篝古森媛神社", .nameEn = "Zazezazodozihime shrine", .music = 5, .heroine = At(0, 0, -8000), .propB = 30, .propC = 25, .shadow = 2, .shadowBox = Box(-7596, -548, -7596, 7596, 3548, 7596), .x = Span(-4400, 7240), .z = Span(-9400, 5400)},
    {.area = 2, .firstRoom = 1, .lastRoom = 1, .stage = ".\\mmap\\jinjya\\ike.mqo", .scale = 2.5f, .nameJp = "篝古森媛神社　池", .nameEn = "Shrine pond", .music = 5, .heroine = At(0, 0, 0), .fog = 1, .ccp = 1, .zone0 = Zone(0, 2000, -2000, 0.05f, 0, 0), .zone1 = Zone(0, 250, -500, -2000, 250, 2000), .backdrops = {".\\bg\\ike_01.png", ".\\bg\\ike_02.png", nullptr}},
    {.area = 2, .firstRoom = 30, .lastRoom = 30, .stage = ".\\mmap\\jinjya\\yasiro01.mqo", .scale = 8.0f, .nameJp = "　　エンディング", .nameEn = "Ending", .music = 5, .heroine = At(0, 0, -8000), .propB = 30, .propC = 25, .shadow = 2, .shadowBox = Box(-7596, -548, -7596, 7596, 3548, 7596), .x = Span(-4400, 7240), .z = Span(-9400, 5400), .feet = {K, K, K, K, 0}, .escapeLock = 2},

    // Area 3: the dojo (loaded at its own size; the music follows the story and the phase).
    {.area = 3, .firstRoom = 0, .lastRoom = 0, .stage = ".\\mmap\\jinjya\\shuurenn.mqo", .nameJp = "　　篝古森修練所", .nameEn = "Zazezazodozi Dojo", .heroine = At(3000, 0, -4000), .fog = 33, .propA = 39, .propB = 37, .propC = 30, .shadow = -1, .x = Span(-11900, 3800), .z = Span(-4400, 8900), .ceiling = Value(3000), .enemyFloor = Value(0), .cameraCeiling = 2500.0f},

    // Area 4: one set-up for every room.
    {.area = 4, .firstRoom = L, .lastRoom = H, .stage = ".\\map\\mize_2.mqo", .nameJp = "真王会本部１階　", .music = 2, .heroine = At(7000, 0, -6200)},

    // Area 5: the caves; rooms 10 and up share one stage model.
    {.area = 5, .firstRoom = 0, .lastRoom = 0, .stage = ".\\mmap\\mori\\doukutu_01.mqo", .scale = 5.0f, .nameJp = "　　　　洞窟　壱", .nameEn = "Cave 1st area", .music = 6, .fog = 1, .propB = 30, .propC = 42, .shadow = -1, .ceiling = Value(2400), .cameraDistance = 1200.0f},
    {.area = 5, .firstRoom = 1, .lastRoom = 1, .stage = ".\\mmap\\mori\\doukutu_02.mqo", .scale = 5.0f, .nameJp = "　　　　洞窟　弐", .nameEn = "Cave 2nd area", .music = 6, .fog = 1, .propB = 30, .shadow = -1, .x = Span(-2400, 2400), .z = Span(-13400, 13400), .ceiling = Value(3900), .water = Value(-125), .cameraDistance = 1200.0f},
    {.area = 5, .firstRoom = 2, .lastRoom = 2, .stage = ".\\mmap\\mori\\doukutu_03.mv1", .scale = 5.0f, .nameJp = "　　　　洞窟　参", .music = 6, .fog = 1, .propB = 30, .shadow = -1, .cameraDistance = 1200.0f},
    {.area = 5, .firstRoom = 41, .lastRoom = 41, .stage = ".\\mmap\\mori\\doukutu_10.mqo", .scale = 5.0f, .nameJp = "鬼の飛び石", .nameEn = "Oni's stepping stone", .music = 12, .heroine = At(0, 0, 0), .fog = 1, .shadow = -1, .ceiling = Value(3000), .water = Value(-125), .enemyFloor = Value(-250), .quiet = -1, .escapeLock = 2, .battleTimer = 1},
    {.area = 5, .firstRoom = 10, .lastRoom = H, .stage = ".\\mmap\\mori\\doukutu_10.mqo", .scale = 5.0f, .nameJp = "鬼の飛び石", .nameEn = "Oni's stepping stone", .music = 6, .heroine = At(0, 0, 0), .fog = 1, .shadow = -1, .ceiling = Value(3000), .water = Value(-125), .quiet = -1, .escapeLock = 2},

    // Area 7: the blue maze (rooms 17 and 18 finish by story, room 20 by the phase).
    {.area = 7, .firstRoom = 0, .lastRoom = 0, .stage = ".\\mmap\\bblue\\blue_00.mqo", .scale = 5.0f, .nameJp = "青の迷宮入り口　", .nameEn = "Blue maze entrance", .music = 8, .heroine = At(0, 0, 0), .propB = 32, .shadow = -1, .cameraCeiling = 750.0f},
    {.area = 7, .firstRoom = 1, .lastRoom = 1, .stage = ".\\mmap\\bblue\\blue_01.mqo", .scale = 5.0f, .nameJp = "青の迷宮　１階右", .music = 8, .propB = 32, .shadow = -1},
    {.area = 7, .firstRoom = 2, .lastRoom = 2, .stage = ".\\mmap\\bblue\\fukinuke_03.mqo", .scale = 5.0f, .nameJp = "青の迷宮吹き抜け", .music = 8, .propB = 32, .shadow = -1, .overlay = 2, .ccp = 1, .zone0 = Zone(0, 3000, -3000, 0, 1000, 0), .zone1 = Zone(1500, 1600, -1500, 1000, 1600, 0), .backdrops = {".\\bg\\blue_03.png", ".\\bg\\blue_04.png", ".\\bg\\blue_04m.png"}},
    {.area = 7, .firstRoom = 3, .lastRoom = 3, .stage = ".\\mmap\\bblue\\kobeya02.mqo", .scale = 7.5f, .nameJp = "青の迷宮ベランダ", .nameEn = "Blue maze Verandah", .music = 8, .heroine = At(0, 0, 0), .shadow = -1, .ccp = 1, .zone0 = Zone(-200, 500, -1000, 0, 0, 0), .backdrops = {".\\bg\\blue_02.png", nullptr, nullptr}},
    {.area = 7, .firstRoom = 8, .lastRoom = 8, .stage = ".\\mmap\\bblue\\blue_07.mqo", .scale = 5.0f, .nameJp = "青の迷宮　２階廊下", .music = 8, .propB = 32, .shadow = -1, .cameraCeiling = 1750.0f},
    {.area = 7, .firstRoom = 9, .lastRoom = 9, .stage = ".\\mmap\\bblue\\blue_08.mqo", .scale = 5.0f, .nameJp = "青の迷宮　３階廊下", .music = 8, .propB = 32, .shadow = -1, .cameraCeiling = 750.0f},
    {.area = 7, .firstRoom = 10, .lastRoom = 10, .stage = ".\\mmap\\bblue\\blue_10.mqo", .scale = 5.0f, .nameJp = "青の迷宮　４階廊下", .music = 8, .propB = 32, .shadow = -1},
    {.area = 7, .firstRoom = 12, .lastRoom = 12, .stage = ".\\mmap\\bblue\\kaidan_01.mqo", .scale = 5.0f, .nameJp = "青の迷宮　階段", .music = 8, .heroine = At(0, 0, 0), .propB = 32, .shadow = -1, .step = 160.0f},
    {.area = 7, .firstRoom = 13, .lastRoom = 13, .stage = ".\\mmap\\bblue\\fukinuke_03.mqo", .scale = 5.0f, .nameJp = "吹き抜け　　３階", .music = 8, .propB = 32, .shadow = -1, .overlay = 1, .ccp = 1, .zone0 = Zone(800, 3200, -1500, 800, 2400, 0), .backdrops = {".\\bg\\blue_05.png", nullptr, ".\\bg\\blue_05m.png"}},
    {.area = 7, .firstRoom = 14, .lastRoom = 14, .stage = ".\\mmap\\bblue\\fukinuke_03.mqo", .scale = 5.0f, .nameJp = "吹き抜け　　４階", .music = 8, .propB = 32, .shadow = -1, .overlay = 1, .ccp = 1, .zone0 = Zone(800, 3200, -1500, 800, 3200, 0), .backdrops = {".\\bg\\blue_06.png", nullptr, ".\\bg\\blue_06m.png"}},
    {.area = 7, .firstRoom = 15, .lastRoom = 15, .stage = ".\\mmap\\bblue\\kaidan_02.mqo", .scale = 5.0f, .nameJp = "青の迷宮外階段", .music = 8, .heroine = At(0, 0, 0), .shadow = -1, .feet = {K, K, 36, 36, K}},
    {.area = 7, .firstRoom = 16, .lastRoom = 16, .stage = ".\\mmap\\bblue\\blue_16.mqo", .scale = 5.0f, .nameJp = "　　屋上への階段", .music = 8, .heroine = At(0, 0, 0), .shadow = -1},
    {.area = 7, .firstRoom = 17, .lastRoom = 18, .stage = ".\\mmap\\bblue\\okujyou.mqo", .scale = 10.0f, .hiddenMesh = 1, .nameJp = "　　　　　　屋上", .music = 8, .heroine = At(0, 0, 0), .farView = 5, .shadow = -1},
    {.area = 7, .firstRoom = 19, .lastRoom = 19, .stage = ".\\mmap\\bblue\\bunsha_03.mqo", .scale = 2.5f, .nameJp = "　篝古森媛の分社", .nameEn = "Small shrine", .music = 8, .heroine = At(0, 0, 0), .shadow = -1, .ccp = 1, .zone0 = Zone(-400, 200, -700, 0, 200, 0), .backdrops = {".\\bg\\blue_h.png", nullptr, nullptr}},
    {.area = 7, .firstRoom = 20, .lastRoom = 20, .stage = ".\\mmap\\bblue\\blue_battle.mqo", .scale = 5.0f, .nameJp = "　　　　　魔物部屋", .music = 11, .heroine = At(0, 0, 0), .farView = 5, .shadow = 2, .light = Dir(0.1f, -0.1f, -0.25f), .shadowBox = Box(-5096, -2048, -5096, 5096, 2048, 5096), .battleTimer = 1, .transitionType = 8, .transitionCounter = 16},
    {.area = 7, .firstRoom = 40, .lastRoom = 40, .stage = ".\\mmap\\bblue\\blue_set.mqo", .scale = 5.0f, .nameJp = "ブルーパレス篝古森", .nameEn = "Blue palace Zazezazodozi", .music = 8, .fog = 32, .farView = 12, .propA = 34, .propB = 20, .propC = 21, .shadow = -1, .x = Span(-4900, 20900), .z = Span(-4900, 14400), .step = 160.0f, .feet = {K, K, 36, 36, K}},
    {.area = 7, .firstRoom = 41, .lastRoom = 41, .stage = ".\\mmap\\bblue\\blue_set.mqo", .scale = 5.0f, .nameJp = "ブルーパレス篝古森", .nameEn = "Blue palace Zazezazodozi", .music = 12, .fog = 32, .farView = 12, .propA = 34, .propB = 20, .propC = 21, .shadow = -1, .x = Span(-4900, 20900), .z = Span(-4900, 14400), .step = 160.0f, .feet = {K, K, 36, 36, K}, .battleTimer = 1},
    {.area = 7, .firstRoom = L, .lastRoom = H, .shadow = -1},

    // Area 8: the shrine approach.
    {.area = 8, .firstRoom = 0, .lastRoom = 0, .stage = ".\\mmap\\sandou\\sandou_1.mqo", .scale = 10.0f, .nameJp = "　　　　参道　壱", .music = 3, .heroine = kOrigin, .fog = 4, .farView = 1, .propA = 2, .propB = 25, .walls = 20},
    {.area = 8, .firstRoom = 1, .lastRoom = 1, .stage = ".\\mmap\\sandou\\sandou_2.mqo", .scale = 10.0f, .nameJp = "参道　横道　　　", .music = 3, .fog = 4, .farView = 1, .propA = 2, .propB = 25, .walls = 20},
    {.area = 8, .firstRoom = 2, .lastRoom = 2, .stage = ".\\mmap\\sandou\\sandou_4.mqo", .scale = 10.0f, .nameJp = "参道　裏路地　　　", .music = 3, .fog = 4, .farView = 1, .propA = 2, .propB = 25, .walls = 20},
    {.area = 8, .firstRoom = 5, .lastRoom = 5, .stage = ".\\mmap\\sandou\\sandou_5.mqo", .scale = 10.0f, .nameJp = "参道　弐の鳥居前", .music = 3, .heroine = At(0, 0, 0), .fog = 4, .farView = 1, .propA = 2, .propB = 25, .walls = 20, .particles = 2},
    {.area = 8, .firstRoom = 6, .lastRoom = 6, .stage = ".\\mmap\\sandou\\sandou_6r.mv1", .scale = 5.0f, .nameJp = "　　参道　大鳥居", .music = 3, .heroine = At(0, 0, 0), .fog = 1, .ccp = 1, .zone0 = Zone(0, 2000, -3500, 0.05f, 0, -500), .backdrops = {".\\bg\\sandou01.png", nullptr, nullptr}},
    {.area = 8, .firstRoom = 15, .lastRoom = 15, .stage = ".\\mmap\\sandou\\sandou_5.mqo", .scale = 10.0f, .nameJp = "参道　弐の鳥居前", .music = 8, .heroine = At(0, 0, 0), .fog = 4, .farView = 1, .propA = 2, .propB = 25, .walls = 20, .row3Progress = 24},
    {.area = 8, .firstRoom = 40, .lastRoom = 40, .stage = ".\\mmap\\sandou\\sandou_open.mqo", .scale = 10.0f, .nameJp = "　　　　　　参道", .nameEn = "Approach to Shrine", .music = 3, .heroine = kOrigin, .fog = 4, .farView = 1, .propA = 26, .propB = 25, .propC = 28, .light = Dir(1.0f, -0.8f, 0.3f), .x = Span(-9900, 31900), .z = Span(-39900, 41900), .water = Value(-200)},
    {.area = 8, .firstRoom = 41, .lastRoom = 41, .stage = ".\\mmap\\sandou\\sandou_open.mqo", .scale = 10.0f, .nameJp = "　参道　弐の鳥居", .nameEn = "Ni no Torii", .music = 12, .heroine = kOrigin, .fog = 4, .farView = 1, .propA = 26, .propB = 25, .propC = 28, .light = Dir(1.0f, -0.8f, 0.3f), .x = Span(-9900, 31900), .z = Span(18100, 41900), .water = Value(-200), .noMinimap = 1, .battleTimer = 1},

    // Area 9: the school (room 25 picks its enemies by the phase).
    {.area = 9, .firstRoom = 0, .lastRoom = 0, .stage = ".\\mmap\\gak\\gakkou_0.mqo", .scale = 5.0f, .nameJp = "本校舎１階廊下　　", .nameEn = "Schoolhouse 1st floor", .music = 1, .propB = 29, .shadow = -1, .cameraCeiling = 1450.0f, .step = 240.0f},
    {.area = 9, .firstRoom = 1, .lastRoom = 1, .stage = ".\\mmap\\gak\\gakkou_1.mqo", .scale = 5.0f, .nameJp = "　篝古森学園２階", .nameEn = "Schoolhouse 2nd floor", .music = 1, .propB = 29, .shadow = -1, .cameraCeiling = 700.0f},
    {.area = 9, .firstRoom = 2, .lastRoom = 2, .stage = ".\\mmap\\gak\\gakkou_2.mqo", .scale = 5.0f, .nameJp = "　学園　第２校舎", .music = 1, .shadow = -1},
    {.area = 9, .firstRoom = 3, .lastRoom = 3, .stage = ".\\mmap\\gak\\gakkou_3.mqo", .scale = 5.0f, .nameJp = "　　　　　休憩室", .nameEn = "Rest room", .music = 1, .propB = 29, .shadow = -1},
    {.area = 9, .firstRoom = 5, .lastRoom = 5, .stage = ".\\mmap\\gak\\watari_5.mqo", .scale = 5.0f, .nameJp = "渡り廊下　　　　", .nameEn = "Connecting corridor", .music = 1, .farView = 12, .propA = 34, .propB = 30, .propC = 25, .x = Span(-4400, 9400), .z = Span(-6400, 9900)},
    {.area = 9, .firstRoom = 9, .lastRoom = 9, .stage = ".\\mmap\\bblue\\bunsha_03.mqo", .scale = 2.5f, .nameJp = "　篝古森媛の分社", .music = 1, .heroine = kOrigin, .ccp = 1, .zone0 = Zone(-400, 200, -700, 0.05f, 200, 0), .backdrops = {".\\bg\\hokora_02.png", nullptr, nullptr}},
    {.area = 9, .firstRoom = 20, .lastRoom = 20, .stage = ".\\mmap\\taiiku\\taiiku.mqo", .scale = 5.0f, .nameJp = "篝古森学園体育館", .nameEn = "Gymnasium", .music = 1, .shadow = -1, .battleTimer = 1},
    {.area = 9, .firstRoom = 25, .lastRoom = 25, .stage = ".\\mmap\\gak\\gakkou_ene.mqo", .scale = 5.0f, .nameJp = "篝古森学園　教室", .nameEn = "Classroom", .music = 11, .heroine = At(0, 0, 0), .shadow = -1, .light = Dir(0.1f, -0.1f, -0.25f), .battleTimer = 1, .transitionType = 8, .transitionCounter = 16},

    // Area 10: the park and the castle event room.
    {.area = 10, .firstRoom = 0, .lastRoom = 0, .stage = ".\\mmap\\sonota\\kouen.mqo", .scale = 2.5f, .nameJp = "狐池公園　広場", .nameEn = "Kitsuneike park square", .music = 5, .heroine = At(0, 0, 0), .quiet = -1, .overlay = 1, .ccp = 1, .zone0 = Zone(0, 1500, -3000, 0.05f, 0, 0), .zone1 = Zone(1500, 250, -500, 0, 250, 0), .backdrops = {".\\bg\\kouen01.png", ".\\bg\\kouen02.png", ".\\bg\\kouen01m.png"}},
    {.area = 10, .firstRoom = 16, .lastRoom = 16, .stage = ".\\map\\ennkei\\siroeve.mqo", .scale = 10.0f, .nameJp = "　", .music = 60, .heroine = At(0, 0, 0), .fog = 35, .noMinimap = 1, .town = 1},

    // Area 12: the forest.
    {.area = 12, .firstRoom = 0, .lastRoom = 0, .stage = ".\\mmap\\mori\\mori_00.mqo", .scale = 10.0f, .nameJp = "鎮守の森入り口　壱", .nameEn = "Tinjyu Forest entrance 1", .music = 6, .heroine = kOrigin, .fog = 5, .farView = 2, .propA = 31, .propB = 30, .propC = 25, .shadow = -1, .light = kForestLight, .x = Span(-9900, 9900), .z = Span(-9900, 9900), .feet = {K, K, 49, 49, K}, .particles = 1},
    {.area = 12, .firstRoom = 1, .lastRoom = 1, .stage = ".\\mmap\\mori\\mori_01.mqo", .scale = 10.0f, .nameJp = "没", .music = 6, .heroine = At(0, 0, 0), .fog = 4, .propA = 31, .propB = 30, .propC = 25, .light = kForestLight, .walls = 20, .particles = 1},
    {.area = 12, .firstRoom = 2, .lastRoom = 2, .stage = ".\\mmap\\mori\\yama_01.mqo", .scale = 10.0f, .nameJp = "鎮守の森入り口　弐", .nameEn = "Tinjyu Forest entrance 2", .music = 6, .heroine = At(0, 0, 0), .fog = 5, .farView = 13, .propA = 31, .propB = 30, .propC = 25, .light = kForestLight, .x = Span(-9900, 9900), .z = Span(-9900, 9900), .quiet = -1, .particles = 1},
    {.area = 12, .firstRoom = 3, .lastRoom = 3, .stage = ".\\mmap\\mori\\yama_kai.mqo", .scale = 10.0f, .nameJp = "蛍の草原　　　　", .nameEn = "Grassland of fireflies", .music = 6, .heroine = At(0, 0, 0), .fog = 5, .farView = 13, .propA = 31, .propB = 30, .propC = 25, .shadow = -1, .light = kForestLight, .x = Span(-14900, 14900), .z = Span(-32400, 32400), .feet = {49, 49, K, K, 49}, .quiet = -1, .noMinimap = 1, .particles = 1},
    {.area = 12, .firstRoom = 4, .lastRoom = 4, .stage = ".\\mmap\\mori\\yama_03.mqo", .scale = 10.0f, .nameJp = "蛍の草原　参　　", .music = 6, .heroine = At(0, 0, 0), .fog = 5, .farView = 13, .propA = 31, .propB = 30, .propC = 25, .light = kForestLight, .particles = 1},
    {.area = 12, .firstRoom = 5, .lastRoom = 5, .stage = ".\\mmap\\mori\\yama_02.mqo", .scale = 10.0f, .nameJp = "蛍の草原　四　　", .music = 6, .heroine = At(0, 0, 0), .fog = 5, .farView = 13, .propA = 31, .propB = 30, .propC = 25, .light = kForestLight, .particles = 1},
    {.area = 12, .firstRoom = 6, .lastRoom = 6, .music = 6, .heroine = At(0, 0, 0), .fog = 5, .farView = 13, .propA = 31, .propB = 30, .propC = 25, .light = kForestLight, .particles = 1},
    {.area = 12, .firstRoom = 7, .lastRoom = 7, .stage = ".\\mmap\\mori\\yama_naka.mqo", .scale = 10.0f, .nameJp = "蛍の草原　　広場", .nameEn = "Grassland Square", .music = 6, .heroine = At(0, 0, 0), .fog = 5, .farView = 13, .propA = 31, .propB = 30, .propC = 25, .light = kForestLight, .x = Span(-4750, 4750), .z = Span(-4750, 4750), .feet = {49, 49, K, K, 49}, .particles = 1, .lockedBox = 11, .battleTimer = 1},
    {.area = 12, .firstRoom = 8, .lastRoom = 8, .stage = ".\\mmap\\mori\\iwaba_01.mqo", .scale = 5.0f, .nameJp = "蛍の草原　　岩場", .nameEn = "Grassland Rocky stretch", .music = 6, .fog = 5, .farView = 2, .propA = 31, .propB = 30, .propC = 25, .shadow = -1, .light = kForestLight, .x = Span(-1900, 2900), .z = Span(-4900, 4900), .feet = {49, 49, K, K, 49}, .particles = 1},
    {.area = 12, .firstRoom = 9, .lastRoom = 9, .stage = ".\\mmap\\mori\\mori_boss.mqo", .scale = 5.0f, .nameJp = "鎮守の森　神木　　", .nameEn = "Sacred tree of Tinjyu Forest", .music = 6, .heroine = At(0, 0, 0), .fog = 5, .farView = 2, .propA = 31, .propB = 30, .propC = 25, .shadow = -1, .light = kForestLight, .x = Span(-4900, 4900), .z = Span(-6400, 5400), .particles = 1},
    {.area = 12, .firstRoom = 10, .lastRoom = 10, .stage = ".\\mmap\\sonota\\hokora_01.mqo", .scale = 2.5f, .nameJp = "鎮守の森の分社　", .nameEn = "Small shrine", .music = 6, .heroine = At(0, 0, 0), .fog = 1, .light = kForestLight, .quiet = -1, .ccp = 1, .zone0 = Zone(-200, 100, 0, 0.05f, 100, 2000), .backdrops = {".\\bg\\hokora_01.png", nullptr, nullptr}},
    {.area = 12, .firstRoom = 12, .lastRoom = 12, .stage = ".\\mmap\\mori\\mori_boss.mqo", .scale = 5.0f, .nameJp = "鎮守の森　神木　　", .nameEn = "Sacred tree of Tinjyu Forest", .music = 12, .heroine = At(0, 0, 0), .fog = 5, .farView = 2, .propA = 31, .propB = 30, .propC = 25, .shadow = -1, .light = kForestLight, .x = Span(-4900, 4900), .z = Span(-6400, 5400), .particles = 1, .battleTimer = 1},
    {.area = 12, .firstRoom = L, .lastRoom = H, .music = 6, .light = kForestLight, .particles = 1},

    // Areas 13, 16 and 17: the shop, the tengu's cave, the dojo's back rooms.
    {.area = 13, .firstRoom = 0, .lastRoom = 0, .stage = ".\\mmap\\jinjya\\mise_01.mqo", .scale = 5.0f, .nameJp = "陰陽SHOP　今昏堂", .nameEn = "Onmyo-shop konkon-dou", .music = 5, .heroine = At(0, 0, 0), .fog = 1, .propC = 38, .shadow = -1, .ceiling = Value(750)},
    {.area = 16, .firstRoom = 0, .lastRoom = 0, .stage = ".\\mmap\\mori\\tengu.mqo", .scale = 5.0f, .nameJp = "　　　天狗の岩戸", .nameEn = "Iwato of Tengu", .music = 1, .heroine = At(0, 0, 0), .fog = 1, .farView = 11, .propB = 30, .propC = 25, .special = 11, .x = Span(-3400, 3400), .z = Span(-6400, 5400)},
    {.area = 17, .firstRoom = 0, .lastRoom = 0, .stage = ".\\mmap\\jinjya\\mise_03.mqo", .scale = 5.0f, .nameJp = "　　修練所休憩室", .nameEn = "Dojo restroom", .music = 5, .heroine = At(0, 0, 0), .fog = 1, .propB = 39, .shadow = -1, .ceiling = Value(750), .cameraCeiling = 500.0f},
    {.area = 17, .firstRoom = 1, .lastRoom = 1, .stage = ".\\mmap\\jinjya\\mise_04.mqo", .scale = 5.0f, .nameJp = "　修練所　物置場", .nameEn = "Dojo storeroom", .music = 5, .heroine = At(0, 0, 0), .fog = 1, .propA = 39, .propB = 39, .propC = 30, .shadow = -1, .x = Span(-1400, 1400), .z = Span(-1400, 6400), .ceiling = Value(2500), .cameraCeiling = 2000.0f},
};

// Each row places one enemy, and the same room numbers are repeated for each further one: room 2
// of area 8 has seven rows and room 0 of area 1 has four. Deleting a row removes one enemy, not
// the room's whole set. Identical rows would stand for two enemies in one spot, as nothing here
// removes duplicates.
constexpr RoomEnemyRow kEnemies[] = {
    {1, 0, 0, 2, 6500, 2000, 3000, 270},
    {1, 0, 0, 2, 500, 0, 1500, 180},
    {1, 0, 0, 21, 750, 0, 0, 180},
    {1, 0, 0, 21, -2000, -50, 1000, 90},
    {1, 5, 5, 1, -1000, 0, -3500, 180},
    {1, 5, 5, 6, 500, 0, -4500, 180},
    {1, 5, 5, 21, 500, 0, 700, 180},
    {1, 5, 5, 6, 1000, 0, -500, 180},
    {1, 10, 10, 1, 6400, 0, -2000, 180},
    {1, 10, 10, 21, 7000, 0, -2250, 270},
    {1, 10, 10, 6, 6250, 0, 1250, 180},
    {5, 2, 2, 61, 0, 0, 0, 180},
    {5, 2, 2, 61, 450, 0, -1500, 0},
    {8, 1, 1, 3, 500, 0, -3000, 180},
    {8, 1, 1, 3, 1000, 500, 3500, 270},
    {8, 1, 1, 3, -1000, 500, 4500, 90},
    {8, 1, 1, 3, 1700, 500, 6400, 180},
    {8, 2, 2, 3, -2500, 0, 5500, 180},
    {8, 2, 2, 3, 5000, 0, 3500, 180},
    {8, 2, 2, 2, 6500, 0, 0, 90},
    {8, 2, 2, 3, 5000, 0, -5250, 180},
    {8, 2, 2, 3, 4500, 0, -5000, 180},
    {8, 2, 2, 2, -2500, 0, -3500, 270},
    {8, 2, 2, 11, -5000, 0, 0, 90},
    {8, 5, 5, 3, 500, 0, -3000, 180},
    {8, 5, 5, 3, 0, 0, 0, 0},
    {8, 5, 5, 11, 1000, 0, 500, 90},
    {8, 5, 5, 2, -1000, 0, 2500, 90},
    {10, 0, 0, 122, 500, 0, 0, 180},
    {10, 0, 0, 123, 1500, 0, 1000, 0},
    {12, 1, 1, 6, -500, 0, 2000, 180},
    {12, 1, 1, 21, 0, 0, 1000, 270},
    {12, 2, 2, 1, -500, 0, -2000, 180},
    {12, 2, 2, 21, 0, 0, 3000, 180},
    {12, 2, 2, 21, 0, 0, 7000, 180},
    {12, 4, 4, 25, 500, 0, -1500, 180},
    {12, 4, 4, 25, -500, 0, -1000, 180},
    {12, 5, 5, 11, -5500, 250, 5000, 180},
    {12, 5, 5, 21, 0, 0, -3000, 180},
    {12, 5, 5, 22, 500, 0, -3000, 180},
    {12, 8, 8, 22, 0, 1500, 1000, 180},
    {12, 8, 8, 22, -2000, 1000, 0, 180},
    {12, 8, 8, 23, 2000, 2500, 4000, 180},
    {13, 0, 0, 125, 0, 0, 800, 180},
};

}  // namespace

// Hands out a read-only view of the rows for areas 1 to 17, which lives as long as the program and
// needs no release. The table of the higher areas has the same inner name, kRows, but both are
// local to their files, so they do not clash; that is why the two functions need different names.
// The tables have no area in common, so it does not matter which is searched first, while the
// order within one table does.
std::span<const BuiltInRoomRow> BuiltInRoomRowsLow() { return kRows; }
// Gives the starting enemies of the same areas as a view whose length follows the array. A room
// with no rows here, such as the shrine in area 2, simply yields no match, so callers must accept
// an empty result and not treat it as an unknown room.
std::span<const RoomEnemyRow> BuiltInRoomEnemyRowsLow() { return kEnemies; }
