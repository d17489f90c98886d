#pragma once
// The room queries the game asks every frame, over a spread of points of the room: what the
// two room-file targets do with what was loaded.
#include <cstdint>

#include "world/terrain_queries.h"

inline void ProbeRoomEverywhere() {
    for (int i = -6; i <= 6; ++i) {
        for (int j = -6; j <= 6; ++j) {
            const float x = static_cast<float>(i) * 3100.0f, z = static_cast<float>(j) * 3100.0f;
            int out = 0;
            GetAreaGridType(x, z, out);
            GetAreaGridHeight(x, z);
            GetAreaGridHeightAndSurface(x, z);
            GetEditorMapTile(x, z);
            ProbeBoxVolumes(x, 100.0f, z, 50, out);
            HitsWallBox(x, 100.0f, z, 50.0f, out);
            FindPlatformBelow(x, 100.0f, z, 200.0f, -5.0f);
        }
    }
}
