// What the title, the pages and the HUD show and play: pictures drawn by the program and
// sounds it synthesizes, in the formats and at the paths the game reads.
#include "make-starter-data/starter_data.h"

#include <string>

#include "make-starter-data/common/canvas.h"
#include "make-starter-data/interface/pictures.h"
#include "make-starter-data/interface/sounds.h"
#include "platform/kit_files.h"

bool WriteStarterInterface(const std::string& folder) {
    if (folder.empty()) return false;
    const std::string previous = GetGameFolder();
    SetGameFolder(folder.c_str());
    bool ok = true;
    {
        InterfaceKitSession kit;
        ok = kit.ok();
        if (ok) {
            ok = WriteBackgroundPictures() && ok;
            ok = WriteMenuSheets() && ok;
            ok = WritePortraitPictures() && ok;
            ok = WriteEffectPictures() && ok;
        }
    }
    ok = WriteInterfaceSounds() && ok;
    SetGameFolder(previous.c_str());
    return ok;
}
