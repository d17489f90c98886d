#pragma once
// Sound effects (loaded whole, several voices each) and the one music stream.
//
// Paths are given as the game writes them (".\\wave\\kihon\\sya.wav") and resolved under the
// game folder like every other file of the kit. Handles are int; a failed load gives -1 and every
// call given -1, a deleted or an unknown handle does nothing (and returns -1).
// The audio device and the mixer open on the first load or music call. A machine whose sound
// output cannot be opened, at the start or after it went away while the game ran, plays into a
// silent output instead: every call answers as it does with sound, and the kit's frames try the
// machine's output again now and then (platform/sound.cpp says how), with every sound and the
// music playing on once it opens. Only where not even the silent output opens does every load
// give -1 and the music stay silent, and the game goes on: the frames go on trying, and the
// music asked for meanwhile starts once an output opens.
#include <cstddef>

// Play types of PlaySoundHandle and PlayMusicFile.
constexpr int kPlayTypeNormal = 0;  // once; the kit never blocks, so this plays like kPlayTypeBack
constexpr int kPlayTypeBack = 1;    // once, in the background
constexpr int kPlayTypeLoop = 3;    // looped, in the background

// Loads a WAV or Ogg Vorbis file into memory. `voices` (1 to 16; other values are clamped) is how
// many times the sound can play over itself at once; the third argument is accepted for callers
// that pass it and has no effect. Returns the handle, or -1 for a missing, truncated or corrupt
// file, one of another format, or one that plays longer than kMaxSoundEffectSeconds: effects
// are short, and that is checked before the file is decoded whole (its header, then the
// samples as they are decoded), so a small file that would decode to gigabytes is refused. The
// music stream decodes as it plays and has no such limit. Every failure of a file that is named
// is noted with its reason (kit_files.h's NoteAssetFailure): Missing, TooLarge (past the
// length), OverBudget (past kDecodedSoundBudgetBytes), RefusedHeader (another format, a chunk
// longer than the file, a format that cannot play), DecoderError, Unreadable, NoResource (no
// output at all, every sound slot taken).
constexpr double kMaxSoundEffectSeconds = 60;
// What the loaded effects take together once decoded, at most (converted to the mixer's 16-bit
// stereo at 44.1 kHz, 176,400 bytes a second: about six minutes of sound): one that would take
// them past it is refused by its header, before it is decoded, or as soon as its samples pass
// what is left (OverBudget), and the game goes on without it; the space comes back as sounds
// are deleted. Several times what the starter data's effects need.
inline constexpr std::size_t kDecodedSoundBudgetBytes = std::size_t{64} << 20;
// An effect file is read whole before it is decoded: past this many bytes it is refused
// (TooLarge) unread. A minute of 96 kHz stereo in 32-bit samples is 46 MB.
inline constexpr std::size_t kMaxSoundEffectFileBytes = std::size_t{64} << 20;
int LoadSoundFile(const char* path, int voices = 1, int unused = -1);

// Starts the sound in the background and returns at once. With `fromStart` 1 a new voice starts
// from the beginning; when all the sound's voices are busy, its oldest voice is restarted.
// With `fromStart` 0 a sound that is already playing keeps playing and nothing new starts.
int PlaySoundHandle(int handle, int playType = kPlayTypeBack, int fromStart = 1);

// Stops every voice of the sound.
int StopSound(int handle);

// 0 (silent) to 255 (full); values outside are clamped. Applies to voices already playing too.
int SetSoundVolume(int volume, int handle);

// 1 while at least one voice of the sound plays, 0 when not, -1 for an invalid handle.
int IsSoundPlaying(int handle);

// Stops and frees one sound, or every sound (the music stream is not a sound and stays).
int DeleteSound(int handle);
int DeleteAllSounds();

// Streams one music file (Ogg Vorbis, WAV or MP3) in place of whatever music played before.
// playType kPlayTypeLoop loops it, any other value plays it once; never blocks.
// Returns 0, or -1 (and silence) when the file is missing or cannot be decoded (noted with its
// reason as a sound's load is). While no output at all is open (not even the silent one) the
// music asked for is kept (0) and starts when an output opens; a failure is noted then.
int PlayMusicFile(const char* path, int playType = kPlayTypeLoop);
int StopMusicFile();
// 1 while the music stream plays, else 0.
int IsMusicPlaying();
