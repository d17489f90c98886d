#pragma once
// Small asset files the tests write into their game folders.
#include <string>

// A 16-bit mono PCM WAV of a sine tone: `samples` samples of amplitude × sin(i × step).
std::string MakeToneWav(int samples, int rate = 22050, int amplitude = 8000, double step = 0.06);

// A 4 x 2 RGBA PNG (red, green, blue, white / transparent, yellow at alpha 128, red, green).
std::string MakeSmallPng();

// The game path ".\dir\file" as the file "dir/file" relative to the game folder.
std::string RelativeGamePath(std::string gamePath);

// A text .mqo stage: one flat floor of 10000 × 10000 at y 0, centred on the origin.
extern const char* const kFloorStageMqo;
