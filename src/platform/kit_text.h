#pragma once
// Fonts and text. Strings are UTF-8; text from the game's data files is Shift-JIS and is
// converted with SjisToUtf8. Every character advances by its Shift-JIS byte count times the
// font's half-width advance (full-width characters 2 units, ASCII and half-width kana 1), so
// the game can centre and align text by byte counts: the default font advances 9 px per byte,
// a created font size / 2 px per byte (12 px for the 24 px game font).
#include <cstdint>
#include <string>
#include <string_view>

// A font: face nullptr or "" for the default face (a Gothic face with Japanese glyphs);
// size in pixels (-1: 16); thickness 0..9 (7 and more draw bold; -1: 6); the other arguments
// are accepted for the callers' sake (no edge, no italic). -1 when no font can be had.
int CreateFontToHandle(const char* face, int size, int thickness, int fontType, int charSet,
                       int edgeSize, int italic, int reuse);
int DeleteFontHandle(int font);

// Text with its top left at (x, y), in the default font (16 px) or a created font.
// The edge colour is accepted and not drawn. A missing font draws nothing.
int DrawText(int x, int y, const char* text, std::uint32_t color, std::uint32_t edgeColor = 0);
int DrawTextWithFont(int x, int y, const char* text, std::uint32_t color, int font,
                     std::uint32_t edgeColor = 0);
// printf-style, in the default font (the result is cut at 1023 bytes).
int DrawFormattedText(int x, int y, std::uint32_t color, const char* format, ...)
    __attribute__((format(printf, 4, 5)));
int DrawFormattedTextWithFont(int x, int y, std::uint32_t color, int font, const char* format, ...)
    __attribute__((format(printf, 5, 6)));

// Width in pixels of the text drawn in the font (-1: the default font): Shift-JIS bytes
// times the half-width advance.
int GetTextWidth(const char* text, int font = -1);
// The font's half-width advance and line height in pixels (-1: the default font).
int GetFontHalfAdvance(int font = -1);
int GetFontSize(int font = -1);

// Shift-JIS (code page 932) <-> UTF-8. Bytes that cannot be converted become '?'.
std::string SjisToUtf8(std::string_view sjis);
std::string Utf8ToSjis(std::string_view utf8);
// How many bytes the UTF-8 text takes in Shift-JIS (ASCII and half-width kana 1, others 2).
int SjisByteLength(std::string_view utf8);
