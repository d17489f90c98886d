// Stand-in for the enemy spawner until the enemy slots are built: it spawns nothing, so
// every room starts without enemies in its slots. Goes away when the real one lands.
#include "combat/enemy_spawning.h"
