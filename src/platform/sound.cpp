// Sound effects and the music stream, on SDL_mixer.
//
// Voices: every mixer channel plays one voice. Channels are shared by all sounds; a sound keeps
// at most its own number of voices busy (its oldest voice is restarted when it plays again with
// all of them busy). When every channel is busy the pool grows, up to kMaxChannels, and past that
// the oldest voice of all is taken.
//
// Volume curve (the kit's 0-255 to the mixer's 0-128 chunk volume): amplitude follows the square
// of the setting, which sounds roughly even along the scale:
//     mixer = 0                                   for v <= 0
//     mixer = max(1, round(128 * (v / 255)^2))    for 1 <= v <= 255 (v clamped to 255)
// so 255 -> 128 (0 dB), 192 -> 73 (-5 dB), 128 -> 32 (-12 dB), 64 -> 8 (-24 dB), 1 -> 1.
//
// Output: 44.1 kHz, 16-bit stereo, 1024-sample buffers (about 23 ms), so a sound started in a
// frame is heard within a frame or two. The mixer keeps that format whatever the device takes
// (SDL converts for the device), so that the sounds, converted to it once at their load, play
// the same on any output the mixer moves to.
//
// An output that goes away (SDL's removal notice for the mixer's device: a headset pulled out,
// the sound server stopped): on the next frame the mixer is closed and opened again on the
// machine's default output, or, when that cannot open, on the silent output (SDL's dummy
// driver, which plays into nothing), so that every sound call answers as it does with sound.
// Nothing is reloaded: every handle stays, looping voices start again from their sound's start
// (the mixer cannot tell where in the sound a voice was), voices that played once are not
// played again, volumes stay, and the music plays on from where it was (from its start for a
// decoder that cannot tell its place; this mixer's WAV reader seeks to whole seconds). From
// the silent output the machine's output is tried again after a second of frames, then after
// twice as long each time it fails, up to ten seconds: SDL runs one audio driver at a time, so
// while the silent output plays nothing can say when an output appears. An output that goes
// again within a second of opening counts as a failed try (the silent output plays until the
// next), and one that held ten seconds starts the tries over. No output at the start goes the
// same way.
#include "platform/kit_sound.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include <unistd.h>

#include "platform/internal/screen.h"
#include "platform/kit_files.h"
#include "platform/kit_test.h"

namespace {

constexpr int kMaxSounds = 1024;
constexpr int kSlotBits = 10;                 // handle = generation << kSlotBits | slot
constexpr int kMaxGeneration = (1 << 20) - 1;
constexpr int kMaxVoices = 16;
constexpr int kFirstChannels = 32;
constexpr int kMaxChannels = 256;
constexpr int kSampleRate = 44100;
// What a second of an effect takes once converted to the mixer's format (16-bit stereo).
constexpr double kMixerBytesPerSecond = kSampleRate * 2 * 2;
constexpr int kBufferSamples = 1024;
constexpr int kFirstRetryFrames = 60;   // a second of frames at 60 a second
constexpr int kMostRetryFrames = 600;   // ten seconds
constexpr const char* kSilentDriver = "dummy";  // SDL's output that plays into nothing
// SDL waits two of a device's buffers when it closes one, and each try of the machine's output
// closes the silent output first: its short buffers (about 3 ms) keep a failing try to a few
// milliseconds of the frame it falls in (about 60 with the output's own buffers).
constexpr int kSilentBufferSamples = 128;

struct SoundEntry {
    Mix_Chunk* chunk = nullptr;
    int generation = 0;       // of the live handle; 0 while the slot is free
    int voices = 1;
    int volume = 255;
    int plays = 0;            // voices started since the load
    std::string path;         // as the game gave it
};

struct ChannelState {
    int owner = -1;           // the handle whose voice this channel plays last
    std::uint64_t startSerial = 0;
    bool looping = false;     // the voice was started looped
    bool resume = false;      // a looping voice that played when the mixer closed under it
};

struct MusicState {
    Mix_Music* music = nullptr;
    std::string path;
    int playType = 0;
    bool resume = false;      // it played when the mixer closed under it
    double resumeAt = 0;      // from there (seconds)
    bool waiting = false;     // asked for while no output was open: it starts when one opens
};

// What the mixer plays into (kit_test.h's kKitSound...Output).
enum class Output { None, Machine, Silent };

struct SoundSystem {
    bool open = false;
    bool mixerLibraries = false;  // Mix_Init was called (Mix_Quit at the shutdown only)
    bool holdOutput = false;  // test hook: the device is paused, voices stay where they are
    Output output = Output::None;
    bool opened = false;      // the mixer opened since the shutdown: closed now, the frames reopen it
    int retryIn = 0;          // frames until the machine's output is tried again
    int retryGap = kFirstRetryFrames;  // frames from that try to the one after it
    int framesOnMachine = 0;  // frames since the machine's output last opened
    int machineTries = 0;     // tries of the machine's output since the first use
    std::string silentDriver = kSilentDriver;  // test hook: a missing one fails the silent output
    SDL_AudioDeviceID device = 0;  // the device the mixer opened (0 before it is found)
    std::array<SoundEntry, kMaxSounds> sounds;
    std::array<int, kMaxSounds> nextGeneration{};
    std::vector<ChannelState> channels;
    std::uint64_t serial = 0;
    MusicState music;
    std::size_t decodedBytes = 0;    // what the loaded effects take, counted against the budget
    std::size_t budgetForTests = 0;  // a test's budget in place of kDecodedSoundBudgetBytes (0: none)
};

SoundSystem& S() {
    static SoundSystem state;
    return state;
}

// Where a game path lands on disk.
std::string ResolveSoundPath(const char* gamePath) { return ResolveGamePath(gamePath); }

constexpr std::uint32_t kMaxWaveChannels = 8;

// How long a WAV's data chunk plays at most: its frames, from the block size for the plain
// sample formats, and for the packed ones (ADPCM) from the fewest bits a sample takes (4).
double WaveSecondsAtMost(std::uint32_t formatTag, std::uint32_t channels, std::uint32_t rate, std::uint32_t blockAlign,
                         std::uint32_t dataBytes) {
    constexpr std::uint32_t kPcm = 1, kFloat = 3, kALaw = 6, kMuLaw = 7, kExtensible = 0xFFFE;
    const bool plain = formatTag == kPcm || formatTag == kFloat || formatTag == kALaw || formatTag == kMuLaw ||
                       formatTag == kExtensible;
    const double frames = plain ? static_cast<double>(dataBytes / blockAlign) : 2.0 * dataBytes / channels + 2.0 * dataBytes / blockAlign;
    return frames / rate;
}

constexpr std::uint32_t kMinWaveRate = 1000;    // Hz
constexpr std::uint32_t kMaxWaveRate = 384000;  // Hz

// Whether a RIFF WAVE file's chunks that the decoders read into memory (format, fact, data and
// the text list) claim no more bytes than follow them in the file, and its format chunk names
// a sound that can be played: the decoders allocate what a chunk claims before they read it
// (a 100-byte file claiming 4 GB), and the audio conversion divides by the channel count and
// sizes buffers from the sample rate (no channels, or a rate of a billion, ends the program),
// so such files are refused here (RefusedHeader), and so is one that plays longer than
// mostSeconds (when not 0: TooLarge). Files of other formats pass (None). The file is read
// from the opened file, which is left at its start. seconds, when given, gets how long the
// file plays at most (0 when its chunks do not say).
FileFailure WaveCheck(SDL_RWops* file, double mostSeconds = 0, double* seconds = nullptr) {
    auto readAt = [file](Sint64 at, void* into, std::size_t count) {
        return SDL_RWseek(file, at, RW_SEEK_SET) == at && SDL_RWread(file, into, 1, count) == count;
    };
    std::uint8_t head[12];
    bool fits = true;
    std::uint32_t formatTag = 0, channels = 0, rate = 0, blockAlign = 0, dataBytes = 0;
    // Every RIFF file is walked, whatever its form type says: the music decoder picks the WAV
    // reader by the file's name and does not look at the type.
    const Sint64 size = SDL_RWsize(file);
    if (readAt(0, head, 12) && std::memcmp(head, "RIFF", 4) == 0 && size > 0) {
        Sint64 at = 12;
        std::uint8_t chunk[8];
        while (fits && at + 8 <= size && readAt(at, chunk, 8)) {
            const std::uint32_t length = static_cast<std::uint32_t>(chunk[4]) | (static_cast<std::uint32_t>(chunk[5]) << 8) |
                                         (static_cast<std::uint32_t>(chunk[6]) << 16) | (static_cast<std::uint32_t>(chunk[7]) << 24);
            const bool read = std::memcmp(chunk, "fmt ", 4) == 0 || std::memcmp(chunk, "data", 4) == 0 ||
                              std::memcmp(chunk, "fact", 4) == 0 || std::memcmp(chunk, "LIST", 4) == 0;
            const Sint64 rest = size - at - 8;
            if (static_cast<Sint64>(length) > rest) {
                fits = !read;
                break;
            }
            std::uint8_t format[16];
            if (std::memcmp(chunk, "fmt ", 4) == 0 && length >= 16 && SDL_RWread(file, format, 1, 16) == 16) {
                formatTag = format[0] | (format[1] << 8);
                channels = format[2] | (format[3] << 8);
                rate = static_cast<std::uint32_t>(format[4]) | (static_cast<std::uint32_t>(format[5]) << 8) |
                       (static_cast<std::uint32_t>(format[6]) << 16) | (static_cast<std::uint32_t>(format[7]) << 24);
                blockAlign = format[12] | (format[13] << 8);
                fits = channels >= 1 && channels <= kMaxWaveChannels && rate >= kMinWaveRate && rate <= kMaxWaveRate &&
                       blockAlign > 0;
            }
            if (std::memcmp(chunk, "data", 4) == 0) dataBytes = std::max(dataBytes, length);
            at += 8 + static_cast<Sint64>(length) + static_cast<Sint64>(length & 1);
        }
        // How long it plays, wherever its chunks stand.
        const double plays = rate > 0 && channels > 0 && blockAlign > 0
                                 ? WaveSecondsAtMost(formatTag, channels, rate, blockAlign, dataBytes) : 0;
        if (seconds) *seconds = plays;
        if (fits && mostSeconds > 0 && plays > mostSeconds) {
            SDL_RWseek(file, 0, RW_SEEK_SET);
            return FileFailure::TooLarge;
        }
    }
    SDL_RWseek(file, 0, RW_SEEK_SET);
    return fits ? FileFailure::None : FileFailure::RefusedHeader;
}

// The Vorbis decoder's reads from an effect's bytes in memory.
struct HeldBytes {
    const std::string* bytes;
    std::size_t at = 0;
};
std::size_t ReadHeld(void* into, std::size_t size, std::size_t count, void* source) {
    HeldBytes& h = *static_cast<HeldBytes*>(source);
    const std::size_t want = size == 0 ? 0 : std::min(count, (h.bytes->size() - h.at) / size);
    std::memcpy(into, h.bytes->data() + h.at, want * size);
    h.at += want * size;
    return want;
}
int SeekHeld(void* source, ogg_int64_t offset, int whence) {
    HeldBytes& h = *static_cast<HeldBytes*>(source);
    const ogg_int64_t base = whence == SEEK_CUR ? static_cast<ogg_int64_t>(h.at)
                             : whence == SEEK_END ? static_cast<ogg_int64_t>(h.bytes->size()) : 0;
    const ogg_int64_t to = base + offset;
    if (to < 0 || to > static_cast<ogg_int64_t>(h.bytes->size())) return -1;
    h.at = static_cast<std::size_t>(to);
    return 0;
}
long TellHeld(void* source) { return static_cast<long>(static_cast<HeldBytes*>(source)->at); }

// An Ogg Vorbis effect decoded here, so that its length is known before it is decoded and
// the decoding stops at the limit (the mixer would decode any length whole): the stream's own
// length first, then the samples themselves, the decoding given up as soon as they pass it.
// The PCM goes to the mixer as a WAV in memory, to be converted to the output as any WAV.
// why says how a load failed: RefusedHeader (not a Vorbis stream, or one that cannot be
// played), TooLarge (past mostSeconds), OverBudget (converted, past mostBytes) or DecoderError.
Mix_Chunk* LoadBoundedVorbis(const std::string& bytes, double mostSeconds, std::size_t mostBytes, FileFailure& why) {
    OggVorbis_File vf;
    why = FileFailure::RefusedHeader;
    HeldBytes source{&bytes};
    const ov_callbacks callbacks{ReadHeld, SeekHeld, nullptr, TellHeld};
    if (ov_open_callbacks(&source, &vf, nullptr, 0, callbacks) != 0) return nullptr;
    const vorbis_info* info = ov_info(&vf, -1);
    const ogg_int64_t total = ov_pcm_total(&vf, -1);
    if (!info || info->channels < 1 || info->channels > static_cast<int>(kMaxWaveChannels) || info->rate < kMinWaveRate ||
        info->rate > kMaxWaveRate || (total != OV_EINVAL && total > mostSeconds * info->rate)) {
        if (info && total != OV_EINVAL && total > mostSeconds * info->rate) why = FileFailure::TooLarge;
        ov_clear(&vf);
        return nullptr;
    }
    if (total != OV_EINVAL && static_cast<double>(total) / info->rate * kMixerBytesPerSecond > mostBytes) {
        why = FileFailure::OverBudget;
        ov_clear(&vf);
        return nullptr;
    }
    why = FileFailure::DecoderError;
    const int channels = info->channels;
    const long rate = info->rate;
    const std::size_t mostPcmBytes = static_cast<std::size_t>(mostSeconds * rate) * channels * 2;
    std::vector<char> wave(44);
    char piece[16384];
    bool ok = true;
    for (;;) {
        int link = 0;
        const long got = ov_read(&vf, piece, sizeof piece, 0, 2, 1, &link);
        if (got == OV_HOLE) continue;
        if (got < 0) {
            ok = false;
            break;
        }
        if (got == 0) break;
        const vorbis_info* now = ov_info(&vf, link);
        if (!now || now->channels != channels || now->rate != rate || wave.size() - 44 + got > mostPcmBytes) {
            ok = false;  // a later part in another format, or past the length limit
            if (now && now->channels == channels && now->rate == rate) why = FileFailure::TooLarge;
            break;
        }
        if (static_cast<double>(wave.size() - 44 + got) / (channels * 2) / rate * kMixerBytesPerSecond > mostBytes) {
            ok = false;  // a stream that does not say its length, past the budget
            why = FileFailure::OverBudget;
            break;
        }
        wave.insert(wave.end(), piece, piece + got);
    }
    ov_clear(&vf);
    const std::uint32_t dataBytes = static_cast<std::uint32_t>(wave.size() - 44);
    if (!ok || dataBytes == 0) return nullptr;
    auto put32 = [&](std::size_t at, std::uint32_t v) {
        for (int i = 0; i < 4; ++i) wave[at + i] = static_cast<char>((v >> (8 * i)) & 255);
    };
    auto put16 = [&](std::size_t at, std::uint32_t v) {
        wave[at] = static_cast<char>(v & 255);
        wave[at + 1] = static_cast<char>((v >> 8) & 255);
    };
    std::memcpy(&wave[0], "RIFF", 4);
    put32(4, 36 + dataBytes);
    std::memcpy(&wave[8], "WAVEfmt ", 8);
    put32(16, 16);
    put16(20, 1);
    put16(22, static_cast<std::uint32_t>(channels));
    put32(24, static_cast<std::uint32_t>(rate));
    put32(28, static_cast<std::uint32_t>(rate * channels * 2));
    put16(32, static_cast<std::uint32_t>(channels * 2));
    put16(34, 16);
    std::memcpy(&wave[36], "data", 4);
    put32(40, dataBytes);
    Mix_Chunk* chunk = Mix_LoadWAV_RW(SDL_RWFromConstMem(wave.data(), static_cast<int>(wave.size())), 1);
    if (chunk) why = FileFailure::None;
    return chunk;
}

// What kind of effect file this is by its first bytes: a WAV, an Ogg stream, or neither.
enum class EffectFormat { Wave, Ogg, Other };
EffectFormat EffectFormatOf(const std::string& bytes) {
    if (bytes.compare(0, 4, "RIFF") == 0) return EffectFormat::Wave;
    if (bytes.compare(0, 4, "OggS") == 0) return EffectFormat::Ogg;
    return EffectFormat::Other;
}

// The mixer opens its own audio device and does not say which one; it is the only device
// this process opens, so it is the one that is not stopped.
SDL_AudioDeviceID FindMixerDevice() {
    for (SDL_AudioDeviceID id = 2; id < 64; ++id) {
        if (SDL_GetAudioDeviceStatus(id) != SDL_AUDIO_STOPPED) return id;
    }
    return 0;
}

void PauseMixerDevice(bool pause) {
    if (S().device != 0) SDL_PauseAudioDevice(S().device, pause ? 1 : 0);
}

// The id SDL last said was removed among the output devices (0: none since the last frame).
// SDL calls the watch on the thread that notices the removal, so the watch only stores the id;
// the next frame acts on it.
std::atomic<SDL_AudioDeviceID> RemovedOutput{0};

int SDLCALL WatchForRemovedOutput(void*, SDL_Event* event) {
    if (event->type == SDL_AUDIODEVICEREMOVED && event->adevice.iscapture == 0 && event->adevice.which != 0) {
        RemovedOutput.store(event->adevice.which);
    }
    return 1;
}

// Starts SDL's audio on the machine's driver (the one SDL picks, or SDL_AUDIODRIVER) or on the
// silent output, and opens the mixer on it; false when either cannot start.
bool OpenMixerOn(Output output) {
    SoundSystem& s = S();
    if (output == Output::Silent) {
        SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, s.silentDriver.c_str(), SDL_HINT_OVERRIDE);
    }
    const bool started = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    if (output == Output::Silent) SDL_ResetHint(SDL_HINT_AUDIODRIVER);
    if (!started) return false;
    const int buffer = output == Output::Silent ? kSilentBufferSamples : kBufferSamples;
    if (Mix_OpenAudioDevice(kSampleRate, AUDIO_S16SYS, 2, buffer, nullptr, 0) != 0) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    // The events part may have started with the audio and forgets its watches when it stops.
    SDL_DelEventWatch(WatchForRemovedOutput, nullptr);
    SDL_AddEventWatch(WatchForRemovedOutput, nullptr);
    RemovedOutput.store(0);
    s.open = true;
    s.output = output;
    s.device = FindMixerDevice();
    if (s.holdOutput) PauseMixerDevice(true);
    return true;
}

// The machine's output (when `tryMachine`), else the silent output; on neither the mixer stays
// closed. Without the machine's output the next try waits retryGap frames, and the gap doubles.
void OpenSomeOutput(bool tryMachine = true) {
    SoundSystem& s = S();
    if (tryMachine) {
        ++s.machineTries;
        if (OpenMixerOn(Output::Machine)) {
            s.framesOnMachine = 0;
            return;
        }
    }
    if (!OpenMixerOn(Output::Silent)) s.output = Output::None;
    s.retryIn = s.retryGap;
    s.retryGap = std::min(s.retryGap * 2, kMostRetryFrames);
}

void CloseMixer() {
    SoundSystem& s = S();
    SDL_DelEventWatch(WatchForRemovedOutput, nullptr);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    s.open = false;
    s.output = Output::None;
    s.device = 0;
}

bool EnsureOpen() {
    SoundSystem& s = S();
    if (s.open) return true;
    if (s.opened) return false;  // tried before: the frames open it again
    if (!s.mixerLibraries) {
        Mix_Init(MIX_INIT_OGG | MIX_INIT_MP3);  // WAV needs no decoder; a missing one fails its loads
        s.mixerLibraries = true;
    }
    // A WAV whose data chunk is shorter than it declares is a damaged file: refuse it rather
    // than play the part that is left (the size of the outer RIFF chunk is not checked).
    SDL_SetHint(SDL_HINT_WAVE_TRUNCATION, "strict");
    // With no output at all the frames go on trying, as after an output that went away.
    OpenSomeOutput();
    s.opened = true;
    s.channels.assign(kFirstChannels, ChannelState{});
    if (s.open) Mix_AllocateChannels(kFirstChannels);
    return s.open;
}

SoundEntry* Find(int handle) {
    if (handle <= 0) return nullptr;
    int slot = handle & (kMaxSounds - 1);
    int generation = handle >> kSlotBits;
    SoundEntry& e = S().sounds[static_cast<size_t>(slot)];
    if (e.generation == 0 || e.generation != generation || !e.chunk) return nullptr;
    return &e;
}

int MixerVolume(int volume) {
    if (volume <= 0) return 0;
    if (volume > 255) volume = 255;
    double f = volume / 255.0;
    int v = static_cast<int>(std::lround(MIX_MAX_VOLUME * f * f));
    return v < 1 ? 1 : v;
}

bool ChannelPlays(int ch, int handle) {
    return S().open && S().channels[static_cast<size_t>(ch)].owner == handle && Mix_Playing(ch) != 0;
}

// A channel for a new voice of `handle`: its own oldest voice when all of them are busy, else a
// free channel, else a new one, else the oldest voice of all.
int ChooseChannel(int handle, int voices) {
    SoundSystem& s = S();
    int count = static_cast<int>(s.channels.size());
    int busy = 0, oldestOwn = -1;
    for (int ch = 0; ch < count; ++ch) {
        if (!ChannelPlays(ch, handle)) continue;
        ++busy;
        if (oldestOwn < 0 || s.channels[ch].startSerial < s.channels[oldestOwn].startSerial) oldestOwn = ch;
    }
    if (busy >= voices && oldestOwn >= 0) return oldestOwn;
    for (int ch = 0; ch < count; ++ch) {
        if (!Mix_Playing(ch)) return ch;
    }
    if (count < kMaxChannels) {
        int grown = count * 2 > kMaxChannels ? kMaxChannels : count * 2;
        Mix_AllocateChannels(grown);
        s.channels.resize(static_cast<size_t>(grown));
        return count;
    }
    int oldest = 0;
    for (int ch = 1; ch < count; ++ch) {
        if (s.channels[ch].startSerial < s.channels[oldest].startSerial) oldest = ch;
    }
    return oldest;
}

void StopVoices(int handle) {
    SoundSystem& s = S();
    for (int ch = 0; ch < static_cast<int>(s.channels.size()); ++ch) {
        if (s.channels[ch].owner != handle) continue;
        if (s.open) Mix_HaltChannel(ch);
        s.channels[ch].owner = -1;
        s.channels[ch].resume = false;
    }
}

void FreeEntry(int handle, SoundEntry& e) {
    StopVoices(handle);
    S().decodedBytes -= std::min<std::size_t>(e.chunk ? e.chunk->alen : 0, S().decodedBytes);
    Mix_FreeChunk(e.chunk);
    e = SoundEntry{};
}

void FreeMusic() {
    MusicState& m = S().music;
    if (m.music) {
        Mix_HaltMusic();
        Mix_FreeMusic(m.music);
    }
    m = MusicState{};
}

}  // namespace

namespace {

// The effect file's bytes decoded into a chunk of at most mostBytes (what the budget of decoded
// effects has left), or nullptr and why not.
Mix_Chunk* DecodeEffect(const std::string& bytes, std::size_t mostBytes, FileFailure& why) {
    // Effects are WAV or Ogg Vorbis and short: one longer than kMaxSoundEffectSeconds, or of
    // another format (which the mixer would decode whole, whatever its length), is refused,
    // and so is one that would take more than is left, each before it is decoded.
    Mix_Chunk* chunk = nullptr;
    why = FileFailure::DecoderError;
    switch (EffectFormatOf(bytes)) {
    case EffectFormat::Wave: {
        SDL_RWops* file = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
        if (!file) return nullptr;
        double seconds = 0;
        why = WaveCheck(file, kMaxSoundEffectSeconds, &seconds);
        if (why == FileFailure::None && seconds * kMixerBytesPerSecond > mostBytes) why = FileFailure::OverBudget;
        if (why != FileFailure::None) {
            SDL_RWclose(file);
            return nullptr;
        }
        why = FileFailure::DecoderError;
        chunk = Mix_LoadWAV_RW(file, 1);
        break;
    }
    case EffectFormat::Ogg:
        chunk = LoadBoundedVorbis(bytes, kMaxSoundEffectSeconds, mostBytes, why);
        break;
    case EffectFormat::Other:
        why = FileFailure::RefusedHeader;
        return nullptr;
    }
    if (!chunk) return nullptr;
    if (chunk->alen == 0 || chunk->alen > mostBytes) {  // a header without samples plays nothing
        why = chunk->alen == 0 ? FileFailure::DecoderError : FileFailure::OverBudget;
        Mix_FreeChunk(chunk);
        return nullptr;
    }
    why = FileFailure::None;
    return chunk;
}

int FailedLoad(const char* path, FileFailure why) {
    NoteAssetFailure(path, why);
    return -1;
}

}  // namespace

int LoadSoundFile(const char* path, int voices, int unused) {
    (void)unused;
    if (!path || !*path) return -1;
    if (!GameFileExists(path)) return FailedLoad(path, FileFailure::Missing);
    if (!EnsureOpen()) return FailedLoad(path, FileFailure::NoResource);  // no sound device
    SoundSystem& s = S();
    int slot = -1;
    for (int i = 0; i < kMaxSounds; ++i) {
        if (s.sounds[i].generation == 0) {
            slot = i;
            break;
        }
    }
    if (slot < 0) return FailedLoad(path, FileFailure::NoResource);  // every sound slot is taken
    // Read once from what was opened, which is checked to be a file: a pipe put in its place
    // is never waited on.
    std::string bytes;
    FileFailure why = FileFailure::None;
    if (!ReadWholeFileToString(path, bytes, kMaxSoundEffectFileBytes, &why)) return FailedLoad(path, why);
    const std::size_t budget = s.budgetForTests ? s.budgetForTests : kDecodedSoundBudgetBytes;
    Mix_Chunk* chunk = DecodeEffect(bytes, s.decodedBytes < budget ? budget - s.decodedBytes : 0, why);
    if (!chunk) return FailedLoad(path, why);
    s.decodedBytes += chunk->alen;
    int generation = s.nextGeneration[slot] % kMaxGeneration + 1;
    s.nextGeneration[slot] = generation;
    SoundEntry& e = s.sounds[slot];
    e.chunk = chunk;
    e.generation = generation;
    e.voices = voices < 1 ? 1 : (voices > kMaxVoices ? kMaxVoices : voices);
    e.volume = 255;
    e.plays = 0;
    e.path = path;
    Mix_VolumeChunk(chunk, MixerVolume(e.volume));
    return generation << kSlotBits | slot;
}

int PlaySoundHandle(int handle, int playType, int fromStart) {
    SoundEntry* e = Find(handle);
    if (!e) return -1;
    SoundSystem& s = S();
    if (!s.open) return 0;  // no output at all for now: silence, as the call would be heard
    if (fromStart == 0 && IsSoundPlaying(handle) == 1) return 0;
    int ch = ChooseChannel(handle, e->voices);
    Mix_HaltChannel(ch);
    if (Mix_PlayChannel(ch, e->chunk, playType == kPlayTypeLoop ? -1 : 0) < 0) return -1;
    s.channels[ch].owner = handle;
    s.channels[ch].startSerial = ++s.serial;
    s.channels[ch].looping = playType == kPlayTypeLoop;
    ++e->plays;
    return 0;
}

int StopSound(int handle) {
    if (!Find(handle)) return -1;
    StopVoices(handle);
    return 0;
}

int SetSoundVolume(int volume, int handle) {
    SoundEntry* e = Find(handle);
    if (!e) return -1;
    e->volume = volume < 0 ? 0 : (volume > 255 ? 255 : volume);
    Mix_VolumeChunk(e->chunk, MixerVolume(e->volume));
    return 0;
}

int IsSoundPlaying(int handle) {
    if (!Find(handle)) return -1;
    for (int ch = 0; ch < static_cast<int>(S().channels.size()); ++ch) {
        if (ChannelPlays(ch, handle)) return 1;
    }
    return 0;
}

int DeleteSound(int handle) {
    SoundEntry* e = Find(handle);
    if (!e) return -1;
    FreeEntry(handle, *e);
    return 0;
}

int DeleteAllSounds() {
    SoundSystem& s = S();
    for (int slot = 0; slot < kMaxSounds; ++slot) {
        SoundEntry& e = s.sounds[slot];
        if (e.generation != 0) FreeEntry(e.generation << kSlotBits | slot, e);
    }
    return 0;
}

namespace {

// The music decoder for a file's name by its ending; MUS_NONE (the mixer looks at the bytes)
// for another ending.
Mix_MusicType MusicTypeOfName(const std::string& path) {
    const std::string ending = LowerExtension(path);
    if (ending == ".wav") return MUS_WAV;
    if (ending == ".ogg") return MUS_OGG;
    if (ending == ".opus") return MUS_OPUS;
    if (ending == ".flac") return MUS_FLAC;
    if (ending == ".mp3" || ending == ".mpg" || ending == ".mpeg" || ending == ".mad") return MUS_MP3;
    return MUS_NONE;
}

// Loads the music file and starts it on the open mixer: 0, or -1 with the failure noted.
int StartMusic(const char* path, int playType) {
    // The stream plays from the file opened here, checked to be a file (a pipe put in its place
    // is never waited on), and the mixer reads it from what was opened.
    FileFailure why = FileFailure::None;
    const int fd = OpenFileNoWait(ResolveSoundPath(path), &why);
    if (fd < 0) return FailedLoad(path, why == FileFailure::Missing ? FileFailure::Unreadable : why);
    std::FILE* opened = fdopen(fd, "rb");
    SDL_RWops* file = opened ? SDL_RWFromFP(opened, SDL_TRUE) : nullptr;
    if (!file) {
        if (opened) std::fclose(opened);
        else close(fd);
        return FailedLoad(path, FileFailure::NoResource);
    }
    if (why = WaveCheck(file); why != FileFailure::None) {
        SDL_RWclose(file);
        return FailedLoad(path, why);
    }
    // The decoder is chosen by the name's ending, as the mixer does for a file it opens itself.
    Mix_Music* music = Mix_LoadMUSType_RW(file, MusicTypeOfName(path), 1);  // it closes the file when freed
    if (!music) return FailedLoad(path, FileFailure::DecoderError);
    // Mix_PlayMusic's loops: -1 forever, 0 once.
    if (Mix_PlayMusic(music, playType == kPlayTypeLoop ? -1 : 0) != 0) {
        Mix_FreeMusic(music);
        return FailedLoad(path, FileFailure::DecoderError);
    }
    MusicState& m = S().music;
    m.music = music;
    m.path = path;
    m.playType = playType;
    return 0;
}

}  // namespace

int PlayMusicFile(const char* path, int playType) {
    FreeMusic();
    if (!path || !*path) return -1;
    if (!GameFileExists(path)) return FailedLoad(path, FileFailure::Missing);
    if (!EnsureOpen()) {
        // No output at all for now: the music starts when one opens, as music that played does.
        MusicState& m = S().music;
        m.path = path;
        m.playType = playType;
        m.waiting = true;
        return 0;
    }
    return StartMusic(path, playType);
}

int StopMusicFile() {
    FreeMusic();
    return 0;
}

int IsMusicPlaying() { return S().music.music && Mix_PlayingMusic() ? 1 : 0; }

void kit_internal::ShutdownSound() {
    SoundSystem& s = S();
    FreeMusic();
    DeleteAllSounds();  // also those kept while no output was open
    if (s.open) CloseMixer();
    if (s.mixerLibraries) Mix_Quit();
    s.mixerLibraries = false;
    s.opened = false;
    s.machineTries = 0;
    s.retryGap = kFirstRetryFrames;
    s.channels.clear();
}

namespace {

// Notes what is to play on after the mixer closes: the looping voices playing now and the
// music's place. With the mixer already closed the notes of its last close stand.
void NoteWhatPlays() {
    SoundSystem& s = S();
    if (!s.open) return;
    for (int ch = 0; ch < static_cast<int>(s.channels.size()); ++ch) {
        ChannelState& c = s.channels[ch];
        c.resume = c.looping && Find(c.owner) && Mix_Playing(ch) != 0;
        if (!c.resume) c.owner = -1;
    }
    MusicState& m = s.music;
    m.resume = m.music && Mix_PlayingMusic() != 0;
    m.resumeAt = m.resume ? std::max(0.0, Mix_GetMusicPosition(m.music)) : 0.0;  // -1: it cannot tell
}

// Starts on the newly opened mixer what was noted.
void PlayOnWhatPlayed() {
    SoundSystem& s = S();
    Mix_AllocateChannels(static_cast<int>(s.channels.size()));
    for (int ch = 0; ch < static_cast<int>(s.channels.size()); ++ch) {
        ChannelState& c = s.channels[ch];
        const SoundEntry* e = c.resume ? Find(c.owner) : nullptr;
        if (!e || Mix_PlayChannel(ch, e->chunk, -1) != ch) c.owner = -1;
        c.resume = false;
    }
    MusicState& m = s.music;
    if (m.resume) {
        const int loops = m.playType == kPlayTypeLoop ? -1 : 1;
        if (Mix_FadeInMusicPos(m.music, loops, 0, m.resumeAt) != 0) Mix_PlayMusic(m.music, loops);
    }
    m.resume = false;
    if (m.waiting) {
        const std::string path = m.path;
        const int playType = m.playType;
        m = MusicState{};
        StartMusic(path.c_str(), playType);
    }
}

// Closes the mixer and opens it on the machine's output (when `tryMachine`), else on the silent
// output, with everything the game holds playing on.
void MoveOutput(bool tryMachine) {
    NoteWhatPlays();
    if (S().open) CloseMixer();
    OpenSomeOutput(tryMachine);
    if (S().open) PlayOnWhatPlayed();
}

}  // namespace

void kit_internal::SoundFrame() {
    SoundSystem& s = S();
    const SDL_AudioDeviceID removed = RemovedOutput.exchange(0);
    if (!s.opened) return;
    if (s.output == Output::Machine) {
        // An output that held a while starts the tries over when it goes; one that goes within
        // a second of opening is taken as not there, so that it is not opened every frame.
        if (++s.framesOnMachine == kMostRetryFrames) s.retryGap = kFirstRetryFrames;
        if (removed != 0 && removed == s.device) MoveOutput(s.framesOnMachine > kFirstRetryFrames);
        return;
    }
    if (--s.retryIn <= 0) MoveOutput(true);  // on the silent output, or on no output at all
}

// ---- test hooks ----

void KitHoldSoundOutput(bool hold) {
    S().holdOutput = hold;
    if (S().open) PauseMixerDevice(hold);
}

void KitCloseSound() { kit_internal::ShutdownSound(); }

int KitSoundVoicesPlaying(int handle) {
    if (!Find(handle)) return 0;
    int n = 0;
    for (int ch = 0; ch < static_cast<int>(S().channels.size()); ++ch) {
        if (ChannelPlays(ch, handle)) ++n;
    }
    return n;
}

int KitSoundPlayStarts(int handle) {
    SoundEntry* e = Find(handle);
    return e ? e->plays : 0;
}

int KitSoundVolume(int handle) {
    SoundEntry* e = Find(handle);
    return e ? e->volume : -1;
}

int KitSoundMixerVolume(int handle) {
    SoundEntry* e = Find(handle);
    return e ? Mix_VolumeChunk(e->chunk, -1) : -1;
}

const char* KitSoundPath(int handle) {
    SoundEntry* e = Find(handle);
    return e ? e->path.c_str() : "";
}

int KitLiveSoundCount() {
    int n = 0;
    for (const SoundEntry& e : S().sounds) n += e.generation != 0 ? 1 : 0;
    return n;
}

int KitSoundVolumeToMixer(int volume) { return MixerVolume(volume); }

std::size_t KitDecodedSoundBytes() { return S().decodedBytes; }
void KitSetDecodedSoundBudget(std::size_t bytes) { S().budgetForTests = bytes; }

int KitSoundOutput() {
    switch (S().output) {
    case Output::Machine: return kKitSoundMachineOutput;
    case Output::Silent: return kKitSoundSilentOutput;
    case Output::None: break;
    }
    return kKitSoundNoOutput;
}

int KitSoundOutputTries() { return S().machineTries; }
std::uint32_t KitSoundDeviceId() { return S().device; }
void KitSoundSilentDriver(const char* driver) { S().silentDriver = driver ? driver : kSilentDriver; }

double KitMusicPosition() { return S().music.music ? Mix_GetMusicPosition(S().music.music) : -1; }
void KitSeekMusic(double seconds) {
    if (S().open && S().music.music) Mix_SetMusicPosition(seconds);
}

const char* KitMusicPath() { return S().music.path.c_str(); }
int KitMusicPlayType() { return S().music.music ? S().music.playType : -1; }
