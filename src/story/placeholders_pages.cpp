// Stand-ins for the pages whose own code is not in yet; each goes away when its page lands.
#include "story/pages_pending.h"

void DrawPauseMenuTop() {}
void UpdatePauseMenu() {}
void UpdateItemUsePage() {}
void DrawShopFrame() {}
void UpdateItemShopPage() {}
void UpdateDeckAndCardPages() {}
void UpdateEquipmentShopPage() {}
void UpdateMapEditor() {}
void UpdateEnemyLibraryPage() {}
void UpdatePadAssignmentPage() {}
void UpdateFieldMapPage() {}
