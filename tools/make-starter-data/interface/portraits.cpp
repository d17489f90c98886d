// The heroine's portraits and the menu pictures under ".\menu\".
#include <array>
#include <cmath>
#include <string>

#include "make-starter-data/interface/game_pictures.h"
#include "make-starter-data/interface/look.h"
#include "make-starter-data/interface/picture_table.h"
#include "make-starter-data/interface/pictures.h"
#include "story/pad_assignment_page_table.h"

namespace {

// The heroine standing, 520 x 680, in the outfit colours of a portrait set.
void DrawHeroine(Canvas& c, Rgba robe, Rgba skirt, Face face) {
    // The shapes are painted back to front, so each later one covers what it overlaps. The figure
    // is built around x = 242, the head's centre and the midpoint between the hands.
    const Rgba hair = Colour(52, 40, 70);
    // Long hair behind the body.
    FillRoundRect(c, 170.0f, 70.0f, 144.0f, 300.0f, 60.0f, Shade(hair, 0.8f));
    // Skirt (the lower body, from y 300).
    FillPolygon(c, {180.0f, 300.0f, 304.0f, 300.0f, 360.0f, 640.0f, 124.0f, 640.0f}, Shade(skirt, 0.7f));
    // The same outline drawn 10 to 16 pixels narrower on each side, so the darker shape beneath is
    // left showing as a rim.
    FillPolygon(c, {190.0f, 300.0f, 294.0f, 300.0f, 344.0f, 636.0f, 140.0f, 636.0f}, skirt);
    // Four pleats that fan out towards the hem.
    for (int i = 0; i < 4; ++i) {
        // Tops at x 208, 232, 256 and 280. The bottoms shift by -45, -15, 15 and 45, which puts
        // them at 163, 217, 271 and 325.
        const float x = 208.0f + i * 24.0f;
        DrawLineAa(c, x, 310.0f, x + (i - 1.5f) * 30.0f, 630.0f, 2.0f, Shade(skirt, 0.8f));
    }
    // Feet.
    FillRoundRect(c, 196.0f, 636.0f, 40.0f, 22.0f, 8.0f, kCream);
    FillRoundRect(c, 252.0f, 636.0f, 40.0f, 22.0f, 8.0f, kCream);
    // Robe with wide sleeves.
    FillPolygon(c, {196.0f, 150.0f, 288.0f, 150.0f, 320.0f, 320.0f, 164.0f, 320.0f}, Shade(robe, 0.85f));
    // The sleeves go over the darker body of the robe; the second mirrors the first about x = 242,
    // so change both together.
    FillPolygon(c, {198.0f, 156.0f, 132.0f, 300.0f, 168.0f, 330.0f, 214.0f, 220.0f}, robe);
    FillPolygon(c, {286.0f, 156.0f, 352.0f, 300.0f, 316.0f, 330.0f, 270.0f, 220.0f}, robe);
    // The open collar: a V whose top edge dips to y 160 in the middle, where the neck drawn below
    // ends.
    FillPolygon(c, {242.0f, 160.0f, 222.0f, 150.0f, 242.0f, 210.0f, 262.0f, 150.0f}, kSkin);
    // The sash comes after the robe and sleeves so that it lies across both.
    FillRect(c, 172, 300, 140, 18, kVermilion);
    // Hands.
    FillDisc(c, 150.0f, 312.0f, 12.0f, kSkin);
    // Each hand sits near the middle of its sleeve's open end, (132, 300)-(168, 330) on the left,
    // and is painted over it.
    FillDisc(c, 334.0f, 312.0f, 12.0f, kSkin);
    // Neck and head; the face crop reads (178, 32)-(306, 160).
    FillRect(c, 230, 130, 24, 30, kSkinShade);
    // (242, 96) is the exact centre of the 128 x 128 face crop, so the head cannot move without
    // moving the crop as well.
    DrawFace(c, 242.0f, 96.0f, 52.0f, hair, Colour(160, 60, 70), face);
    // A ribbon.
    FillPolygon(c, {242.0f, 44.0f, 212.0f, 28.0f, 214.0f, 58.0f}, kVermilion);
    FillPolygon(c, {242.0f, 44.0f, 272.0f, 28.0f, 270.0f, 58.0f}, kVermilion);
    // The knot is drawn last to cover the point where the two halves of the ribbon meet.
    FillDisc(c, 242.0f, 44.0f, 6.0f, Shade(kVermilion, 0.8f));
}

// Takes sets 1 to 3. The number is not checked, and both tables are indexed with set - 1, so 0 or
// 4 would read outside them.
bool WritePortraitSet(int set) {
    // The order must match the order of the files within a row of PortraitSetFiles, as the same
    // index picks both.
    constexpr std::array<Face, 3> faces = {Face::Calm, Face::Smile, Face::Surprised};
    bool ok = true;
    for (int i = 0; i < 3; ++i) {
        // A new canvas for each face, so nothing of the previous expression stays underneath.
        Canvas c(520, 680);
        const PortraitSetRow& outfit = PortraitSetTable[static_cast<std::size_t>(set - 1)];
        DrawHeroine(c, outfit.robe, outfit.skirt, faces[i]);
        // The save stands left of && so that it still runs after an earlier failure; with ok
        // first, one failed file would skip the rest.
        ok = SaveCanvasPng(c, PortraitSetFiles[static_cast<std::size_t>(set - 1)][static_cast<std::size_t>(i)]) && ok;
    }
    return ok;
}


// The index only varies the look: speaker 3, for example, gets red 60 + 90 = 150 and, being odd, a
// smile.
bool WriteSpeaker(const SpeakerRow& s, int index) {
    Canvas c(400, 560);
    FillPolygon(c, {150.0f, 200.0f, 250.0f, 200.0f, 320.0f, 560.0f, 80.0f, 560.0f}, Shade(s.robe, 0.8f));
    FillPolygon(c, {156.0f, 204.0f, 244.0f, 204.0f, 306.0f, 556.0f, 94.0f, 556.0f}, s.robe);
    FillRect(c, 188, 180, 24, 30, kSkinShade);
    // Centred on (200, 128), the middle of the speakers' face crop (136, 64)-(264, 192).
    DrawFace(c, 200.0f, 128.0f, 54.0f, s.hair, Colour(60 + 30 * index, 90, 150), index % 2 ? Face::Smile : Face::Calm);
    return SaveCanvasPng(c, MenuPictureFile(s.picture));
}

// Drawn apart from SpeakerTable because of the gold star and fixed colours, but with the same
// canvas size and head position as WriteSpeaker, so the same face crop fits.
bool WriteHime() {
    Canvas c(400, 560);
    FillPolygon(c, {140.0f, 200.0f, 260.0f, 200.0f, 340.0f, 560.0f, 60.0f, 560.0f}, Colour(180, 40, 60));
    FillPolygon(c, {150.0f, 206.0f, 250.0f, 206.0f, 322.0f, 556.0f, 78.0f, 556.0f}, Colour(230, 80, 90));
    FillRect(c, 188, 180, 24, 30, kSkinShade);
    DrawFace(c, 200.0f, 128.0f, 54.0f, Colour(20, 20, 30), Colour(150, 40, 60), Face::Calm);
    FillStar(c, 200.0f, 60.0f, 16.0f, 7.0f, 5, kGold);
    return SaveCanvasPng(c, MenuPictureFile(PortraitId::Hime));
}

// ".\menu\logoset.png", 200 x 280: the two episode pictures (0, 0) and (0, 140), 200 x 140 each.
bool WriteEpisodePictures() {
    // Each episode has a cell 140 high, and its frame is inset by one pixel to keep the border
    // inside the cell. Anything in the second picture must stay at y 140 or below.
    Canvas c(200, 280);
    TextStyle t;
    t.size = 22;
    t.bold = true;
    t.outline = 1;
    // The main episode: a castle of glass under the night sky.
    FillRoundRectGradient(c, 1.0f, 1.0f, 198.0f, 138.0f, 10.0f, Colour(30, 40, 110), Colour(120, 80, 160));
    // Scattered by arithmetic, so every run gives the same sky: y is 12, 49, 46, 43 and so on,
    // down to 19 for the last star at x 191.
    for (int i = 0; i < 12; ++i) FillDisc(c, 12.0f + i * 16.3f, 12.0f + (i * 37 % 40), 1.2f, kWhite);
    FillPolygon(c, {60.0f, 120.0f, 70.0f, 60.0f, 80.0f, 120.0f}, Colour(170, 210, 255));
    FillPolygon(c, {85.0f, 120.0f, 100.0f, 34.0f, 115.0f, 120.0f}, Colour(200, 230, 255));
    FillPolygon(c, {120.0f, 120.0f, 130.0f, 64.0f, 140.0f, 120.0f}, Colour(170, 210, 255));
    FillRect(c, 40, 118, 120, 4, Colour(90, 120, 180));
    t.colour = kGold;
    DrawTextCentred(c, 0, 96, 200, 40, "Ulvaren", t);
    // The border follows the picture and the caption so that nothing covers it.
    StrokeRoundRect(c, 1.0f, 1.0f, 198.0f, 138.0f, 10.0f, 2.0f, kGold);
    // The short episode: a shrine gate at dusk.
    FillRoundRectGradient(c, 1.0f, 141.0f, 198.0f, 138.0f, 10.0f, Colour(250, 150, 90), Colour(120, 50, 90));
    FillDisc(c, 150.0f, 186.0f, 16.0f, Colour(255, 230, 150));
    FillRect(c, 62, 190, 10, 70, kVermilion);
    FillRect(c, 128, 190, 10, 70, kVermilion);
    // The beam ends at y 190, where the posts begin, and like them is centred on x = 100.
    FillRoundRect(c, 44.0f, 180.0f, 112.0f, 10.0f, 3.0f, kVermilion);
    FillRect(c, 54, 198, 92, 6, kVermilion);
    t.colour = kCream;
    DrawTextCentred(c, 0, 236, 200, 40, "Pessomir", t);
    StrokeRoundRect(c, 1.0f, 141.0f, 198.0f, 138.0f, 10.0f, 2.0f, kGold);
    return SaveCanvasPng(c, MenuPictureFile(PortraitId::Episodes));
}

// ".\menu\pad_j.png" / ".\menu\pad_e.png", 800 x 640 (the page scrolls by 40): the pad guide.
bool WritePadGuide(bool english) {
    Canvas c(800, 640);
    FillGradient(c, 0, 0, 800, 640, Colour(30, 36, 80), Colour(14, 16, 40));
    DrawPanel(c, 40, 40, 720, 560, 16);
    // A pad.
    FillRoundRect(c, 250.0f, 140.0f, 300.0f, 160.0f, 70.0f, Colour(70, 76, 110));
    FillRoundRect(c, 256.0f, 146.0f, 288.0f, 148.0f, 64.0f, Colour(110, 118, 160));
    FillRect(c, 300, 200, 40, 12, Colour(40, 40, 60));
    // Crosses the bar above at (320, 206), level with the middle of the four buttons at (480,
    // 206); both lie 80 from the pad's centre line.
    FillRect(c, 314, 186, 12, 40, Colour(40, 40, 60));
    constexpr std::array<Rgba, 4> buttons = {Colour(90, 200, 120), Colour(230, 90, 80), Colour(90, 140, 240),
                                             Colour(240, 200, 70)};
    // Bottom, right, left and top, paired by index with the colours above.
    const std::array<std::array<float, 2>, 4> at = {{{480, 230}, {510, 206}, {450, 206}, {480, 182}}};
    for (int i = 0; i < 4; ++i) FillDisc(c, at[i][0], at[i][1], 12.0f, buttons[i]);
    TextStyle h;
    h.size = 28;
    h.bold = true;
    h.colour = kGold;
    h.outline = 1;
    h.align = Align::Centre;
    DrawTextOn(c, 400, 70, english ? "Game pad guide" : "パッド操作説明", h);
    TextStyle b;
    b.size = 20;
    b.colour = kCream;
    b.outline = 1;
    DrawTextOn(c, 120, 318, english ? "D-pad or stick: move" : "十字キー／スティック：移動", b);
    // The functions and the buttons the first preset gives them.
    for (std::size_t i = 0; i < PadGuideTable.size(); ++i) {
        const PadGuideRow& line = PadGuideTable[i];
        // The button is read from the first preset rather than written in the guide's table, so
        // the text follows any change to that preset.
        const int code = PadPresetCodes[static_cast<std::size_t>(GameFunctionNumber(line.function))][0];
        const std::string text = english ? "Button " + std::to_string(code) + ": " + line.en
                                         : "ボタン" + std::to_string(code) + "：" + line.jp;
        // Row 5 lands at x 440, y 356 + 36 = 392. The columns end at y 464, clear of the closing
        // line at 512; a ninth row would be drawn over the fifth.
        DrawTextOn(c, i < 4 ? 120 : 440, 356 + 36 * static_cast<int>(i % 4), text, b);
    }
    DrawTextOn(c, 120, 512, english ? "Change them under CONFIG on the title screen." : "ボタンはタイトルの CONFIG で変えられます", b);
    return SaveCanvasPng(c, MenuPictureFile(english ? PortraitId::PadGuideEnglish : PortraitId::PadGuideJapanese));
}

}  // namespace

// Tries all 20 files whatever fails on the way: nine portraits, seven speakers, the princess-style
// picture from WriteHime, the episode sheet and two pad guides. False means at least one was not
// written.
bool WritePortraitPictures() {
    bool ok = true;
    for (int set = 1; set <= 3; ++set) ok = WritePortraitSet(set) && ok;
    for (std::size_t i = 0; i < SpeakerTable.size(); ++i) ok = WriteSpeaker(SpeakerTable[i], static_cast<int>(i)) && ok;
    ok = WriteHime() && ok;
    ok = WriteEpisodePictures() && ok;
    ok = WritePadGuide(false) && ok;
    ok = WritePadGuide(true) && ok;
    return ok;
}
