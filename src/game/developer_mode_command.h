#pragma once
// kelvane --developer-mode on|off (scripts/developer-mode runs it; docs/map-editor.md): instead
// of playing, the game writes the two files that turn developer mode on or off at its next
// start, in the folders it would play with, and ends.
//
// On: the game folder's access code (voviva\devcode.txt) is kept, or made for a game folder
// that has none (four digits from the system's random source, so that no two installs share
// one), and the save folder's developer record (voviva\rdata.svd) gets that code. Off: the
// record gets the user-mode value, which never equals the code. Both files are written as every
// file of the game is (a temporary file renamed over the old one, never through a link), read
// back through start-up's own reader to see that the next start will find what was asked, and
// said on standard output with their real paths; the code itself is never shown.

// After the folders are set (PrepareFromCommandLine): 0 when the next start plays in the asked
// mode, else 1 with why on standard error (a file that could not be written: its folder cannot
// be written, or a game folder without a code that cannot be given one).
int SwitchDeveloperMode(bool on);
