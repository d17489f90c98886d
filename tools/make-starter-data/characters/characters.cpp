#include "make-starter-data/characters/characters.h"

#include "make-starter-data/characters/bosses.h"
#include "make-starter-data/characters/town_enemies.h"
#include "make-starter-data/characters/equipment.h"
#include "make-starter-data/characters/foes_rig.h"
#include "make-starter-data/characters/heroine.h"

bool WriteStarterCharacters(const std::string& folder) {
    bool ok = WriteHeroine(folder);
    ok = WriteHeroineEquipment(folder) && ok;
    ok = WriteSecondAndThirdCharacters(folder) && ok;
    ok = WriteAreaOneEnemies(folder) && ok;
    ok = WriteShrineBosses(folder) && ok;
    ok = WriteStreetFoes(folder) && ok;
    ok = WriteOni(folder) && ok;
    ok = WriteYoya(folder) && ok;
    return ok;
}
