// The program's name and version as the title bar shows them.
#include "core/game_version.h"
