#pragma once
// The pictures of the starter interface, each written to its game path under the game folder.
// Every writer returns false when a file could not be written. They need the kit's text
// (see InterfaceKitSession).

// The UI sheets under ".\menu\": gauge and window frame, menu items, menu icons, buttons,
// cards, digits, the mouse cursor, the message window, the item sheet and the orb.
bool WriteMenuSheets();
// The heroine's portraits and the menu pictures (episode pictures, pad guides, speakers).
bool WritePortraitPictures();
// The full-screen pictures under ".\bg\": the title, the field maps and the event pictures.
bool WriteBackgroundPictures();
// The effect sheets and pictures under ".\efect\" the game loads at start-up.
bool WriteEffectPictures();
