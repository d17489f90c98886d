// Stand-ins for the operations the movement step calls that are not built yet. Each does the
// least its callers are promised; each goes away when the real one lands.
#include "combat/collected_drops.h"

// ---- drops ----
