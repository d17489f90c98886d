#pragma once
// A file that turns into a pipe at its open, as when another program swaps it between the
// kit's look at the file and its open: the read is run in a child that must be done quickly.
#include <functional>
#include <string>

// How a read of a file swapped for a pipe at its first open went.
struct PipeSwapOutcome {
    bool waited = false;     // the child was still there after five seconds (killed then)
    bool readAPipe = false;  // the read said it had read the file
};

// Runs read in a forked child in which the first open of realPath (by open, open64, fopen or
// fopen64 of this program or of a library) finds a pipe with no writer in the file's place.
PipeSwapOutcome ReadWithFileSwappedForPipe(const std::string& realPath, const std::function<bool()>& read);
