// The characters of the starter game folder, each at the file its row of the game's tables names.
#include "make-starter-data/characters/characters.h"

#include "make-starter-data/characters/equipment.h"
#include "make-starter-data/characters/heroine.h"
#include "make-starter-data/characters/stand_ins.h"
#include "make-starter-data/common/game_files.h"

bool WriteStarterCharacters(const std::string& folder) {
    if (folder.empty()) return false;
    const GameFolderScope scope(folder);
    bool ok = WriteHeroine();
    ok = WriteHeroineEquipment() && ok;
    ok = WriteSecondAndThirdCharacters() && ok;
    ok = WriteEnemyStandIns() && ok;
    return ok;
}
