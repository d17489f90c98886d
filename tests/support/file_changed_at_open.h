#pragma once
// A file changed at its open, as when another program swaps, shortens or removes it between a
// loader's look at the file and its open: the load runs in a child that must end quickly.
#include <functional>
#include <string>

// What happens to the file at its first open.
enum class AtItsOpen {
    SwappedForPipe,  // a pipe with no writer stands in its place, before the open
    ShrunkToHalf,    // it is cut to half its length, before the open
    Removed,         // it is removed just after the open
    // At the first open by a child process of the loader's (a model's importer), the file is
    // swapped for otherPath's bytes; the loader's own next open finds it put back. The loader
    // reads the file's own bytes before and after, the child the other file's.
    SwappedInAChild,
};

// How the load in the child went.
struct ChangedFileOutcome {
    bool waited = false;   // the child was still there after five seconds (killed then)
    bool crashed = false;  // it ended otherwise than by its own exit (a signal, a sanitizer)
    bool loaded = false;   // the load said it had loaded the file
};

// Runs load in a forked child in which the first open of realPath (by open, open64, fopen or
// fopen64 of this program or of a library) meets the change. otherPath: the file whose bytes
// SwappedInAChild swaps in (it is taken up by the swap).
ChangedFileOutcome LoadWithFileChangedAtItsOpen(const std::string& realPath, AtItsOpen change,
                                                const std::function<bool()>& load,
                                                const std::string& otherPath = "");
