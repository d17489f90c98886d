#pragma once
// The paths of a room's two files (mode 0 the object file, 1 the grid file).
#include <cstdint>

// Builds the path of the room file of (area, room), leaves it in LookupResult.areaFilePath
// (which the room-file readers and writers open) and in FormatResultBuffer, and returns
// the latter. A mode other than 0 or 1 gives an empty path, which opens nothing.
const char* BuildAreaFilePath(std::int32_t mode, std::int32_t area, std::int32_t room);
