#pragma once
// Entering an area: builds the room named by lmap and smap from scratch. Every per-room
// record and the transient state of the heroine, the camera and the pools is reset, the
// room's definition runs, the room files are read, the area objects are prepared, the
// heroine is placed from the arrival record, the fog preset is applied and the stage
// model's role frames are found by name. It cannot fail: whatever is missing (a model
// frame, a room file) leaves its table empty or at its default.

// Builds the room of (lmap, smap).
void EnterArea();
// Applies a fog preset (FogPresetId) when it differs from FogPreset: preset 0 switches fog
// off with the range (0, 35000); the other presets of the table set colour and range and
// leave fog switched as it is; a preset not in the table changes nothing. FogPreset takes
// the preset in every case but the first.
void ApplyAreaFog(int fogPreset);
// The role frames of the stage model (AreaModelHandles.stage) into RoomModelFrames, found
// by name: collision against "main", else "atari", else the whole model; the camera's
// line of sight against "cam", else the collision frame; "lamp", "uga", "ugb" and "toumei"
// hidden. A missing model leaves every index at -1. Area entry runs it after the arrival.
void FindRoomModelFrames();
// Role frames of the shared stage model of area 5, rooms 10 and up: the room id and
// srpg[kDistrictCave] pick the collision frame and the parts shown. The event script's stage command
// calls it too.
void SetupStageModelFrames();
// No effect; called right before EnterArea by the scene request and the page driver.
void DoNothing();
