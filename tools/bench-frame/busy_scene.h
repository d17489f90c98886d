#pragma once
// The busy room bench-frame plays, and the tests that check its pictures play: a game folder
// with the first room's object and grid files and a generated stage, pictures for every
// start-up picture, skinned enemy models, the heroine's walk and the top-up of enemies,
// bullets, particles and shots.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>
#include <vector>

#include "../bench-collision/stage_fixture.h"
#include "combat/combat_state.h"
#include "combat/enemy_data.h"
#include "combat/enemy_spawning.h"
#include "combat/pool_spawns.h"
#include "core/ui_images_table.h"
#include "platform/kit.h"
#include "platform/kit_test.h"

namespace bench_scene {

inline bool WriteFile(const std::filesystem::path& path, const std::string& bytes) {
    std::error_code ec;
    std::filesystem::create_directories(path.parent_path(), ec);
    std::ofstream out(path, std::ios::binary);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return static_cast<bool>(out);
}

// A rolling floor of cols x rows quads (two triangles each) centred on the origin, with a
// low rim of walls around it, as one "main" object: the room loads it at scale 10, so the
// floor spans `size` x 10 world units.
inline std::string MakeStageMqo(int triangles, float size, int& written) {
    const int wallQuads = 4 * 8;  // the rim: 8 wall quads a side
    const int floorQuads = std::max(1, triangles / 2 - wallQuads);
    const int cols = std::max(1, static_cast<int>(std::lround(std::sqrt(static_cast<double>(floorQuads)))));
    const int rows = std::max(1, (floorQuads + cols / 2) / cols);
    const float half = size / 2.0f;
    auto height = [](float x, float z) {
        return 6.0f * std::sin(x * 0.004f) * std::cos(z * 0.005f) + 2.0f * std::sin(x * 0.02f + z * 0.015f);
    };

    std::vector<std::string> vertices;
    std::vector<std::string> faces;
    char buf[160];
    auto vertex = [&](float x, float y, float z) {
        std::snprintf(buf, sizeof buf, "\t\t%.4f %.4f %.4f\n", x, y, z);
        vertices.emplace_back(buf);
        return static_cast<int>(vertices.size()) - 1;
    };
    auto tri = [&](int a, int b, int c, int material) {
        std::snprintf(buf, sizeof buf, "\t\t3 V(%d %d %d) M(%d)\n", a, b, c, material);
        faces.emplace_back(buf);
    };
    for (int r = 0; r <= rows; ++r) {
        for (int c = 0; c <= cols; ++c) {
            const float x = -half + size * c / cols, z = -half + size * r / rows;
            vertex(x, height(x, z), z);
        }
    }
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < cols; ++c) {
            const int v0 = r * (cols + 1) + c, v1 = v0 + 1, v2 = v0 + cols + 1, v3 = v2 + 1;
            const int material = ((r / 8 + c / 8) % 2 == 0) ? 0 : 1;
            tri(v0, v2, v3, material);
            tri(v0, v3, v1, material);
        }
    }
    // The rim: each side split into 8 upright quads, 60 model units tall.
    const float wallHeight = 60.0f;
    const float corners[5][2] = {{-half, -half}, {half, -half}, {half, half}, {-half, half}, {-half, -half}};
    for (int side = 0; side < 4; ++side) {
        for (int k = 0; k < 8; ++k) {
            const float t0 = k / 8.0f, t1 = (k + 1) / 8.0f;
            const float x0 = corners[side][0] + (corners[side + 1][0] - corners[side][0]) * t0;
            const float z0 = corners[side][1] + (corners[side + 1][1] - corners[side][1]) * t0;
            const float x1 = corners[side][0] + (corners[side + 1][0] - corners[side][0]) * t1;
            const float z1 = corners[side][1] + (corners[side + 1][1] - corners[side][1]) * t1;
            const int a = vertex(x0, -10.0f, z0), b = vertex(x1, -10.0f, z1);
            const int c = vertex(x1, wallHeight, z1), d = vertex(x0, wallHeight, z0);
            tri(a, b, c, 2);
            tri(a, c, d, 2);
        }
    }

    std::string s =
        "Metasequoia Document\nFormat Text Ver 1.0\n\nMaterial 3 {\n"
        "\t\"stone\" col(0.620 0.600 0.560 1.000) dif(0.800) amb(0.600) emi(0.000) spc(0.100) power(5.00)\n"
        "\t\"moss\" col(0.420 0.560 0.360 1.000) dif(0.800) amb(0.600) emi(0.000) spc(0.000) power(5.00)\n"
        "\t\"wall\" col(0.500 0.460 0.420 1.000) dif(0.800) amb(0.500) emi(0.000) spc(0.000) power(5.00)\n"
        "}\nObject \"main\" {\n\tdepth 0\n";
    std::snprintf(buf, sizeof buf, "\tvertex %zu {\n", vertices.size());
    s += buf;
    for (const std::string& v : vertices) s += v;
    std::snprintf(buf, sizeof buf, "\t}\n\tface %zu {\n", faces.size());
    s += buf;
    for (const std::string& f : faces) s += f;
    s += "\t}\n}\nEof\n";
    written = static_cast<int>(faces.size());
    return s;
}

// The first room's object file: two low boxes, a few area objects (a chest, a jump pad and
// two spare kinds, all away from the walk so none of them ends the run), a few pieces.
inline const char* const kRoomObjects =
    "k\n"
    "p+0001x-0800y+0000z+0600a-0600b+0030c+0800\n"
    "p+0001x+0600y+0000z-0800a+0800b+0030c-0600\n"
    "i\n"
    "w+0040x+0900y+0000z+0900o+0000m+0000s+0000h+0000e\n"
    "w+0070x-0900y+0000z-0900o+0000m+0000s+0000h+0000e\n"
    "w+0014x+0900y+0000z-0900o+0000m+0000s+0000h+0000e\n"
    "w+0031x-0900y+0000z+0900o+0000m+0000s+0000h+0000r+0060>+0005<+0009e\n"
    "j\n"
    "l\n"
    "p+0021x+0100y+0000z+0200h+0002c+0000e\n"
    "p+0003x-0100y+0010z+0000h+0004c+0001e\n"
    "p+0021x+0300y+0000z-0200h+0006c+0000e\n"
    "f\n";

// The first room's grid file: 40 rows of 40 tiles, plain floor inside a ring of kind 1.
inline std::string MakeGridFile() {
    std::string s;
    for (int row = 0; row < 40; ++row) {
        for (int col = 0; col < 40; ++col) {
            const bool edge = row == 0 || row == 39 || col == 0 || col == 39;
            s += edge ? '1' : '-';
        }
        s += "}\n";
    }
    return s;
}

// Which arrow keys are held on frame n: a loop of straight runs and diagonals, with a jump
// now and then, so that the heroine keeps moving, turning and landing.
struct Walk {
    bool up, down, left, right, jump;
};
inline Walk WalkAt(int n) {
    const int phase = (n / 40) % 8;
    Walk w{false, false, false, false, (n % 97) == 50};
    switch (phase) {
        case 0: w.up = true; break;
        case 1: w.up = w.right = true; break;
        case 2: w.right = true; break;
        case 3: w.down = w.right = true; break;
        case 4: w.down = true; break;
        case 5: w.down = w.left = true; break;
        case 6: w.left = true; break;
        default: w.up = w.left = true; break;
    }
    return w;
}

inline void ApplyWalk(const Walk& w) {
    KitScriptKey(KeyUp, w.up);
    KitScriptKey(KeyDown, w.down);
    KitScriptKey(KeyLeft, w.left);
    KitScriptKey(KeyRight, w.right);
    KitScriptKey(KeyC, w.jump);
}

// A game path (".\\dir\\file") under the folder.
inline std::filesystem::path UnderFolder(const std::filesystem::path& folder, std::string gamePath) {
    if (gamePath.rfind(".\\", 0) == 0) gamePath = gamePath.substr(2);
    for (char& c : gamePath)
        if (c == '\\') c = '/';
    return folder / gamePath;
}

// Pictures for every start-up picture row: each cell a soft round dot of its own colour with
// alpha falling off to the edge (whole pictures: one dot of 256 x 256).
inline bool WriteBusyPictures(const std::filesystem::path& folder) {
    for (const StartupImageRow& row : StartupImageTable) {
        const int w = row.count > 0 ? row.columns * row.cellW : 256, h = row.count > 0 ? row.rows * row.cellH : 256;
        const int cw = row.count > 0 ? row.cellW : 256, ch = row.count > 0 ? row.cellH : 256;
        const int soft = CreateSoftImage(w, h);
        if (soft < 0) return false;
        for (int y = 0; y < h; ++y) {
            for (int x = 0; x < w; ++x) {
                const float dx = (x % cw - cw * 0.5f) / (cw * 0.5f), dy = (y % ch - ch * 0.5f) / (ch * 0.5f);
                const float r = std::sqrt(dx * dx + dy * dy);
                const int a = r >= 1.0f ? 0 : static_cast<int>(255.0f * (1.0f - r));
                const int cell = (y / ch) * 16 + x / cw;
                SetSoftImagePixel(soft, x, y, 120 + (cell * 37) % 136, 80 + (cell * 53) % 176, 200, a);
            }
        }
        std::error_code ec;
        std::filesystem::create_directories(UnderFolder(folder, row.path).parent_path(), ec);
        const bool ok = SaveSoftImagePng(row.path, soft, 1) == 0;
        DeleteSoftImage(soft);
        if (!ok) return false;
    }
    return true;
}

inline constexpr std::int32_t kBusyEnemyKinds[10] = {1, 2, 3, 4, 6, 7, 8, 12, 13, 14};

inline bool WriteBusyEnemyModels(const std::filesystem::path& folder) {
    const std::string model = MakeSkinnedCharacterX(24, 40, 12);
    for (std::int32_t kind : kBusyEnemyKinds)
        if (!WriteFile(UnderFolder(folder, LoadEnemyModel(kind)), model)) return false;
    return true;
}

// Tops the scene up to 10 enemies, ~120 bullets, 50 particles and 30 shots about `at`.
inline void KeepBusy(const Vec3& at, int n) {
    int enemies = 0, bullets = 0, particles = 0, shots = 0;
    for (int s = 0; s < kEnemySlotCount; ++s) {
        if (EnemySlots.kind[s] > 0 && EnemySlots.hp[s] > 0) {
            ++enemies;
            EnemySlots.hp[s] = std::max(EnemySlots.hp[s], EnemySlots.maxHp[s]);
        }
    }
    for (int s = 0; s < kBulletSlots; ++s) bullets += BulletPool.kind[s] != 0 ? 1 : 0;
    for (int s = 0; s < kParticleSlots; ++s) particles += ParticlePool.kind[s] != 0 ? 1 : 0;
    for (int s = 0; s < kShotSlots; ++s) shots += ShotPool.kind[s] != 0 ? 1 : 0;
    std::uint32_t seed = 977u * static_cast<std::uint32_t>(n) + 13u;
    auto next = [&] { seed = seed * 1664525u + 1013904223u; return static_cast<float>((seed >> 8) % 2000) - 1000.0f; };
    for (int k = 0; enemies < kEnemySlotCount && k < kEnemySlotCount; ++k, ++enemies)
        SpawnEnemy(kBusyEnemyKinds[k], at.x + 1.5f * next(), at.y, at.z + 1.5f * next(), 180);
    for (; bullets < kBulletSlots; ++bullets)
        SpawnEnemyBullet(6, at.x + 2.0f * next(), at.y + 300.0f + 0.2f * next(), at.z + 2.0f * next(), 0,
                         static_cast<std::int32_t>(next()) % 360, 0);
    for (; particles < kParticleSlots; ++particles)
        SpawnParticle(1, at.x + next(), at.y + 200.0f + 0.2f * next(), at.z + next());
    for (; shots < kShotSlots; ++shots)
        SpawnShot(ShotKind::FallingShard, at.x + next(), at.y + 250.0f, at.z + next(), 0, 0, 0);
}


// The room's files under `folder` (the stage of about `triangles` triangles; `written` gets
// their number); false when one cannot be written.
inline bool WriteBenchRoom(const std::filesystem::path& folder, int triangles, int& written) {
    const std::string stage = MakeStageMqo(triangles, 3000.0f, written);
    return WriteFile(folder / "hit" / "tikei1_10.txt", kRoomObjects) &&
           WriteFile(folder / "map" / "komono1_10.txt", MakeGridFile()) &&
           WriteFile(folder / "mmap" / "mati" / "mati_10.mqo", stage);
}

}  // namespace bench_scene
