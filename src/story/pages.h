#pragma once
// The page driver: runs the page named by CurrentPageId while PageOpen is 1.

void UpdateMenus();
