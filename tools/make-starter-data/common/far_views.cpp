// The far views' sky rings and hill rings, and the far view of one sky and one ring of hills.
#include "make-starter-data/common/far_views.h"

#include <cmath>
#include <numbers>

namespace {

constexpr int kSides = 32;

WorldPoint OnRing(float radius, int k, float y) {
    const float a = 2.0f * std::numbers::pi_v<float> * static_cast<float>(k) / kSides;
    return {radius * std::cos(a), y, radius * std::sin(a)};
}
WorldPoint Towards(WorldPoint from, WorldPoint to, float t) {
    return {from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t, from.z + (to.z - from.z) * t};
}

}  // namespace

void SkyRing(MqoWriter& m, const int sky[4], float radius) {
    // From below the horizon (so no gap shows under the hills) up to the lid.
    const float heights[5] = {-6000.0f, 4000.0f, 12000.0f, 22000.0f, 40000.0f};
    for (int k = 0; k < kSides; ++k) {
        const WorldPoint p0 = OnRing(radius, k, 0.0f), p1 = OnRing(radius, k + 1, 0.0f);
        for (int b = 0; b < 4; ++b) {
            m.Panel(sky[b], {p0.x, heights[b], p0.z}, {p1.x - p0.x, 0, p1.z - p0.z}, {0, heights[b + 1] - heights[b], 0});
        }
    }
    m.Panel(sky[3], {-radius, 40000, -radius}, {2 * radius, 0, 0}, {0, 0, 2 * radius});
}

void PeakRing(MqoWriter& m, int material, const PeakRingLook& look) {
    for (int k = 0; k < kSides; ++k) {
        const WorldPoint h0 = OnRing(look.radius, k, -3000.0f), h1 = OnRing(look.radius, k + 1, -3000.0f);
        const float peak = look.height * (0.5f + 0.5f * std::fabs(std::sin(static_cast<float>(k) * 1.7f + look.phase)));
        const WorldPoint top{(h0.x + h1.x) * 0.5f, peak, (h0.z + h1.z) * 0.5f};
        // Both windings: the ring is seen from inside, and from outside where a view's centre moves.
        m.Triangle(material, h0, top, h1);
        m.Triangle(material, h1, top, h0);
        if (look.cap < 0) continue;
        const WorldPoint c0 = Towards(top, h0, look.capShare), c1 = Towards(top, h1, look.capShare);
        m.Triangle(look.cap, c0, top, c1);
        m.Triangle(look.cap, c1, top, c0);
    }
}

std::string FarViewModel(const FarViewLook& look, void (*extras)(MqoWriter&, const FarViewLook&), float scale) {
    MqoWriter m(scale);
    int sky[4];
    for (int i = 0; i < 4; ++i) {
        sky[i] = m.Material({"sky", look.sky[i].r, look.sky[i].g, look.sky[i].b, 0.2f, 0.2f, 1.0f});
    }
    const int hill = m.Material({"hill", look.hill.r, look.hill.g, look.hill.b, 0.4f, 0.4f, 0.8f});
    m.Object(look.frame);
    SkyRing(m, sky, look.radius);
    PeakRing(m, hill, {look.radius * 0.9f, look.hillHeight, 0.0f});
    if (extras != nullptr) extras(m, look);
    return m.Text();
}
