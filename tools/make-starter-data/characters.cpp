/*
 * Runs the writers of the characters one after another on the same folder and reports success only
 * if each of them did.
 */
#include "make-starter-data/characters.h"

#include "make-starter-data/characters_bosses.h"
#include "make-starter-data/characters_enemies.h"
#include "make-starter-data/characters_equipment.h"
#include "make-starter-data/characters_foes_rig.h"
#include "make-starter-data/characters_heroine.h"

bool WriteStarterCharacters(const std::string& folder) {
    bool ok = WriteHeroine(folder);
    // Each call stands left of &&, so an earlier failure doesn't skip it.
    ok = WriteHeroineEquipment(folder) && ok;
    ok = WriteSecondAndThirdCharacters(folder) && ok;
    ok = WriteAreaOneEnemies(folder) && ok;
    ok = WriteShrineBosses(folder) && ok;
    ok = WriteStreetFoes(folder) && ok;
    ok = WriteOni(folder) && ok;
    ok = WriteYoya(folder) && ok;
    return ok;
}
