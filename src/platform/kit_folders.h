#pragma once
// The places the game looks for its data besides the folders it is given: the program's own
// folder and the base folders of the user's and the system's data. See also kit_files.h's
// UserDataFolder, the folder the player's files go to when the game folder is not theirs.
#include <string>
#include <vector>

// The folder of the running program, ending in '/'; "" when it cannot be told.
std::string ProgramFolder();
// The base of the user's data: $XDG_DATA_HOME when it is an absolute path, else
// $HOME/.local/share (HOME, else the account's home, when absolute); "" when neither is known.
// No trailing '/'. Not created.
std::string UserDataHome();
// The bases of the system's data: the absolute entries of $XDG_DATA_DIRS in their order
// (relative ones are skipped), or /usr/local/share and /usr/share when it names none. No
// trailing '/'.
std::vector<std::string> SystemDataFolders();
