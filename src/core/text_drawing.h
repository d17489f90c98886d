#pragma once
// Shadowed text: every string is drawn twice in a dim colour at (x + 2, y + 2) and
// (x + 1, y + 1), then in the bright colour at (x, y). The Localized members take a Japanese and
// an English text and draw the English one when the language byte of SystemSettings is 1.
// Also the digit writers, the notice banners, the centred banner and the location texts.
// A null text draws nothing.
#include <array>
#include <cstddef>
#include <cstdint>

#include "core/screen_text_row.h"

// With the game's created font (GameFont).
void DrawShadowTextFont(int x, int y, const char* text);
void DrawShadowTextFontLocalized(int x, int y, const char* jp, const char* en);
// TextColourCode: 6 yellow, 5 cyan, 2 red; any other code draws nothing.
void DrawShadowTextFontColored(int x, int y, const char* text, int colourCode);
void DrawShadowTextFontColoredLocalized(int x, int y, const char* jp, const char* en, int colourCode);
// With the default font.
void DrawShadowText(int x, int y, const char* text);
void DrawShadowTextLocalized(int x, int y, const char* jp, const char* en);
void DrawShadowTextYellow(int x, int y, const char* text);
void DrawShadowTextRedLocalized(int x, int y, const char* jp, const char* en);
void DrawShadowTextCyanLocalized(int x, int y, const char* jp, const char* en);
void DrawShadowTextYellowLocalized(int x, int y, const char* jp, const char* en);

// The text of a pair that the language byte chooses.
const char* ChooseByLanguage(const char* jp, const char* en);

// Draws each row of a table of fixed lines, in its order, as its look says.
void DrawScreenTexts(const ScreenTextRow* rows, std::size_t count);
template <std::size_t N>
void DrawScreenTexts(const std::array<ScreenTextRow, N>& rows) {
    DrawScreenTexts(rows.data(), N);
}

// Four small digits (12 x 16) 16 px apart, right-aligned on x + 48: thousands at x when
// value >= 1000 or pad is 1, hundreds when value >= 100 or pad is 1, tens when value > 9 or
// pad > 0, units always. Leaves the units digit in LastUnitsDigit, the tens in PortraitMode.
void DrawNumberSmall(std::int32_t x, std::int32_t y, std::int32_t value, std::int32_t pad);
// Large digits (32 x 48, digit-sheet row `sheetRow` 0-3) 32 px apart, no leading zeros,
// units at x + 96.
void DrawNumberLarge(std::int32_t x, std::int32_t y, std::int32_t value, std::int32_t sheetRow);

// Claims the first free banner slot for 45 frames with LookupResult.text1 (the Localized one:
// text2 in English). 1 when a slot was free, 0 when all three were busy (nothing shown).
int ShowNoticeBanner();
int ShowNoticeBannerLocalized();
// The same with the texts given: LookupResult.text1 (and text2) are set to them first, as the
// game's callers leave them.
void ShowNoticeBannerText(const char* jp);
void ShowNoticeBannerTexts(const char* jp, const char* en);
// The centred banner shows `jp` for 90 frames (DrawCentredBanner), with the idle English line:
// a writer with an English text sets BannerTextEn after the call.
void ShowCentreBanner(const char* jp);
// Draws and ages the three banner slots (the frame drawing calls it while no event, page or
// transition is up); a second shown banner sits 32 px above the first.
void DrawNoticeBanners();
// Draws the centred banner in banner slot 0's place while BannerTimer is above 0 and counts it
// down; at 0 both texts return to the idle eight blanks. Called right after DrawNoticeBanners.
void DrawCentredBanner();

// Blanks the name, description and English name of LocationTextSlots and ScratchInt; when FieldMapCursor lies within
// 16 px of the spot on both axes, sets ScratchInt 1 and fills the slots from the location's row.
// Returns the location id.
std::int32_t LookupFieldMapSpotInfo(std::int32_t spotX, std::int32_t spotY, std::int32_t locationId,
                                    std::int32_t variant);
// The Japanese and English names of LocationTextSlots get the area's names; the description
// keeps its text.
void LookupAreaName(std::int32_t ignoredA, std::int32_t ignoredB, std::int32_t areaId);
