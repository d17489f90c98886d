// Stand-ins for line effects the placed pieces call; each goes away when the real one lands.
#include "core/line_effects.h"

void DrawColoredLine3D(int, float, float, float, float, float, float) {}
