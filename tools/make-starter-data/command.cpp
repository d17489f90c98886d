// The generator's command line (see command.h).
#include "make-starter-data/command.h"

#include <cstdio>
#include <filesystem>
#include <string>
#include <system_error>

#include "make-starter-data/fill_gaps.h"
#include "make-starter-data/starter_data.h"
#include "platform/kit_files.h"

namespace {

// Printed on standard output when asked for, on standard error after a wrong command line.
constexpr const char* kUsage =
    "usage: make-starter-data OUT_DIR\n"
    "       make-starter-data --fill GAME_DIR\n"
    "       make-starter-data --help\n"
    "\n"
    "OUT_DIR: writes the whole starter game folder (created when missing).\n"
    "--fill GAME_DIR: adds the starter stand-ins only for the files GAME_DIR lacks; a file that\n"
    "  is there is never overwritten or changed. A model the game cannot read (a .mv1) gets its\n"
    "  stand-in beside it under a fallback ending unless a readable one is there already; other\n"
    "  files that cannot be read are left alone and listed. Prints a line per file added or left\n"
    "  alone, and a summary.\n"
    "\n"
    "Exit status: 0 done, 1 a file could not be written (each named on standard error with its\n"
    "reason), 2 wrong usage.\n";

// The failed writes said under the tool's name while the command runs.
class SpeakerScope {
public:
    // The name is a setting shared with the file writers; holding it in a scope clears it on each
    // return path. The destructor sets null, not an earlier name, so scopes must not be nested.
    SpeakerScope() { SetWriteFailureSpeaker("make-starter-data"); }
    ~SpeakerScope() { SetWriteFailureSpeaker(nullptr); }
    // A copy's destructor would clear the name while the original is still in scope.
    SpeakerScope(const SpeakerScope&) = delete;
    SpeakerScope& operator=(const SpeakerScope&) = delete;
};

int Fill(const std::string& folder) {
    std::error_code ec;
    // The error_code form does not throw; a path that is missing or cannot be examined counts as
    // not a folder.
    if (!std::filesystem::is_directory(folder, ec)) {
        std::fprintf(stderr, "make-starter-data: %s is not a folder\n", folder.c_str());
        return 2;
    }
    const FillGapsResult result = FillStarterGaps(folder);
    for (const std::string& line : result.lines) std::printf("%s\n", line.c_str());
    std::printf("%s: %d added, %d left alone (cannot be read), %d already there, %d not written\n", folder.c_str(),
                result.added, result.leftAlone, result.present, result.failed);
    // Files left alone because they cannot be read do not affect the exit status.
    return result.failed > 0 ? 1 : 0;
}

}  // namespace

int RunMakeStarterData(int argc, const char* const* argv) {
    // Without arguments this stays empty and ends in the usage message below.
    const std::string first = argc > 1 ? argv[1] : "";
    if (argc == 2 && (first == "--help" || first == "-h")) {
        std::fputs(kUsage, stdout);
        return 0;
    }
    // A file that cannot be written is said under the tool's own name.
    const SpeakerScope speaker;
    if (argc == 3 && first == "--fill") return Fill(argv[2]);
    // A leading dash is taken for an option, so `--fill` without its folder lands here instead of
    // creating a folder of that name.
    if (argc != 2 || first.empty() || first[0] == '-') {
        std::fputs(kUsage, stderr);
        return 2;
    }
    std::error_code ec;
    std::filesystem::create_directories(first, ec);
    // The error code is tested, not the return value, which is also false when the folder already
    // exists.
    if (ec) {
        std::fprintf(stderr, "make-starter-data: could not make the folder %s: %s\n", first.c_str(), ec.message().c_str());
        return 1;
    }
    if (!WriteStarterData(first)) {
        std::fprintf(stderr, "make-starter-data: could not write %s\n", first.c_str());
        return 1;
    }
    return 0;
}
