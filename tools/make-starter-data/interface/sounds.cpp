// The starter interface's sounds: every base sound and every sound by id, each synthesized
// from a recipe picked by what its name says (steps, swords, coins, chimes, blasts...) and
// tuned by the name, so no two sound alike; and short music loops for the title and the field.
#include "make-starter-data/interface/sounds.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "core/music_tracks_table.h"
#include "core/sound_table.h"
#include "make-starter-data/common/audio_files.h"
#include "make-starter-data/interface/sound_table.h"

namespace {

constexpr float kTau = 6.28318530718f;

// A small fixed noise source: the same sequence on every run.
struct Noise {
    std::uint32_t state;
    float Next() {
        state = state * 1664525u + 1013904223u;
        return static_cast<float>(state >> 8) / 8388608.0f - 1.0f;
    }
};

std::uint32_t NameHash(const std::string& s) {
    std::uint32_t h = 2166136261u;
    for (unsigned char ch : s) h = (h ^ ch) * 16777619u;
    return h;
}

Recipe RecipeFor(const std::string& path) {
    std::string lower = path;
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char ch) { return std::tolower(ch); });
    const std::string name = lower.substr(lower.find_last_of('\\') + 1);
    for (const RecipeWordRow& w : RecipeWordTable) {
        if ((w.wholePath ? lower : name).find(w.word) != std::string::npos) return w.recipe;
    }
    return Recipe::Blip;
}

// Attack-decay envelope over `length` seconds.
float Envelope(float t, float length, float attack = 0.005f) {
    if (t < attack) return t / attack;
    const float d = (t - attack) / std::max(0.001f, length - attack);
    return d >= 1.0f ? 0.0f : std::pow(1.0f - d, 2.0f);
}

float Tone(float phase) { return std::sin(phase) * 0.8f + std::sin(2.0f * phase) * 0.15f + std::sin(3.0f * phase) * 0.05f; }

// What a recipe's samples are made from: its pitch and length, the running phase of its tone,
// two filters (low, band) over its noise source.
struct Voice {
    float pitch, tune, length;
    Noise noise;
    float phase = 0.0f, low = 0.0f, band = 0.0f;
    // The tone's phase moved on by one sample at frequency f (times the pitch).
    float Advance(float f) { return phase += kTau * f * pitch / kSoundRate; }
};

// Two notes one after the other, the first over `split` of the length.
float TwoNotes(Voice& v, float t, float u, float first, float second, float split, float gain, float attack = 0.005f) {
    const float f = (u < split ? first : second) * v.pitch;
    v.phase += kTau * f / kSoundRate;
    return Tone(v.phase) * Envelope(u < split ? t : t - split * v.length, u < split ? split * v.length : (1.0f - split) * v.length, attack) * gain;
}

// One sample of each recipe at time t (seconds) and u (0..1 of the length).
float BlipSample(Voice& v, float t, float) { return Tone(v.Advance(880.0f)) * Envelope(t, v.length) * 0.5f; }
float DecideSample(Voice& v, float t, float u) { return TwoNotes(v, t, u, 988.0f, 1318.0f, 0.4f, 0.45f); }
float CancelSample(Voice& v, float t, float u) { return TwoNotes(v, t, u, 660.0f, 440.0f, 0.4f, 0.45f); }
float CoinSample(Voice& v, float t, float u) { return TwoNotes(v, t, u, 1567.98f, 2093.0f, 0.25f, 1.0f, 0.002f); }
float ChimeSample(Voice& v, float t, float u) {
    const float f = 1046.5f * v.pitch;
    return (std::sin(kTau * f * t) * 0.6f + std::sin(kTau * f * 2.76f * t) * 0.25f +
            std::sin(kTau * f * 5.4f * t) * 0.1f * (1.0f - u)) *
           Envelope(t, v.length, 0.002f) * 0.45f;
}
float ArpeggioSample(Voice& v, float t, float u) {
    constexpr std::array<float, 4> notes = {523.25f, 659.25f, 783.99f, 1046.5f};  // C, E, G, C
    constexpr int steps = 5;  // the last note rings over the last two fifths
    const int k = std::min(static_cast<int>(notes.size()) - 1, static_cast<int>(u * steps));
    const float start = k * v.length / steps;
    v.phase += kTau * notes[static_cast<std::size_t>(k)] * v.pitch / kSoundRate;
    const bool last = k == static_cast<int>(notes.size()) - 1;
    return Tone(v.phase) * Envelope(t - start, last ? v.length - start : v.length / steps + 0.05f) * 0.45f;
}
float StepSample(Voice& v, float t, float) {
    v.low += (v.noise.Next() - v.low) * (0.08f + 0.05f * v.tune);
    return v.low * 3.0f * Envelope(t, v.length, 0.002f);
}
float SwishSample(Voice& v, float, float u) {
    const float k = 0.05f + 0.5f * std::sin(3.14159f * u) * v.pitch * 0.6f;
    v.low += (v.noise.Next() - v.low) * k;
    v.band += (v.low - v.band) * 0.3f;
    return (v.low - v.band) * 2.0f * std::sin(3.14159f * u);
}
float HitSample(Voice& v, float t, float u) {
    v.Advance(160.0f - 100.0f * u);
    v.low += (v.noise.Next() - v.low) * 0.3f;
    return (std::sin(v.phase) * 0.6f + v.low * 0.6f) * Envelope(t, v.length, 0.001f) * 0.8f;
}
float BlastSample(Voice& v, float t, float u) {
    v.low += (v.noise.Next() - v.low) * (0.12f - 0.1f * u);
    v.Advance(90.0f - 50.0f * u);
    return (v.low * 2.2f + std::sin(v.phase) * 0.4f) * Envelope(t, v.length, 0.003f) * 0.8f;
}
float ZapSample(Voice& v, float t, float u) {
    const float crackle = (v.noise.Next() > 0.6f - 0.5f * u) ? 1.0f : 0.0f;
    v.low += (v.noise.Next() * crackle - v.low) * 0.5f;
    v.Advance(1200.0f * (1.0f - u) + 200.0f);
    return (v.low * 0.8f + std::sin(v.phase) * 0.15f) * Envelope(t, v.length, 0.002f);
}
float SweepSample(Voice& v, float t, float u) {
    const float f = (300.0f + 1500.0f * u * u) * v.pitch;
    v.phase += kTau * f / kSoundRate;
    return Tone(v.phase) * std::sin(3.14159f * u) * 0.35f * (0.8f + 0.2f * std::sin(kTau * 18.0f * t));
}
float ClankSample(Voice& v, float t, float) {
    const float f = 1800.0f * v.pitch;
    return (std::sin(kTau * f * t) * 0.4f + std::sin(kTau * f * 1.51f * t) * 0.3f + std::sin(kTau * f * 2.39f * t) * 0.2f) *
           Envelope(t, v.length, 0.001f) * 0.5f;
}
float SplashSample(Voice& v, float t, float u) {
    v.low += (v.noise.Next() - v.low) * (0.4f - 0.35f * u);
    return v.low * 1.4f * Envelope(t, v.length, 0.01f) * (0.7f + 0.3f * std::sin(kTau * 30.0f * t));
}
float VoiceSample(Voice& v, float, float u) {
    const float f = (220.0f + 120.0f * std::sin(3.14159f * u)) * v.pitch;
    v.phase += kTau * f / kSoundRate;
    const float saw = v.phase / kTau - std::floor(v.phase / kTau) - 0.5f;
    v.low += (saw - v.low) * 0.2f;
    return v.low * 1.6f * std::sin(3.14159f * u);
}
// A rush of wind that swells and dies over a low growl that sinks and throbs.
float RoarSample(Voice& v, float t, float u) {
    const float swell = std::sin(3.14159f * std::sqrt(u));
    v.low += (v.noise.Next() - v.low) * (0.04f + 0.25f * swell);
    v.band += (v.low - v.band) * 0.02f;
    v.Advance(110.0f - 50.0f * u);
    const float growl = std::sin(v.phase) + 0.5f * std::sin(2.0f * v.phase);
    return ((v.low - v.band) * 1.8f * swell + growl * 0.35f * (0.7f + 0.3f * std::sin(kTau * 11.0f * t))) *
           Envelope(t, v.length, 0.04f);
}
// A whistle falling from high to low, with a breath of noise as it leaves.
float ShotSample(Voice& v, float t, float u) {
    v.Advance(1500.0f - 1000.0f * u);
    v.low += (v.noise.Next() - v.low) * 0.5f;
    return (Tone(v.phase) * 0.5f + v.low * 0.3f * (1.0f - u)) * Envelope(t, v.length, 0.003f);
}

using SampleProcedure = float (*)(Voice& v, float t, float u);
SampleProcedure SampleOf(Recipe recipe) {
    switch (recipe) {
        case Recipe::Blip: return BlipSample;
        case Recipe::Decide: return DecideSample;
        case Recipe::Cancel: return CancelSample;
        case Recipe::Chime: return ChimeSample;
        case Recipe::Arpeggio: return ArpeggioSample;
        case Recipe::Coin: return CoinSample;
        case Recipe::Step: return StepSample;
        case Recipe::Swish: return SwishSample;
        case Recipe::Hit: return HitSample;
        case Recipe::Blast: return BlastSample;
        case Recipe::Zap: return ZapSample;
        case Recipe::Sweep: return SweepSample;
        case Recipe::Clank: return ClankSample;
        case Recipe::Splash: return SplashSample;
        case Recipe::Voice: return VoiceSample;
        case Recipe::Roar: return RoarSample;
        case Recipe::Shot: return ShotSample;
    }
    return BlipSample;
}

// Every recipe at its own loudness, with a fade of 1/kFadesPerSecond at both ends that keeps it
// from clicking.
constexpr int kFadesPerSecond = 250;  // 4 ms
void BringToLoudness(std::vector<float>& out, float target) {
    float peak = 0.0f;
    for (float v : out) peak = std::max(peak, std::fabs(v));
    const int n = static_cast<int>(out.size());
    const int fade = kSoundRate / kFadesPerSecond;
    for (int i = 0; i < n; ++i) {
        float g = peak > 0.0f ? target / peak : 0.0f;
        if (i < fade) g *= static_cast<float>(i) / fade;
        if (n - 1 - i < fade) g *= static_cast<float>(n - 1 - i) / fade;
        out[static_cast<std::size_t>(i)] *= g;
    }
}

// The samples of a recipe; `tune` (0..1) moves pitch and length so names differ.
std::vector<float> Synthesize(Recipe recipe, float tune, std::uint32_t seed) {
    const RecipeShapeRow& shape = RecipeShapeTable[static_cast<std::size_t>(recipe)];
    Voice v{0.8f + 0.45f * tune, tune, shape.length + shape.lengthPerTune * tune, Noise{seed | 1u}};
    const SampleProcedure sample = SampleOf(recipe);
    const int n = static_cast<int>(v.length * kSoundRate);
    std::vector<float> out(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i) {
        const float t = static_cast<float>(i) / kSoundRate;
        out[static_cast<std::size_t>(i)] = sample(v, t, t / v.length);
    }
    BringToLoudness(out, shape.loudness);
    return out;
}

bool WriteSoundFile(const std::string& path) {
    const std::uint32_t h = NameHash(path);
    const float tune = (h % 1000u) / 999.0f;
    const std::vector<float> samples = Synthesize(RecipeFor(path), tune, h);
    const bool ogg = path.size() > 4 && path.compare(path.size() - 4, 4, ".ogg") == 0;
    if (ogg) return WriteOggFile(path.c_str(), samples, static_cast<int>(h & 0x7fffffff), 0.4f);
    return WriteWavFile(path.c_str(), samples);
}

constexpr int kBars = 8, kBeatsPerBar = 4;
constexpr int kScaleSteps = 5;  // pentatonic

// A loop being composed: the row's tempo and key, its samples (every note wraps round the end,
// so the tail of the last rings into the start: a seamless loop).
struct Loop {
    const MusicLoopRow& m;
    float beat = 60.0f / m.bpm;
    int total = static_cast<int>(kBars * kBeatsPerBar * beat * kSoundRate);
    std::vector<float> out = std::vector<float>(static_cast<std::size_t>(total), 0.0f);

    // The frequency of a degree of the scale (negative and past 4: other octaves) in an octave.
    float Hz(int degree, int octave) const {
        constexpr std::array<float, kScaleSteps> major = {0, 2, 4, 7, 9};
        constexpr std::array<float, kScaleSteps> minor = {0, 3, 5, 7, 10};
        const auto& scale = m.minor ? minor : major;
        const int d = ((degree % kScaleSteps) + kScaleSteps) % kScaleSteps;
        const int o = octave + (degree < 0 ? (degree - 4) / kScaleSteps : degree / kScaleSteps);
        return m.root * std::pow(2.0f, o + scale[static_cast<std::size_t>(d)] / 12.0f);
    }
    // A note: start and length in beats, a soft tone with vibrato and decay (a pluck dies away).
    void Note(float start, float beats, float f, float gain, bool pluck) {
        const int s0 = static_cast<int>(start * beat * kSoundRate);
        const int len = static_cast<int>(beats * beat * kSoundRate);
        for (int i = 0; i < len + kSoundRate / 4; ++i) {
            const int at = (s0 + i) % total;
            const float t = static_cast<float>(i) / kSoundRate;
            const float held = static_cast<float>(len) / kSoundRate;
            float env = std::min(1.0f, t / 0.01f);
            env *= pluck ? std::exp(-t * 5.0f) : (t < held ? 1.0f - 0.3f * t / held : 0.7f * std::exp(-(t - held) * 12.0f));
            const float ph = kTau * f * t + 0.02f * std::sin(kTau * 5.0f * t);
            out[static_cast<std::size_t>(at)] += gain * env * Tone(ph);
        }
    }
    // A soft tick of noise on each beat of the bar.
    void Ticks(int bar, float b0) {
        for (int k = 0; k < kBeatsPerBar; ++k) {
            const int s0 = static_cast<int>((b0 + k) * beat * kSoundRate);
            Noise hat{m.seed + static_cast<std::uint32_t>(bar * kBeatsPerBar + k)};
            float hp = 0.0f;
            for (int i = 0; i < kSoundRate / 30; ++i) {
                const float x = hat.Next();
                hp += (x - hp) * 0.5f;
                out[static_cast<std::size_t>((s0 + i) % total)] += (x - hp) * 0.05f * std::exp(-i / 150.0f);
            }
        }
    }
    // Eighth and quarter notes stepping up through the scale from `degree`; the last bar resolves.
    void Melody(int bar, float b0, Noise& rnd, int& degree) {
        float pos = 0.0f;
        while (pos < kBeatsPerBar) {
            const float r = rnd.Next();
            const float len = (r > 0.3f) ? 1.0f : 0.5f;
            const int step = static_cast<int>(std::floor(rnd.Next() * 2.5f));
            degree = std::clamp(degree + step, -2, 8);
            if (bar == kBars - 1 && pos >= 2.0f) degree = 0;
            if (rnd.Next() > -0.7f) Note(b0 + pos, len * 0.9f, Hz(degree, 0), 0.16f, m.bpm > 120.0f);
            pos += len;
        }
    }
};

// Music: a pentatonic tune over a bass and soft chords, looping cleanly after kBars bars.
std::vector<float> ComposeLoop(const MusicLoopRow& m) {
    Loop loop{m};
    Noise rnd{m.seed};
    const std::array<int, 4> progression = {0, 3, 4, 2};  // chord roots as scale degrees
    int degree = 2;
    for (int bar = 0; bar < kBars; ++bar) {
        const int chord = progression[static_cast<std::size_t>(bar % 4)];
        const float b0 = bar * 4.0f;
        // Bass on beats 1 and 3; pad chord held for the bar.
        loop.Note(b0, 1.8f, loop.Hz(chord, -2), 0.22f, true);
        loop.Note(b0 + 2.0f, 1.8f, loop.Hz(chord + 2, -2), 0.18f, true);
        for (int k = 0; k < 3; ++k) loop.Note(b0, 4.0f, loop.Hz(chord + 2 * k, -1), 0.05f, false);
        loop.Melody(bar, b0, rnd, degree);
        loop.Ticks(bar, b0);
    }
    float peak = 0.0f;
    for (float s : loop.out) peak = std::max(peak, std::fabs(s));
    if (peak > 0.0f) {
        for (float& s : loop.out) s *= 0.7f / peak;
    }
    return loop.out;
}

// The Ogg streams' serial numbers: this plus the track id.
constexpr int kMusicSerialBase = 0x4b000000;

}  // namespace

bool WriteInterfaceSounds() {
    bool ok = true;
    for (const char* name : BaseSoundFiles) ok = WriteSoundFile(std::string(kBaseSoundFolder) + name) && ok;
    for (const SoundIdRow& row : SoundIdTable) ok = WriteSoundFile(row.path) && ok;
    ok = WriteSoundFile(kFallbackSoundPath) && ok;
    for (const MusicLoopRow& m : MusicLoopTable) {
        const MusicTrackRow* row = FindMusicTrack(static_cast<std::int32_t>(m.track));
        if (row == nullptr) continue;
        ok = WriteOggFile(row->file, ComposeLoop(m), kMusicSerialBase + static_cast<std::int32_t>(m.track), 0.3f) && ok;
    }
    return ok;
}
