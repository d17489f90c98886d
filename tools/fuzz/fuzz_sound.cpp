// A WAV, Ogg Vorbis or MP3 file (the first byte picks the name's ending): loaded as a sound
// effect and played over itself, and streamed as the music for a moment.
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <string>
#include <thread>

#include "fuzz/harness.h"
#include "platform/kit.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    FuzzStartKit();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 1) return 0;
    static const char* const kEndings[3] = {"wav", "ogg", "mp3"};
    const std::string name = std::string("wave/fuzz.") + kEndings[data[0] % 3];
    FuzzResetGame();
    FuzzWriteFile(name, data + 1, size - 1);
    const std::string path = FuzzGamePath(name);
    const int sound = LoadSoundFile(path.c_str(), 2);
    if (sound >= 0) {
        SetSoundVolume(200, sound);
        PlaySoundHandle(sound, kPlayTypeBack, 1);
        PlaySoundHandle(sound, kPlayTypeLoop, 1);
    }
    if (PlayMusicFile(path.c_str(), kPlayTypeLoop) == 0) {
        // The mixer decodes on its own thread: give it a few buffers.
        std::this_thread::sleep_for(std::chrono::milliseconds(8));
    }
    StopMusicFile();
    DeleteAllSounds();
    return 0;
}
