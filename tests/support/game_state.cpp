// Test helpers over the game's state: developer mode and the room change.
#include "core/frame_state.h"
#include "story/settings_files.h"
#include "world/area_state.h"
#include "support/game_state.h"

// Sets the code and the record directly, with no file read here: (7, 7) makes them match and (7,
// 8) does not.
void SetDeveloperRecord(int accessCode, int record) {
    DeveloperAccessCode = accessCode;
    DeveloperAccessCodeSet = true;
    DeveloperRecordRead = true;
    DeveloperRecordValue = record;
}

void AskRoomChange(std::int32_t area, std::int32_t room, float x, float y, float z, std::optional<int> facing) {
    lmap = area;
    smap = room;
    SetArrival(ArrivalKind::AtPoint);
    // The optional is tested, not its value, so a facing of 0 is still written. The record keeps a
    // signed byte, so codes must fit -128 to 127.
    if (facing) ArrivalRecord.facing = static_cast<std::int8_t>(*facing);
    ArrivalRecord.x = x;
    ArrivalRecord.y = y;
    ArrivalRecord.z = z;
    RequestScene(SceneRequestKind::ChangeRoom);
}
