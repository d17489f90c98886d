#pragma once
// Filling the gaps of a game folder with the starter folder's stand-ins.
//
// Every file the starter generator makes is looked up in the folder as the game looks it up
// (backslash paths, letter case ignored per name). A file that is there is never written,
// renamed or touched, readable or not. A missing file gets the generator's bytes, written to a
// temporary file beside it and renamed into place without replacing anything; a missing model
// is not added when a readable model under the kit's fallback endings already serves its name
// (so an unreadable .mv1 gets its stand-in beside it only when nothing readable is there). A
// file that is there but that the kit's own loader for its kind refuses is left alone and
// reported: pictures, sounds and text files have no other name the game reads them by, and a
// model's fallback names take other formats than the stand-in's. The .mv1 models of the folder
// that nothing readable serves and no stand-in covers are reported too. A write that would land
// outside the folder (through a link to elsewhere) is refused.
//
// The stand-ins are generated in a temporary folder first, so they are byte for byte what the
// normal mode writes. Probing loads models, pictures and sounds through the kit: the kit's
// missing-asset notes are cleared, and its sound system is closed before and after.
#include <string>
#include <vector>

struct FillGapsResult {
    // One line a file added, left alone (cannot be read) or not written, in path order.
    std::vector<std::string> lines;
    int added = 0;      // stand-ins written
    int leftAlone = 0;  // files there that cannot be read, untouched
    int present = 0;    // files there and readable (or served under a fallback name)
    int failed = 0;     // stand-ins that could not be written or were refused
};

// Fills `folder`, which must be an existing folder (else one failure and nothing done).
FillGapsResult FillStarterGaps(const std::string& folder);
