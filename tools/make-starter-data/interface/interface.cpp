// What the title, the pages and the HUD show and play: pictures drawn by the program and
// sounds it synthesizes, in the formats and at the paths the game reads.
#include "make-starter-data/starter_data.h"

#include <cstdio>
#include <string>

#include "make-starter-data/common/canvas.h"
#include "make-starter-data/common/game_files.h"
#include "make-starter-data/interface/pictures.h"
#include "make-starter-data/interface/sounds.h"

bool WriteStarterInterface(const std::string& folder) {
    if (folder.empty()) return false;
    const GameFolderScope scope(folder);
    bool ok = true;
    {
        InterfaceKitSession kit;
        ok = kit.ok();
        if (ok) {
            ok = WriteBackgroundPictures() && ok;
            ok = WriteMenuSheets() && ok;
            ok = WritePortraitPictures() && ok;
            ok = WriteEffectPictures() && ok;
        } else {
            std::fputs("make-starter-data: the interface's pictures were not drawn: the kit's text could not be started\n", stderr);
        }
    }
    ok = WriteInterfaceSounds() && ok;
    return ok;
}
