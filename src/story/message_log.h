#pragma once
// The message log (the last 50 dialogue lines, MessageLog in story/story_state.h) and the
// backlog page (page 24) that shows it again.
#include <cstdint>

#include "core/frame_state.h"  // PageId

inline constexpr int kLoggedBytes = 125;  // bytes of a line kept in an entry

// Clears the 125 bytes of every entry and the write index.
void ClearMessageLog();
// Stores the flag at the write index; a "tt" line with flag 0 stops there, any other line is
// copied (125 bytes) into the entry and the index advances, wrapping from 49 to 0.
void AppendMessageLog(const char* line, std::int32_t flag);
// One entry with its text baseline at y.
void DrawLogEntry(std::int32_t entry, std::int32_t y);
// One frame of the backlog page.
void DrawMessageBacklog();
