#pragma once
// Commands of an event's command lines ("tt" in bytes 0-1): camera pans, the heroine's place,
// facing and motion, sounds and music, backgrounds, enemies, area objects and effects. A line
// is read at fixed byte positions; every command whose letters match runs, in a fixed order.
#include <cstdint>

// Runs the command line the message window put into EventPageRecord.scriptLine; returns 0.
int ExecuteScriptFieldCommand();
// A number from digit characters (-1: that digit is absent): 100h + 10t + u, 10t + u without
// hundreds, u alone without tens, each character counted as its code minus '0'. Returns 0.
int ParseDigitField(int hundreds, int tens, int units, std::int32_t& out);
