#pragma once
// Sound files of the starter interface: 16-bit PCM WAV and Ogg Vorbis, mono.
#include <cstdint>
#include <vector>

inline constexpr int kSoundRate = 22050;

// Samples in -1..1 (clipped) as a 16-bit mono WAV at the game path; false on a failed write.
bool WriteWavFile(const char* gamePath, const std::vector<float>& samples, int rate = kSoundRate);
// The same encoded as Ogg Vorbis (variable bit rate, quality 0..1); the stream's serial number
// is `serial`, so the same samples give the same bytes.
bool WriteOggFile(const char* gamePath, const std::vector<float>& samples, int serial, float quality = 0.3f,
                  int rate = kSoundRate);
