// Shadowed text, digit writers, notice banners and location texts.
#include "core/text_drawing.h"

#include <cstdlib>

#include "core/frame_state.h"
#include "core/settings_state.h"
#include "core/shadow_colours_table.h"
#include "core/text_drawing_table.h"
#include "core/ui_images.h"
#include "platform/kit.h"
#include "story/lookup_result.h"
#include "story/story_state.h"
#include "world/area_state.h"

namespace {

// Draws the game's shadowed text, sprite numbers and banners, and looks up the place names. The
// text functions choose a language and a colour pair, then end in one of two helpers, one for the
// default font and one for GameFont. Notice banners are claimed in a slot by the Show functions
// and drawn and aged later by DrawNoticeBanners, while the centre banner has a single timer and
// text pair of its own. Much passes through shared globals: LookupResult carries banner texts in,
// and LocationTextSlots and ScratchInt carry the lookup results out.
struct ShadowColours {
    std::uint32_t main;
    std::uint32_t shadow;
};

ShadowColours Colours(int r, int g, int b, int sr, int sg, int sb) {
    return {GetColorCode(r, g, b), GetColorCode(sr, sg, sb)};
}

void DrawWithDefaultFont(int x, int y, const char* text, ShadowColours c) {
    if (text == nullptr) return;
    // The shadow goes down first, at offsets 2 and 1, so that the main colour drawn last lies on
    // top.
    DrawText(x + 2, y + 2, text, c.shadow, 0);
    DrawText(x + 1, y + 1, text, c.shadow, 0);
    DrawText(x, y, text, c.main, 0);
}

void DrawWithGameFont(int x, int y, const char* text, ShadowColours c) {
    if (text == nullptr) return;
    DrawTextWithFont(x + 2, y + 2, text, c.shadow, GameFont, 0);
    DrawTextWithFont(x + 1, y + 1, text, c.shadow, GameFont, 0);
    DrawTextWithFont(x, y, text, c.main, GameFont, 0);
}

ShadowColours Look(ShadowLook look) {
    // Indexes by the enum value, which works only while the rows stay in ShadowLook order; a
    // static_assert beside the table checks that.
    const ShadowLookRow& row = ShadowLooks[static_cast<std::size_t>(look)];
    return Colours(row.r, row.g, row.b, row.shadowR, row.shadowG, row.shadowB);
}
ShadowColours White() { return Look(ShadowLook::White); }
ShadowColours Yellow() { return Look(ShadowLook::Yellow); }

// TextColourCode of the coloured created-font members; false for a code without colours.
bool ColourOfCode(int code, ShadowColours& out) {
    for (const TextColourCodeRow& row : TextColourCodes) {
        if (row.code != code) continue;
        out = Look(row.look);
        return true;
    }
    return false;
}

// A banner line centred on x = 384 for the 24 px font, k px above the lowest place.
void DrawBannerLine(const char* text, int k) {
    if (text == nullptr) text = "";
    const int n = SjisByteLength(text);
    // Centring assumes 12 px per byte, a two-byte character being 24 px wide. For 20 bytes the
    // text starts at 384 - 120 = 264 and the underline at 384 - 160 = 224, so the line begins 40
    // px before the text.
    DrawUiSprite(UiSpriteKind::RedUnderline, 384 - 8 * n, 92 - k, 19 * n);
    DrawShadowTextFont(384 - 6 * n, 96 - k, text);
}

void SplitDigits(std::int32_t value, int& thousands, int& hundreds, int& tens, int& units) {
    // Only the last four digits survive: 12345 splits into 2, 3, 4 and 5.
    thousands = (value / 1000) % 10;
    hundreds = (value / 100) % 10;
    tens = (value / 10) % 10;
    units = value % 10;
    // Every number drawn also changes these two globals: 47 leaves 7 in LastUnitsDigit and 4 in
    // PortraitMode.
    LastUnitsDigit = units;
    PortraitMode = tens;
}

}  // namespace

const char* ChooseByLanguage(const char* jp, const char* en) {
    return LookupLanguageIsEnglish() ? en : jp;
}

void DrawShadowTextFont(int x, int y, const char* text) { DrawWithGameFont(x, y, text, White()); }

void DrawShadowTextFontLocalized(int x, int y, const char* jp, const char* en) {
    DrawWithGameFont(x, y, ChooseByLanguage(jp, en), White());
}

void DrawShadowTextFontColored(int x, int y, const char* text, int colourCode) {
    ShadowColours c{};
    // A code without a row in TextColourCodes draws nothing at all, rather than falling back to
    // white.
    if (ColourOfCode(colourCode, c)) DrawWithGameFont(x, y, text, c);
}

void DrawShadowTextFontColoredLocalized(int x, int y, const char* jp, const char* en, int colourCode) {
    DrawShadowTextFontColored(x, y, ChooseByLanguage(jp, en), colourCode);
}

void DrawShadowText(int x, int y, const char* text) { DrawWithDefaultFont(x, y, text, White()); }

void DrawShadowTextLocalized(int x, int y, const char* jp, const char* en) {
    DrawWithDefaultFont(x, y, ChooseByLanguage(jp, en), White());
}

void DrawShadowTextYellow(int x, int y, const char* text) { DrawWithDefaultFont(x, y, text, Yellow()); }

void DrawScreenTexts(const ScreenTextRow* rows, std::size_t count) {
    for (std::size_t i = 0; i < count; ++i) {
        const ScreenTextRow& row = rows[i];
        switch (row.look) {
            case TextLook::Plain:
                // A null English text must not reach ChooseByLanguage, which would return it when
                // English is set.
                DrawText(row.x, row.y, row.en ? ChooseByLanguage(row.jp, row.en) : row.jp,
                         GetColorCode(row.r, row.g, row.b));
                break;
            case TextLook::Shadow:
                if (row.en) DrawShadowTextLocalized(row.x, row.y, row.jp, row.en);
                else DrawShadowText(row.x, row.y, row.jp);
                break;
            case TextLook::ShadowYellow:
                if (row.en) DrawShadowTextYellowLocalized(row.x, row.y, row.jp, row.en);
                else DrawShadowTextYellow(row.x, row.y, row.jp);
                break;
            case TextLook::ShadowRed: DrawShadowTextRedLocalized(row.x, row.y, row.jp, row.en); break;
            case TextLook::ShadowCyan: DrawShadowTextCyanLocalized(row.x, row.y, row.jp, row.en); break;
        }
    }
}

void DrawShadowTextRedLocalized(int x, int y, const char* jp, const char* en) {
    DrawWithDefaultFont(x, y, ChooseByLanguage(jp, en), Look(ShadowLook::Red));
}

void DrawShadowTextCyanLocalized(int x, int y, const char* jp, const char* en) {
    DrawWithDefaultFont(x, y, ChooseByLanguage(jp, en), Look(ShadowLook::Cyan));
}

void DrawShadowTextYellowLocalized(int x, int y, const char* jp, const char* en) {
    DrawWithDefaultFont(x, y, ChooseByLanguage(jp, en), Yellow());
}

// ---------------------------------------------------------------------------
// Numbers.
// ---------------------------------------------------------------------------
void DrawNumberSmall(std::int32_t x, std::int32_t y, std::int32_t value, std::int32_t pad) {
    int thousands, hundreds, tens, units;
    SplitDigits(value, thousands, hundreds, tens, units);
    // Digits keep fixed places, so numbers line up on the right. With pad 0 the value 7 shows one
    // digit at x + 48; pad 1 forces all four places, 0007; a larger pad forces only the tens, 07.
    if (value >= 1000 || pad == 1) DrawDigitSprite(x, y, thousands, 40);
    if (value >= 100 || pad == 1) DrawDigitSprite(x + 16, y, hundreds, 40);
    if (value > 9 || pad > 0) DrawDigitSprite(x + 32, y, tens, 40);
    DrawDigitSprite(x + 48, y, units, 40);
}

void DrawNumberLarge(std::int32_t x, std::int32_t y, std::int32_t value, std::int32_t sheetRow) {
    int thousands, hundreds, tens, units;
    SplitDigits(value, thousands, hundreds, tens, units);
    // There is no padding here, so 5 appears alone at x + 96 and x marks the thousands place even
    // when that is empty.
    if (value >= 1000) DrawDigitSprite(x, y, thousands, sheetRow);
    if (value >= 100) DrawDigitSprite(x + 32, y, hundreds, sheetRow);
    if (value > 9) DrawDigitSprite(x + 64, y, tens, sheetRow);
    DrawDigitSprite(x + 96, y, units, sheetRow);
}

// ---------------------------------------------------------------------------
// Notice banners.
// ---------------------------------------------------------------------------
namespace {

int ClaimBanner(const char* text) {
    for (int i = 0; i < kNoticeBannerSlots; ++i) {
        if (NoticeBanners.timer[i] != 0) continue;
        // Keeps the pointer and not a copy, so the text must stay valid until the banner ends.
        // When every slot is busy the function returns 0 and the message is dropped.
        NoticeBanners.text[i] = text;
        NoticeBanners.timer[i] = 45;
        NoticeBanners.style[i] = 3;
        return 1;
    }
    return 0;
}

}  // namespace

int ShowNoticeBanner() { return ClaimBanner(LookupResult.text1); }

int ShowNoticeBannerLocalized() { return ClaimBanner(ChooseByLanguage(LookupResult.text1, LookupResult.text2)); }

void ShowNoticeBannerText(const char* jp) {
    // Overwrites the shared lookup text, so a caller that still needs text1 from an earlier lookup
    // must read it first.
    LookupResult.text1 = jp;
    ShowNoticeBanner();
}

void ShowNoticeBannerTexts(const char* jp, const char* en) {
    LookupResult.text1 = jp;
    LookupResult.text2 = en;
    ShowNoticeBannerLocalized();
}

void ShowCentreBanner(const char* jp) {
    // There is one centre banner, so a new call replaces the one still showing and restarts its 90
    // draws.
    BannerTimer = 90;
    BannerTextJp = jp;
    // A banner with no English line of its own shows none: left as it was, the English line of
    // a banner still up would stand under this one's Japanese text. Writers with an English
    // line set it after this call.
    BannerTextEn = kIdleBannerText;
}

void DrawNoticeBanners() {
    int k = 0;
    for (int i = 0; i < kNoticeBannerSlots; ++i) {
        if (NoticeBanners.style[i] != 3) continue;
        // A pause stops the countdown but not the drawing. The frame that brings the timer to 0 is
        // still drawn before the slot is freed, so a banner shows for 45 unpaused frames.
        if (PauseFlag == 0) NoticeBanners.timer[i] -= 1;
        DrawBannerLine(NoticeBanners.text[i], k);
        if (NoticeBanners.timer[i] < 1) {
            NoticeBanners.style[i] = 0;
            NoticeBanners.timer[i] = 0;
        }
        // Each active banner lifts the next by 32 px. Height depends on the number of active slots
        // before it, so later banners drop down once an earlier one has ended.
        k += 32;
    }
}

void DrawCentredBanner() {
    if (BannerTimer <= 0) return;
    DrawBannerLine(ChooseByLanguage(BannerTextJp, BannerTextEn), 0);
    // Unlike the slot banners, this count does not look at PauseFlag.
    BannerTimer -= 1;
    if (BannerTimer < 1) {
        BannerTextJp = kIdleBannerText;
        BannerTextEn = kIdleBannerText;
    }
}

// ---------------------------------------------------------------------------
// Location texts.
// ---------------------------------------------------------------------------
std::int32_t LookupFieldMapSpotInfo(std::int32_t spotX, std::int32_t spotY, std::int32_t locationId,
                                    std::int32_t) {
    // ScratchInt tells the caller whether the cursor is on the spot, as the return value is
    // locationId either way. The texts are blanked first so that a previous spot's name cannot
    // remain.
    ScratchInt = 0;
    LocationTextSlots[kLocationName] = kLocationBlank;
    LocationTextSlots[kLocationDescription] = kLocationBlank;
    LocationTextSlots[kLocationNameEnglish] = kLocationBlank;
    // The spot is a square with its edges included: 16 away on both axes still counts, 17 on
    // either does not.
    const bool onSpot = std::abs(FieldMapCursor.x - spotX) <= 16 && std::abs(FieldMapCursor.y - spotY) <= 16;
    if (!onSpot) return locationId;
    ScratchInt = 1;
    for (const FieldMapSpotRow& row : FieldMapSpotTable) {
        if (row.id != locationId) continue;
        // A null column keeps the blank set above. An id without a row leaves all three blank,
        // though ScratchInt is already 1.
        if (row.nameJp != nullptr) LocationTextSlots[kLocationName] = row.nameJp;
        if (row.descriptionJp != nullptr) LocationTextSlots[kLocationDescription] = row.descriptionJp;
        if (row.nameEn != nullptr) LocationTextSlots[kLocationNameEnglish] = row.nameEn;
        break;
    }
    return locationId;
}

// Only areaId matters; the first two arguments are ignored. An unknown area ends with blank names,
// and the description slot is left as it was.
void LookupAreaName(std::int32_t, std::int32_t, std::int32_t areaId) {
    LocationTextSlots[kLocationName] = kLocationBlank;
    LocationTextSlots[kLocationNameEnglish] = kLocationBlank;
    for (const AreaNameRow& row : AreaNameTable) {
        if (row.area != areaId) continue;
        LocationTextSlots[kLocationName] = row.nameJp;
        LocationTextSlots[kLocationNameEnglish] = row.nameEn;
        break;
    }
}
