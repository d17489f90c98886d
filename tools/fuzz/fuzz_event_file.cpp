// An event file: the game starts an event of the first room from it (the entry label the first
// byte picks), and frames page through it with the decide key while its commands run. The room
// holds the objects the commands look for (walk targets, camera markers and fixed cameras,
// collectables, summoners), so that the commands that name one find it.
#include <algorithm>
#include <cstddef>
#include <cstdint>

#include "core/frame_state.h"
#include "fuzz/harness.h"
#include "platform/kit.h"
#include "story/event_files.h"
#include "story/story_state.h"
#include "world/area_state.h"
#include "world/room_data.h"
#include "world/room_files.h"

namespace {

// The first room's object file: two of each kind of object the event commands look up, with
// the markers 1 and 2.
void WriteRoomWithMarkers() {
    FuzzResetGame();
    lmap = 1;
    smap = 10;
    constexpr AreaObjectKind kKinds[] = {AreaObjectKind::WalkTarget, AreaObjectKind::FixedEventCamera,
                                         AreaObjectKind::CameraMarker, AreaObjectKind::Collectable,
                                         AreaObjectKind::SummonA, AreaObjectKind::SummonB,
                                         AreaObjectKind::SummonI, AreaObjectKind::SummonJ};
    int row = 0;
    for (const AreaObjectKind kind : kKinds) {
        for (int marker = 1; marker <= 2; ++marker, ++row) {
            AreaObjects.wpp[row] = ObjectKindNumber(kind);
            AreaObjects.wpx[row] = static_cast<float>(row * 300 - 2000);
            AreaObjects.wpz[row] = static_cast<float>(marker * 400);
            AreaObjects.jy[row] = 100.0f;
            AreaObjects.wjm[row] = marker;
        }
    }
    WriteAreaObjectFile();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    FuzzStartKit();
    WriteRoomWithMarkers();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 1) return 0;
    FuzzStartGame();
    FuzzEnterPlay();
    EventFileNumber = 1;
    EventEntryNumber = data[0] % 24;
    FuzzWriteFile(FuzzRelativePath(BuildEventFilePath(EventFileNumber)), data + 1, size - 1);
    QueuedEvent = 1;
    for (int frame = 0; frame < 12 && SceneRequest != 21; ++frame) {
        // Shortened waits, so that a few frames reach several pages.
        InputCooldown = std::min(InputCooldown, 1);
        if (frame % 2 == 1) {
            FuzzTap(KeyZ);
        } else {
            FuzzFrame();
        }
    }
    return 0;
}
