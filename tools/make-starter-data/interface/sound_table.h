#pragma once
// The tables of the starter sounds: which synthesizer a file name picks, each synthesizer's length
// and loudness, and the music loops.
#include <array>
#include <cstdint>

#include "core/frame_state.h"

// The synthesizers of the starter sounds.
// Roar: the long rumbling rush a boss's big attack or counter opens with; Shot: the short
// falling whistle of an enemy's volley leaving.
enum class Recipe { Blip, Decide, Cancel, Chime, Arpeggio, Coin, Step, Swish, Hit, Blast, Zap, Sweep, Clank, Splash, Voice, Roar, Shot };

// A word of a sound's path and the recipe it picks; the first row whose word is found wins.
// wholePath: looked for in the whole path (folder names too), else in the file name only.
struct RecipeWordRow {
    const char* word;
    Recipe recipe;
    bool wholePath;
};
extern const std::array<RecipeWordRow, 59> RecipeWordTable;

// A recipe's length in seconds (`length`, and `lengthPerTune` more at the top of the name's
// tune, 0..1) and the peak it is brought to (0..1).
struct RecipeShapeRow {
    Recipe recipe;
    float length;
    float lengthPerTune;
    float loudness;
};
extern const std::array<RecipeShapeRow, 17> RecipeShapeTable;  // in Recipe order

// A music loop: the track id it is written for, its tempo, key and mode, and its tune's seed.
struct MusicLoopRow {
    MusicTrackId track;
    float bpm;
    float root;  // Hz of the key's root
    bool minor;
    std::uint32_t seed;
};
extern const std::array<MusicLoopRow, 10> MusicLoopTable;
