// The rooms made with the map editor (areas 200 and up) and the enemies they start with.
// Their floors, walls and objects come from the room files; a row only picks the models,
// the look and the music.
#include "world/room_catalogue_table.h"

namespace {

constexpr std::int32_t N = kNotLoaded;

// area, rooms, MapSize, stage model, scale, far view, WallMethod, particles, fog,
// prop set A, large object, its second model, mob, box, Japanese name, music, title music,
// box cameras (RoomMarkerMode).
constexpr EditorRoomRow kRows[] = {
    {200, 0, 0, 20, ".\\map\\imap01\\imap00.mqo", 10.0f, 101, 30, 1, 10, 54, 101, 101, N, 1, "１―Ａ　静かな街", 50, 4, 0},
    {200, 1, 1, 0, ".\\map\\imap01\\imap00.mqo", 10.0f, 0, 30, 0, 16, 54, 101, 101, N, 3, "１―Ｂ　街はずれ", 23, 0, 0},
    {200, 2, 2, 0, ".\\map\\imap01\\imap00.mqo", 10.0f, 0, 30, 0, 16, 54, 101, 101, N, 3, "１―Ｃ　広場", 50, 0, 0},
    {200, 3, 3, 0, ".\\map\\imap01\\imap00.mqo", 10.0f, 0, 30, 0, 16, 54, 101, 101, N, 4, "１―Ｄ　迷路の街", 50, 0, 0},
    {200, 4, 4, 20, ".\\map\\imap01\\imap00.mqo", 10.0f, 0, 30, 0, 16, N, 101, 101, N, 4, "１―Ｅ　ねむね城", 51, 0, 0},
    {200, 5, 5, 0, ".\\map\\imap01\\imap00.mqo", 10.0f, 0, 30, 0, 12, N, 101, 101, N, 4, "１BOSS　ねむねの庭", 23, 0, 0},
    {200, 11, 11, 0, ".\\map\\imap01\\siro01.mqo", 10.0f, 0, 20, 1, 12, N, 111, 101, N, N, "ねむね城　広間", 50, 0, 0},
    {202, 0, 0, 0, ".\\map\\imap02\\202_00.mqo", 10.0f, 112, 20, 1, 22, N, 105, 101, N, N, "２－Ａ　火山の国入口", 56, 0, 1},
    {202, 1, 1, 0, ".\\map\\imap02\\202_01.mqo", 10.0f, 112, 20, 1, 22, N, 105, 101, N, N, "２－Ｂ　灼熱の谷", 56, 0, 1},
    {202, 2, 9, 0, nullptr, 10.0f, 112, 20, 1, 22, N, 105, 101, N, N, nullptr, 56, 0, 1},
    {209, 0, 0, 20, ".\\map\\imap01\\imap00.mqo", 10.0f, 0, 30, 0, 13, N, 109, 109, 1, 9, "異界Ａ　？？？", 40, 0, 0},
    {209, 1, 1, 0, ".\\map\\imap09\\209_01.mqo", 10.0f, 0, 20, 0, 13, N, 109, 109, 1, N, "異界Ｂ　？？？", 40, 0, 0},
    {215, 0, 0, 0, ".\\map\\imap15\\jisitu.mqo", 5.0f, 0, 20, 0, 0, N, 1, 1, N, N, "自室", 23, 0, 0},
};

constexpr RoomEnemyRow kEnemies[] = {
    {200, 0, 0, 71, -4400, 200, -5500, 180},
    {200, 0, 0, 73, -5000, 0, -5000, 180},
    {200, 0, 0, 73, -4000, 0, -4000, 180},
    {200, 0, 0, 73, -6000, 0, -6000, 270},
    {200, 0, 0, 73, -8000, 0, 10000, 90},
    {200, 0, 0, 71, -8250, 0, 11000, 180},
    {200, 0, 0, 71, 0, 0, 8500, 180},
    {200, 0, 0, 71, 10500, 200, 8500, 180},
    {200, 1, 1, 71, -500, 0, -2500, 180},
    {200, 1, 1, 74, -2000, 0, 0, 180},
    {200, 2, 2, 71, 1500, 0, 2500, 90},
    {200, 2, 2, 73, -1000, 0, -3000, 180},
    {200, 2, 2, 74, -1500, 0, 2500, 270},
    {200, 2, 2, 74, 1000, 0, -3000, 180},
    {200, 3, 3, 71, 2000, 100, 4000, 270},
    {200, 3, 3, 71, 2000, 100, 3500, 90},
    {200, 3, 3, 71, -2500, 0, 500, 180},
    {200, 3, 3, 71, -1000, 0, 7500, 180},
    {200, 3, 3, 74, 2500, 100, 3750, 90},
    {200, 5, 5, 78, 0, 300, 0, 180},
    {209, 0, 0, 75, 0, 0, 3000, 180},
};

}  // namespace

std::span<const EditorRoomRow> EditorRoomRows() { return kRows; }
std::span<const RoomEnemyRow> EditorRoomEnemyRows() { return kEnemies; }
