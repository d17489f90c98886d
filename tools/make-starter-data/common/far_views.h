#pragma once
// Far views as rings around the heroine (drawn without fog or depth writes, in the order
// written, so what is written later lies in front): bands of sky from below the horizon to a
// lid, and rings of peaked hills in front of them, the far ones first.
#include "make-starter-data/common/model_writer.h"

struct Rgb3 {
    float r, g, b;
};

// Four bands of sky on a ring of `radius`, from the horizon up (each its material), and a
// lid of the last band over the top.
void SkyRing(MqoWriter& m, const int sky[4], float radius);

// A ring of 32 peaked hills standing at `radius` from y -3000, each peak between half and the
// whole of `height` (its share set by `phase`). With a `cap` material >= 0 the top `capShare`
// of each peak is drawn in it (snow on the ridges).
struct PeakRingLook {
    float radius, height, phase;
    int cap = -1;
    float capShare = 0.0f;
};
void PeakRing(MqoWriter& m, int material, const PeakRingLook& look);

// A far view: `sky` bands from the horizon up, a ring of hills of `hill` colour, at `radius`;
// `extras` adds the view's own shapes in front of them; `scale` the one the game loads it at.
struct FarViewLook {
    const char* frame;
    Rgb3 sky[4];
    Rgb3 hill;
    float hillHeight;
    float radius;
};
std::string FarViewModel(const FarViewLook& look, void (*extras)(MqoWriter&, const FarViewLook&), float scale);
