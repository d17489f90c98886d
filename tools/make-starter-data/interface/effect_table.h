#pragma once
// The colours of the starter effect pictures, one row a picture or a cell.
#include <array>

#include "make-starter-data/common/canvas.h"

// The anchors (the six start-up pictures loaded into AnchorImages, in their order).
extern const std::array<Rgba, 6> AnchorColours;
// The enemy bullets of ".\efect\tama01.png" by cell: 0 and 1 the plain and the others; the
// bullets of an element are drawn from the cells by element: earth 2, dark 3, ice 5, thunder 6,
// wind 7.
extern const std::array<Rgba, 8> BulletColours;
// The hits of ".\efect\hit02l.png" by row (four frames each): the card blast, then the plain,
// fire, ice, thunder, wind and earth hits; and of ".\efect\hit04.png".
extern const std::array<Rgba, 7> HitColours;
extern const std::array<Rgba, 4> SmallHitColours;
// The five tints of each kind of basic particle (".\efect\kihon01.png", by column).
extern const std::array<Rgba, 5> ParticleTints;
