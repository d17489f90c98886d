#pragma once
// The openings of the ordinary kinds' named attacks: the cycle frame they start on, the banner
// that names them, the sound and particle of the start and whether card 47 can seal them.
// Their volleys are in named_attacks.cpp.
#include <array>
#include <cstdint>

enum class NamedBanner : std::uint8_t {
    Localized,  // LookupResult text1 / text2, ShowNoticeBannerLocalized
    Notice,     // LookupResult text1, ShowNoticeBanner (both languages)
    Centre,     // BannerTimer 90 and BannerTextJp
};

enum class StartSound : std::uint8_t {
    None,
    Near,     // PlaySoundNear at the slot
    Request,  // SoundEffectRequest
    ById,     // PlaySoundById
};

struct NamedStartRow {
    std::int32_t kind;
    std::int32_t startFrame;  // frameCounter of the start
    NamedBanner banner;
    const char* textJp;
    const char* textEn;
    StartSound soundKind;
    std::int32_t sound;
    std::int32_t particle;  // 0 none
    float particleRise;
    bool sealable;  // CheckSealCard mode 0 after the banner
};

inline constexpr int kNamedStartRowCount = 10;
extern const std::array<NamedStartRow, kNamedStartRowCount> kNamedStartRows;

// The row of `kind`, or nullptr.
const NamedStartRow* FindNamedStartRow(std::int32_t kind);
