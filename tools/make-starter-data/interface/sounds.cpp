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

// The samples of a recipe; `tune` (0..1) moves pitch and length so names differ.
std::vector<float> Synthesize(Recipe recipe, float tune, std::uint32_t seed) {
    Noise noise{seed | 1u};
    const float pitch = 0.8f + 0.45f * tune;
    float length = 0.2f;
    switch (recipe) {
        case Recipe::Blip: length = 0.08f + 0.05f * tune; break;
        case Recipe::Decide: length = 0.16f; break;
        case Recipe::Cancel: length = 0.16f; break;
        case Recipe::Chime: length = 0.7f + 0.3f * tune; break;
        case Recipe::Arpeggio: length = 0.9f; break;
        case Recipe::Coin: length = 0.3f; break;
        case Recipe::Step: length = 0.07f + 0.03f * tune; break;
        case Recipe::Swish: length = 0.18f + 0.08f * tune; break;
        case Recipe::Hit: length = 0.16f + 0.06f * tune; break;
        case Recipe::Blast: length = 0.5f + 0.3f * tune; break;
        case Recipe::Zap: length = 0.45f + 0.2f * tune; break;
        case Recipe::Sweep: length = 0.35f + 0.2f * tune; break;
        case Recipe::Clank: length = 0.25f; break;
        case Recipe::Splash: length = 0.35f; break;
        case Recipe::Voice: length = 0.28f + 0.1f * tune; break;
        case Recipe::Roar: length = 0.9f + 0.2f * tune; break;
        case Recipe::Shot: length = 0.12f + 0.04f * tune; break;
    }
    const int n = static_cast<int>(length * kSoundRate);
    std::vector<float> out(static_cast<std::size_t>(n));
    float phase = 0.0f, low = 0.0f, band = 0.0f;
    for (int i = 0; i < n; ++i) {
        const float t = static_cast<float>(i) / kSoundRate;
        const float u = t / length;
        float s = 0.0f;
        switch (recipe) {
            case Recipe::Blip:
                phase += kTau * 880.0f * pitch / kSoundRate;
                s = Tone(phase) * Envelope(t, length) * 0.5f;
                break;
            case Recipe::Decide: {
                const float f = (u < 0.4f ? 988.0f : 1318.0f) * pitch;
                phase += kTau * f / kSoundRate;
                s = Tone(phase) * Envelope(u < 0.4f ? t : t - 0.4f * length, u < 0.4f ? 0.4f * length : 0.6f * length) * 0.45f;
                break;
            }
            case Recipe::Cancel: {
                const float f = (u < 0.4f ? 660.0f : 440.0f) * pitch;
                phase += kTau * f / kSoundRate;
                s = Tone(phase) * Envelope(u < 0.4f ? t : t - 0.4f * length, u < 0.4f ? 0.4f * length : 0.6f * length) * 0.45f;
                break;
            }
            case Recipe::Chime: {
                const float f = 1046.5f * pitch;
                s = (std::sin(kTau * f * t) * 0.6f + std::sin(kTau * f * 2.76f * t) * 0.25f +
                     std::sin(kTau * f * 5.4f * t) * 0.1f * (1.0f - u)) *
                    Envelope(t, length, 0.002f) * 0.45f;
                break;
            }
            case Recipe::Arpeggio: {
                constexpr std::array<float, 4> notes = {523.25f, 659.25f, 783.99f, 1046.5f};
                const int k = std::min(3, static_cast<int>(u * 5.0f));
                const float start = k * length / 5.0f;
                phase += kTau * notes[k] * pitch / kSoundRate;
                s = Tone(phase) * Envelope(t - start, k == 3 ? length - start : length / 5.0f + 0.05f) * 0.45f;
                break;
            }
            case Recipe::Coin: {
                const float f = (u < 0.25f ? 1567.98f : 2093.0f) * pitch;
                phase += kTau * f / kSoundRate;
                s = Tone(phase) * Envelope(u < 0.25f ? t : t - 0.25f * length, u < 0.25f ? 0.25f * length : 0.75f * length, 0.002f);
                break;
            }
            case Recipe::Step:
                low += (noise.Next() - low) * (0.08f + 0.05f * tune);
                s = low * 3.0f * Envelope(t, length, 0.002f);
                break;
            case Recipe::Swish: {
                const float k = 0.05f + 0.5f * std::sin(3.14159f * u) * pitch * 0.6f;
                low += (noise.Next() - low) * k;
                band += (low - band) * 0.3f;
                s = (low - band) * 2.0f * std::sin(3.14159f * u);
                break;
            }
            case Recipe::Hit: {
                phase += kTau * (160.0f - 100.0f * u) * pitch / kSoundRate;
                low += (noise.Next() - low) * 0.3f;
                s = (std::sin(phase) * 0.6f + low * 0.6f) * Envelope(t, length, 0.001f) * 0.8f;
                break;
            }
            case Recipe::Blast: {
                low += (noise.Next() - low) * (0.12f - 0.1f * u);
                phase += kTau * (90.0f - 50.0f * u) * pitch / kSoundRate;
                s = (low * 2.2f + std::sin(phase) * 0.4f) * Envelope(t, length, 0.003f) * 0.8f;
                break;
            }
            case Recipe::Zap: {
                const float crackle = (noise.Next() > 0.6f - 0.5f * u) ? 1.0f : 0.0f;
                low += (noise.Next() * crackle - low) * 0.5f;
                phase += kTau * (1200.0f * (1.0f - u) + 200.0f) * pitch / kSoundRate;
                s = (low * 0.8f + std::sin(phase) * 0.15f) * Envelope(t, length, 0.002f);
                break;
            }
            case Recipe::Sweep: {
                const float f = (300.0f + 1500.0f * u * u) * pitch;
                phase += kTau * f / kSoundRate;
                s = Tone(phase) * std::sin(3.14159f * u) * 0.35f * (0.8f + 0.2f * std::sin(kTau * 18.0f * t));
                break;
            }
            case Recipe::Clank: {
                const float f = 1800.0f * pitch;
                s = (std::sin(kTau * f * t) * 0.4f + std::sin(kTau * f * 1.51f * t) * 0.3f +
                     std::sin(kTau * f * 2.39f * t) * 0.2f) *
                    Envelope(t, length, 0.001f) * 0.5f;
                break;
            }
            case Recipe::Splash: {
                low += (noise.Next() - low) * (0.4f - 0.35f * u);
                s = low * 1.4f * Envelope(t, length, 0.01f) * (0.7f + 0.3f * std::sin(kTau * 30.0f * t));
                break;
            }
            case Recipe::Voice: {
                const float f = (220.0f + 120.0f * std::sin(3.14159f * u)) * pitch;
                phase += kTau * f / kSoundRate;
                const float saw = phase / kTau - std::floor(phase / kTau) - 0.5f;
                low += (saw - low) * 0.2f;
                s = low * 1.6f * std::sin(3.14159f * u);
                break;
            }
            case Recipe::Roar: {
                // A rush of wind that swells and dies over a low growl that sinks and throbs.
                const float swell = std::sin(3.14159f * std::sqrt(u));
                low += (noise.Next() - low) * (0.04f + 0.25f * swell);
                band += (low - band) * 0.02f;
                phase += kTau * (110.0f - 50.0f * u) * pitch / kSoundRate;
                const float growl = std::sin(phase) + 0.5f * std::sin(2.0f * phase);
                s = ((low - band) * 1.8f * swell + growl * 0.35f * (0.7f + 0.3f * std::sin(kTau * 11.0f * t))) *
                    Envelope(t, length, 0.04f);
                break;
            }
            case Recipe::Shot: {
                // A whistle falling from high to low, with a breath of noise as it leaves.
                phase += kTau * (1500.0f - 1000.0f * u) * pitch / kSoundRate;
                low += (noise.Next() - low) * 0.5f;
                s = (Tone(phase) * 0.5f + low * 0.3f * (1.0f - u)) * Envelope(t, length, 0.003f);
                break;
            }
        }
        out[static_cast<std::size_t>(i)] = s;
    }
    // Every recipe at its own loudness: footsteps and paper quiet, menu sounds moderate,
    // blasts loudest; a 4 ms fade at both ends keeps them from clicking.
    float target = 0.5f;
    switch (recipe) {
        case Recipe::Step: target = 0.3f; break;
        case Recipe::Swish: case Recipe::Splash: target = 0.4f; break;
        case Recipe::Hit: case Recipe::Zap: target = 0.65f; break;
        case Recipe::Blast: case Recipe::Roar: target = 0.75f; break;
        default: break;
    }
    float peak = 0.0f;
    for (float v : out) peak = std::max(peak, std::fabs(v));
    const int fade = kSoundRate / 250;
    for (int i = 0; i < n; ++i) {
        float g = peak > 0.0f ? target / peak : 0.0f;
        if (i < fade) g *= static_cast<float>(i) / fade;
        if (n - 1 - i < fade) g *= static_cast<float>(n - 1 - i) / fade;
        out[static_cast<std::size_t>(i)] *= g;
    }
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

// ---------------------------------------------------------------------------
// Music: a pentatonic tune over a bass and soft chords, looping cleanly after `bars` bars.
// ---------------------------------------------------------------------------
std::vector<float> ComposeLoop(const MusicLoopRow& m) {
    constexpr int kBars = 8;
    const float beat = 60.0f / m.bpm;
    const int total = static_cast<int>(kBars * 4 * beat * kSoundRate);
    std::vector<float> out(static_cast<std::size_t>(total), 0.0f);
    const std::array<float, 5> major = {0, 2, 4, 7, 9};
    const std::array<float, 5> minor = {0, 3, 5, 7, 10};
    const auto& scale = m.minor ? minor : major;
    auto hz = [&](int degree, int octave) {
        const int d = ((degree % 5) + 5) % 5;
        const int o = octave + (degree < 0 ? (degree - 4) / 5 : degree / 5);
        return m.root * std::pow(2.0f, o + scale[d] / 12.0f);
    };
    // Adds a note: start and length in beats, a soft tone with vibrato and decay.
    auto note = [&](float start, float beats, float f, float gain, bool pluck) {
        const int s0 = static_cast<int>(start * beat * kSoundRate);
        const int len = static_cast<int>(beats * beat * kSoundRate);
        for (int i = 0; i < len + kSoundRate / 4; ++i) {
            // Wraps around, so the tail of the last note rings into the start: a seamless loop.
            const int at = (s0 + i) % total;
            const float t = static_cast<float>(i) / kSoundRate;
            const float held = static_cast<float>(len) / kSoundRate;
            float env = std::min(1.0f, t / 0.01f);
            env *= pluck ? std::exp(-t * 5.0f) : (t < held ? 1.0f - 0.3f * t / held : 0.7f * std::exp(-(t - held) * 12.0f));
            const float ph = kTau * f * t + 0.02f * std::sin(kTau * 5.0f * t);
            out[static_cast<std::size_t>(at)] += gain * env * Tone(ph);
        }
    };
    Noise rnd{m.seed};
    const std::array<int, 4> progression = {0, 3, 4, 2};  // chord roots as scale degrees
    int degree = 2;
    for (int bar = 0; bar < kBars; ++bar) {
        const int chord = progression[bar % 4];
        const float b0 = bar * 4.0f;
        // Bass on beats 1 and 3; pad chord held for the bar.
        note(b0, 1.8f, hz(chord, -2), 0.22f, true);
        note(b0 + 2.0f, 1.8f, hz(chord + 2, -2), 0.18f, true);
        for (int k = 0; k < 3; ++k) note(b0, 4.0f, hz(chord + 2 * k, -1), 0.05f, false);
        // Melody: eighth and quarter notes stepping through the scale; the last bar resolves.
        float pos = 0.0f;
        while (pos < 4.0f) {
            const float r = rnd.Next();
            const float len = (r > 0.3f) ? 1.0f : 0.5f;
            const int step = static_cast<int>(std::floor(rnd.Next() * 2.5f));
            degree = std::clamp(degree + step, -2, 8);
            if (bar == kBars - 1 && pos >= 2.0f) degree = 0;
            if (rnd.Next() > -0.7f) note(b0 + pos, len * 0.9f, hz(degree, 0), 0.16f, m.bpm > 120.0f);
            pos += len;
        }
        // A soft tick on every beat.
        for (int k = 0; k < 4; ++k) {
            const int s0 = static_cast<int>((b0 + k) * beat * kSoundRate);
            Noise hat{m.seed + static_cast<std::uint32_t>(bar * 4 + k)};
            float hp = 0.0f;
            for (int i = 0; i < kSoundRate / 30; ++i) {
                const float x = hat.Next();
                hp += (x - hp) * 0.5f;
                out[static_cast<std::size_t>((s0 + i) % total)] += (x - hp) * 0.05f * std::exp(-i / 150.0f);
            }
        }
    }
    float peak = 0.0f;
    for (float s : out) peak = std::max(peak, std::fabs(s));
    if (peak > 0.0f) {
        for (float& s : out) s *= 0.7f / peak;
    }
    return out;
}

}  // namespace

bool WriteInterfaceSounds() {
    bool ok = true;
    for (const char* name : BaseSoundFiles) ok = WriteSoundFile(std::string(kBaseSoundFolder) + name) && ok;
    for (const SoundIdRow& row : SoundIdTable) ok = WriteSoundFile(row.path) && ok;
    ok = WriteSoundFile(kFallbackSoundPath) && ok;
    for (const MusicLoopRow& m : MusicLoopTable) {
        const MusicTrackRow* row = FindMusicTrack(m.track);
        if (row == nullptr) continue;
        ok = WriteOggFile(row->file, ComposeLoop(m), 0x4b000000 + m.track, 0.3f) && ok;
    }
    return ok;
}
