// The music tracks: MusicTrackId to a file under the program folder and a play mode.
#include "core/music_tracks_table.h"

#include "platform/kit_sound.h"

// Maps track ids to a sound file and a play mode, and finds the row for an id. The ids are sparse,
// for example 18 is followed by 21, so a row's position says nothing about its id. Most rows loop,
// while 60 to 62 play once in the background. The paths are relative, so they resolve against the
// current directory.
constexpr std::array<MusicTrackRow, 30> MusicTrackTable{{
    {1, ".\\mmusic\\siren.ogg", kPlayTypeLoop},
    {2, ".\\mmusic\\shuuren.ogg", kPlayTypeLoop},
    {3, ".\\mmusic\\hyakki.ogg", kPlayTypeLoop},
    {4, ".\\mmusic\\seiten.ogg", kPlayTypeLoop},
    {5, ".\\mmusic\\houkago.ogg", kPlayTypeLoop},
    {6, ".\\mmusic\\mangetu.ogg", kPlayTypeLoop},
    {7, ".\\mmusic\\mugenjyou.ogg", kPlayTypeLoop},
    {8, ".\\mmusic\\ayasii.ogg", kPlayTypeLoop},
    {9, ".\\mmusic\\kibounomati.ogg", kPlayTypeLoop},
    {10, ".\\mmusic\\kaikou2.ogg", kPlayTypeLoop},
    {11, ".\\mmusic\\boss01.ogg", kPlayTypeLoop},
    {12, ".\\mmusic\\boss02.ogg", kPlayTypeLoop},
    {13, ".\\mmusic\\raimei2.ogg", kPlayTypeLoop},
    {14, ".\\mmusic\\mititarita2.ogg", kPlayTypeLoop},
    {15, ".\\mmusic\\oumafuuin.ogg", kPlayTypeLoop},
    {16, ".\\mmusic\\shougatu.ogg", kPlayTypeLoop},
    {17, ".\\mmusic\\boss03.ogg", kPlayTypeLoop},
    {18, ".\\mmusic\\kakenukete.wav", kPlayTypeLoop},
    {21, ".\\mmusic\\maou.ogg", kPlayTypeLoop},
    {22, ".\\mmusic\\jinari.ogg", kPlayTypeLoop},
    {23, ".\\mmusic\\wind.ogg", kPlayTypeLoop},
    {25, ".\\mmusic\\seirei16.ogg", kPlayTypeLoop},
    {27, ".\\mmusic\\mura1.ogg", kPlayTypeLoop},
    {50, ".\\music\\igame.ogg", kPlayTypeLoop},
    {51, ".\\music\\kawase.wav", kPlayTypeLoop},
    {52, ".\\music\\nemune.wav", kPlayTypeLoop},
    {56, ".\\music\\kazan.ogg", kPlayTypeLoop},
    {60, ".\\mmusic\\j_mugen.ogg", kPlayTypeBack},
    {61, ".\\mmusic\\winwintime.ogg", kPlayTypeBack},
    {62, ".\\mmusic\\genou.mp3", kPlayTypeBack},
}};

// Returns the first row with the id, so ids must stay unique or a later duplicate is never
// reached. The pointer refers to the constant table itself: it stays valid for the whole run and
// must not be freed.
const MusicTrackRow* FindMusicTrack(std::int32_t id) {
    for (const MusicTrackRow& row : MusicTrackTable) {
        if (row.id == id) return &row;
    }
    return nullptr;
}
